/*
 * Turns a double click into the dialog for what was hit. Title clicks first become a column or row
 * index, and a miss returns before any step begins. Each title function then lends its step to the
 * list dialog and invalidates the window it was called with.
 */
#include "dialogs/doppelklick.h"

#include "dialogs/dialogschritt.h"
#include "dialogs/kartendialog.h"
#include "dialogs/titelliste.h"

void MoPoBeFeld(const Umfeld& u, Markierung& m, platform::WindowId window, int x, int y) {
    if (m.feldtreffer(x, y)) kartedialog(u, m, window);
}

void kartedialog(const Umfeld& u, const Markierung& m, platform::WindowId window) {
    // No Dialogschritt is made here, because the card dialog holds its own.
    ReadDiaplaner(window, u, m.cursorx, m.cursory, m.sicht.aktblatt);
}

void MoPoBeX(const Umfeld& u, const Sicht& s, platform::WindowId window, int x) {
    const int spalte = s.spalteunter(x);
    if (spalte < 0) return;
    // Being local, the step also ends when the dialog was cancelled, as the function returns.
    Dialogschritt schritt(u.plan, "Spaltentitel \xE4ndern",
                          [](Aufzeichnung& a) { a.satz(Satz::spalten); });
    ReadDiatitelx(u, u.plan.spalten, window, spalte, &schritt);
    platform::windows().invalidate(window, s.xrahmen(window, spalte), true);
}

void MoPoBeY(const Umfeld& u, const Sicht& s, platform::WindowId window, int y) {
    const int zeile = s.zeileunter(y);
    if (zeile < 0) return;
    Dialogschritt schritt(u.plan, "Zeilentitel \xE4ndern",
                          [](Aufzeichnung& a) { a.satz(Satz::zeilen); });
    ReadDiatitely(u, u.plan.zeilen, window, zeile, &schritt);
    platform::windows().invalidate(window, s.yrahmen(window, zeile), true);
}

void MoPoBeZ(const Umfeld& u, const Sicht& s, platform::WindowId window) {
    Dialogschritt schritt(u.plan, "Blatttitel \xE4ndern",
                          [](Aufzeichnung& a) { a.satz(Satz::blaetter); });
    ReadDiatitelz(u, u.plan.blaetter, window, s.aktblatt, &schritt);
    platform::windows().invalidate(window, false);
}
