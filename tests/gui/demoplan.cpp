/*
 * Fills a plan with sample content that depends only on the three sizes, so tests can rely on the
 * same titles and cards in every run. Storage is laid out first because all later steps write into
 * it. Titles then repeat short lists by remainder, and each card is derived from one number
 * computed from its position. Zaehlersetzen runs last, when all cards are in place.
 */
#include "demoplan.h"

#include <cstdio>

#include "plan/planer.h"

void demoplanbauen(Planer& plan, int spalten, int zeilen, int blaetter) {
    plan.AnlegenSpeicher(spalten, zeilen, blaetter);
    plan.AnlegenSpeKen(20, 20, 10, 20);
    const char* hallen[] = {"Halle 1", "Halle 2", "Werkbank", "Lager", "Presse", "Montage"};
    for (int x = 0; x < spalten; ++x) {
        plan.spalten.setztitel(x, hallen[x % 6]);
        // The literal is split because "d" is a hexadecimal digit and would otherwise be read as
        // part of the escape \xFC. The texts below are split before "e" and "f" for the same
        // reason.
        plan.spalten.setztitel2(x, x % 2 ? "Nord"
                                         : "S\xFC"
                                           "d");
    }
    const char* leute[] = {"Anna", "Bernd", "Carla", "Dieter", "Eva", "Fritz", "G\xFCnter"};
    for (int y = 0; y < zeilen; ++y) {
        plan.zeilen.setztitel(y, leute[y % 7]);
        plan.zeilen.setztitel2(y, y % 3 ? "Schicht" : "Meister");
    }
    for (int z = 0; z < blaetter; ++z) {
        char kw[16];
        std::snprintf(kw, sizeof kw, "KW %d", z + 1);
        plan.blaetter.setztitel(z, kw);
        plan.blaetter.setztitel2(z, "1995");
    }
    const char* oben[] = {"Drehen", "Fr\xE4sen", "Bohren",
                          "Schwei\xDF"
                          "en",
                          "Pr\xFC"
                          "fen"};
    for (int i = 0; i < 5; ++i) plan.texteoben.setztitel(i, oben[i]);
    const char* unten[] = {"Auftr. 1", "Auftr. 2", "eilt!", "Kunde A"};
    for (int i = 0; i < 4; ++i) plan.texteunten.setztitel(i, unten[i]);

    // Cards in most cells; every seventh cell stays empty.
    for (int z = 0; z < blaetter; ++z)
        for (int y = 0; y < zeilen; ++y)
            for (int x = 0; x < spalten; ++x) {
                // Neighbours differ by 5, 3 and 1, so the gaps shift from row to row and from
                // sheet to sheet. Cell (0, 1, 0) gives n = 3 and stays empty; (1, 0, 0) gives 5
                // and gets a card.
                const int n = x * 5 + y * 3 + z;
                if (n % 7 == 3) continue;
                karte& k = plan.tafel.gibkzelle(x, y, z);
                k.kartenfarbe = static_cast<std::uint8_t>(1 + n % 9);
                k.dreieckfarbe[0] = static_cast<std::uint8_t>(1 + n % 10);
                // Zero for every n divisible by 3, so cards with and without this mark both occur:
                // n = 6 gives 0, n = 8 gives 1 + 2 = 3.
                k.dreieckfarbe[1] = static_cast<std::uint8_t>(n % 3 ? 1 + (n / 3) % 10 : 0);
                k.viereckfarbe[0] = static_cast<std::uint8_t>(1 + (n / 2) % 10);
                k.viereckfarbe[1] = static_cast<std::uint8_t>(1 + (n / 5) % 10);
                k.viereckfarbe[2] = static_cast<std::uint8_t>(n % 4 ? 0 : 3);
                k.obentext = static_cast<std::int16_t>(1 + n % 5);
                // Even n give 0, odd n give 2 or 4.
                k.untentext = static_cast<std::int16_t>(n % 2 ? 1 + n % 4 : 0);
            }
    plan.Zaehlersetzen();
}
