/*
 * Manages a catalogue of marks as a tree: groups of ten entries, each entry with an optional
 * sub-group, down to ebenen levels. A card names its entry by one byte per level, 1 to 10 with 0
 * for none, while the code works with paths of indexes 0 to 9 that end at -1. Paths come from a
 * card, from zpos or from mpos; lpfarbzahl walks each of them to an entry, and the small helpers
 * at the top then count, compare or read it, also when there is none. For whole rows of cards a
 * path is packed into a number, the key.
 */
#include "marks/fzelle.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// A path without an entry has nothing to count and is no failure.
bool zaehle(farbe* e, int bereich, int delta) {
    return e ? e->nutzung.zaehle(bereich, delta) : true;
}

bool kleiner(const farbe* e) {
    return !e || FZelle::kleinermaxfa(*e);
}

bool groesser(const farbe* e, std::string& liste) {
    return e && e->nutzung.groessermax(liste);
}

std::string_view titel(const farbe* e) {
    return e ? e->gibtitel() : "++";
}

// Three results are possible: the description, nullptr for an entry without one, and "++" for a
// missing entry.
const char* text(const farbe* e) {
    return e ? e->gibtext() : "++";
}

// Without an entry the five results keep what the caller had in them.
bool werte(const farbe* e, bool maxima, std::int32_t& alles, std::int32_t& blatt,
           std::int16_t& hinter, std::int16_t& zeile, std::int16_t& spalte) {
    if (!e) return false;
    const Nutzung& n = e->nutzung;
    alles = maxima ? n.maxalles : n.anzalles;
    blatt = maxima ? n.maxblatt : n.anzblatt;
    hinter = maxima ? n.maxhinter : n.anzhinter;
    zeile = maxima ? n.maxzeile : n.anzzeile;
    spalte = maxima ? n.maxspalte : n.anzspalte;
    return true;
}

// The key of a card's path: its levels as digits 1 .. 10 of a number in
// base 11, the root's level lowest, up to the first 0; 0 when a level on the
// way names no entry (a byte above 10). The path is the laenge bytes (at most
// five) at byte lage of the card. Without a branch, as a block of the board
// gives the key of each of its cards in turn: the bytes are read as one
// number and the first 0 found by the carry of a subtraction.
template <class Laenge>
int pfadschluessel(const karte& k, std::size_t lage, Laenge laenge) {
    // The length must stay below eight bytes, or the shift would reach the width of the type.
    const std::uint64_t maske = (std::uint64_t(1) << 8 * laenge) - 1;
    const std::uint64_t einsen = 0x0101010101010101 & maske, hoch = 0x8080808080808080 & maske;
    std::uint64_t bytes = FZelle::pfadwort(k, lage, laenge);
    // A borrow can also mark bytes above a real 0, but not below it, so only the lowest mark is
    // used.
    const std::uint64_t nullen = (bytes - einsen) & ~bytes & hoch;  // lowest: the first 0
    // The lowest mark, moved to the bottom of its byte and less 1, covers exactly the bytes below.
    // For bytes 3, 2, 0, 7, 0 the first two remain and the key is 3 + 2 * 11 = 25. Without a 0 the
    // mark is 0, and 0 - 1 keeps all bytes.
    bytes &= ((nullen & (~nullen + 1)) >> 7) - 1;                   // the bytes before it
    return FZelle::ueberzehn(bytes) ? 0 : FZelle::basis11(bytes);
}

// The place of the catalogue's bytes in every card.
std::size_t lage(const FZelle& f, const karte& k) {
    // Works because kartenbytes returns a view into the card itself, so the distance found on one
    // card holds for the others.
    return std::size_t(f.kartenbytes(k).data() - reinterpret_cast<const std::uint8_t*>(&k));
}

}  // namespace

// ---- the card's mark

FZelle::Pfad FZelle::kartenpfad(const karte& k) const {
    // Byte 0 becomes -1, the end of the path. Bytes behind the first 0 are copied too, but
    // lpfarbzahl stops before them.
    Pfad p = keinpfad;
    std::span<const std::uint8_t> bytes = kartenbytes(k);
    for (std::size_t i = 0; i < bytes.size() && i < p.size(); ++i) p[i] = bytes[i] - 1;
    return p;
}

// Writes each of the card's levels, so a shorter path clears the deeper levels left from the old
// mark.
void FZelle::setzpfad(karte& k, const Pfad& p) const {
    const std::span<const std::uint8_t> bytes = kartenbytes(k);
    auto* b = const_cast<std::uint8_t*>(bytes.data());  // k itself is not const
    for (std::size_t i = 0; i < bytes.size() && i < p.size(); ++i)
        b[i] = static_cast<std::uint8_t>(p[i] + 1);
}

