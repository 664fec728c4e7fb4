#include "plan/ziehen.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "plan/blockzaehlung.h"
#include "plan/markierung.h"
#include "plan/planer.h"
#include "plan/sicht.h"
#include "platform/message.h"

using platform::Point;
using platform::Rect;
using platform::ScrollCode;
using platform::WindowId;

namespace {

constexpr std::chrono::milliseconds taktzeit{100};
// A refused cell is shaded with a grey line in every third pixel row; the
// cells the cards would cover are outlined in blue.
constexpr platform::Colour schattenfarbe = platform::rgb(128, 128, 128);
constexpr int schattenabstand = 3;
constexpr platform::Colour umrissfarbe = platform::rgb(0, 0, 255);
constexpr int umrissbreite = 3;

// The marked field area.
Rechteck markiert(const Markierung& m) {
    return {std::min(m.begx, m.endx), std::max(m.begx, m.endx), std::min(m.begy, m.endy),
            std::max(m.begy, m.endy), m.begz};
}

// Whether the copy or the move of the marked area to a target on the sheet on
// show is refused, found as the operation finds it: the target must lie in
// the plan, its cells must be free (of a move, the marked area's own cells
// may be taken), and every card must keep every maximum. The counters answer
// that for all targets at once, after the cards are counted in areas 1 and 2
// as the operation counts them before it checks; where they cannot tell,
// the cards are put on the target as the operation puts them, checked, and
// taken away again.
class Probe {
public:
    Probe(Markierung& m, bool kopieren)
        : p_(m.plan),
          blatt_(m.sicht.aktblatt),
          q_(markiert(m)),
          breite_(q_.x1 - q_.x0 + 1),
          kopieren_(kopieren),
          karten_(p_, q_) {
        buchen(1);
        vor_ = karten_.vorpruefen();
        for (int y = q_.y0; y <= q_.y1; ++y) {
            const karte* reihe = &p_.tafel.gibkzelle(q_.x0, y, q_.z);
            quelle_.insert(quelle_.end(), reihe, reihe + breite_);
        }
    }
    ~Probe() { buchen(-1); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // The target: the marked area shifted by dx columns and dy rows.
    bool abgelehnt(int dx, int dy) {
        const Rechteck z{q_.x0 + dx, q_.x1 + dx, q_.y0 + dy, q_.y1 + dy, blatt_};
        if (z.x0 < 0 || z.y0 < 0 || z.x1 >= p_.tafel.gibanzx() || z.y1 >= p_.tafel.gibanzy())
            return true;
        if (belegt(z)) return true;
        switch (vor_) {
            case Blockzaehlung::Vorpruefung::gehalten:
                return false;
            case Blockzaehlung::Vorpruefung::nachzaehlen:
                return !hingelegthaelt(z);
            case Blockzaehlung::Vorpruefung::gebrochen:
                break;
        }
        return true;
    }

private:
    void buchen(int vorzeichen) const { karten_.ankunft(kopieren_, q_.z != blatt_, vorzeichen); }
    karte* reihe(const Rechteck& r, int j) const {
        return &p_.tafel.gibkzelle(r.x0, r.y0 + j, r.z);
    }
    bool belegt(const Rechteck& z) const {
        for (int j = 0; j <= z.y1 - z.y0; ++j)
            for (int i = 0; i < breite_; ++i) {
                const int x = z.x0 + i, y = z.y0 + j;
                const bool eigen =
                    z.z == q_.z && x >= q_.x0 && x <= q_.x1 && y >= q_.y0 && y <= q_.y1;
                if (reihe(z, j)[i].aktiv() && (kopieren_ || !eigen)) return true;
            }
        return false;
    }
    bool hingelegthaelt(const Rechteck& z) const {
        const int hoehe = q_.y1 - q_.y0 + 1;
        std::vector<karte> vorher;
        for (int j = 0; j < hoehe; ++j)
            vorher.insert(vorher.end(), reihe(z, j), reihe(z, j) + breite_);
        if (!kopieren_)
            for (int j = 0; j < hoehe; ++j)
                std::for_each_n(reihe(q_, j), breite_, [](karte& k) { k.leeren(); });
        for (int j = 0; j < hoehe; ++j)
            std::copy_n(&quelle_[std::size_t(j) * breite_], breite_, reihe(z, j));
        const bool gehalten = karten_.haelt(z);
        for (int j = 0; j < hoehe; ++j)
            std::copy_n(&vorher[std::size_t(j) * breite_], breite_, reihe(z, j));
        if (!kopieren_)
            for (int j = 0; j < hoehe; ++j)
                std::copy_n(&quelle_[std::size_t(j) * breite_], breite_, reihe(q_, j));
        return gehalten;
    }

    Planer& p_;
    const int blatt_;  // the sheet on show, where the targets lie
    const Rechteck q_;
    const int breite_;
    const bool kopieren_;
    const Blockzaehlung karten_;
    Blockzaehlung::Vorpruefung vor_;
    std::vector<karte> quelle_;  // the cards of the marked area, row by row
};

}  // namespace

Ziehen::Ziehen(Markierung& markierung, Sicht& sicht)
    : markierung_(markierung), plan_(markierung.plan), sicht_(sicht) {}

Ziehen::Zelle Ziehen::unter(WindowId feld, Point p) const {
    const platform::Size s = platform::windows().clientSize(feld);
    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) return {};
    const Zelle z{sicht_.spalteunter(p.x), sicht_.zeileunter(p.y)};
    return z.x < 0 || z.y < 0 ? Zelle{} : z;
}

