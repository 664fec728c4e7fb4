// The operations on the marked cards: copy, move and swap to a target, one
// mark copied or swapped between two cards, the tray's card put back, and the
// marked cards removed into the tray. Every placed card is checked against
// the maxima; a failed check undoes the whole operation.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "plan/blockzaehlung.h"
#include "plan/markierung.h"
#include "plan/menuestand.h"
#include "plan/planer.h"
#include "plan/schritt.h"
#include "plan/sicht.h"
#include "plan/versatz.h"
#include "platform/memory.h"

namespace {

using Ort = std::array<int, 3>;  // column, row, sheet

// One offset of the marked area: it joins the source cell (begx + i,
// begy + j, begz) with the target cell (cursorx + i, cursory + j, aktblatt).
struct Versatz {
    int i, j;
};

Ort quelle(const Markierung& m, Versatz v) {
    return {m.begx + v.i, m.begy + v.j, m.begz};
}
Ort ziel(const Markierung& m, Versatz v) {
    return {m.cursorx + v.i, m.cursory + v.j, m.sicht.aktblatt};
}
karte& zelle(Planer& p, const Ort& o) {
    return p.tafel.gibkzelle(o[0], o[1], o[2]);
}

bool imfeld(const Markierung& m, const Ort& o) {
    return o[2] == m.begz && o[0] >= std::min(m.begx, m.endx) && o[0] <= std::max(m.begx, m.endx) &&
           o[1] >= std::min(m.begy, m.endy) && o[1] <= std::max(m.begy, m.endy);
}

// The target area overlaps the marked area on its sheet.
bool ueberlappend(const Markierung& m) {
    return m.begz == m.sicht.aktblatt && ueberlappt(m.begx, m.endx, m.cursorx - m.begx) &&
           ueberlappt(m.begy, m.endy, m.cursory - m.begy);
}

// The offsets, columns outer and rows inner. With sicher and a target that
// overlaps the marked area, from the end nearest the target.
std::vector<Versatz> feldversaetze(const Markierung& m, bool sicher = false) {
    const bool nachziel = sicher && ueberlappend(m);
    std::vector<Versatz> v;
    for (int i : versaetze(m.begx, m.endx, nachziel ? m.cursorx - m.begx : 0))
        for (int j : versaetze(m.begy, m.endy, nachziel ? m.cursory - m.begy : 0))
            v.push_back({i, j});
    return v;
}

// The temporary store of a move or swap: one place per offset.
int plaetze(const Markierung& m) {
    return (std::abs(m.endx - m.begx) + 1) * (std::abs(m.endy - m.begy) + 1);
}
int platz(const Markierung& m, Versatz v) {
    return std::abs(v.i) * (std::abs(m.endy - m.begy) + 1) + std::abs(v.j);
}

// A card arrives on the board or leaves it: area 1, and area 2 when the cell
// lies on the current sheet.
void zaehlerein(Planer& p, const Ort& o) {
    p.setzsammler(zelle(p, o), bereichAlles);
    if (o[2] == p.blatt()) p.setzsammler(zelle(p, o), bereichBlatt);
}
void zaehleraus(Planer& p, const Ort& o) {
    p.senksammler(zelle(p, o), bereichAlles);
    if (o[2] == p.blatt()) p.senksammler(zelle(p, o), bereichBlatt);
}

void melden(Planer& p, const Ort& o) {
    p.meldezelle(o[0], o[1], o[2]);
}

// Empties a cell that an operation takes back. Unlike the board's nullsetzen
// it leaves altdatei alone: only a completed operation changes the plan.
void zurueckleeren(Planer& p, const Ort& o) {
    zelle(p, o) = karte{};
}

// While it lives, area 2 counts sheet z instead of the sheet on show, so that
// the cards placed on z are checked against the counts of their own sheet.
// Sheet z is counted once, whatever the number of cards checked; the counts
// of the sheet on show are kept aside and come back at the end, so no card
// of that sheet may change in between. Without a Blatt maximum in the plan
// no count of area 2 can be too high, and nothing is counted.
class Blattzaehlung {
public:
    Blattzaehlung(Planer& p, int z)
        : p_(p), anders_(z != p.blatt() && (p.begrenzt() & (1 << bereichBlatt))) {
        if (!anders_) return;
        p_.jedenutzung([this](Nutzung& n) { gezeigt_.push_back(n.anzblatt); });
        p_.blattsetzen(z);
    }
    ~Blattzaehlung() {
        if (!anders_) return;
        std::size_t i = 0;
        p_.jedenutzung([&](Nutzung& n) { n.anzblatt = gezeigt_[i++]; });
    }
    Blattzaehlung(const Blattzaehlung&) = delete;
    Blattzaehlung& operator=(const Blattzaehlung&) = delete;
    // Area 2 counts another sheet than the one on show.
    bool anders() const { return anders_; }

private:
    Planer& p_;
    const bool anders_;
    std::vector<std::int32_t> gezeigt_;  // area 2 of the sheet on show
};

// Places the offsets one after the other (platzieren gives the cell it filled)
// and checks each placed card. When a check fails, zuruecknehmen takes back
// every offset placed so far, this one included, and the result is 0.
// Each card is checked as setzfeld checks it, except that of areas 3 to 5
// only those with a maximum in the plan are recounted for every card: in the
// others no count can be too high. They are recounted once, around the last
// card checked, so that the counters are left as setzfeld leaves them.
template <class Platzieren, class Zuruecknehmen>
Ergebnis einzeln(Planer& p, const std::vector<Versatz>& vs, Platzieren platzieren,
                 Zuruecknehmen zuruecknehmen) {
    const int jedesmal = p.begrenzt() & Planer::umgebung;
    for (std::size_t n = 0; n < vs.size(); ++n) {
        const Ort o = platzieren(vs[n]);
        p.umgebungsetzen(o[0], o[1], o[2], jedesmal);
        Ergebnis gelungen = p.maximumpruefen(o[0], o[1], o[2]);
        if (!gelungen || n + 1 == vs.size())
            p.umgebungsetzen(o[0], o[1], o[2], Planer::umgebung & ~jedesmal);
        if (!gelungen) {
            for (std::size_t k = 0; k <= n; ++k) zuruecknehmen(vs[k]);
            return gelungen;
        }
    }
    return {};
}

// ---- The whole block at once

using Vorpruefung = Blockzaehlung::Vorpruefung;

// The marked area, and the target area on the sheet on show.
Rechteck quellfeld(const Markierung& m) {
    return {std::min(m.begx, m.endx), std::max(m.begx, m.endx), std::min(m.begy, m.endy),
            std::max(m.begy, m.endy), m.begz};
}
Rechteck zielfeld(const Markierung& m) {
    const Rechteck q = quellfeld(m);
    const int dx = m.cursorx - m.begx, dy = m.cursory - m.begy;
    return {q.x0 + dx, q.x1 + dx, q.y0 + dy, q.y1 + dy, m.sicht.aktblatt};
}

Quader quader(const Rechteck& r) {
    return {r.x0, r.x1, r.y0, r.y1, r.z, r.z};
}
Quader quader(const Ort& o) {
    return {o[0], o[0], o[1], o[1], o[2], o[2]};
}

// The last offset that the card-by-card way places.
Versatz letzter(const Markierung& m, bool sicher = false) {
    const bool nachziel = sicher && ueberlappend(m);
    return {versaetze(m.begx, m.endx, nachziel ? m.cursorx - m.begx : 0).back(),
            versaetze(m.begy, m.endy, nachziel ? m.cursory - m.begy : 0).back()};
}

// Visits the cells of r row by row: besuch(card, i, j) with i, j the
// place inside r.
template <class Besuch>
void jedezelle(Planer& p, const Rechteck& r, Besuch besuch) {
    for (int y = r.y0; y <= r.y1; ++y) {
        karte* zeile = &zelle(p, {0, y, r.z});
        for (int x = r.x0; x <= r.x1; ++x) besuch(zeile[x], x - r.x0, y - r.y0);
    }
}

// The cells of r are drawn anew where they show.
void melden(Planer& p, const Rechteck& r) {
    p.meldezellen({r.x0, r.x1, r.y0, r.y1, r.z, r.z});
}

// The cells of an area as they were, flags included.
class Feldsicherung {
public:
    Feldsicherung(Planer& p, const Rechteck& r) : p_(p), r_(r), breite_(r.x1 - r.x0 + 1) {
        karten_.reserve(std::size_t(breite_) * (r.y1 - r.y0 + 1));
        for (int y = r.y0; y <= r.y1; ++y) {
            const karte* zeile = &zelle(p, {0, y, r.z});
            karten_.insert(karten_.end(), zeile + r.x0, zeile + r.x1 + 1);
        }
    }
    const karte& bei(int i, int j) const { return karten_[std::size_t(j) * breite_ + i]; }
    void zurueck() const {
        jedezelle(p_, r_, [&](karte& k, int i, int j) { k = bei(i, j); });
        melden(p_, r_);
    }

private:
    Planer& p_;
    Rechteck r_;
    int breite_;
    std::vector<karte> karten_;
};

// The cards of an area placed onto the cells of r as the operation places
// them, without its flags.
void hinlegen(Planer& p, const Rechteck& r, const Feldsicherung& von) {
    jedezelle(p, r, [&](karte& k, int i, int j) {
        k = von.bei(i, j);
        k.zustand = 0;
    });
    melden(p, r);
}
void leeren(Planer& p, const Rechteck& r) {
    jedezelle(p, r, [](karte& k, int, int) { k.leeren(); });
    melden(p, r);
}

// The card-by-card way keeps the cards of the marked area in stores, one
// place per cell in each of anzahl stores. The whole block at once needs
// none, but asks the memory budget for them all the same, so that a plan
// short of memory refuses the operation either way.
bool speicherfrei(const Markierung& m, int anzahl) {
    const std::size_t bytes = std::size_t(plaetze(m)) * sizeof(karte);
    platform::Memory& speicher = platform::memory();
    int erhalten = 0;
    while (erhalten < anzahl && speicher.obtain(bytes)) ++erhalten;
    for (int i = 0; i < erhalten; ++i) speicher.release(bytes);
    return erhalten == anzahl;
}

Ergebnis speicherzuklein() {
    return Ergebnis::abgelehnt(NNZelle::speicherzuklein);
}

// No target cell holds a card; with ausserfeld, none outside the marked
// area. The operations look for the first such cell only when there is one.
bool zielefrei(Markierung& m, bool ausserfeld) {
    const Rechteck z = zielfeld(m);
    bool frei = true;
    jedezelle(m.plan, z, [&](const karte& k, int i, int j) {
        if (k.aktiv() && !(ausserfeld && imfeld(m, {z.x0 + i, z.y0 + j, z.z}))) frei = false;
    });
    return frei;
}

// The cards of q put onto the cells of z, of the same size, each read
// before any is written (the two may overlap on one sheet): the rows from the
// end nearest the target, each row through a copy. A copy leaves the
// targets their flags; a move empties q first and clears the targets' flags.
void versetzen(Planer& p, const Rechteck& q, const Rechteck& z, bool verschieben) {
    const int breite = q.x1 - q.x0 + 1, hoehe = q.y1 - q.y0 + 1;
    const bool vonunten = q.z == z.z && z.y0 > q.y0;
    std::vector<karte> reihe(static_cast<std::size_t>(breite));
    for (int n = 0; n < hoehe; ++n) {
        const int j = vonunten ? hoehe - 1 - n : n;
        karte* von = &zelle(p, {q.x0, q.y0 + j, q.z});
        karte* nach = &zelle(p, {z.x0, z.y0 + j, z.z});
        std::copy(von, von + breite, reihe.begin());
        for (int i = 0; i < breite && verschieben; ++i) von[i].leeren();
        for (int i = 0; i < breite; ++i) {
            const std::uint8_t flags = verschieben ? 0 : nach[i].zustand;
            nach[i] = reihe[i];
            nach[i].zustand = flags;
        }
    }
    if (verschieben) melden(p, q);
    melden(p, z);
}

// Each of these does the operation for the whole block at once and gives
// true, or leaves everything as it was and gives false when a card would
// break a maximum. The targets lie inside the board, and a copy or move
// finds them free. Where the counters alone cannot tell, the cards are
// placed and checked on the board, and taken back when one breaks a maximum.
bool blockkopieren(Markierung& m) {
    Planer& p = m.plan;
    const Rechteck q = quellfeld(m), z = zielfeld(m);
    const Blockzaehlung karten(p, q);
    karten.ankunft(true, false, 1);
    switch (karten.vorpruefen()) {
        case Vorpruefung::gehalten:
            versetzen(p, q, z, false);
            return true;
        case Vorpruefung::nachzaehlen: {
            const Feldsicherung ziele(p, z);
            versetzen(p, q, z, false);
            if (karten.haelt(z)) return true;
            ziele.zurueck();
            break;
        }
        case Vorpruefung::gebrochen:
            break;
    }
    karten.ankunft(true, false, -1);
    return false;
}

bool blockverschieben(Markierung& m) {
    Planer& p = m.plan;
    const Rechteck q = quellfeld(m), z = zielfeld(m);
    const bool anderesblatt = q.z != z.z;
    const Blockzaehlung karten(p, q);
    karten.ankunft(false, anderesblatt, 1);
    switch (karten.vorpruefen()) {
        case Vorpruefung::gehalten:
            versetzen(p, q, z, true);
            return true;
        case Vorpruefung::nachzaehlen: {
            const Feldsicherung quellen(p, q), ziele(p, z);
            versetzen(p, q, z, true);
            if (karten.haelt(z)) return true;
            ziele.zurueck();
            quellen.zurueck();
            break;
        }
        case Vorpruefung::gebrochen:
            break;
    }
    karten.ankunft(false, anderesblatt, -1);
    return false;
}

// As card by card: first the targets get the marked cards, checked with
// the marked area empty; then the marked area gets the targets' cards,
// checked against the counts of their own sheet. The two areas do not
// overlap.
bool blocktauschen(Markierung& m) {
    Planer& p = m.plan;
    const Rechteck q = quellfeld(m), z = zielfeld(m);
    const bool anderesblatt = q.z != z.z;
    const int blatt = anderesblatt ? q.z : -1;
    const Blockzaehlung hin(p, q), her(p, z);
    auto buchen = [&](int vorzeichen) {
        if (!anderesblatt) return;
        hin.buchen(bereichBlatt, vorzeichen);
        her.buchen(bereichBlatt, -vorzeichen);
    };
    buchen(1);
    const Blockzaehlung::Vorpruefung vor[] = {hin.vorpruefen(), her.vorpruefen(blatt)};
    if (vor[0] == Vorpruefung::gehalten && vor[1] == Vorpruefung::gehalten) {
        for (int j = 0; j <= q.y1 - q.y0; ++j) {
            karte* a = &zelle(p, {q.x0, q.y0 + j, q.z});
            karte* b = &zelle(p, {z.x0, z.y0 + j, z.z});
            for (int i = 0; i <= q.x1 - q.x0; ++i) {
                std::swap(a[i], b[i]);
                a[i].zustand = b[i].zustand = 0;
            }
        }
        melden(p, q);
        melden(p, z);
        return true;
    }
    if (vor[0] != Vorpruefung::gebrochen && vor[1] != Vorpruefung::gebrochen) {
        const Feldsicherung quellen(p, q), ziele(p, z);
        leeren(p, q);
        hinlegen(p, z, quellen);
        if (hin.haelt(z)) {
            hinlegen(p, q, ziele);
            if (her.haelt(q, blatt)) return true;
        }
        ziele.zurueck();
        quellen.zurueck();
    }
    buchen(-1);
    return false;
}

// The card at o keeps every maximum, checked against the counts of its own
// sheet, which are counted only where a maximum could be broken there.
bool pruefen(Planer& p, const Ort& o) {
    const Rechteck r{o[0], o[0], o[1], o[1], o[2]};
    return Blockzaehlung(p, r).haelt(r, o[2] != p.blatt() ? o[2] : -1);
}

Ergebnis belegt(const Ort& o, const char* caption) {
    char text[200];
    std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d %s", "In dem Feld Blatt", o[2] + 1,
                  o[1] + 1, o[0] + 1, "\nbefindet sich noch eine Karte");
    return Ergebnis::abgelehnt(text, caption);
}

