// Painting a plan: the title strips, the field of cards of the current sheet
// with a card dragged over it, the sheet title and the sheet label.
#include <algorithm>
#include <cstdio>

#include "plan/planer.h"
#include "titles/woche.h"

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Rect;
using platform::WindowId;

namespace {

// Paints titles from the first one on, each at the position the ones before
// it leave, until the strip's length is passed. The result is the last title
// painted that is at least partly visible: the first one whose end lies past
// the strip, or the last title of the axis.
template <class Titel>
int streifen(int erst, int anzahl, int laenge, Titel zeichnen) {
    int letzt = erst, pos = 0;
    while (letzt < anzahl) {
        pos += zeichnen(letzt, pos);
        if (pos > laenge) break;
        ++letzt;
    }
    if (letzt == anzahl) --letzt;
    return letzt;
}

}  // namespace

// The week titles of the strips are those of the sheet on show: each strip
// computes its weeks itself, as it may be painted before the corner.
void Planer::zeirandx(WindowId w, Canvas& c) {
    const platform::Size s = platform::windows().clientSize(w);
    sicht.randbreite = s.width;
    wo.woeckwe(sicht.aktblatt);
    const int jahr = blaetter.gibvorgabejahr();
    sicht.xletzt = streifen(sicht.xerst, tafel.gibanzx(), sicht.randbreite, [&](int i, int x) {
        return spalten.rahmen(c, i, x, s.height, jahr, sicht.aktblatt);
    });
}

void Planer::zeirandy(WindowId w, Canvas& c) {
    const platform::Size s = platform::windows().clientSize(w);
    sicht.randhoehe = s.height;
    wo.woeckwe(sicht.aktblatt);
    const int jahr = blaetter.gibvorgabejahr();
    sicht.yletzt = streifen(sicht.yerst, tafel.gibanzy(), sicht.randhoehe, [&](int j, int y) {
        return zeilen.rahmen(c, j, y, s.width, jahr, sicht.aktblatt);
    });
}

void Planer::zeifeld(WindowId w, Canvas& c) {
    // The strips may have been painted for a bigger board than the one now
    // shown; no cell outside the board is drawn.
    const int xende = std::min(sicht.xletzt, tafel.gibanzx() - 1);
    const int yende = std::min(sicht.yletzt, tafel.gibanzy() - 1);
    int x0 = 0;
    for (int i = sicht.xerst; i <= xende; ++i) {
        const int x1 = x0 + spalten.angabebreite(i);
        int y0 = 0;
        for (int j = sicht.yerst; j <= yende; ++j) {
            const int y1 = y0 + zeilen.angabehoehe(j);
            rahmen(c, i, j, sicht.aktblatt, x0, y0, x1, y1);
            y0 = y1;
        }
        x0 = x1;
    }
    ziehen.malen(c);
    VorgabeScroll(w);
}

void Planer::eckeausgabe(WindowId ecke, Canvas& c) {
    const platform::Size s = platform::windows().clientSize(ecke);
    blaetter.rahmen(c, {0, 0, s.width, s.height}, sicht.aktblatt);
    platform::windows().invalidate(platform::ecke2, true);
    platform::windows().update(platform::ecke2);
}

void Planer::eckeausgabe2(WindowId ecke2) {
    char text[32];
    std::snprintf(text, sizeof text, "Blatt: %d", sicht.aktblatt + 1);
    platform::windows().setCaption(ecke2, text);
}
