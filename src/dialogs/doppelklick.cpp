#include "dialogs/doppelklick.h"

#include "dialogs/kartendialog.h"
#include "dialogs/titelliste.h"
#include "plan/schritt.h"

void MoPoBeFeld(const Umfeld& u, Markierung& m, platform::WindowId window, int x, int y) {
    if (m.feldtreffer(x, y)) kartedialog(u, m, window);
}

void kartedialog(const Umfeld& u, const Markierung& m, platform::WindowId window) {
    const int x0 = m.cursorx, y0 = m.cursory, z0 = m.sicht.aktblatt;
    // The card dialog may also change the catalogues whose entries it offers,
    // and the masks through "Maske bearbeiten".
    Aufzeichnung schritt(u.plan, "Karte \xE4ndern");
    schritt.zellen({x0, x0, y0, y0, z0, z0}).kataloge().satz(Satz::masken);
    ReadDiaplaner(window, u, x0, y0, z0);
}

void MoPoBeX(const Umfeld& u, const Sicht& s, platform::WindowId window, int x) {
    const int spalte = s.spalteunter(x);
    if (spalte < 0) return;
    Aufzeichnung schritt(u.plan, "Spaltentitel \xE4ndern");
    schritt.satz(Satz::spalten);
    ReadDiatitelx(u, u.plan.spalten, window, spalte);
    platform::windows().invalidate(window, s.xrahmen(window, spalte), true);
}

void MoPoBeY(const Umfeld& u, const Sicht& s, platform::WindowId window, int y) {
    const int zeile = s.zeileunter(y);
    if (zeile < 0) return;
    Aufzeichnung schritt(u.plan, "Zeilentitel \xE4ndern");
    schritt.satz(Satz::zeilen);
    ReadDiatitely(u, u.plan.zeilen, window, zeile);
    platform::windows().invalidate(window, s.yrahmen(window, zeile), true);
}

void MoPoBeZ(const Umfeld& u, const Sicht& s, platform::WindowId window) {
    Aufzeichnung schritt(u.plan, "Blatttitel \xE4ndern");
    schritt.satz(Satz::blaetter);
    ReadDiatitelz(u, u.plan.blaetter, window, s.aktblatt);
    platform::windows().invalidate(window, false);
}