// The card must match the selection down to ebene and end there. With ebene 1 and mpos 2, 1 a card
// with bytes 3, 2, 0 matches, one with 3, 2, 4 lies deeper and does not.
bool FZelle::farbindexgleich(const karte& k) const {
    const Pfad p = kartenpfad(k);
    for (int i = 0; i <= ebene; ++i) {
        if (p[i] != mpos[i]) return false;
    }
    // The deepest level is tested first, as there is no level after it to look at.
    return ebene == ebenen - 1 || p[ebene + 1] == -1;
}

int FZelle::schluessel(const karte& k) const {
    return pfadschluessel(k, lage(*this, k), kartenbytes(k).size());
}

// Gives the same keys as schluessel, one per card in the same order; aus needs room for as many
// numbers as there are cards. The place of the bytes is worked out once, from the first card.
void FZelle::schluesselreihe(std::span<const karte> karten, int* aus) const {
    if (karten.empty()) return;
    const std::size_t l = lage(*this, karten.front()), n = kartenbytes(karten.front()).size();
    // The lengths of the kinds as constants, for a loop without a shift by a variable.
    auto reihe = [&](auto laenge) {
        for (const karte& k : karten) *aus++ = pfadschluessel(k, l, laenge);
    };
    if (n == 1)
        reihe(std::integral_constant<std::size_t, 1>{});
    else if (n == ebenen)
        reihe(std::integral_constant<std::size_t, ebenen>{});
    else
        reihe(n);
}

// Keys run from 0 to this number less 1, so it can size a table indexed by key: 11 for one byte,
// 161051 for five.
int FZelle::schluesselanzahl() const {
    int anzahl = 1;
    for (std::size_t i = 0; i < kartenbytes(karte{}).size(); ++i)
        anzahl *= farbe::gruppengroesse + 1;
    return anzahl;
}

// Reverses the key digit by digit, root first: 25 gives 25 % 11 - 1 = 2, then 2 - 1 = 1, the path
// 2, 1. Key 0 leaves the path empty and gives nullptr.
Nutzung* FZelle::schluesselnutzung(int schluessel) {
    Pfad p = keinpfad;
    for (int& i : p) {
        if (schluessel == 0) break;
        i = schluessel % (farbe::gruppengroesse + 1) - 1;
        schluessel /= farbe::gruppengroesse + 1;
    }
    farbe* e = lpfarbzahl(p);
    return e ? &e->nutzung : nullptr;
}

// Counts at the entry where the path ends; the entries above it on the way are not changed.
bool FZelle::setzzaehler(const karte& k, int bereich) {
    return zaehle(lpfarbzahl(kartenpfad(k)), bereich, 1);
}

bool FZelle::senkzaehler(const karte& k, int bereich) {
    return zaehle(lpfarbzahl(kartenpfad(k)), bereich, -1);
}

bool FZelle::kleinermax(const karte& k) const {
    return kleiner(lpfarbzahl(kartenpfad(k)));
}

bool FZelle::groessermax(const karte& k, std::string& liste) const {
    return groesser(lpfarbzahl(kartenpfad(k)), liste);
}

std::string_view FZelle::gibtitel(const karte& k) const {
    return titel(lpfarbzahl(kartenpfad(k)));
}

const char* FZelle::gibtext(const karte& k) const {
    return text(lpfarbzahl(kartenpfad(k)));
}

bool FZelle::gibmaxmax(const karte& k, std::int32_t& alles, std::int32_t& blatt,
                       std::int16_t& hinter, std::int16_t& zeile, std::int16_t& spalte) const {
    return werte(lpfarbzahl(kartenpfad(k)), true, alles, blatt, hinter, zeile, spalte);
}

bool FZelle::gibmaxanz(const karte& k, std::int32_t& alles, std::int32_t& blatt,
                       std::int16_t& hinter, std::int16_t& zeile, std::int16_t& spalte) const {
    return werte(lpfarbzahl(kartenpfad(k)), false, alles, blatt, hinter, zeile, spalte);
}

std::string FZelle::gibtitelup(const karte& k) const {
    return titelpfad(k, true);
}

std::string FZelle::gibtiteldown(const karte& k) const {
    return titelpfad(k, false);
}

// Each round looks up a beginning of the card's path, from the longest to the shortest or the
// other way round. Each title is followed by a blank, also the last; a level without an entry adds
// "++", and a card without a mark gives an empty string.
std::string FZelle::titelpfad(const karte& k, bool tiefsterzuerst) const {
    const Pfad p = kartenpfad(k);
    const int n = static_cast<int>(std::find(p.begin(), p.end(), -1) - p.begin());
    std::string kette;
    for (int i = 0; i < n; ++i) {
        Pfad anfang = keinpfad;
        std::copy_n(p.begin(), tiefsterzuerst ? n - i : i + 1, anfang.begin());
        kette += titel(lpfarbzahl(anfang));
        kette += ' ';
    }
    return kette;
}