Ergebnis fehltkarte(const Ort& o, const char* caption) {
    char text[200];
    std::snprintf(text, sizeof text, "%s\n %s %d %s %d %s %d %s", "Fehler in", "Spalte\t", o[0] + 1,
                  " ,\nZeile\t", o[1] + 1, " ,\nBlatt\t", o[2] + 1, " ,\nes fehlt eine Karte !");
    return Ergebnis::abgelehnt(text, caption);
}

// The bytes of one mark of a card, by the transfer mode: 1 card colour,
// 2 triangle-colour path, 3 square-colour path, 4 top text, 5 bottom text.
std::span<std::uint8_t> teil(karte& k, int art) {
    switch (art) {
        case 1:
            return {&k.kartenfarbe, 1};
        case 2:
            return k.dreieckfarbe;
        case 3:
            return k.viereckfarbe;
        case 4:
            return {reinterpret_cast<std::uint8_t*>(&k.obentext), sizeof k.obentext};
        case 5:
            return {reinterpret_cast<std::uint8_t*>(&k.untentext), sizeof k.untentext};
        default:
            return {};
    }
}

}  // namespace

Ergebnis Markierung::feldok() {
    const Rechteck ziele = zielfeld(*this);
    const KZelle& t = plan.tafel;
    if (ziele.x0 >= 0 && ziele.x1 < t.gibanzx() && ziele.y0 >= 0 && ziele.y1 < t.gibanzy())
        return {};
    for (Versatz v : feldversaetze(*this)) {
        const Ort q = quelle(*this, v);
        const Ort z = ziel(*this, v);
        if (z[0] >= 0 && z[0] < t.gibanzx() && z[1] >= 0 && z[1] < t.gibanzy()) continue;
        char text[300];
        std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d %s  %d Zeile %d Spalte %d %s",
                      "Die \xDC"
                      "bertragung vom Feld Blatt",
                      q[2] + 1, q[1] + 1, q[0] + 1, "\nin das Feld Blatt", z[2] + 1, z[1] + 1,
                      z[0] + 1, "\nist nicht m\xF6glich!");
        return Ergebnis::abgelehnt(text, "Auswahlfehler!");
    }
    return {};
}

