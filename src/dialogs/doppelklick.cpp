// The double clicks on the field, the title strips and the corner: they open
// the dialogs of the cell or the title, so they live on this floor.
#include "dialogs/kartendialog.h"
#include "dialogs/titelliste.h"
#include "plan/planer.h"
#include "plan/schritt.h"
#include "platform/window.h"

void Planer::MoPoBeFeld(platform::WindowId window, int x, int y) {
    if (!feldtreffer(x, y)) return;
    const int x0 = markierung.cursorx, y0 = markierung.cursory, z0 = sicht.aktblatt;
    // The card dialog may also change the catalogues whose entries it offers,
    // and the masks through "Maske bearbeiten".
    Aufzeichnung schritt(*this, "Karte \xE4ndern");
    schritt.zellen({x0, x0, y0, y0, z0, z0}).kataloge().satz(Satz::masken);
    beschriebenekarte = &tafel.gibkzelle(x0, y0, z0);
    ReadDiaplaner(window, *this);
}

void Planer::MoPoBeX(platform::WindowId window, int x) {
    const int spalte = spalteunter(x);
    if (spalte < 0) return;
    Aufzeichnung schritt(*this, "Spaltentitel \xE4ndern");
    schritt.satz(Satz::spalten);
    ReadDiatitelx(spalten, window, spalte);
    platform::windows().invalidate(window, xrahmen(window, spalte), true);
}

void Planer::MoPoBeY(platform::WindowId window, int y) {
    const int zeile = zeileunter(y);
    if (zeile < 0) return;
    Aufzeichnung schritt(*this, "Zeilentitel \xE4ndern");
    schritt.satz(Satz::zeilen);
    ReadDiatitely(zeilen, window, zeile);
    platform::windows().invalidate(window, yrahmen(window, zeile), true);
}

void Planer::MoPoBeZ(platform::WindowId window) {
    Aufzeichnung schritt(*this, "Blatttitel \xE4ndern");
    schritt.satz(Satz::blaetter);
    ReadDiatitelz(blaetter, window, sicht.aktblatt);
    platform::windows().invalidate(window, false);
}
