// Painting a plan: the title strips, the field of cards of the current sheet
// with the cursor cell and a card dragged over it, the sheet title and the
// sheet label.
#include "shell/malen.h"

#include <algorithm>
#include <cstdio>

#include "plan/kartezeichnen.h"
#include "plan/planer.h"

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

// The date titles of the strips are those of the sheet on show.
void zeirandx(Sicht& v, WindowId w, Canvas& c) {
    const Planer& p = v.plan();
    const platform::Size s = platform::windows().clientSize(w);
    v.randbreite = s.width;
    const Datumsbezug d = p.blaetter.datumsbezug(v.aktblatt);
    v.xletzt = streifen(v.xerst, p.tafel.gibanzx(), v.randbreite,
                        [&](int i, int x) { return p.spalten.rahmen(c, i, x, s.height, d); });
}

void zeirandy(Sicht& v, WindowId w, Canvas& c) {
    const Planer& p = v.plan();
    const platform::Size s = platform::windows().clientSize(w);
    v.randhoehe = s.height;
    const Datumsbezug d = p.blaetter.datumsbezug(v.aktblatt);
    v.yletzt = streifen(v.yerst, p.tafel.gibanzy(), v.randhoehe,
                        [&](int j, int y) { return p.zeilen.rahmen(c, j, y, s.width, d); });
}

void zeifeld(Sicht& v, const Markierung& m, Ziehen& ziehen, WindowId, Canvas& c) {
    const Planer& p = v.plan();
    // The strips may have been painted for a bigger board than the one now
    // shown; no cell outside the board is drawn.
    const int xende = std::min(v.xletzt, p.tafel.gibanzx() - 1);
    const int yende = std::min(v.yletzt, p.tafel.gibanzy() - 1);
    int x0 = 0;
    for (int i = v.xerst; i <= xende; ++i) {
        const int x1 = x0 + p.spalten.angabebreite(i);
        int y0 = 0;
        for (int j = v.yerst; j <= yende; ++j) {
            const int y1 = y0 + p.zeilen.angabehoehe(j);
            rahmen(p, c, i, j, v.aktblatt, x0, y0, x1, y1);
            y0 = y1;
        }
        x0 = x1;
    }
    if (m.cursorx >= v.xerst && m.cursorx <= xende && m.cursory >= v.yerst && m.cursory <= yende) {
        c.setPen(Pen::solid(cursorfarbe, cursorbreite));
        c.setBrush(Brush::empty());
        c.rectangle(v.feldrahmen(m.cursorx, m.cursory));
    }
    ziehen.malen(c);
    v.VorgabeScroll();
}

void eckeausgabe(const Sicht& v, WindowId ecke, Canvas& c) {
    const platform::Size s = platform::windows().clientSize(ecke);
    v.plan().blaetter.rahmen(c, {0, 0, s.width, s.height}, v.aktblatt);
    platform::windows().invalidate(platform::ecke2, true);
    platform::windows().update(platform::ecke2);
}

void eckeausgabe2(const Sicht& v, WindowId ecke2) {
    char text[32];
    std::snprintf(text, sizeof text, "Blatt: %d", v.aktblatt + 1);
    platform::windows().setCaption(ecke2, text);
}