Ergebnis Markierung::duplizieren() {
    Aufzeichnung schritt(plan, "Duplizieren");
    schritt.zellen(quader(zielfeld(*this)));
    Ergebnis e = feldok();
    if (e) e = feldokmaxkop();
    if (e) plan.geaendert();
    return e;
}

// A target overlapping the marked area is copied from its far end, so no card
// is copied twice. A target keeps its own marking flags, which outside the
// marked area are 0.
Ergebnis Markierung::feldokmaxkop() {
    if (!zielefrei(*this, false))
        for (Versatz v : feldversaetze(*this)) {
            const Ort z = ziel(*this, v);
            if (zelle(plan, z).aktiv()) return belegt(z, "Duplizierfehler!");
        }
    if (plan.blockweise && blockkopieren(*this)) {
        const Ort z = ziel(*this, letzter(*this, true));
        plan.umgebungsetzen(z[0], z[1], z[2], Planer::umgebung);
        return {};
    }
    return einzeln(
        plan, feldversaetze(*this, true),
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            karte& k = zelle(plan, z);
            const std::uint8_t flags = k.zustand;
            k = zelle(plan, quelle(*this, v));
            k.zustand = flags;
            melden(plan, z);
            zaehlerein(plan, z);
            return z;
        },
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            zaehleraus(plan, z);
            zelle(plan, z).leeren();
            melden(plan, z);
        });
}

