// A card drawn with its marks: in a cell of the field, in the card and search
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
