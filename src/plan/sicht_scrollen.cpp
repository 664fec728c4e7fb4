// Scrolling the field by columns and rows, changing the current sheet, the
// scroll ranges, and the keys and the mouse wheel that scroll.
#include <algorithm>
#include <functional>

#include "plan/invalidieren.h"
#include "plan/planer.h"
#include "plan/sicht.h"

using platform::Bar;
using platform::Key;
using platform::ScrollCode;
using platform::WindowId;

namespace {

// The largest first column (row) that still fills the strip: the smallest k
// from which the sizes up to the end add up to at most the strip's length;
// the last one when it alone is longer, 0 when everything fits.
int groesstererster(int anzahl, int laenge, const std::function<int(int)>& groesse) {
    int summe = 0;
    for (int k = anzahl - 1; k >= 0; --k) {
        summe += groesse(k);
        if (summe > laenge) return k == anzahl - 1 ? k : k + 1;
    }
    return 0;
}

// One axis of the field: its first visible column or row, the largest it may
// be, the sizes, the strip's length, the strip and the field's bar.
struct Achse {
    int& erst;
    int max;
    int laenge;
    std::function<int(int)> groesse;
    WindowId streifen;
    Bar balken;
};

// During line, page and track steps only the strip follows; the field is
// painted anew when the scroll action ends.
void scrollen(const Achse& a, ScrollCode code, int position) {
    const WindowId feld = platform::feld;
    platform::Windows& w = platform::windows();
    auto setzen = [&](int neu) {
        a.erst = neu;
        w.setScrollPos(feld, a.balken, neu, true);
    };
    int k = a.erst, summe = 0;
    switch (code) {
        case ScrollCode::lineUp:
            if (a.erst <= 0) return;
            setzen(a.erst - 1);
            break;
        case ScrollCode::lineDown:
            if (a.erst >= a.max) return;
            setzen(a.erst + 1);
            break;
        case ScrollCode::pageUp:
            for (; k > 0; --k) {
                summe += a.groesse(k);
                if (summe > a.laenge) break;
            }
            setzen(k);
            break;
        case ScrollCode::pageDown:
            for (; k < a.max; ++k) {
                summe += a.groesse(k);
                if (summe > a.laenge) break;
            }
            setzen(k);
            break;
        case ScrollCode::thumbPosition:
            setzen(position);
            w.invalidate(feld, false);
            return;
        case ScrollCode::thumbTrack:
            setzen(position);
            break;
        case ScrollCode::endScroll:
            irf(feld);
            break;
        case ScrollCode::top:
        case ScrollCode::bottom:
            return;
    }
    w.invalidate(a.streifen, true);
}

// A field that grew may leave the view beyond the largest first column
// (row), the first one when all fit: the view comes back into the bar's
// range, and strip and field are painted anew.
void zurueckholen(int& erst, int max, Bar balken, WindowId streifen) {
    const WindowId feld = platform::feld;
    if (erst <= max) return;
    erst = max;
    platform::windows().setScrollPos(feld, balken, erst, true);
    platform::windows().invalidate(streifen, true);
    irf(feld);
}

// The first visible entry that shows entry c whole, moved from erst as
// little as can be: c itself when it lies before erst, else erst moved on
// until c ends within the strip, but not beyond max nor beyond c.
template <class Groesse>
int ganzsichtbar(int c, int erst, int max, int laenge, Groesse groesse) {
    if (c < erst) return c;
    int summe = 0;  // the sizes from ab to c
    for (int i = erst; i <= c; ++i) summe += groesse(i);
    int ab = erst;
    while (ab < max && ab < c && summe > laenge) summe -= groesse(ab++);
    return ab;
}

}  // namespace

void Sicht::VorgabeScroll() {
    const Planer& p = plan_;
    xmax = groesstererster(p.tafel.gibanzx(), randbreite,
                           [&p](int i) { return p.spalten.angabebreite(i); });
    ymax = groesstererster(p.tafel.gibanzy(), randhoehe,
                           [&p](int j) { return p.zeilen.angabehoehe(j); });
    platform::Windows& w = platform::windows();
    w.setScrollRange(platform::feld, Bar::horizontal, 0, xmax, true);
    w.setScrollRange(platform::feld, Bar::vertical, 0, ymax, true);
    w.setScrollRange(platform::blattscroll, Bar::control, 0, p.tafel.gibanzz() - 1, true);
    zurueckholen(xerst, xmax, Bar::horizontal, platform::randx);
    zurueckholen(yerst, ymax, Bar::vertical, platform::randy);
}