Ergebnis Markierung::verschieben() {
    Aufzeichnung schritt(plan, "Verschieben");
    schritt.zellen(quader(quellfeld(*this)), quader(zielfeld(*this)));
    Ergebnis e = feldok();
    if (e) e = feldokmaxver();
    if (e) plan.geaendert();
    return e;
}

// All cards are taken into the store before any is placed, so a target that
// overlaps the marked area loses nothing.
Ergebnis Markierung::feldokmaxver() {
    if (!zielefrei(*this, true))
        for (Versatz v : feldversaetze(*this)) {
            const Ort z = ziel(*this, v);
            if (zelle(plan, z).aktiv() && !imfeld(*this, z)) return belegt(z, "Verschiebefehler!");
        }
    if (plan.blockweise) {
        if (!speicherfrei(*this, 1)) return speicherzuklein();
        if (blockverschieben(*this)) {
            const Ort z = ziel(*this, letzter(*this));
            plan.umgebungsetzen(z[0], z[1], z[2], Planer::umgebung);
            loeschfeld();
            return {};
        }
    }
    KRZelle lager;
    if (!lager.neu(plaetze(*this))) return speicherzuklein();
    const std::vector<Versatz> vs = feldversaetze(*this);
    const bool anderesblatt = begz != sicht.aktblatt;
    for (Versatz v : vs) {
        const Ort q = quelle(*this, v);
        lager.ablegen(platz(*this, v), zelle(plan, q));
        melden(plan, q);
    }
    Ergebnis gelungen = einzeln(
        plan, vs,
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            lager.holen(platz(*this, v), zelle(plan, z));
            zelle(plan, z).zustand = 0;
            melden(plan, z);
            if (anderesblatt) plan.setzsammler(zelle(plan, z), bereichBlatt);
            return z;
        },
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            if (anderesblatt) plan.senksammler(zelle(plan, z), bereichBlatt);
            zurueckleeren(plan, z);
            melden(plan, z);
        });
    if (!gelungen) {
        for (Versatz v : vs) {
            const Ort q = quelle(*this, v);
            lager.holen(platz(*this, v), zelle(plan, q));
            plan.tafel.setzen(q[0], q[1], q[2]);
            melden(plan, q);
        }
        plan.tafel.setzenanfang(begx, begy, begz);
        return gelungen;
    }
    loeschfeld();
    return {};
}