// ---- the working paths

const farbe* FZelle::lpfarbzahl(const Pfad& p) const {
    // An empty path, an index out of range and a missing sub-group on the way all end in nullptr,
    // which callers need not tell apart.
    const farbe* gruppe = wurzel_.get();
    const farbe* e = nullptr;
    for (int i : p) {
        if (i == -1) break;
        e = eintrag(gruppe, i);
        if (!e) return nullptr;
        gruppe = e->unter.get();
    }
    return e;
}

farbe* FZelle::lpfarbzahl(const Pfad& p) {
    return const_cast<farbe*>(std::as_const(*this).lpfarbzahl(p));
}

// The functions with fa in their name work on zpos, those ending in mpos on mpos; neither looks at
// a card.
bool FZelle::setzfazaehler(int bereich) {
    return zaehle(lpfarbzahl(zpos), bereich, 1);
}

bool FZelle::senkfazaehler(int bereich) {
    return zaehle(lpfarbzahl(zpos), bereich, -1);
}

bool FZelle::kleinerfamax() const {
    return kleiner(lpfarbzahl(zpos));
}

bool FZelle::groesserfamax(std::string& liste) const {
    return groesser(lpfarbzahl(zpos), liste);
}

std::string_view FZelle::gibtitelmpos() const {
    return titel(lpfarbzahl(mpos));
}

const char* FZelle::gibtextmpos() const {
    return text(lpfarbzahl(mpos));
}

bool FZelle::gibmaxmaxmpos(std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                           std::int16_t& zeile, std::int16_t& spalte) const {
    return werte(lpfarbzahl(mpos), true, alles, blatt, hinter, zeile, spalte);
}

bool FZelle::gibmaxanzmpos(std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                           std::int16_t& zeile, std::int16_t& spalte) const {
    return werte(lpfarbzahl(mpos), false, alles, blatt, hinter, zeile, spalte);
}

// Stops at the first entry that refuses; the entries visited before it stay cleared.
bool FZelle::loeschzaehler(int bereich) {
    return jedegruppe([bereich](int, farbe* gruppe) {
        for (int i = 0; i < farbe::gruppengroesse; ++i) {
            if (!gruppe[i].nutzung.loesche(bereich)) return false;
        }
        return true;
    });
}

// ---- storage

long FZelle::neub(int kind) {
    // The old tree goes first, and status_ leaves keinbaum only when the root group was obtained.
    // Sub-groups are not created here.
    null();
    art_ = kind;
    wurzel_ = neub2();
    if (!wurzel_) return 0;
    status_ = 0;
    return static_cast<long>(wurzel_.bytes());
}

// Assigning a new entry also frees its description and its sub-group with everything below, so
// only the root group remains.
void FZelle::grund() {
    for (farbe& e : wurzel_) e = farbe{};
}

void FZelle::null() {
    knoten.fill(nullptr);
    wurzel_.reset();
    status_ = keinbaum;
}

// The old text is freed before the new block is requested, so its memory is available again; when
// that request fails, the old text is gone too. The caller has to keep the returned block.
Textblock FZelle::neusatz(Textblock& alt, std::size_t laenge) {
    alt.reset();
    return satzsp(laenge);
}

// ---- the tree

farbe* FZelle::eintrag(farbe* gruppe, int i) {
    // Index and group are both checked here, so a walk may pass a missing sub-group or a card's
    // invalid byte without a test of its own.
    return gruppe && i >= 0 && i < farbe::gruppengroesse ? gruppe + i : nullptr;
}

const farbe* FZelle::eintrag(const farbe* gruppe, int i) {
    return eintrag(const_cast<farbe*>(gruppe), i);
}

// Without a tree there is nothing to visit, and that counts as success.
bool FZelle::jedegruppe(const Besuch& besuch) {
    pfad.fill(0);
    return !wurzel_ || lpgruppe(0, wurzel_.get(), besuch);
}

// Visits a group before its sub-groups and gives up as soon as a visit returns false. During a
// visit the first stufe bytes of pfad name the way to the group, as 1 to 10 like on a card.
bool FZelle::lpgruppe(int stufe, farbe* gruppe, const Besuch& besuch) {
    if (!besuch(stufe, gruppe)) return false;
    // Entries of the deepest level are not searched for sub-groups, which keeps stufe within pfad.
    if (stufe == ebenen - 1) return true;
    for (int i = 0; i < farbe::gruppengroesse; ++i) {
        if (!gruppe[i].unter) continue;
        pfad[stufe] = static_cast<std::uint8_t>(i + 1);
        if (!lpgruppe(stufe + 1, gruppe[i].unter.get(), besuch)) return false;
    }
    return true;
}
