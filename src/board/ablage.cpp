/*
 * Keeps cards in a fixed row of places and runs the tray on top of it. The tray's occupied places
 * run without gaps from 0 to letztepos_, so taking one out shifts the later ones down, and a
 * selection counts only inside that range.
 */
#include "board/ablage.h"

#include <algorithm>

long KRZelle::neu(int n) {
    null();
    plaetze_ = platform::Block<karte>::obtain(std::max(n, 0));
    return plaetze_.bytes();
}

int KRZelle::graen(int n) {
    auto neue = platform::Block<karte>::obtain(std::max(n, 0));
    if (!neue) return 0;
    std::copy_n(plaetze_.begin(), std::min(plaetze_.size(), neue.size()), neue.begin());
    plaetze_ = std::move(neue);
    return 1;
}

void KRZelle::null() {
    plaetze_.reset();
}

void KRZelle::grund() {
    std::fill(plaetze_.begin(), plaetze_.end(), karte{});
}

int KRZelle::ablegen(int i, karte& k) {
    if (!gueltig(i)) return 0;
    plaetze_[i] = k;
    plaetze_[i].zustand = 0;
    k.leeren();
    return 1;
}

int KRZelle::holen(int i, karte& k) const {
    if (!gueltig(i)) return 0;
    std::uint8_t flags = k.zustand;
    k = plaetze_[i];
    k.zustand = flags;
    return 1;
}

void ABZelle::grund() {
    KRZelle::grund();
    letztepos_ = -1;
    auswahlpos_ = -1;
    loauto_ = 1;
}

const karte* ABZelle::gibauswahl() const {
    return auswahlpos_ >= 0 && auswahlpos_ <= letztepos_ ? &plaetze_[auswahlpos_] : nullptr;
}

void ABZelle::nachvorne(int ab) {
    for (int k = ab + 1; k <= letztepos_; ++k) plaetze_[k - 1] = plaetze_[k];
    --letztepos_;
}

// With 3 places, all full, letztepos_ is 2: dropping place 0 brings it to 1, so the new card lands
// in place 2.
int ABZelle::karteablegen(karte& k) {
    if (gibanzrei() == 0) return 0;
    if (letztepos_ + 1 >= gibanzrei()) {
        if (loauto_ == 0) return 0;
        nachvorne(0);  // the oldest card is dropped
    }
    if (!ablegen(letztepos_ + 1, k)) return 0;
    ++letztepos_;
    stand_.geaendert();
    return 1;
}

int ABZelle::karteloesch() {
    if (auswahlpos_ < 0 || auswahlpos_ > letztepos_) return 0;
    nachvorne(auswahlpos_);
    // The selection moves to the older neighbour; from place 0 it wraps to the new last card, or
    // to -1 when the tray is now empty.
    if (--auswahlpos_ < 0) auswahlpos_ = letztepos_;
    stand_.geaendert();
    return 1;
}
