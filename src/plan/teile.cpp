/*
 * Keeps one state of a part of the plan and exchanges it with the plan's own: a box of cells, one
 * record in its serialised form, or the board's size with titles and cut-off cards. After a
 * successful tauschen the object holds what the plan had, so a second call takes the first one
 * back. An image is built before the change; comparing or trimming it afterwards sets it against
 * the plan as it then stands. Swapping cells books the usage counts out and in again, swapping a
 * record puts the counts back, and observers hear of either only once the plan is complete.
 */
#include "plan/teile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "format/datei.h"
#include "format/pruefsumme.h"
#include "plan/blockzaehlung.h"
#include "plan/planer.h"

namespace {

// The marks of two cards are the same; the marking flags do not count.
bool gleich(const karte& a, const karte& b) {
    // Compares the raw bytes up to zustand, so this relies on the order of the fields: one placed
    // after zustand would not be compared.
    return std::memcmp(&a, &b, offsetof(karte, zustand)) == 0;
}

void dazu(Pruefsumme& s, std::span<const karte> karten) {
    for (const karte& k : karten) s.dazu(k.gespeichert());
}

// Row y of sheet z from column x0, n cells.
std::span<karte> reihe(Planer& p, int x0, int y, int z, std::size_t n) {
    // The span runs on from a single cell, so it relies on a row's cells lying side by side; x0 +
    // n must not pass the end of the row.
    return {&p.tafel.gibkzelle(x0, y, z), n};
}
std::span<const karte> reihe(const Planer& p, int x0, int y, int z, std::size_t n) {
    return {&p.tafel.gibkzelle(x0, y, z), n};
}

// The cards in r leave (-1) or enter (1) the counts of area 1, and of area 2
// on the sheet on show.
void buchen(Planer& p, const Rechteck& r, int vorzeichen) {
    // Counts the cells as they stand at this moment, so a change needs one call with -1 before it
    // and one with 1 after it, over the same box.
    const Blockzaehlung b(p, r);
    b.buchen(bereichAlles, vorzeichen);
    if (r.z == p.blatt()) b.buchen(bereichBlatt, vorzeichen);
}

}  // namespace

Zellbild::Zellbild(const Planer& p, const Quader& q) : q_(q) {
    karten_.reserve(anzahl(q_));
    // Sheet by sheet, row by row, column by column: index() computes places from this order, and
    // schreiben writes the plan's cells in it too.
    for (int z = q_.z0; z <= q_.z1; ++z)
        for (int y = q_.y0; y <= q_.y1; ++y) {
            const std::span<const karte> r = reihe(p, q_.x0, y, z, breite());
            karten_.insert(karten_.end(), r.begin(), r.end());
        }
    // The marking flags belong to the board and not to the image, so the copies hold none.
    for (karte& k : karten_) k.zustand = 0;
}

// The caller supplies exactly one card for each cell of q, in the order index() expects; neither
// is checked here.
Zellbild::Zellbild(const Quader& q, std::vector<karte> karten)
    : q_(q), karten_(std::move(karten)) {}

// In a box of columns 2 to 4, rows 5 to 6 and sheets 1 to 2, cell (3, 6, 2) has the index (1 * 2 +
// 1) * 3 + 1 = 10 of 0 to 11.
std::size_t Zellbild::index(int spalte, int y, int z) const {
    const std::size_t hoehe = q_.y1 - q_.y0 + 1;
    return (std::size_t(z - q_.z0) * hoehe + (y - q_.y0)) * breite() + (spalte - q_.x0);
}

bool Zellbild::tauschen(Planer& p) {
    for (int z = q_.z0; z <= q_.z1; ++z) {
        const Rechteck r{q_.x0, q_.x1, q_.y0, q_.y1, z};
        // Must come before the first card of this sheet is swapped, since afterwards the old cards
        // could no longer be taken out of the counts.
        buchen(p, r, -1);
        for (int y = q_.y0; y <= q_.y1; ++y) {
            const std::span<karte> zeile = reihe(p, q_.x0, y, z, breite());
            karte* bild = &karten_[index(q_.x0, y, z)];
            for (std::size_t i = 0; i < zeile.size(); ++i) {
                // The flags stay with the cell while the cards change places: the board's cell
                // keeps its marking, and the image's card goes back to 0.
                const std::uint8_t flags = zeile[i].zustand;
                std::swap(zeile[i], bild[i]);
                zeile[i].zustand = flags;
                bild[i].zustand = 0;
            }
        }
        buchen(p, r, 1);
    }
    p.meldezellen(q_);
    return true;
}

