/*
 * Fills a plan with a repeatable random board. anlegen sizes the store and the catalogues, has
 * baum grow two colour trees, then writes the cards cell by cell. The fixed seed gives the same
 * board on every run.
 */
#include "grossplan.h"

#include <random>
#include <string>

namespace grossplan {
namespace {

// Gives every entry of the group a title and the first three a sub-group,
// down to the fifth level.
void baum(farbe* gruppe, int stufe) {
    // Groups on the last level are made by the level above but get no titles here.
    if (stufe == FZelle::ebenen - 1) return;
    for (int i = 0; i < farbe::gruppengroesse; ++i) {
        gruppe[i].setztitel("e" + std::to_string(stufe) + std::to_string(i));
        if (i < 3) {
            gruppe[i].unter = FZelle::neub2();
            baum(gruppe[i].unter.get(), stufe + 1);
        }
    }
}

}  // namespace

void anlegen(Planer& plan, int nx, int ny, int nz) {
    plan.AnlegenSpeicher(nx, ny, nz);
    plan.AnlegenSpeKen(100, 100, 10, 20);
    baum(plan.dreieckfarben.gibwurzel(), 0);
    baum(plan.viereckfarben.gibwurzel(), 0);
    std::mt19937 zufall(36);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                // One draw decides the cell and a filled one takes 13 more, so an added draw
                // changes the cards after it.
                if (zufall() % 2) continue;
                karte& k = plan.tafel.gibkzelle(x, y, z);
                k.kartenfarbe = static_cast<std::uint8_t>(1 + zufall() % 10);
                for (int i = 0; i < 5; ++i) {
                    // 1 to 3, as many values as baum gives entries a sub-group.
                    k.viereckfarbe[i] = static_cast<std::uint8_t>(1 + zufall() % 3);
                    k.dreieckfarbe[i] = static_cast<std::uint8_t>(1 + zufall() % 3);
                }
                k.obentext = static_cast<std::int16_t>(1 + zufall() % 100);
                k.untentext = static_cast<std::int16_t>(1 + zufall() % 100);
            }
    // The cards were written through references into the cells, so the counting waits until the
    // last one is placed.
    plan.Zaehlersetzen();
}

}  // namespace grossplan