Ergebnis Markierung::tauschen() {
    Aufzeichnung schritt(plan, "Tauschen");
    schritt.zellen(quader(quellfeld(*this)), quader(zielfeld(*this)));
    Ergebnis e = feldok();
    if (e) e = feldokmaxtau();
    if (e) plan.geaendert();
    return e;
}

// A target that overlaps the marked area is refused: its cells would have to
// be on both sides of the exchange.
Ergebnis Markierung::feldokmaxtau() {
    if (ueberlappend(*this))
        for (Versatz v : feldversaetze(*this)) {
            const Ort z = ziel(*this, v);
            if (!imfeld(*this, z)) continue;
            char text[200];
            std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d",
                          "Der Tauschbereich \xFC"
                          "berschneidet sich im Feld Blatt",
                          z[2] + 1, z[1] + 1, z[0] + 1);
            return Ergebnis::abgelehnt(text, "Auswahlfehler");
        }
    if (plan.blockweise) {
        if (!speicherfrei(*this, 2)) return speicherzuklein();
        if (blocktauschen(*this)) {
            const Ort q = quelle(*this, letzter(*this));
            plan.umgebungsetzen(q[0], q[1], q[2], Planer::umgebung);
            loeschfeld();
            return {};
        }
    }
    KRZelle a, b;
    if (!a.neu(plaetze(*this)) || !b.neu(plaetze(*this))) return speicherzuklein();
    const std::vector<Versatz> vs = feldversaetze(*this);
    const bool anderesblatt = begz != sicht.aktblatt;
    for (Versatz v : vs) {
        const Ort q = quelle(*this, v);
        const Ort z = ziel(*this, v);
        if (anderesblatt) plan.senksammler(zelle(plan, z), bereichBlatt);
        a.ablegen(platz(*this, v), zelle(plan, q));
        b.ablegen(platz(*this, v), zelle(plan, z));
        melden(plan, z);
        melden(plan, q);
    }
    auto zielleeren = [&](Versatz v) {
        const Ort z = ziel(*this, v);
        if (anderesblatt) plan.senksammler(zelle(plan, z), bereichBlatt);
        zurueckleeren(plan, z);
        melden(plan, z);
    };
    auto wiederherstellen = [&] {
        for (Versatz v : vs) {
            const Ort q = quelle(*this, v);
            const Ort z = ziel(*this, v);
            a.holen(platz(*this, v), zelle(plan, q));
            b.holen(platz(*this, v), zelle(plan, z));
            plan.tafel.setzen(q[0], q[1], q[2]);
            if (anderesblatt) plan.setzsammler(zelle(plan, z), bereichBlatt);
            melden(plan, q);
            melden(plan, z);
        }
        plan.tafel.setzenanfang(begx, begy, begz);
    };
    Ergebnis ziele = einzeln(
        plan, vs,
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            a.holen(platz(*this, v), zelle(plan, z));
            zelle(plan, z).zustand = 0;
            melden(plan, z);
            if (anderesblatt) plan.setzsammler(zelle(plan, z), bereichBlatt);
            return z;
        },
        zielleeren);
    if (!ziele) {
        wiederherstellen();
        return ziele;
    }
    // The sources lie on the marked area's sheet, which area 2 counts while
    // they are checked; a card taken back there is not counted down, as the
    // counts of the sheet on show come back after.
    Ergebnis quellen;
    {
        const Blattzaehlung blatt(plan, begz);
        quellen = einzeln(
            plan, vs,
            [&](Versatz v) {
                const Ort q = quelle(*this, v);
                b.holen(platz(*this, v), zelle(plan, q));
                zelle(plan, q).zustand = 0;
                melden(plan, q);
                if (blatt.anders()) plan.setzsammler(zelle(plan, q), bereichBlatt);
                return q;
            },
            [&](Versatz v) {
                const Ort q = quelle(*this, v);
                zurueckleeren(plan, q);
                melden(plan, q);
            });
    }
    if (!quellen) {
        for (Versatz v : vs) zielleeren(v);
        wiederherstellen();
        return quellen;
    }
    loeschfeld();
    return {};
}

