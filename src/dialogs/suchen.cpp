// The search for the next card that matches the pattern `suchkarte`, and the
// view on the card found.
#include <algorithm>
#include <cstdio>

#include "dialogs/suchen.h"

#include "plan/menuestand.h"
#include "plan/planer.h"

namespace {

// A field of the pattern that is 0 does not take part; a colour path takes
// part as a whole when its first step is set.
bool passt(const karte& muster, const karte& k) {
    if (muster.kartenfarbe && muster.kartenfarbe != k.kartenfarbe) return false;
    if (muster.obentext && muster.obentext != k.obentext) return false;
    if (muster.untentext && muster.untentext != k.untentext) return false;
    auto pfad = [](const std::uint8_t(&m)[5], const std::uint8_t(&f)[5]) {
        return !m[0] || std::equal(m, m + 5, f);
    };
    return pfad(muster.viereckfarbe, k.viereckfarbe) && pfad(muster.dreieckfarbe, k.dreieckfarbe);
}

bool leer(const karte& muster) {
    return !muster.kartenfarbe && !muster.viereckfarbe[0] && !muster.dreieckfarbe[0] &&
           !muster.obentext && !muster.untentext;
}

}  // namespace

Ergebnis suchen(Markierung& m) {
    Suche& suche = m.suche;
    const KZelle& tafel = m.plan.tafel;
    if (leer(suche.suchkarte)) return Ergebnis::abgebrochen();
    ++suche.zielpos[0];
    const int nx = tafel.gibanzx(), ny = tafel.gibanzy(), nz = tafel.gibanzz();
    // Row and column start at the target on its own sheet and row only.
    int y0 = suche.zielpos[1], x0 = suche.zielpos[0];
    for (int z = suche.zielpos[2]; z < nz; ++z, y0 = 0) {
        for (int y = y0; y < ny; ++y, x0 = 0) {
            for (int x = x0; x < nx; ++x) {
                if (!passt(suche.suchkarte, tafel.gibkzelle(x, y, z))) continue;
                suche.zielpos = {x, y, z};
                m.menue.suchenweiter(true);
                return {};
            }
        }
    }
    suche.zielpos[0] = suche.zielpos[1] = 0;
    m.menue.suchenweiter(false);
    return Ergebnis::abgelehnt("Keine Karte gefunden.", "Suchen");
}

Ergebnis stellensu(Markierung& m, Sicht& sicht) {
    const Suche& suche = m.suche;
    stellen(m, sicht);
    if (suche.zielpos[0] <= sicht.xmax && suche.zielpos[1] <= sicht.ymax) return {};
    char text[120];
    std::snprintf(text, sizeof text, "%s\n%s%d\n%s%d\n%s%d", "Die gesuchte Karte ist in",
                  "Blatt  : ", suche.zielpos[2] + 1, "Zeile  : ", suche.zielpos[1] + 1,
                  "Spalte : ", suche.zielpos[0] + 1);
    return Ergebnis().dazu(text, "Suchen von Karten");
}
