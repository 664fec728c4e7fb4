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
#include "plan/planer.h"
#include "plan/schritt.h"
#include "plan/versatz.h"
#include "platform/memory.h"
#include "platform/messages.h"

namespace {

using Ort = std::array<int, 3>;  // column, row, sheet

// One offset of the marked area: it joins the source cell (begx + i,
// begy + j, begz) with the target cell (cursorx + i, cursory + j, aktblatt).
struct Versatz {
    int i, j;
};

Ort quelle(const Planer& p, Versatz v) {
    return {p.markierung.begx + v.i, p.markierung.begy + v.j, p.markierung.begz};
}
Ort ziel(const Planer& p, Versatz v) {
    return {p.markierung.cursorx + v.i, p.markierung.cursory + v.j, p.sicht.aktblatt};
}
karte& zelle(Planer& p, const Ort& o) {
    return p.tafel.gibkzelle(o[0], o[1], o[2]);
}

bool imfeld(const Planer& p, const Ort& o) {
    return o[2] == p.markierung.begz && o[0] >= std::min(p.markierung.begx, p.markierung.endx) &&
           o[0] <= std::max(p.markierung.begx, p.markierung.endx) &&
           o[1] >= std::min(p.markierung.begy, p.markierung.endy) &&
           o[1] <= std::max(p.markierung.begy, p.markierung.endy);
}

// The target area overlaps the marked area on its sheet.
bool ueberlappend(const Planer& p) {
    return p.markierung.begz == p.sicht.aktblatt &&
           ueberlappt(p.markierung.begx, p.markierung.endx,
                      p.markierung.cursorx - p.markierung.begx) &&
           ueberlappt(p.markierung.begy, p.markierung.endy,
                      p.markierung.cursory - p.markierung.begy);
}

// The offsets, columns outer and rows inner. With sicher and a target that
// overlaps the marked area, from the end nearest the target.
std::vector<Versatz> feldversaetze(const Planer& p, bool sicher = false) {
    const bool nachziel = sicher && ueberlappend(p);
    std::vector<Versatz> v;
    for (int i : versaetze(p.markierung.begx, p.markierung.endx,
                           nachziel ? p.markierung.cursorx - p.markierung.begx : 0))
        for (int j : versaetze(p.markierung.begy, p.markierung.endy,
                               nachziel ? p.markierung.cursory - p.markierung.begy : 0))
            v.push_back({i, j});
    return v;
}

// The temporary store of a move or swap: one place per offset.
int plaetze(const Planer& p) {
    return (std::abs(p.markierung.endx - p.markierung.begx) + 1) *
           (std::abs(p.markierung.endy - p.markierung.begy) + 1);
}
int platz(const Planer& p, Versatz v) {
    return std::abs(v.i) * (std::abs(p.markierung.endy - p.markierung.begy) + 1) + std::abs(v.j);
}

// A card arrives on the board or leaves it: area 1, and area 2 when the cell
// lies on the current sheet.
void zaehlerein(Planer& p, const Ort& o) {
    p.setzsammler(zelle(p, o), bereichAlles);
    if (o[2] == p.sicht.aktblatt) p.setzsammler(zelle(p, o), bereichBlatt);
}
void zaehleraus(Planer& p, const Ort& o) {
    p.senksammler(zelle(p, o), bereichAlles);
    if (o[2] == p.sicht.aktblatt) p.senksammler(zelle(p, o), bereichBlatt);
}

void neu(const Planer& p, platform::WindowId window, const Ort& o) {
    p.feldneu(window, o[0], o[1], o[2]);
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
        : p_(p), anders_(z != p.sicht.aktblatt && (p.begrenzt() & (1 << bereichBlatt))) {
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
int einzeln(Planer& p, platform::WindowId window, const std::vector<Versatz>& vs,
            Platzieren platzieren, Zuruecknehmen zuruecknehmen) {
    const int jedesmal = p.begrenzt() & Planer::umgebung;
    for (std::size_t n = 0; n < vs.size(); ++n) {
        const Ort o = platzieren(vs[n]);
        p.umgebungsetzen(o[0], o[1], o[2], jedesmal);
        const int gelungen = p.maximumpruefen(window, o[0], o[1], o[2]);
        if (!gelungen || n + 1 == vs.size())
            p.umgebungsetzen(o[0], o[1], o[2], Planer::umgebung & ~jedesmal);
        if (!gelungen) {
            for (std::size_t k = 0; k <= n; ++k) zuruecknehmen(vs[k]);
            return 0;
        }
    }
    return 1;
}

// ---- The whole block at once

using Vorpruefung = Blockzaehlung::Vorpruefung;

// The marked area, and the target area on the sheet on show.
Rechteck quellfeld(const Planer& p) {
    const Planer::Markierung& m = p.markierung;
    return {std::min(m.begx, m.endx), std::max(m.begx, m.endx), std::min(m.begy, m.endy),
            std::max(m.begy, m.endy), m.begz};
}
Rechteck zielfeld(const Planer& p) {
    const Planer::Markierung& m = p.markierung;
    const Rechteck q = quellfeld(p);
    const int dx = m.cursorx - m.begx, dy = m.cursory - m.begy;
    return {q.x0 + dx, q.x1 + dx, q.y0 + dy, q.y1 + dy, p.sicht.aktblatt};
}

Quader quader(const Rechteck& r) {
    return {r.x0, r.x1, r.y0, r.y1, r.z, r.z};
}
Quader quader(const Ort& o) {
    return {o[0], o[0], o[1], o[1], o[2], o[2]};
}

// The last offset that the card-by-card way places.
Versatz letzter(const Planer& p, bool sicher = false) {
    const Planer::Markierung& m = p.markierung;
    const bool nachziel = sicher && ueberlappend(p);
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

// The cells of r that are in view are drawn anew.
void neu(const Planer& p, platform::WindowId window, const Rechteck& r) {
    const Planer::Sicht& s = p.sicht;
    if (r.z != s.aktblatt) return;
    for (int y = std::max(r.y0, s.yerst); y <= std::min(r.y1, s.yletzt); ++y)
        for (int x = std::max(r.x0, s.xerst); x <= std::min(r.x1, s.xletzt); ++x)
            p.feldneu(window, x, y, r.z);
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
    void zurueck(platform::WindowId window) const {
        jedezelle(p_, r_, [&](karte& k, int i, int j) { k = bei(i, j); });
        neu(p_, window, r_);
    }

private:
    Planer& p_;
    Rechteck r_;
    int breite_;
    std::vector<karte> karten_;
};

// The cards of an area placed onto the cells of r as the operation places
// them, without its flags.
void hinlegen(Planer& p, platform::WindowId window, const Rechteck& r, const Feldsicherung& von) {
    jedezelle(p, r, [&](karte& k, int i, int j) {
        k = von.bei(i, j);
        k.zustand = 0;
    });
    neu(p, window, r);
}
void leeren(Planer& p, platform::WindowId window, const Rechteck& r) {
    jedezelle(p, r, [](karte& k, int, int) { k.leeren(); });
    neu(p, window, r);
}

// The card-by-card way keeps the cards of the marked area in stores, one
// place per cell in each of anzahl stores. The whole block at once needs
// none, but asks the memory budget for them all the same, so that a plan
// short of memory refuses the operation either way.
bool speicherfrei(const Planer& p, platform::WindowId window, int anzahl) {
    const std::size_t bytes = std::size_t(plaetze(p)) * sizeof(karte);
    platform::Memory& speicher = platform::memory();
    int erhalten = 0;
    while (erhalten < anzahl && speicher.obtain(bytes)) ++erhalten;
    for (int i = 0; i < erhalten; ++i) speicher.release(bytes);
    if (erhalten == anzahl) return true;
    NNZelle::spfe(window);
    return false;
}

// No target cell holds a card; with ausserfeld, none outside the marked
// area. The operations look for the first such cell only when there is one.
bool zielefrei(Planer& p, bool ausserfeld) {
    const Rechteck z = zielfeld(p);
    bool frei = true;
    jedezelle(p, z, [&](const karte& k, int i, int j) {
        if (k.aktiv() && !(ausserfeld && imfeld(p, {z.x0 + i, z.y0 + j, z.z}))) frei = false;
    });
    return frei;
}

// The cards of q put onto the cells of z, of the same size, each read
// before any is written (the two may overlap on one sheet): the rows from the
// end nearest the target, each row through a copy. A copy leaves the
// targets their flags; a move empties q first and clears the targets' flags.
void versetzen(Planer& p, platform::WindowId window, const Rechteck& q, const Rechteck& z,
               bool verschieben) {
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
    if (verschieben) neu(p, window, q);
    neu(p, window, z);
}

// Each of these does the operation for the whole block at once and gives
// true, or leaves everything as it was and gives false when a card would
// break a maximum. The targets lie inside the board, and a copy or move
// finds them free. Where the counters alone cannot tell, the cards are
// placed and checked on the board, and taken back when one breaks a maximum.
bool blockkopieren(Planer& p, platform::WindowId window) {
    const Rechteck q = quellfeld(p), z = zielfeld(p);
    const Blockzaehlung karten(p, q);
    karten.ankunft(true, false, 1);
    switch (karten.vorpruefen()) {
        case Vorpruefung::gehalten:
            versetzen(p, window, q, z, false);
            return true;
        case Vorpruefung::nachzaehlen: {
            const Feldsicherung ziele(p, z);
            versetzen(p, window, q, z, false);
            if (karten.haelt(z)) return true;
            ziele.zurueck(window);
            break;
        }
        case Vorpruefung::gebrochen:
            break;
    }
    karten.ankunft(true, false, -1);
    return false;
}

bool blockverschieben(Planer& p, platform::WindowId window) {
    const Rechteck q = quellfeld(p), z = zielfeld(p);
    const bool anderesblatt = q.z != z.z;
    const Blockzaehlung karten(p, q);
    karten.ankunft(false, anderesblatt, 1);
    switch (karten.vorpruefen()) {
        case Vorpruefung::gehalten:
            versetzen(p, window, q, z, true);
            return true;
        case Vorpruefung::nachzaehlen: {
            const Feldsicherung quellen(p, q), ziele(p, z);
            versetzen(p, window, q, z, true);
            if (karten.haelt(z)) return true;
            ziele.zurueck(window);
            quellen.zurueck(window);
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
bool blocktauschen(Planer& p, platform::WindowId window) {
    const Rechteck q = quellfeld(p), z = zielfeld(p);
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
        neu(p, window, q);
        neu(p, window, z);
        return true;
    }
    if (vor[0] != Vorpruefung::gebrochen && vor[1] != Vorpruefung::gebrochen) {
        const Feldsicherung quellen(p, q), ziele(p, z);
        leeren(p, window, q);
        hinlegen(p, window, z, quellen);
        if (hin.haelt(z)) {
            hinlegen(p, window, q, ziele);
            if (her.haelt(q, blatt)) return true;
        }
        ziele.zurueck(window);
        quellen.zurueck(window);
    }
    buchen(-1);
    return false;
}

// The card at o keeps every maximum, checked against the counts of its own
// sheet, which are counted only where a maximum could be broken there.
bool pruefen(Planer& p, const Ort& o) {
    const Rechteck r{o[0], o[0], o[1], o[1], o[2]};
    return Blockzaehlung(p, r).haelt(r, o[2] != p.sicht.aktblatt ? o[2] : -1);
}

void belegt(platform::WindowId window, const Ort& o, const char* caption) {
    char text[200];
    std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d %s", "In dem Feld Blatt", o[2] + 1,
                  o[1] + 1, o[0] + 1, "\nbefindet sich noch eine Karte");
    platform::messageBox(window, text, caption);
}

void fehltkarte(platform::WindowId window, const Ort& o, const char* caption) {
    char text[200];
    std::snprintf(text, sizeof text, "%s\n %s %d %s %d %s %d %s", "Fehler in", "Spalte\t", o[0] + 1,
                  " ,\nZeile\t", o[1] + 1, " ,\nBlatt\t", o[2] + 1, " ,\nes fehlt eine Karte !");
    platform::messageBox(window, text, caption);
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

int Planer::feldok(platform::WindowId window) {
    const Rechteck ziele = zielfeld(*this);
    if (ziele.x0 >= 0 && ziele.x1 < tafel.gibanzx() && ziele.y0 >= 0 && ziele.y1 < tafel.gibanzy())
        return 1;
    for (Versatz v : feldversaetze(*this)) {
        const Ort q = quelle(*this, v);
        const Ort z = ziel(*this, v);
        if (z[0] >= 0 && z[0] < tafel.gibanzx() && z[1] >= 0 && z[1] < tafel.gibanzy()) continue;
        char text[300];
        std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d %s  %d Zeile %d Spalte %d %s",
                      "Die \xDC"
                      "bertragung vom Feld Blatt",
                      q[2] + 1, q[1] + 1, q[0] + 1, "\nin das Feld Blatt", z[2] + 1, z[1] + 1,
                      z[0] + 1, "\nist nicht m\xF6glich!");
        platform::messageBox(window, text, "Auswahlfehler!");
        return 0;
    }
    return 1;
}

int Planer::duplizieren(platform::WindowId window) {
    Aufzeichnung schritt(*this, "Duplizieren");
    schritt.zellen(quader(zielfeld(*this)));
    if (!feldok(window) || !feldokmaxkop(window)) return 0;
    geaendert();
    return 1;
}

// A target overlapping the marked area is copied from its far end, so no card
// is copied twice. A target keeps its own marking flags, which outside the
// marked area are 0.
int Planer::feldokmaxkop(platform::WindowId window) {
    if (!zielefrei(*this, false))
        for (Versatz v : feldversaetze(*this)) {
            const Ort z = ziel(*this, v);
            if (zelle(*this, z).aktiv()) {
                belegt(window, z, "Duplizierfehler!");
                return 0;
            }
        }
    if (blockweise && blockkopieren(*this, window)) {
        const Ort z = ziel(*this, letzter(*this, true));
        umgebungsetzen(z[0], z[1], z[2], umgebung);
        return 1;
    }
    return einzeln(
        *this, window, feldversaetze(*this, true),
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            karte& k = zelle(*this, z);
            const std::uint8_t flags = k.zustand;
            k = zelle(*this, quelle(*this, v));
            k.zustand = flags;
            neu(*this, window, z);
            zaehlerein(*this, z);
            return z;
        },
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            zaehleraus(*this, z);
            zelle(*this, z).leeren();
            neu(*this, window, z);
        });
}

void Planer::verschieben(platform::WindowId window) {
    Aufzeichnung schritt(*this, "Verschieben");
    schritt.zellen(quader(quellfeld(*this)), quader(zielfeld(*this)));
    if (feldok(window) && feldokmaxver(window)) geaendert();
}

// All cards are taken into the store before any is placed, so a target that
// overlaps the marked area loses nothing.
int Planer::feldokmaxver(platform::WindowId window) {
    if (!zielefrei(*this, true))
        for (Versatz v : feldversaetze(*this)) {
            const Ort z = ziel(*this, v);
            if (zelle(*this, z).aktiv() && !imfeld(*this, z)) {
                belegt(window, z, "Verschiebefehler!");
                return 0;
            }
        }
    if (blockweise) {
        if (!speicherfrei(*this, window, 1)) return 0;
        if (blockverschieben(*this, window)) {
            const Ort z = ziel(*this, letzter(*this));
            umgebungsetzen(z[0], z[1], z[2], umgebung);
            loeschfeld(window);
            return 1;
        }
    }
    KRZelle lager;
    if (!lager.neu(plaetze(*this))) {
        NNZelle::spfe(window);
        return 0;
    }
    const std::vector<Versatz> vs = feldversaetze(*this);
    const bool anderesblatt = markierung.begz != sicht.aktblatt;
    for (Versatz v : vs) {
        const Ort q = quelle(*this, v);
        lager.ablegen(platz(*this, v), zelle(*this, q));
        neu(*this, window, q);
    }
    const int gelungen = einzeln(
        *this, window, vs,
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            lager.holen(platz(*this, v), zelle(*this, z));
            zelle(*this, z).zustand = 0;
            neu(*this, window, z);
            if (anderesblatt) setzsammler(zelle(*this, z), bereichBlatt);
            return z;
        },
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            if (anderesblatt) senksammler(zelle(*this, z), bereichBlatt);
            zurueckleeren(*this, z);
            neu(*this, window, z);
        });
    if (!gelungen) {
        for (Versatz v : vs) {
            const Ort q = quelle(*this, v);
            lager.holen(platz(*this, v), zelle(*this, q));
            tafel.setzen(q[0], q[1], q[2]);
            neu(*this, window, q);
        }
        tafel.setzenanfang(markierung.begx, markierung.begy, markierung.begz);
        return 0;
    }
    loeschfeld(window);
    return 1;
}

void Planer::tauschen(platform::WindowId window) {
    Aufzeichnung schritt(*this, "Tauschen");
    schritt.zellen(quader(quellfeld(*this)), quader(zielfeld(*this)));
    if (feldok(window) && feldokmaxtau(window)) geaendert();
}

// A target that overlaps the marked area is refused: its cells would have to
// be on both sides of the exchange.
int Planer::feldokmaxtau(platform::WindowId window) {
    if (ueberlappend(*this))
        for (Versatz v : feldversaetze(*this)) {
            const Ort z = ziel(*this, v);
            if (!imfeld(*this, z)) continue;
            char text[200];
            std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d",
                          "Der Tauschbereich \xFC"
                          "berschneidet sich im Feld Blatt",
                          z[2] + 1, z[1] + 1, z[0] + 1);
            platform::messageBox(window, text, "Auswahlfehler");
            return 0;
        }
    if (blockweise) {
        if (!speicherfrei(*this, window, 2)) return 0;
        if (blocktauschen(*this, window)) {
            const Ort q = quelle(*this, letzter(*this));
            umgebungsetzen(q[0], q[1], q[2], umgebung);
            loeschfeld(window);
            return 1;
        }
    }
    KRZelle a, b;
    if (!a.neu(plaetze(*this)) || !b.neu(plaetze(*this))) {
        NNZelle::spfe(window);
        return 0;
    }
    const std::vector<Versatz> vs = feldversaetze(*this);
    const bool anderesblatt = markierung.begz != sicht.aktblatt;
    for (Versatz v : vs) {
        const Ort q = quelle(*this, v);
        const Ort z = ziel(*this, v);
        if (anderesblatt) senksammler(zelle(*this, z), bereichBlatt);
        a.ablegen(platz(*this, v), zelle(*this, q));
        b.ablegen(platz(*this, v), zelle(*this, z));
        neu(*this, window, z);
        neu(*this, window, q);
    }
    auto zielleeren = [&](Versatz v) {
        const Ort z = ziel(*this, v);
        if (anderesblatt) senksammler(zelle(*this, z), bereichBlatt);
        zurueckleeren(*this, z);
        neu(*this, window, z);
    };
    auto wiederherstellen = [&] {
        for (Versatz v : vs) {
            const Ort q = quelle(*this, v);
            const Ort z = ziel(*this, v);
            a.holen(platz(*this, v), zelle(*this, q));
            b.holen(platz(*this, v), zelle(*this, z));
            tafel.setzen(q[0], q[1], q[2]);
            if (anderesblatt) setzsammler(zelle(*this, z), bereichBlatt);
            neu(*this, window, q);
            neu(*this, window, z);
        }
        tafel.setzenanfang(markierung.begx, markierung.begy, markierung.begz);
        return 0;
    };
    const int ziele = einzeln(
        *this, window, vs,
        [&](Versatz v) {
            const Ort z = ziel(*this, v);
            a.holen(platz(*this, v), zelle(*this, z));
            zelle(*this, z).zustand = 0;
            neu(*this, window, z);
            if (anderesblatt) setzsammler(zelle(*this, z), bereichBlatt);
            return z;
        },
        zielleeren);
    if (!ziele) return wiederherstellen();
    // The sources lie on the marked area's sheet, which area 2 counts while
    // they are checked; a card taken back there is not counted down, as the
    // counts of the sheet on show come back after.
    int quellen = 0;
    {
        const Blattzaehlung blatt(*this, markierung.begz);
        quellen = einzeln(
            *this, window, vs,
            [&](Versatz v) {
                const Ort q = quelle(*this, v);
                b.holen(platz(*this, v), zelle(*this, q));
                zelle(*this, q).zustand = 0;
                neu(*this, window, q);
                if (blatt.anders()) setzsammler(zelle(*this, q), bereichBlatt);
                return q;
            },
            [&](Versatz v) {
                const Ort q = quelle(*this, v);
                zurueckleeren(*this, q);
                neu(*this, window, q);
            });
    }
    if (!quellen) {
        for (Versatz v : vs) zielleeren(v);
        return wiederherstellen();
    }
    loeschfeld(window);
    return 1;
}

