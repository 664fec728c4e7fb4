/*
 * Tallies the mark values of cards in one table per mark, with a side list for unusual colour
 * paths. zaehle packs the occupied cells together and counts them through Zaehler handles; dazu
 * moves another tally into this one and leaves that one empty. The tables come into being at the
 * first call of zaehler, and the block flags set while counting limit later reading and clearing
 * to the blocks used.
 */
#include "plan/wertezaehlung.h"

#include <cstddef>
#include <new>
#include <type_traits>

namespace {

constexpr std::integral_constant<std::size_t, FZelle::ebenen> fuenf{};

}  // namespace

Wertezaehlung::Anzahlen::Zaehler Wertezaehlung::Anzahlen::zaehler() {
    if (!anzahl_) {
        anzahl_.reset(static_cast<std::uint32_t*>(std::calloc(groesse_, sizeof(std::uint32_t))));
        if (!anzahl_) throw std::bad_alloc();
        // Rounded up, so that a last, partly filled block has a flag too: 65536 values need 1024
        // flags, 65537 would need 1025.
        blockgezaehlt_.assign((groesse_ + je - 1) / je, 0);
    }
    Zaehler z;
    z.anzahl_ = anzahl_.get();
    z.blockgezaehlt_ = blockgezaehlt_.data();
    return z;
}

void Wertezaehlung::Anzahlen::dazu(Anzahlen& t) {
    // A table that never counted has nothing to give, and returning here avoids making one on this
    // side.
    if (!t.anzahl_) return;
    const Zaehler z = zaehler();
    t.jeder([&z](std::size_t w, int n) { z.dazu(w, std::uint32_t(n)); });
    t.leeren();
}

void Wertezaehlung::Anzahlen::leeren() {
    for (std::size_t b = 0; b < blockgezaehlt_.size(); ++b)
        if (blockgezaehlt_[b]) {
            // The last block may be shorter than je, so its end is cut to the table's size.
            const std::size_t ende = std::min(groesse_, b * je + je);
            std::fill(&anzahl_[b * je], &anzahl_[0] + ende, 0u);
            blockgezaehlt_[b] = 0;
        }
}

void Wertezaehlung::zaehle(std::span<const karte> zellen) {
    // The empty cells are moved out first, without a branch, which their
    // unpredictable places would make costly; then each card's five values
    // are counted in one pass.
    karten_.resize(zellen.size());
    std::size_t n = 0;
    for (const karte& k : zellen) {
        // Each cell is written, but n moves on only past a card, so the next cell overwrites an
        // empty one: card, empty, card leaves the two cards at 0 and 1 with n = 2.
        karten_[n] = k;
        n += k.aktiv();
    }
    const Anzahlen::Zaehler o = oben_.zaehler(), u = unten_.zaehler(), f = farbe_.zaehler(),
                            d = pfade_[0].ziffern.zaehler(), v = pfade_[1].ziffern.zaehler();
    // A path with a byte above 10 is rare: it is put aside.
    auto pfad = [](const Anzahlen::Zaehler& z, Pfade& p, std::uint64_t bytes) {
        if (FZelle::ueberzehn(bytes)) [[unlikely]]
            p.andere.push_back(bytes);
        else
            z.eins(std::size_t(FZelle::basis11(bytes)));
    };
    for (const karte& k : std::span(karten_).first(n)) {
        // The cast keeps the index in the table for negative numbers: -1 counts at 65535, and
        // jederwert casts it back.
        o.eins(static_cast<std::uint16_t>(k.obentext));
        u.eins(static_cast<std::uint16_t>(k.untentext));
        f.eins(k.kartenfarbe);
        pfad(d, pfade_[0], FZelle::pfadwort(k, offsetof(karte, dreieckfarbe), fuenf));
        pfad(v, pfade_[1], FZelle::pfadwort(k, offsetof(karte, viereckfarbe), fuenf));
    }
}

karte Wertezaehlung::mitpfad(Art art, std::uint64_t bytes) {
    karte k{};
    std::uint8_t* pfad = art == dreieck ? k.dreieckfarbe : k.viereckfarbe;
    // The lowest byte is the first level, the order in which jederwert builds the word from base
    // 11 digits.
    for (int i = 0; i < FZelle::ebenen; ++i) pfad[i] = std::uint8_t(bytes >> 8 * i);
    return k;
}

void Wertezaehlung::dazu(Wertezaehlung& t) {
    oben_.dazu(t.oben_);
    unten_.dazu(t.unten_);
    farbe_.dazu(t.farbe_);
    for (std::size_t i = 0; i < pfade_.size(); ++i) {
        pfade_[i].ziffern.dazu(t.pfade_[i].ziffern);
        pfade_[i].andere.insert(pfade_[i].andere.end(), t.pfade_[i].andere.begin(),
                                t.pfade_[i].andere.end());
        t.pfade_[i].andere.clear();
    }
}

void Wertezaehlung::leeren() {
    for (Anzahlen* a : {&oben_, &unten_, &farbe_, &pfade_[0].ziffern, &pfade_[1].ziffern})
        a->leeren();
    // karten_ can keep its old cards, since zaehle reads only those it has just written.
    for (Pfade& p : pfade_) p.andere.clear();
}