// Shrinks the image to the smallest box that holds every cell differing from the plan, so it is
// meant for after the change. False, with the image untouched, when nothing differs.
bool Zellbild::zuschneiden(Planer& p) {
    std::optional<Quader> anders;
    for (int z = q_.z0; z <= q_.z1; ++z)
        for (int y = q_.y0; y <= q_.y1; ++y) {
            const std::span<const karte> alt{&karten_[index(q_.x0, y, z)], breite()};
            const std::span<const karte> neu = reihe(std::as_const(p), q_.x0, y, z, breite());
            // The qualified name is needed because the member gleich hides the free function here.
            const auto a = std::mismatch(alt.begin(), alt.end(), neu.begin(), ::gleich).first;
            if (a == alt.end()) continue;
            // The search from the end finds the last difference, and base() points just past it.
            // With differences in places 3 and 6 of a row, a is at 3 and b at 7, so x1 is q_.x0 +
            // 6. As a has found a difference, this search finds one too.
            const auto b =
                std::mismatch(alt.rbegin(), alt.rend(), neu.rbegin(), ::gleich).first.base();
            const int x0 = q_.x0 + int(a - alt.begin()), x1 = q_.x0 + int(b - alt.begin()) - 1;
            // The first differing row starts the box. Sheets are visited in rising order, so z0
            // stays as first set and the current z is the last one.
            const Quader u = anders.value_or(Quader{x0, x1, y, y, z, z});
            anders = {std::min(u.x0, x0),
                      std::max(u.x1, x1),
                      std::min(u.y0, y),
                      std::max(u.y1, y),
                      u.z0,
                      z};
        }
    if (!anders) return false;
    const Quader u = *anders;
    if (u == q_) return true;
    // The rows of the smaller box, moved to the front: each lands at or
    // before the place it comes from.
    auto ziel = karten_.begin();
    // index() still has to compute with the old box here, so q_ may be replaced only after the
    // last row has moved.
    for (int z = u.z0; z <= u.z1; ++z)
        for (int y = u.y0; y <= u.y1; ++y) {
            const auto von = karten_.begin() + std::ptrdiff_t(index(u.x0, y, z));
            ziel = std::copy(von, von + (u.x1 - u.x0 + 1), ziel);
        }
    karten_.erase(ziel, karten_.end());
    // bytes() counts the capacity, so without this the trimmed image would still be reckoned at
    // its old size.
    karten_.shrink_to_fit();
    q_ = u;
    return true;
}

std::size_t Zellbild::bytes() const {
    return sizeof(*this) + karten_.capacity() * sizeof(karte);
}

bool Zellbild::gleich(Planer& p) const {
    for (int z = q_.z0; z <= q_.z1; ++z)
        for (int y = q_.y0; y <= q_.y1; ++y)
            if (!std::ranges::equal(std::span{&karten_[index(q_.x0, y, z)], breite()},
                                    reihe(std::as_const(p), q_.x0, y, z, breite()), ::gleich))
                return false;
    return true;
}

// Without a plan the sum is that of the kept cards, with one that of the plan's cells in the same
// box. Both go through the cards in the same order, so the two sums can be compared.
std::uint64_t Zellbild::pruefsumme(Planer* p) const {
    Pruefsumme s;
    if (!p) dazu(s, karten_);
    for (int z = q_.z0; z <= q_.z1 && p; ++z)
        for (int y = q_.y0; y <= q_.y1; ++y)
            dazu(s, reihe(std::as_const(*p), q_.x0, y, z, breite()));
    return s.wert();
}

// Writes the kind, the six bounds, the kept cards and then the plan's cards of the same box. No
// number of cards is written; the bounds determine it for both halves.
void Zellbild::schreiben(Schreiber& d, Planer& p) const {
    d.b8(teilzellen);
    for (int v : {q_.x0, q_.x1, q_.y0, q_.y1, q_.z0, q_.z1}) d.b16(v);
    constexpr std::size_t je = sizeof(karte::Stored);
    for (const karte& k : karten_) k.speichern(d.platz(je));
    for (int z = q_.z0; z <= q_.z1; ++z)
        for (int y = q_.y0; y <= q_.y1; ++y)
            for (const karte& k : reihe(std::as_const(p), q_.x0, y, z, breite()))
                k.speichern(d.platz(je));
}

Satzbild::Satzbild(Planer& p, Satz s) : satz_(s), bytes_(abschnitt(p, s)) {}

