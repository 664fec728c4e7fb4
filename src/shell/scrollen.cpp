// Scrolling the field by columns and rows, changing the current sheet, the
// scroll ranges, and the arrow keys, the mouse wheel and a card dragged to
// the field's edge that scroll.
#include <functional>

#include "plan/invalidieren.h"
#include "plan/planer.h"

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
void scrollen(WindowId feld, const Achse& a, ScrollCode code, int position) {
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
void zurueckholen(WindowId feld, int& erst, int max, Bar balken, WindowId streifen) {
    if (erst <= max) return;
    erst = max;
    platform::windows().setScrollPos(feld, balken, erst, true);
    platform::windows().invalidate(streifen, true);
    irf(feld);
}

}  // namespace

void Planer::VorgabeScroll(WindowId feld) {
    sicht.xmax = groesstererster(tafel.gibanzx(), sicht.randbreite,
                                 [this](int i) { return spalten.angabebreite(i); });
    sicht.ymax = groesstererster(tafel.gibanzy(), sicht.randhoehe,
                                 [this](int j) { return zeilen.angabehoehe(j); });
    platform::Windows& w = platform::windows();
    w.setScrollRange(feld, Bar::horizontal, 0, sicht.xmax, true);
    w.setScrollRange(feld, Bar::vertical, 0, sicht.ymax, true);
    w.setScrollRange(platform::blattscroll, Bar::control, 0, tafel.gibanzz() - 1, true);
    zurueckholen(feld, sicht.xerst, sicht.xmax, Bar::horizontal, platform::randx);
    zurueckholen(feld, sicht.yerst, sicht.ymax, Bar::vertical, platform::randy);
}

void Planer::HScrollMsg(WindowId feld, ScrollCode code, int position) {
    scrollen(feld,
             {sicht.xerst, sicht.xmax, sicht.randbreite,
              [this](int i) { return spalten.angabebreite(i); }, platform::randx, Bar::horizontal},
             code, position);
}

void Planer::VScrollMsg(WindowId feld, ScrollCode code, int position) {
    scrollen(feld,
             {sicht.yerst, sicht.ymax, sicht.randhoehe,
              [this](int j) { return zeilen.angabehoehe(j); }, platform::randy, Bar::vertical},
             code, position);
}

void Planer::HScrollMsgEcke(WindowId ecke, ScrollCode code, int position) {
    platform::Windows& w = platform::windows();
    const int letztes = tafel.gibanzz() - 1;
    // A sheet change recounts the sheet's usage and repaints its title.
    auto wechseln = [&](int blatt) {
        sicht.aktblatt = blatt;
        blattsetzen(blatt);
        w.setScrollPos(platform::blattscroll, Bar::control, blatt, false);
        w.invalidate(ecke, false);
    };
    switch (code) {
        case ScrollCode::lineUp:
            if (sicht.aktblatt > 0) wechseln(sicht.aktblatt - 1);
            break;
        case ScrollCode::lineDown:
            if (sicht.aktblatt < letztes) wechseln(sicht.aktblatt + 1);
            break;
        case ScrollCode::pageUp:
            if (sicht.aktblatt >= 5) wechseln(sicht.aktblatt - 5);
            break;
        case ScrollCode::pageDown:
            if (sicht.aktblatt + 5 <= letztes) wechseln(sicht.aktblatt + 5);
            break;
        case ScrollCode::thumbPosition:
            sicht.aktblatt = position;
            blattsetzen(sicht.aktblatt);
            w.setScrollPos(platform::blattscroll, Bar::control, sicht.aktblatt, true);
            w.invalidate(platform::blattscroll, false);
            break;
        case ScrollCode::thumbTrack:
            // No recount while the thumb is dragged.
            sicht.aktblatt = position;
            w.setScrollPos(platform::blattscroll, Bar::control, sicht.aktblatt, false);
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

void Planer::TastenDownMsg(WindowId feld, Key taste) {
    switch (taste) {
        case Key::left:
            HScrollMsg(feld, ScrollCode::lineUp, 0);
            break;
        case Key::right:
            HScrollMsg(feld, ScrollCode::lineDown, 0);
            break;
        case Key::up:
            VScrollMsg(feld, ScrollCode::lineUp, 0);
            break;
        case Key::down:
            VScrollMsg(feld, ScrollCode::lineDown, 0);
            break;
        default:
            break;
    }
}

void Planer::TastenUpMsg(WindowId feld, Key taste) {
    switch (taste) {
        case Key::left:
        case Key::right:
            HScrollMsg(feld, ScrollCode::endScroll, 0);
            break;
        case Key::up:
        case Key::down:
            VScrollMsg(feld, ScrollCode::endScroll, 0);
            break;
        default:
            break;
    }
}

void Planer::RadMsg(WindowId feld, int schritte, int tasten) {
    if (schritte == 0) return;
    auto scroll = tasten & platform::shiftKey ? &Planer::HScrollMsg : &Planer::VScrollMsg;
    const ScrollCode richtung = schritte > 0 ? ScrollCode::lineUp : ScrollCode::lineDown;
    for (int n = schritte > 0 ? schritte : -schritte; n > 0; --n)
        (this->*scroll)(feld, richtung, 0);
    (this->*scroll)(feld, ScrollCode::endScroll, 0);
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
    auto rollen = [&](int schritt, const int& erst,
                      void (Planer::*scroll)(WindowId, ScrollCode, int), WindowId streifen) {
        if (!schritt) return;
        const int vorher = erst;
        (plan_.*scroll)(feld, schritt < 0 ? ScrollCode::lineUp : ScrollCode::lineDown, 0);
        if (erst == vorher) return;
        (plan_.*scroll)(feld, ScrollCode::endScroll, 0);
        platform::windows().update(streifen);
    };
    rollen(richtung(maus_.x, s.width), plan_.sicht.xerst, &Planer::HScrollMsg, platform::randx);
    rollen(richtung(maus_.y, s.height), plan_.sicht.yerst, &Planer::VScrollMsg, platform::randy);
    zielen(feld);
}
