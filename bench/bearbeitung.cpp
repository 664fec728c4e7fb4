/*
 * Prepares the shared board once and puts markings on it. brett builds, thins out and counts a
 * static Werkbank on its first call and returns the same one later. The marking functions move the
 * cursor to a corner before each call that sets a begin or an end, and leave it on the last place.
 */
#include "bearbeitung.h"

namespace bearbeitung {

using grossplan::blaetter;
using grossplan::spalten;
using grossplan::zeilen;

Werkbank& brett() {
    static Werkbank w;
    Planer& plan = w.plan;
    if (plan.AbfrageAngelegt()) return w;
    grossplan::anlegen(plan);
    plan.jedenutzung([](Nutzung& n) { n.maxblatt = spalten * zeilen; });
    for (int y = ziely; y < ziely + block; ++y)
        for (int x = zielx; x < zielx + block; ++x) plan.tafel.nullsetzen(x, y, 1);
    for (int z = 0; z < blaetter; ++z)
        for (int y = 0; y < zeilen; ++y) plan.tafel.nullsetzen(spalten - 1, y, z);
    // anlegen counted the plan before these cells were emptied, so the counts are set again.
    plan.gesamtsetzen();
    plan.blattsetzen(plan.blatt());
    return w;
}

void cursor(Werkbank& w, int x, int y, int z) {
    if (w.sicht.aktblatt != z) {
        w.sicht.aktblatt = z;
        w.plan.blattzaehlen(z);
    }
    w.markierung.cursorx = x;
    w.markierung.cursory = y;
}

void markieren(Werkbank& w, int x, int y, int z, int n) {
    w.markierung.loeschfeld();
    cursor(w, x, y, z);
    w.markierung.setzfeldbeg();
    // Both corners belong to the field: x = 0 and n = 200 end at column 199.
    cursor(w, x + n - 1, y + n - 1, z);
    if (n > 1) w.markierung.setzfeldend2();
}

void blockmarkieren(Werkbank& w, int x, int y, int z, int u, int v, int blatt) {
    markieren(w, x, y, z, block);
    cursor(w, u, v, blatt);
}

void spaltenmarkieren(Werkbank& w, int von, int bis) {
    Markierung& m = w.markierung;
    m.loesch(Achse::x);
    m.mitkarten = 1;
    m.cursorx = von;
    m.setzbeg(Achse::x);
    m.cursorx = bis;
    m.setzend(Achse::x);
}

}  // namespace bearbeitung
