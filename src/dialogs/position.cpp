// Moving the view: to the target position, and to and from the remembered
// position (the buttons "M", "S" and "W").
#include <algorithm>

#include "plan/planer.h"
#include "plan/invalidieren.h"

namespace {

// The view shows column x, row y and sheet z from its top left, as far as the
// scroll ranges allow; a new sheet has its usage recounted.
void ansicht(Planer& p, platform::WindowId haupt, int x, int y, int z) {
    p.xerst = std::min(x, p.xmax);
    p.yerst = std::min(y, p.ymax);
    const bool blattwechsel = z != p.aktblatt;
    p.aktblatt = z;
    if (blattwechsel) p.blattsetzen(z);
    platform::Windows& w = platform::windows();
    w.setScrollPos(platform::feld, platform::Bar::horizontal, p.xerst, true);
    w.setScrollPos(platform::feld, platform::Bar::vertical, p.yerst, true);
    w.setScrollPos(platform::blattscroll, platform::Bar::control, p.aktblatt, true);
    irxyfedi(haupt);
}

bool hierist(const Planer& p, const std::array<int, 3>& pos) {
    return pos == std::array<int, 3>{p.xerst, p.yerst, p.aktblatt};
}

}  // namespace

void Planer::stellen(platform::WindowId haupt) {
    ansicht(*this, haupt, zielpos[0], zielpos[1], zielpos[2]);
}

void Planer::merk() {
    if (feldan())
        merkpos = {std::min(begx, xmax), std::min(begy, ymax), begz};
    else
        merkpos = {xerst, yerst, aktblatt};
}

void Planer::spring(platform::WindowId haupt) {
    if (hierist(*this, merkpos)) return;
    ansicht(*this, haupt, merkpos[0], merkpos[1], merkpos[2]);
}

void Planer::merkundspring(platform::WindowId haupt) {
    if (hierist(*this, merkpos)) return;
    const std::array<int, 3> ziel = merkpos;
    merkpos = {xerst, yerst, aktblatt};
    ansicht(*this, haupt, ziel[0], ziel[1], ziel[2]);
}