void Sicht::HScrollMsg(ScrollCode code, int position) {
    scrollen({xerst, xmax, randbreite, [this](int i) { return plan_.spalten.angabebreite(i); },
              platform::randx, Bar::horizontal},
             code, position);
}

void Sicht::VScrollMsg(ScrollCode code, int position) {
    scrollen({yerst, ymax, randhoehe, [this](int j) { return plan_.zeilen.angabehoehe(j); },
              platform::randy, Bar::vertical},
             code, position);
}

void Sicht::HScrollMsgEcke(ScrollCode code, int position) {
    const WindowId ecke = platform::ecke;
    platform::Windows& w = platform::windows();
    const int letztes = plan_.tafel.gibanzz() - 1;
    // A sheet change counts the sheet's usage and repaints its title.
    auto wechseln = [&](int blatt) {
        aktblatt = blatt;
        plan_.blattzaehlen(blatt);
        w.setScrollPos(platform::blattscroll, Bar::control, blatt, false);
        w.invalidate(ecke, false);
    };
    switch (code) {
        case ScrollCode::lineUp:
            if (aktblatt > 0) wechseln(aktblatt - 1);
            break;
        case ScrollCode::lineDown:
            if (aktblatt < letztes) wechseln(aktblatt + 1);
            break;
        case ScrollCode::pageUp:
            if (aktblatt >= 5) wechseln(aktblatt - 5);
            break;
        case ScrollCode::pageDown:
            if (aktblatt + 5 <= letztes) wechseln(aktblatt + 5);
            break;
        case ScrollCode::thumbPosition:
            aktblatt = position;
            plan_.blattzaehlen(aktblatt);
            w.setScrollPos(platform::blattscroll, Bar::control, aktblatt, true);
            w.invalidate(platform::blattscroll, false);
            break;
        case ScrollCode::thumbTrack:
            // No count while the thumb is dragged.
            aktblatt = position;
            w.setScrollPos(platform::blattscroll, Bar::control, aktblatt, false);
            w.invalidate(ecke, false);
            break;
        case ScrollCode::endScroll:
            w.invalidate(ecke, false);
            irxyf(ecke);
            break;
        case ScrollCode::top:
        case ScrollCode::bottom:
            break;
    }
}

int Sicht::seite() const {
    int zeilen = 0;
    for (int j = yerst, summe = 0; j < plan_.tafel.gibanzy(); ++j, ++zeilen) {
        summe += plan_.zeilen.angabehoehe(j);
        if (summe > randhoehe) break;
    }
    return std::max(zeilen, 1);
}

void Sicht::zeigen(int x, int y) {
    const int spalte = ganzsichtbar(x, xerst, xmax, randbreite,
                                    [this](int i) { return plan_.spalten.angabebreite(i); });
    const int zeile = ganzsichtbar(y, yerst, ymax, randhoehe,
                                   [this](int j) { return plan_.zeilen.angabehoehe(j); });
    // As a dragged thumb moves the view: the strip follows at once.
    if (spalte != xerst) {
        HScrollMsg(ScrollCode::thumbTrack, spalte);
        gerollt_ = true;
    }
    if (zeile != yerst) {
        VScrollMsg(ScrollCode::thumbTrack, zeile);
        gerollt_ = true;
    }
}

bool Sicht::TastenDownMsg(Key taste, int tasten) {
    const bool strg = tasten & platform::controlKey;
    const int zeile = yerst, blatt = aktblatt;
    switch (taste) {
        case Key::pageUp:
            if (strg)
                HScrollMsgEcke(ScrollCode::lineUp, 0);
            else
                VScrollMsg(ScrollCode::pageUp, 0);
            break;
        case Key::pageDown:
            if (strg)
                HScrollMsgEcke(ScrollCode::lineDown, 0);
            else
                VScrollMsg(ScrollCode::pageDown, 0);
            break;
        default:
            return false;
    }
    gerollt_ = gerollt_ || yerst != zeile || aktblatt != blatt;
    return true;
}

void Sicht::TastenUpMsg() {
    if (!gerollt_) return;
    gerollt_ = false;
    irxyf(platform::feld);
}

void Sicht::RadMsg(int schritte, int tasten) {
    if (schritte == 0) return;
    auto scroll = tasten & platform::shiftKey ? &Sicht::HScrollMsg : &Sicht::VScrollMsg;
    const ScrollCode richtung = schritte > 0 ? ScrollCode::lineUp : ScrollCode::lineDown;
    for (int n = schritte > 0 ? schritte : -schritte; n > 0; --n) (this->*scroll)(richtung, 0);
    (this->*scroll)(ScrollCode::endScroll, 0);
}
