/*
 * Paints cards and board cells in layers: rahmen chooses between card and empty cell,
 * karteausgeben lays down the white card, and kartenzeichen puts the marks on it. The two dialog
 * functions take their size from the plan's columns and rows and enter at karteausgeben, so they
 * show no marking. Pen, brush and transparency are not put back afterwards.
 */
#include "plan/kartezeichnen.h"

#include "plan/planer.h"

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Rect;

void kartenzeichen(const Planer& p, Canvas& c, const Rect& r, const karte& k) {
    c.setTransparent(true);
    p.kartenfarben.zeika(c, r, k);
    p.dreieckfarben.zeika(c, r, k);
    p.viereckfarben.zeika(c, r, k);
    p.texteoben.zeika(c, r, k);
    p.texteunten.zeika(c, r, k);
}

void karteausgeben(const Planer& p, Canvas& c, const Rect& r, const karte& k) {
    c.setPen(Pen::solid(platform::black));
    c.setBrush(Brush::solid(platform::white));
    c.rectangle(r);
    c.setBrush(Brush::empty());
    c.rectangle(r);
    kartenzeichen(p, c, r, k);
}

void rahmen(const Planer& p, Canvas& c, int i, int j, int z, int x0, int y0, int x1, int y1,
            Ausgabe ausgabe) {
    const KZelle& tafel = p.tafel;
    const karte& k = tafel.gibkzelle(i, j, z);
    // The box shrinks by one pixel on each side: 0..80 becomes 1..79.
    const Rect r{x0 + 1, y0 + 1, x1 - 1, y1 - 1};
    Rect e;
    // The circle's box leaves about an eighth as margin: with x0 = 0 and x1 = 80 it runs from 10
    // to 70.
    e.left = x0 + (x1 - x0) / 8;
    e.top = y0 + (y1 - y0) / 8;
    e.right = e.left + static_cast<int>(0.75 * (x1 - x0));
    e.bottom = e.top + static_cast<int>(0.75 * (y1 - y0));

    // A card is white with its marks; an empty cell is black on screen and
    // a grey frame on paper. The marking is drawn in the colour that stands
    // out.
    const bool mitkarte = tafel.kzelleaktiv(i, j, z);
    platform::Colour zeichen = platform::black;
    if (mitkarte) {
        karteausgeben(p, c, r, k);
    } else if (ausgabe == Ausgabe::papier) {
        c.setPen(Pen::solid(platform::rgb(160, 160, 160)));
        c.setBrush(Brush::empty());
        c.rectangle(r);
    } else {
        c.setPen(Pen::solid(platform::black));
        c.setBrush(Brush::solid(platform::black));
        c.rectangle(r);
        c.setBrush(Brush::empty());
        c.rectangle(r);
        zeichen = platform::white;
    }
    // The marking comes last, or the card's white fill would cover it.
    if (!tafel.setzenok(i, j, z)) return;
    c.setPen(Pen::solid(zeichen));
    c.line({r.left, r.bottom}, {r.right, r.top});
    c.line({r.left, r.top}, {r.right, r.bottom});
    if (tafel.setzenokanfang(i, j, z)) {
        // The empty brush keeps the circle from covering the cross and the card.
        c.setBrush(Brush::empty());
        c.ellipse(e);
    }
}

// Draws the card without asking kzelleaktiv, so an empty cell gets no black look here.
void rahmenindia(const Planer& p, Canvas& c, int links, int oben, int i, int j, int z) {
    const int w = p.spalten.angabebreite(i), h = p.zeilen.angabehoehe(j);
    karteausgeben(p, c, {links + 1, oben + 1, links + w - 1, oben + h - 1},
                  p.tafel.gibkzelle(i, j, z));
}

void rahmenindiasuka(const Planer& p, Canvas& c, int links, int oben, const karte& muster) {
    const int w = p.spalten.angabebreite(0), h = p.zeilen.angabehoehe(0);
    karteausgeben(p, c, {links + 1, oben + 1, links + w - 1, oben + h - 1}, muster);
}