Ergebnis Markierung::uebertrage() {
    const Ort z{cursorx, cursory, sicht.aktblatt};
    Aufzeichnung schritt(plan, "Inhalt duplizieren");
    schritt.zellen(quader(z));
    if (!zelle(plan, z).aktiv())
        return fehltkarte(z,
                          "Karteninhalt \xFC"
                          "bertragen.");
    plan.tafel.sichern(z[0], z[1], z[2]);
    zaehleraus(plan, z);
    std::ranges::copy(teil(zelle(plan, {begx, begy, begz}), suche.uebertragart),
                      teil(zelle(plan, z), suche.uebertragart).begin());
    melden(plan, z);
    zaehlerein(plan, z);
    Ergebnis e = plan.setzfeld(z[0], z[1], z[2]);
    if (e) {
        plan.geaendert();
        return e;
    }
    zaehleraus(plan, z);
    plan.tafel.retursichern(z[0], z[1], z[2]);
    zaehlerein(plan, z);
    melden(plan, z);
    return e;
}

// The begin card is counted in area 2 only while it lies on the current sheet.
Ergebnis Markierung::intausch() {
    const Ort z{cursorx, cursory, sicht.aktblatt};
    const Ort b{begx, begy, begz};
    Aufzeichnung schritt(plan, "Inhalt tauschen");
    schritt.zellen(quader(z), quader(b));
    if (!zelle(plan, z).aktiv()) return fehltkarte(z, "Karteninhalt tauschen.");
    auto tausch = [&] {
        std::ranges::swap_ranges(teil(zelle(plan, z), suche.uebertragart),
                                 teil(zelle(plan, b), suche.uebertragart));
        melden(plan, z);
        melden(plan, b);
    };
    zaehleraus(plan, z);
    zaehleraus(plan, b);
    tausch();
    zaehlerein(plan, z);
    Ergebnis gelungen = plan.setzfeld(z[0], z[1], z[2]);
    if (gelungen) {
        zaehlerein(plan, b);
        if (plan.blockweise && pruefen(plan, b)) {
            plan.umgebungsetzen(b[0], b[1], b[2], Planer::umgebung);
        } else {
            const Blattzaehlung blatt(plan, b[2]);
            gelungen = plan.setzfeld(b[0], b[1], b[2]);
        }
        if (!gelungen) zaehleraus(plan, b);
    }
    if (!gelungen) {
        zaehleraus(plan, z);
        tausch();
        zaehlerein(plan, z);
        zaehlerein(plan, b);
        return gelungen;
    }
    plan.geaendert();
    loeschfeld();
    if (zelle(plan, z).aktiv()) {
        setzfeldbeg();
        auswahl = 7;
        menue.ausfeldmenue();
    }
    return {};
}

