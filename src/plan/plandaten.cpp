/*
 * Turns the figures of a plan into labelled texts: it counts the cards cell by cell, asks the
 * board, the catalogues and the tray for their sizes, and changes nothing in the plan.
 */
#include "plan/plandaten.h"

#include <cstdint>

#include "plan/planer.h"
#include "platform/memory.h"

std::vector<Planangabe> planerdaten(const Planer& p) {
    const KZelle& t = p.tafel;
    // The fields and the cards are counted in 32 bits: a big plan has more
    // than 16 bits can hold.
    std::int32_t karten = 0;
    for (int z = 0; z < t.gibanzz(); ++z)
        for (int y = 0; y < t.gibanzy(); ++y)
            for (int x = 0; x < t.gibanzx(); ++x) karten += t.kzelleaktiv(x, y, z);
    // Widening the first factor carries through the product, which is worked out from left to
    // right: 300 * 200 * 2 gives 120000.
    const std::int32_t felder = std::int32_t{t.gibanzx()} * t.gibanzy() * t.gibanzz();
    auto zahl = [](auto n) { return std::to_string(n); };
    // The three colour lines are fixed texts, not read from the catalogues. "abgelegt" is the
    // tray's last position plus 1, so position 4 shows as 5.
    return {
        {"Spalten", zahl(t.gibanzx()), ""},
        {"Zeilen", zahl(t.gibanzy()), ""},
        {"Bl\xE4tter", zahl(t.gibanzz()), ""},
        {"Farbe Karte", "10", ""},
        {"Farbe Viereck", "__", ""},
        {"Farbe Dreieck", "__", ""},
        {"Text oben", zahl(p.texteoben.gibanz()), ""},
        {"Text unten", zahl(p.texteunten.gibanz()), ""},
        {"Masken", zahl(p.maskenkatalog.gibanz()), ""},
        {"Ablagebereich", zahl(p.ablage.gibanzrei()), ""},
        {"abgelegt", zahl(p.ablage.gibletztepos() + 1), ""},
        {"Felder", zahl(felder), ""},
        {"Karten", zahl(karten), ""},
        {"Freier Speicher", zahl(platform::memory().freeSpace() / 1024), "kB"},
    };
}
