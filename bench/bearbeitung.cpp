#include "bearbeitung.h"

namespace bearbeitung {

using grossplan::blaetter;
using grossplan::spalten;
using grossplan::zeilen;

Planer& brett() {
    static Planer plan;
    if (plan.AbfrageAngelegt()) return plan;
    grossplan::anlegen(plan);
    plan.jedenutzung([](Nutzung& n) { n.maxblatt = spalten * zeilen; });
    for (int y = ziely; y < ziely + block; ++y)
        for (int x = zielx; x < zielx + block; ++x) plan.tafel.nullsetzen(x, y, 1);
    for (int z = 0; z < blaetter; ++z)
        for (int y = 0; y < zeilen; ++y) plan.tafel.nullsetzen(spalten - 1, y, z);
    plan.gesamtsetzen();
    plan.blattsetzen(sicht.aktblatt);
    return plan;
}

void cursor(Planer& p, int x, int y, int z) {
    if (p.sicht.aktblatt != z) {
        p.sicht.aktblatt = z;
        p.blattsetzen(z);
    }
    p.markierung.cursorx = x;
    p.markierung.cursory = y;
}

void markieren(Planer& p, int x, int y, int z, int n) {
    p.loeschfeld(platform::noWindow);
    cursor(p, x, y, z);
    p.setzfeldbeg(platform::noWindow);
    cursor(p, x + n - 1, y + n - 1, z);
    if (n > 1) p.setzfeldend2(platform::noWindow);
}

void blockmarkieren(Planer& p, int x, int y, int z, int u, int v, int w) {
    markieren(p, x, y, z, block);
    cursor(p, u, v, w);
}

void spaltenmarkieren(Planer& p, int von, int bis) {
    p.loeschx(platform::randx);
    p.markierung.mitkarten = 1;
    p.markierung.cursorx = von;
    p.setzxbeg(platform::randx);
    p.markierung.cursorx = bis;
    p.setzxend(platform::randx);
}

}  // namespace bearbeitung
