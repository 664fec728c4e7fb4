// The double clicks on the field, the title strips and the corner: they open
// the dialogs of the cell or the title, so they live on this floor.
#include "dialogs/kartendialog.h"
#include "dialogs/titelliste.h"
#include "plan/planer.h"
#include "platform/window.h"

void Planer::MoPoBeFeld(platform::WindowId window, int x, int y) {
    if (!feldtreffer(x, y)) return;
    beschriebenekarte = &tafel.gibkzelle(markierung.cursorx, markierung.cursory, sicht.aktblatt);
    ReadDiaplaner(window, *this);
}

void Planer::MoPoBeX(platform::WindowId window, int x) {
    const int spalte = spalteunter(x);
    if (spalte < 0) return;
    ReadDiatitelx(spalten, window, spalte);
    platform::windows().invalidate(window, xrahmen(window, spalte), true);
}

void Planer::MoPoBeY(platform::WindowId window, int y) {
    const int zeile = zeileunter(y);
    if (zeile < 0) return;
    ReadDiatitely(zeilen, window, zeile);
    platform::windows().invalidate(window, yrahmen(window, zeile), true);
}

void Planer::MoPoBeZ(platform::WindowId window) {
    ReadDiatitelz(blaetter, window, sicht.aktblatt);
    platform::windows().invalidate(window, false);
}