Ergebnis Ziehen::druecken(WindowId feld, int keys, Point p) {
    abbrechen(feld);  // a drag whose release the field did not see
    const Zelle z = unter(feld, p);
    const int blatt = sicht_.aktblatt;
    const bool karte = z.x >= 0 && plan_.tafel.kzelleaktiv(z.x, z.y, blatt);
    const bool markiert = karte && plan_.tafel.setzenok(z.x, z.y, blatt);
    // A card that the click marks can be dragged, and a card of the marked
    // area; a click with Shift, or on the target of a chosen operation, stays
    // a click.
    const bool ziehbar =
        karte && !(keys & platform::shiftKey) && (markiert || markierung_.auswahl == 0);
    klick_ = ziehbar && markiert;
    Ergebnis e;
    if (!klick_) e = markierung_.MoPoKeFeld(keys, p.x, p.y).ergebnis;
    if (!ziehbar) return e;
    stand_ = Stand::gedrueckt;
    druck_ = maus_ = p;
    drucktasten_ = keys;
    karte_ = z;
    return e;
}

void Ziehen::bewegen(WindowId feld, int keys, Point p) {
    if (stand_ == Stand::frei) return;
    if (!(keys & platform::leftButton)) {
        // The button came up where the field did not see it.
        if (zieht()) beenden(feld);
        stand_ = Stand::frei;
        return;
    }
    maus_ = p;
    const bool kopieren = keys & platform::controlKey;
    if (stand_ == Stand::gedrueckt) {
        if (std::abs(p.x - druck_.x) + std::abs(p.y - druck_.y) <=
            platform::windows().dragDistance())
            return;
        stand_ = Stand::ziehen;
        kopieren_ = kopieren;
        schatten_.gueltig = false;
        ziel_ = {};
        platform::windows().startTimer(feld, taktzeit);
        platform::windows().invalidate(feld, false);
    } else if (kopieren != kopieren_) {
        kopieren_ = kopieren;
        platform::windows().invalidate(feld, false);
    }
    zielen(feld);
}

Ergebnis Ziehen::loslassen(WindowId feld, int keys, Point p) {
    if (stand_ == Stand::gedrueckt) {
        stand_ = Stand::frei;
        if (klick_) return markierung_.MoPoKeFeld(drucktasten_, druck_.x, druck_.y).ergebnis;
        return {};
    }
    if (!zieht()) return {};
    beenden(feld);
    const Zelle z = unter(feld, p);
    if (z.x < 0 || z == karte_) return Ergebnis::abgebrochen();
    // The target as a click on it sets it for the operation: the cursor cell
    // is where the first cell of the marked area goes.
    Markierung& m = markierung_;
    m.cursorx = z.x - (karte_.x - m.begx);
    m.cursory = z.y - (karte_.y - m.begy);
    Ergebnis e = keys & platform::controlKey ? m.duplizieren() : m.verschieben();
    m.cursorx = z.x;
    m.cursory = z.y;
    return e;
}

void Ziehen::abbrechen(WindowId feld) {
    if (zieht()) beenden(feld);
    stand_ = Stand::frei;
}

void Ziehen::beenden(WindowId feld) {
    stand_ = Stand::frei;
    platform::windows().stopTimer(feld);
    platform::windows().invalidate(feld, false);
}

