// The double clicks on the field, the title strips and the corner: they open
// the dialogs of the cell or the title, so they live on this floor.
#include "dialogs/readdialog.h"
#include "plan/planer.h"
#include "platform/window.h"

void Planer::MoPoBeFeld(platform::WindowId window, int x, int y) {
    if (!feldtreffer(x, y)) return;
    beschriebenekarte = &tafel.gibkzelle(markierung.cursorx, markierung.cursory, sicht.aktblatt);
    ReadDialog(window, "dialog_5");  // the card dialog, still to come
}

void Planer::MoPoBeX(platform::WindowId window, int x) {
    const int spalte = spalteunter(x);
    if (spalte < 0) return;
    spalten.setzpos(spalte);
    TZelle::zielzelle = &spalten;
    ReadDialog(window, "dialog_2");
    platform::windows().invalidate(window, xrahmen(window, spalte), true);
}

void Planer::MoPoBeY(platform::WindowId window, int y) {
    const int zeile = zeileunter(y);
    if (zeile < 0) return;
    zeilen.setzpos(zeile);
    TZelle::zielzelle = &zeilen;
    ReadDialog(window, "dialog_2");
    platform::windows().invalidate(window, yrahmen(window, zeile), true);
}

void Planer::MoPoBeZ(platform::WindowId window) {
    blaetter.setzpos(sicht.aktblatt);
    TZelle::zielzelle = &blaetter;
    ReadDialog(window, "dialog_2");
    platform::windows().invalidate(window, false);
}
