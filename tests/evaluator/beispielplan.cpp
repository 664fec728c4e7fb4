/*
 * Builds the one plan that the evaluator tests share. Catalogues and titles come first, then the
 * cards, which refer to catalogue entries by number, and last the counters, which are worked out
 * from the cards. Expected results in the tests are computed from these values, so a changed text,
 * card or maximum changes them too.
 */
#include "beispielplan.h"

#include <cstdint>
#include <initializer_list>

namespace beispiel {

namespace {

::farbe& eintrag(farbe* gruppe, int i, const char* titel, const char* text = nullptr) {
    ::farbe& e = gruppe[i];
    e.setztitel(titel);
    if (text) e.text = NNZelle::textkopie(text);
    return e;
}

void text(ZellText& katalog, int i, const char* titel, const char* text) {
    katalog.setztitel(i, titel);
    if (text) katalog.setztext(i, NNZelle::textkopie(text));
}

// Numbers on a card count from 1, with 0 for none: colour 1 is entry 0 of the catalogue. The path
// goes into triangles and squares alike, and places beyond its end are left as they are.
void legen(Planer& plan, Pos p, int farbe, int oben, int unten = 0,
           std::initializer_list<int> pfad = {}) {
    karte& k = plan.tafel.gibkzelle(p.x, p.y, p.z);
    k.kartenfarbe = static_cast<std::uint8_t>(farbe);
    k.obentext = static_cast<std::int16_t>(oben);
    k.untentext = static_cast<std::int16_t>(unten);
    int i = 0;
    for (int b : pfad) {
        k.dreieckfarbe[i] = k.viereckfarbe[i] = static_cast<std::uint8_t>(b);
        ++i;
    }
}

}  // namespace

void anlegen(Planer& plan) {
    plan.AnlegenSpeicher(6, 4, 2);
    plan.AnlegenSpeKen(8, 2, 10, 10);

    // The third column has no title of its own, so that tests on card A see the generated one.
    const char* spalten[] = {"Mo", "Di", "", "Do", "Fr", "Sa"};
    for (int x = 0; x < 6; ++x) plan.spalten.setztitel(x, spalten[x]);
    plan.spalten.setztitel2(0, "Erste");
    plan.spalten.setztext(0, NNZelle::textkopie("Spalte eins"));
    plan.spalten.setztize1(YEAR);
    plan.spalten.setztize2(MONTH);
    // Gives "100" to "400", titles that can be added up as numbers.
    for (int y = 0; y < 4; ++y) plan.zeilen.setztitel(y, std::string(1, char('1' + y)) + "00");
    plan.blaetter.setztitel(0, "Woche");
    plan.blaetter.setzvorgabejahr(1994);

    // Five different maxima, so that a test can tell which one was read: 10 for the whole plan, 5
    // for the sheet, 2 for the cards behind, 4 for the row and 3 for the column.
    eintrag(plan.kartenfarben.gibwurzel(), 0, "Rot", "Kopf\r\n[AB]\r\nEins\r\n[CD]\r\nZwei")
        .nutzung = {10, 5, 2, 4, 3};
    eintrag(plan.kartenfarben.gibwurzel(), 1, "Blau", "[AB]\r\nDauer 3.5 Std");
    eintrag(plan.kartenfarben.gibwurzel(), 2, "Gruen", "[AB]\r\nkeine\r\n[CD]\r\n7");
    eintrag(plan.kartenfarben.gibwurzel(), 3, "XYgelb");
    for (FZelle* k :
         {static_cast<FZelle*>(&plan.dreieckfarben), static_cast<FZelle*>(&plan.viereckfarben)}) {
        const bool drei = k == &plan.dreieckfarben;
        ::farbe& oben = eintrag(k->gibwurzel(), 2, drei ? "Ecke" : "Feld", "Pfad 35");
        // Entry 2 and, below it, entry 4 are what the path 3, 5 of card A leads to.
        oben.unter = FZelle::neub2();
        eintrag(oben.unter.get(), 4, drei ? "Spitze" : "Punkt");
    }

    text(plan.texteoben, 0, "Frueh", "Preis -12");
    text(plan.texteoben, 1, "Spaet", "-12");
    text(plan.texteoben, 2, "Nacht", "Preis - 12");
    text(plan.texteoben, 3, "Mark", "a\r\n[X]");
    text(plan.texteoben, 4, "Leer", "\r\n[X]");
    text(plan.texteoben, 5, "LF", "\n[X]");
    text(plan.texteoben, 6, "XYmark", "Zahl 1");
    text(plan.texteoben, 7, "Kopf", "Dauer\r\n[XY]\r\n4 Std");
    plan.texteoben.gibnutzung(0)->maxalles = 7;
    text(plan.texteunten, 0, "Unten", "7 Stk");
    text(plan.texteunten, 1, "Zwei", nullptr);

    legen(plan, A, 1, 1, 1, {3, 5});
    legen(plan, B, 1, 2);
    legen(plan, C, 1, 8);
    legen(plan, D, 2, 3);
    legen(plan, E, 1, 7);
    legen(plan, F, 3, 4);
    legen(plan, G, 0, 5);
    legen(plan, H, 2, 6);
    legen(plan, I, 4, 0, 2);

    // Has to follow the cards, which were written straight into their cells. The last three calls
    // count for the surroundings of card A only, so tests of those areas have to start from A.
    plan.gesamtsetzen();
    plan.blattsetzen(0);
    plan.verdecktsetzen(A.x, A.y);
    plan.spaltesetzen(A.z, A.y);
    plan.zeilesetzen(A.z, A.x);
}

}  // namespace beispiel
