// Moving the view: to the target position, and to and from the remembered
// position (the buttons "M", "S" and "W").
#include <algorithm>
#include <array>

#include "plan/invalidieren.h"
#include "plan/planer.h"

namespace {

bool hierist(const Planer& p, const std::array<int, 3>& pos) {
    return pos == std::array<int, 3>{p.sicht.xerst, p.sicht.yerst, p.sicht.aktblatt};
}

}  // namespace

void Planer::ansicht(platform::WindowId haupt, int x, int y, int z) {
    // A position beyond xmax or ymax is pulled back: x = 40 with xmax = 30 sets xerst to 30. z is
    // not limited here, so it must name a sheet of the plan.
    sicht.xerst = std::min(x, sicht.xmax);
    sicht.yerst = std::min(y, sicht.ymax);
    const bool blattwechsel = z != sicht.aktblatt;
    sicht.aktblatt = z;
    if (blattwechsel) blattsetzen(z);
    platform::Windows& w = platform::windows();
    w.setScrollPos(platform::feld, platform::Bar::horizontal, sicht.xerst, true);
    w.setScrollPos(platform::feld, platform::Bar::vertical, sicht.yerst, true);
    w.setScrollPos(platform::blattscroll, platform::Bar::control, sicht.aktblatt, true);
    irxyfedi(haupt);
}

void Planer::stellen(platform::WindowId haupt) {
    ansicht(haupt, suche.zielpos[0], suche.zielpos[1], suche.zielpos[2]);
}

void Planer::merk() {
    // The start of the marking is limited just as in ansicht; otherwise hierist, which compares
    // exactly, would not recognise the view after a jump there.
    if (feldan())
        suche.merkpos = {std::min(markierung.begx, sicht.xmax),
                         std::min(markierung.begy, sicht.ymax), markierung.begz};
    else
        suche.merkpos = {sicht.xerst, sicht.yerst, sicht.aktblatt};
}

void Planer::spring(platform::WindowId haupt) {
    if (hierist(*this, suche.merkpos)) return;
    ansicht(haupt, suche.merkpos[0], suche.merkpos[1], suche.merkpos[2]);
}

void Planer::merkundspring(platform::WindowId haupt) {
    if (hierist(*this, suche.merkpos)) return;
    // The copy is needed because the next line overwrites merkpos with the present view. The two
    // positions swap, so a second call leads back.
    const std::array<int, 3> ziel = suche.merkpos;
    suche.merkpos = {sicht.xerst, sicht.yerst, sicht.aktblatt};
    ansicht(haupt, ziel[0], ziel[1], ziel[2]);
}