void Planer::uebertrage(platform::WindowId window) {
    const Ort z{markierung.cursorx, markierung.cursory, sicht.aktblatt};
    Aufzeichnung schritt(*this, "Inhalt duplizieren");
    schritt.zellen(quader(z));
    if (!zelle(*this, z).aktiv()) {
        fehltkarte(window, z,
                   "Karteninhalt \xFC"
                   "bertragen.");
        return;
    }
    tafel.sichern(z[0], z[1], z[2]);
    zaehleraus(*this, z);
    std::ranges::copy(
        teil(zelle(*this, {markierung.begx, markierung.begy, markierung.begz}), suche.uebertragart),
        teil(zelle(*this, z), suche.uebertragart).begin());
    neu(*this, window, z);
    zaehlerein(*this, z);
    if (setzfeld(window, z[0], z[1], z[2])) {
        geaendert();
        return;
    }
    zaehleraus(*this, z);
    tafel.retursichern(z[0], z[1], z[2]);
    zaehlerein(*this, z);
    neu(*this, window, z);
}

// The begin card is counted in area 2 only while it lies on the current sheet.
void Planer::intausch(platform::WindowId window) {
    const Ort z{markierung.cursorx, markierung.cursory, sicht.aktblatt};
    const Ort b{markierung.begx, markierung.begy, markierung.begz};
    Aufzeichnung schritt(*this, "Inhalt tauschen");
    schritt.zellen(quader(z), quader(b));
    if (!zelle(*this, z).aktiv()) {
        fehltkarte(window, z, "Karteninhalt tauschen.");
        return;
    }
    auto tausch = [&] {
        std::ranges::swap_ranges(teil(zelle(*this, z), suche.uebertragart),
                                 teil(zelle(*this, b), suche.uebertragart));
        neu(*this, window, z);
        neu(*this, window, b);
    };
    zaehleraus(*this, z);
    zaehleraus(*this, b);
    tausch();
    zaehlerein(*this, z);
    bool gelungen = setzfeld(window, z[0], z[1], z[2]);
    if (gelungen) {
        zaehlerein(*this, b);
        if (blockweise && pruefen(*this, b)) {
            umgebungsetzen(b[0], b[1], b[2], umgebung);
        } else {
            const Blattzaehlung blatt(*this, b[2]);
            gelungen = setzfeld(window, b[0], b[1], b[2]);
        }
        if (!gelungen) zaehleraus(*this, b);
    }
    if (!gelungen) {
        zaehleraus(*this, z);
        tausch();
        zaehlerein(*this, z);
        zaehlerein(*this, b);
        return;
    }
    geaendert();
    loeschfeld(window);
    if (zelle(*this, z).aktiv()) {
        setzfeldbeg(window);
        markierung.auswahl = 7;
        ausfeldmenue();
    }
}