void Ziehen::zielen(WindowId feld) {
    const Zelle z = unter(feld, maus_);
    if (z == ziel_) return;
    const Rect alt = umriss();
    ziel_ = z;
    for (const Rect& r : {alt, umriss()})
        if (r.width() > 0) platform::windows().invalidate(feld, r, false);
}

Rect Ziehen::umriss() const {
    if (ziel_.x < 0) return {};
    const Rechteck q = markiert(markierung_);
    const Sicht& s = sicht_;
    const int dx = ziel_.x - karte_.x, dy = ziel_.y - karte_.y;
    const int x0 = std::max({q.x0 + dx, s.xerst, 0});
    const int x1 = std::min({q.x1 + dx, s.xletzt, plan_.tafel.gibanzx() - 1});
    const int y0 = std::max({q.y0 + dy, s.yerst, 0});
    const int y1 = std::min({q.y1 + dy, s.yletzt, plan_.tafel.gibanzy() - 1});
    if (x0 > x1 || y0 > y1) return {};
    const Rect links = s.feldrahmen(x0, y0), rechts = s.feldrahmen(x1, y1);
    return {links.left, links.top, rechts.right, rechts.bottom};
}

void Ziehen::schattieren() {
    const Sicht& s = sicht_;
    const int xende = std::min(s.xletzt, plan_.tafel.gibanzx() - 1);
    const int yende = std::min(s.yletzt, plan_.tafel.gibanzy() - 1);
    Schatten& h = schatten_;
    if (h.gueltig && h.xerst == s.xerst && h.yerst == s.yerst && h.xende == xende &&
        h.yende == yende && h.kopieren == kopieren_)
        return;
    h = {true, s.xerst, s.yerst, xende, yende, kopieren_, {}};
    Probe probe(markierung_, kopieren_);
    for (int y = s.yerst; y <= yende; ++y)
        for (int x = s.xerst; x <= xende; ++x)
            h.gesperrt.push_back(Zelle{x, y} != karte_ &&
                                 probe.abgelehnt(x - karte_.x, y - karte_.y));
}

bool Ziehen::gesperrt(int x, int y) {
    if (!zieht()) return false;
    schattieren();
    const Schatten& h = schatten_;
    if (x < h.xerst || x > h.xende || y < h.yerst || y > h.yende) return false;
    return h.gesperrt[std::size_t(y - h.yerst) * (h.xende - h.xerst + 1) + (x - h.xerst)];
}

void Ziehen::malen(platform::Canvas& c) {
    if (!zieht()) return;
    schattieren();
    c.setPen(platform::Pen::solid(schattenfarbe));
    for (int y = schatten_.yerst; y <= schatten_.yende; ++y)
        for (int x = schatten_.xerst; x <= schatten_.xende; ++x) {
            if (!gesperrt(x, y)) continue;
            const Rect r = sicht_.feldrahmen(x, y);
            for (int zeile = r.top + 1; zeile < r.bottom - 1; zeile += schattenabstand)
                c.line({r.left + 1, zeile}, {r.right - 1, zeile});
        }
    const Rect u = umriss();
    if (u.width() <= 0) return;
    c.setPen(platform::Pen::solid(umrissfarbe, umrissbreite));
    c.setBrush(platform::Brush::empty());
    c.rectangle(u);
}

// A card dragged with the mouse in the band along the field's edges, or
// beyond them, scrolls the view one step on with each tick. When the view
// moved, the field is painted anew and the strip at once, which finds the
// last visible column or row for the cell under the mouse.
void Ziehen::takt(WindowId feld) {
    if (!zieht()) return;
    constexpr int kante = 16;  // the band's width
    const platform::Size s = platform::windows().clientSize(feld);
    auto richtung = [](int pos, int laenge) {
        return pos < kante ? -1 : pos >= laenge - kante ? 1 : 0;
    };
    auto rollen = [&](int schritt, const int& erst, void (Sicht::*scroll)(ScrollCode, int),
                      WindowId streifen) {
        if (!schritt) return;
        const int vorher = erst;
        (sicht_.*scroll)(schritt < 0 ? ScrollCode::lineUp : ScrollCode::lineDown, 0);
        if (erst == vorher) return;
        (sicht_.*scroll)(ScrollCode::endScroll, 0);
        platform::windows().update(streifen);
    };
    rollen(richtung(maus_.x, s.width), sicht_.xerst, &Sicht::HScrollMsg, platform::randx);
    rollen(richtung(maus_.y, s.height), sicht_.yerst, &Sicht::VScrollMsg, platform::randy);
    zielen(feld);
}
