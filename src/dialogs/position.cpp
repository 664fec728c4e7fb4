// Moving the view: to the target position, and to and from the remembered
// position (the buttons "M", "S" and "W").
#include <algorithm>
#include <array>

#include "dialogs/suchen.h"

namespace {

bool hierist(const Sicht& s, const std::array<int, 3>& pos) {
    return pos == std::array<int, 3>{s.xerst, s.yerst, s.aktblatt};
}

}  // namespace

void stellen(Markierung& m, Sicht& s) {
    const std::array<int, 3>& ziel = m.suche.zielpos;
    s.ansicht(ziel[0], ziel[1], ziel[2]);
    m.cursorx = ziel[0];
    m.cursory = ziel[1];
}

void merk(Markierung& m) {
    const Sicht& s = m.sicht;
    if (m.feldan())
        m.suche.merkpos = {std::min(m.begx, s.xmax), std::min(m.begy, s.ymax), m.begz};
    else
        m.suche.merkpos = {s.xerst, s.yerst, s.aktblatt};
}

void spring(Markierung& m, Sicht& s) {
    if (hierist(s, m.suche.merkpos)) return;
    s.ansicht(m.suche.merkpos[0], m.suche.merkpos[1], m.suche.merkpos[2]);
}

void merkundspring(Markierung& m, Sicht& s) {
    if (hierist(s, m.suche.merkpos)) return;
    const std::array<int, 3> ziel = m.suche.merkpos;
    m.suche.merkpos = {s.xerst, s.yerst, s.aktblatt};
    s.ansicht(ziel[0], ziel[1], ziel[2]);
}