void Planer::zurueck(platform::WindowId window) {
    feldokzurueck(window);
}

int Planer::feldokzurueck(platform::WindowId window) {
    const Ort z{markierung.cursorx, markierung.cursory, sicht.aktblatt};
    Aufzeichnung schritt(*this,
                         "Zur\xFC"
                         "cklegen");
    schritt.zellen(quader(z)).satz(Satz::ablage);
    karte& k = zelle(*this, z);
    if (k.aktiv()) {
        belegt(window, z, "Duplizierfehler!");
        return 0;
    }
    const karte* abgelegt = ablage.gibauswahl();
    if (!abgelegt) return 0;
    k = *abgelegt;
    k.zustand = 0;
    neu(*this, window, z);
    zaehlerein(*this, z);
    if (!setzfeld(window, z[0], z[1], z[2])) {
        zaehleraus(*this, z);
        zurueckleeren(*this, z);
        neu(*this, window, z);
        return 0;
    }
    ablage.karteloesch();
    if (!ablage.gibauswahl()) auswahlabb(window);
    return 1;
}

// Stops at a full tray: the cards removed so far stay removed, and the
// marking begins at the first card left. Of a block, the cards left beside
// the new marking are no longer marked.
void Planer::auswahlent(platform::WindowId window) {
    if (!markierung.feldmarkiert) return;
    Aufzeichnung schritt(*this, "Entfernen");
    schritt.zellen(quader(quellfeld(*this))).satz(Satz::ablage);
    const std::vector<Versatz> vs = feldversaetze(*this);
    for (Versatz v : vs) {
        const Ort q = quelle(*this, v);
        karte& k = zelle(*this, q);
        if (k.aktiv()) {
            if (!ablage.ablegenok()) {
                platform::messageBox(window, "Karten-Ablage ist voll!", "Enfernen von Karten");
                const int altx = markierung.begx, alty = markierung.begy;
                markierung.begx = q[0];
                markierung.begy = q[1];
                for (Versatz w : vs) {
                    const Ort o{altx + w.i, alty + w.j, markierung.begz};
                    if (imfeld(*this, o)) continue;
                    tafel.setzenaus(o[0], o[1], o[2]);
                    neu(*this, window, o);
                }
                tafel.setzenanfang(q[0], q[1], q[2]);
                neu(*this, window, q);
                return;
            }
            const karte entfernt = k;
            if (!ablage.karteablegen(k)) {
                platform::messageBox(window, "Schwerer Fehler im Programm!", "Fehler!!");
                return;
            }
            senksammler(entfernt, bereichAlles);
            if (q[2] == sicht.aktblatt) senksammler(entfernt, bereichBlatt);
        }
        tafel.setzenaus(q[0], q[1], q[2]);
        neu(*this, window, q);
    }
    markierung.feldmarkiert = 0;
    endfeldmenue();
}