Ergebnis Markierung::zurueck() {
    const Ort z{cursorx, cursory, sicht.aktblatt};
    Aufzeichnung schritt(plan,
                         "Zur\xFC"
                         "cklegen");
    schritt.zellen(quader(z)).satz(Satz::ablage);
    karte& k = zelle(plan, z);
    if (k.aktiv()) return belegt(z, "Duplizierfehler!");
    const karte* abgelegt = plan.ablage.gibauswahl();
    if (!abgelegt) return Ergebnis::abgebrochen();
    k = *abgelegt;
    k.zustand = 0;
    melden(plan, z);
    zaehlerein(plan, z);
    Ergebnis e = plan.setzfeld(z[0], z[1], z[2]);
    if (!e) {
        zaehleraus(plan, z);
        zurueckleeren(plan, z);
        melden(plan, z);
        return e;
    }
    plan.ablage.karteloesch();
    if (!plan.ablage.gibauswahl()) auswahlabb();
    return {};
}

// Stops at a full tray: the cards removed so far stay removed, and the
// marking begins at the first card left. Of a block, the cards left beside
// the new marking are no longer marked.
Ergebnis Markierung::auswahlent() {
    if (!feldmarkiert) return Ergebnis::abgebrochen();
    Aufzeichnung schritt(plan, "Entfernen");
    schritt.zellen(quader(quellfeld(*this))).satz(Satz::ablage);
    const std::vector<Versatz> vs = feldversaetze(*this);
    for (Versatz v : vs) {
        const Ort q = quelle(*this, v);
        karte& k = zelle(plan, q);
        if (k.aktiv()) {
            if (!plan.ablage.ablegenok()) {
                const int altx = begx, alty = begy;
                begx = q[0];
                begy = q[1];
                for (Versatz w : vs) {
                    const Ort o{altx + w.i, alty + w.j, begz};
                    if (imfeld(*this, o)) continue;
                    plan.tafel.setzenaus(o[0], o[1], o[2]);
                    melden(plan, o);
                }
                plan.tafel.setzenanfang(q[0], q[1], q[2]);
                melden(plan, q);
                return Ergebnis::abgelehnt("Karten-Ablage ist voll!", "Enfernen von Karten");
            }
            const karte entfernt = k;
            if (!plan.ablage.karteablegen(k))
                return Ergebnis::abgelehnt("Schwerer Fehler im Programm!", "Fehler!!");
            plan.senksammler(entfernt, bereichAlles);
            if (q[2] == plan.blatt()) plan.senksammler(entfernt, bereichBlatt);
        }
        plan.tafel.setzenaus(q[0], q[1], q[2]);
        melden(plan, q);
    }
    feldmarkiert = 0;
    menue.endfeldmenue();
    return {};
}
