// A card drawn with its marks: in a cell of the board, in the card and search
// dialogs and in the list of the tray.
#include "plan/planer.h"

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Rect;

void Planer::kartenzeichen(Canvas& c, const Rect& r, const karte& k) const {
    c.setTransparent(true);
    kartenfarben.zeika(c, r, k);
    dreieckfarben.zeika(c, r, k);
    viereckfarben.zeika(c, r, k);
    texteoben.zeika(c, r, k);
    texteunten.zeika(c, r, k);
}

void Planer::karteausgeben(Canvas& c, const Rect& r, const karte& k) const {
    c.setPen(Pen::solid(platform::black));
    c.setBrush(Brush::solid(platform::white));
    c.rectangle(r);
    c.setBrush(Brush::empty());
    c.rectangle(r);
    kartenzeichen(c, r, k);
}

void Planer::rahmen(Canvas& c, int i, int j, int z, int x0, int y0, int x1, int y1) {
    const karte& k = tafel.gibkzelle(i, j, z);
    const Rect r{x0 + 1, y0 + 1, x1 - 1, y1 - 1};
    Rect e;
    e.left = x0 + (x1 - x0) / 8;
    e.top = y0 + (y1 - y0) / 8;
    e.right = e.left + static_cast<int>(0.75 * (x1 - x0));
    e.bottom = e.top + static_cast<int>(0.75 * (y1 - y0));

    // A card is white with its marks; an empty cell is black. The marking
    // is drawn in the colour that stands out.
    const bool mitkarte = tafel.kzelleaktiv(i, j, z);
    platform::Colour zeichen = platform::black;
    if (mitkarte) {
        karteausgeben(c, r, k);
    } else {
        c.setPen(Pen::solid(platform::black));
        c.setBrush(Brush::solid(platform::black));
        c.rectangle(r);
        c.setBrush(Brush::empty());
        c.rectangle(r);
        zeichen = platform::white;
    }
    if (!tafel.setzenok(i, j, z)) return;
    c.setPen(Pen::solid(zeichen));
    c.line({r.left, r.bottom}, {r.right, r.top});
    c.line({r.left, r.top}, {r.right, r.bottom});
    if (tafel.setzenokanfang(i, j, z)) {
        c.setBrush(Brush::empty());
        c.ellipse(e);
    }
}

void Planer::rahmenindia(Canvas& c, int links, int oben) {
    const int w = spalten.angabebreite(markierung.cursorx),
              h = zeilen.angabehoehe(markierung.cursory);
    karteausgeben(c, {links + 1, oben + 1, links + w - 1, oben + h - 1},
                  tafel.gibkzelle(markierung.cursorx, markierung.cursory, sicht.aktblatt));
}

void Planer::rahmenindiasuka(Canvas& c, int links, int oben) {
    const int w = spalten.angabebreite(0), h = zeilen.angabehoehe(0);
    karteausgeben(c, {links + 1, oben + 1, links + w - 1, oben + h - 1}, suche.suchkarte);
}