// The bytes of a record serve as its state: they are kept, compared, summed and read back in, so
// each kind must be written in the form that abschnittlesen reads.
std::vector<std::uint8_t> Satzbild::abschnitt(Planer& p, Satz s) {
    Schreiber d;
    switch (s) {
        case Satz::spalten:
            p.spalten.tasp(d, 0, p.spalten.gibanz());
            break;
        case Satz::zeilen:
            p.zeilen.tasp(d, 0, p.zeilen.gibanz());
            break;
        case Satz::blaetter:
            p.blaetter.tasp(d, 0, p.blaetter.gibanz());
            break;
        case Satz::texteoben:
            p.texteoben.ktsp(d);
            break;
        case Satz::texteunten:
            p.texteunten.ktsp(d);
            break;
        case Satz::kartenfarben:
            p.kartenfarben.kfsp(d, false);
            break;
        case Satz::dreieckfarben:
            p.dreieckfarben.kfsp(d, false);
            break;
        case Satz::viereckfarben:
            p.viereckfarben.kfsp(d, false);
            break;
        case Satz::masken:
            p.maskenkatalog.massp(d);
            break;
        case Satz::ablage:
            p.ablage.absp(d, false);
            break;
    }
    return d.bytes();
}

std::string_view Satzbild::tag(Satz s) {
    switch (s) {
        case Satz::spalten:
            return abschnitt::spalten;
        case Satz::zeilen:
            return abschnitt::zeilen;
        case Satz::blaetter:
            return abschnitt::blaetter;
        case Satz::texteoben:
            return abschnitt::texteoben;
        case Satz::texteunten:
            return abschnitt::texteunten;
        case Satz::kartenfarben:
            return abschnitt::kartenfarben;
        case Satz::dreieckfarben:
            return abschnitt::dreieckfarben;
        case Satz::viereckfarben:
            return abschnitt::viereckfarben;
        case Satz::masken:
            return abschnitt::masken;
        // Leaves the switch for the return at the end, which gives the tag of ablage.
        case Satz::ablage:
            break;
    }
    return abschnitt::ablage;
}

namespace {

// A catalogue read anew counts nothing: its entries get back the counts they
// had. When a list of entries changed its length, the plan is counted anew.
void zaehlerzurueck(Planer& p, const std::vector<Nutzung>& zaehler) {
    // Counts are matched by position alone, which works only while the list has as many entries as
    // before. Otherwise the total and then the sheet on show are counted from scratch.
    std::size_t n = 0;
    p.jedenutzung([&n](Nutzung&) { ++n; });
    if (n != zaehler.size()) {
        p.gesamtsetzen();
        p.blattsetzen(p.blatt());
        return;
    }
    std::size_t i = 0;
    p.jedenutzung([&](Nutzung& neu) {
        // Relies on jedenutzung visiting the entries in the same order as when the counts were
        // collected.
        const Nutzung& alt = zaehler[i++];
        neu.anzalles = alt.anzalles;
        neu.anzblatt = alt.anzblatt;
        neu.anzhinter = alt.anzhinter;
        neu.anzzeile = alt.anzzeile;
        neu.anzspalte = alt.anzspalte;
    });
}

bool lesen(Planer& p, const std::vector<std::uint8_t>& bytes) {
    Leser d(bytes);
    return p.abschnittlesen(d) != 0;
}

}  // namespace

bool Satzbild::tauschen(Planer& p) {
    // Taken before anything is read: it is both the way back after a failed read and the state
    // kept for the next swap.
    std::vector<std::uint8_t> jetzt = abschnitt(p, satz_);
    // Reading the ablage must not change this setting, so its value is remembered here and set
    // again afterwards, also when the read failed.
    const int loeschsperre = p.gibautoab();
    std::vector<Nutzung> zaehler;
    p.jedenutzung([&](Nutzung& n) { zaehler.push_back(n); });
    // A record that does not read leaves the one there as it was.
    const bool gelesen = lesen(p, bytes_);
    // A failed read may already have altered part of the record, so the former bytes are read in
    // over it.
    if (!gelesen) lesen(p, jetzt);
    zaehlerzurueck(p, zaehler);
    if (satz_ == Satz::ablage) loeschsperre ? p.setautoab() : p.unsetautoab();
    if (!gelesen) return false;
    // Reached only after a successful read; after a failure the object keeps its bytes and
    // observers are told nothing.
    bytes_ = std::move(jetzt);
    p.meldesatz(satz_);
    return true;
}

// A record is kept whole, so nothing is cut; the result only tells whether the plan's record now
// differs from the kept one.
bool Satzbild::zuschneiden(Planer& p) {
    return !gleich(p);
}

bool Satzbild::gleich(Planer& p) const {
    return abschnitt(p, satz_) == bytes_;
}

std::uint64_t Satzbild::pruefsumme(Planer* p) const {
    return Pruefsumme::von(p ? abschnitt(*p, satz_) : bytes_);
}

