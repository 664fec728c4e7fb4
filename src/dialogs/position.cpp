// Moving the view: to the target position, and to and from the remembered
// position (the buttons "M", "S" and "W").
#include <algorithm>

#include "plan/invalidieren.h"
#include "plan/planer.h"

namespace {

// The view shows column x, row y and sheet z from its top left, as far as the
// scroll ranges allow; a new sheet has its usage recounted.
void ansicht(Planer& p, platform::WindowId haupt, int x, int y, int z) {
    p.sicht.xerst = std::min(x, p.sicht.xmax);
    p.sicht.yerst = std::min(y, p.sicht.ymax);
    const bool blattwechsel = z != p.sicht.aktblatt;
    p.sicht.aktblatt = z;
    if (blattwechsel) p.blattsetzen(z);
    platform::Windows& w = platform::windows();
    w.setScrollPos(platform::feld, platform::Bar::horizontal, p.sicht.xerst, true);
    w.setScrollPos(platform::feld, platform::Bar::vertical, p.sicht.yerst, true);
    w.setScrollPos(platform::blattscroll, platform::Bar::control, p.sicht.aktblatt, true);
    irxyfedi(haupt);
}

bool hierist(const Planer& p, const std::array<int, 3>& pos) {
    return pos == std::array<int, 3>{p.sicht.xerst, p.sicht.yerst, p.sicht.aktblatt};
}

}  // namespace

void Planer::stellen(platform::WindowId haupt) {
    ansicht(*this, haupt, suche.zielpos[0], suche.zielpos[1], suche.zielpos[2]);
}

void Planer::merk() {
    if (feldan())
        suche.merkpos = {std::min(markierung.begx, sicht.xmax),
                         std::min(markierung.begy, sicht.ymax), markierung.begz};
    else
        suche.merkpos = {sicht.xerst, sicht.yerst, sicht.aktblatt};
}

void Planer::spring(platform::WindowId haupt) {
    if (hierist(*this, suche.merkpos)) return;
    ansicht(*this, haupt, suche.merkpos[0], suche.merkpos[1], suche.merkpos[2]);
}

void Planer::merkundspring(platform::WindowId haupt) {
    if (hierist(*this, suche.merkpos)) return;
    const std::array<int, 3> ziel = suche.merkpos;
    suche.merkpos = {sicht.xerst, sicht.yerst, sicht.aktblatt};
    ansicht(*this, haupt, ziel[0], ziel[1], ziel[2]);
}