void Satzbild::schreiben(Schreiber& d, Planer& p) const {
    d.b8(teilsatz);
    d.b8(static_cast<std::uint8_t>(satz_));
    // The kept bytes come first, then the plan's present ones, each behind its length because the
    // two may differ in size.
    for (const std::vector<std::uint8_t>& b : {bytes_, abschnitt(p, satz_)}) {
        d.b32(static_cast<std::int32_t>(b.size()));
        std::copy(b.begin(), b.end(), d.platz(b.size()));
    }
}

namespace {

// Calls f with each cell of the board that lies outside the part it shares
// with a board of the size g, sheet by sheet, row by row.
template <class F>
void aussen(Planer& p, Groesse g, F f) {
    // Rows within g start at column g.x, the others at 0. For a board of 4 by 3 cells on one sheet
    // and g of 3 by 2 by 1, rows 0 and 1 give one cell each and row 2 gives four, six in all.
    // Where g is at least as large in every direction, f is not called.
    const Groesse jetzt = Groessenbild::von(p);
    for (int z = 0; z < jetzt.z; ++z)
        for (int y = 0; y < jetzt.y; ++y)
            for (int x = z < g.z && y < g.y ? g.x : 0; x < jetzt.x; ++x)
                f(p.tafel.gibkzelle(x, y, z));
}

// The three title sections; false when one could not be read.
bool titellesen(Planer& p, const std::vector<std::uint8_t>& bytes) {
    // One reader runs through all three sections in turn. On a failure the sections before it have
    // already been taken into the plan, so the caller has to read the old titles back.
    Leser d(bytes);
    for (int i = 0; i < 3; ++i)
        if (!p.abschnittlesen(d)) return false;
    return true;
}

}  // namespace

// Built while the board still has its old size: andere is the size it is about to get, and the
// cards kept are those that size would cut off.
Groessenbild::Groessenbild(Planer& p, Groesse andere)
    : groesse_(von(p)), titel_(titelbytes(p)), karten_(aussenkarten(p, andere)) {}

Groesse Groessenbild::von(const Planer& p) {
    return {p.tafel.gibanzx(), p.tafel.gibanzy(), p.tafel.gibanzz()};
}

bool Groessenbild::karten(Planer& p, Groesse g) {
    bool da = false;
    aussen(p, g, [&da](const karte& k) { da = da || k.aktiv(); });
    return da;
}

std::vector<std::uint8_t> Groessenbild::titelbytes(const Planer& p) {
    Schreiber d;
    p.titelsp(d, p.spalten.gibanz(), p.zeilen.gibanz(), p.blaetter.gibanz());
    return d.bytes();
}

std::vector<karte> Groessenbild::aussenkarten(Planer& p, Groesse g) {
    std::vector<karte> k;
    // Without an active card outside g the list stays empty, otherwise it holds every cell there,
    // inactive ones too, so that position alone tells where each belongs.
    if (karten(p, g)) aussen(p, g, [&k](const karte& c) { k.push_back(c); });
    for (karte& c : k) c.zustand = 0;
    return k;
}

bool Groessenbild::tauschen(Planer& p) {
    const Groesse jetzt = von(p);
    std::vector<std::uint8_t> titel = titelbytes(p);
    // Collected before the resize, which would drop these cells; groesse_ is the size the board is
    // about to take.
    std::vector<karte> karten = aussenkarten(p, groesse_);
    if (!titellesen(p, titel_)) {
        titellesen(p, titel);
        return false;
    }
    // The titles are already exchanged at this point, so a refused size has to put the former ones
    // back before giving up.
    if (!p.tafel.groesse(groesse_.x, groesse_.y, groesse_.z)) {
        titellesen(p, titel);
        return false;
    }
    std::size_t i = 0;
    // The board now has the kept size, and the cells outside the former one come in the order in
    // which they were collected. An empty list means that no active card was there, and the cells
    // stay as the resize left them.
    if (!karten_.empty())
        aussen(p, jetzt, [&](karte& k) {
            if (i < karten_.size()) k = karten_[i++];
        });
    // Only now does the object take over the former state, so a swap that failed above can be
    // tried again with the same content.
    titel_ = std::move(titel);
    karten_ = std::move(karten);
    groesse_ = jetzt;
    p.umgebaut();
    return true;
}

std::size_t Groessenbild::bytes() const {
    return sizeof(*this) + titel_.capacity() + karten_.capacity() * sizeof(karte);
}

// Size and titles decide; the kept cards are not compared.
bool Groessenbild::gleich(Planer& p) const {
    return von(p) == groesse_ && titelbytes(p) == titel_;
}

// The title sections hold one title for each column, row and sheet: they
// tell the size too.
std::uint64_t Groessenbild::pruefsumme(Planer* p) const {
    return Pruefsumme::von(p ? titelbytes(*p) : titel_);
}
