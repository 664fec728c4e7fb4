// FIRST remembers the combinations it has met instead of walking back over
// the earlier cells for every card, and FIND passes the cells that do not
// match without a step of the walk each. On random boards both must yield
// the same cards in the same order as the plain walk that compares each
// cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "board/kasu.h"
#include "evaluator/maauf.h"
#include "plan/planer.h"
#include "support/scripted_platform.h"

namespace {

constexpr int nx = 5, ny = 4, nz = 3;
// The position in this list is the bit in liste and also the place in gleiche[], so the three have
// to keep one order: PA is bit 2, TU is bit 6.
const char* const kennungen[] = {"CO", "LI", "PA", "CC", "TC", "QC", "TU", "TD"};
// The position is the number startkaho() takes for the area, so one random number picks both the
// walk here and the word in the mask.
const char* const arten[] = {"", "CELL", "LINE", "COLUMN", "BEHIND", "PAGE", "ALL"};

struct Pos {
    int x, y, z;
};

// The two cells hold cards that agree in every identifier of the list.
bool gleich(const Planer& plan, Pos a, Pos b, unsigned liste) {
    const karte& k = plan.tafel.gibkzelle(a.x, a.y, a.z);
    const karte& l = plan.tafel.gibkzelle(b.x, b.y, b.z);
    // An empty cell agrees with nothing, so it cannot make a later card count as a repetition.
    if (!k.aktiv() || !l.aktiv()) return false;
    const bool gleiche[] = {
        a.x == b.x,
        a.y == b.y,
        a.z == b.z,
        k.kartenfarbe == l.kartenfarbe,
        std::memcmp(k.dreieckfarbe, l.dreieckfarbe, 5) == 0,
        std::memcmp(k.viereckfarbe, l.viereckfarbe, 5) == 0,
        k.obentext == l.obentext,
        k.untentext == l.untentext,
    };
    // With no bit set, two cards agree whatever they hold. That is the meaning of "**", and it
    // leaves just the first card of a walk as new.
    for (int i = 0; i < 8; ++i)
        if (liste & (1u << i) && !gleiche[i]) return false;
    return true;
}

// Has to print what the section in the mask prints, sheet, column and row, counted from 1: column
// 2, row 0, sheet 1 gives "  2  3  1;".
std::string position(Pos p) {
    char text[48];
    std::snprintf(text, sizeof text, "%3d%3d%3d;", p.z + 1, p.x + 1, p.y + 1);
    return text;
}

// Every card of the walk for which no card before it in walk order agrees
// in the listed identifiers.
std::string zurueckgelaufen(const Planer& plan, Pos bezug, int art, int mit, int bis,
                            unsigned liste) {
    std::string text;
    kasu walk;
    Pos p;
    walk.startkaho(bezug.x, bezug.y, bezug.z, nx, ny, nz, p.x, p.y, p.z, art, mit, bis);
    while (walk.kaho(p.x, p.y, p.z)) {
        if (!plan.tafel.kzelleaktiv(p.x, p.y, p.z)) continue;
        kasu davor;
        Pos q;
        // A second walk over the same kind of area, started from p, leaving p out and stopping
        // there, so it meets just the cells before p. It takes no account of mit: a reference card
        // that is left out of the result still counts as met.
        davor.startkaho(p.x, p.y, p.z, nx, ny, nz, q.x, q.y, q.z, art, 0, 1);
        bool neu = true;
        while (neu && davor.kaho(q.x, q.y, q.z)) neu = !gleich(plan, p, q, liste);
        if (neu) text += position(p);
    }
    return text;
}

// Every card of the walk that agrees with the reference card in the listed
// identifiers.
std::string gefunden(const Planer& plan, Pos bezug, int art, int mit, int bis, unsigned liste) {
    std::string text;
    kasu walk;
    Pos p;
    walk.startkaho(bezug.x, bezug.y, bezug.z, nx, ny, nz, p.x, p.y, p.z, art, mit, bis);
    while (walk.kaho(p.x, p.y, p.z))
        if (gleich(plan, p, bezug, liste)) text += position(p);
    return text;
}

// A random board, reference card, area, walk options and identifier list;
// the mask that walks them with the function (FIRST or FIND) and names each
// card yielded.
struct Zufall {
    std::mt19937 zufall{4};
    Planer plan;
    Pos bezug;
    int art, mit, bis;
    unsigned liste;
    std::string maske;

    void naechster(const char* funktion) {
        ASSERT_GT(plan.AnlegenSpeicher(nx, ny, nz), 0);
        ASSERT_GT(plan.AnlegenSpeKen(3, 3, 10, 10), 0);
        for (int z = 0; z < nz; ++z)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    if (zufall() % 3 == 0) continue;
                    karte& k = plan.tafel.gibkzelle(x, y, z);
                    k.kartenfarbe = static_cast<std::uint8_t>(zufall() % 3);
                    k.dreieckfarbe[0] = static_cast<std::uint8_t>(zufall() % 2);
                    k.dreieckfarbe[1] = static_cast<std::uint8_t>(zufall() % 2);
                    k.dreieckfarbe[4] = static_cast<std::uint8_t>(zufall() % 2);
                    k.viereckfarbe[0] = static_cast<std::uint8_t>(zufall() % 2);
                    k.viereckfarbe[4] = static_cast<std::uint8_t>(zufall() % 2);
                    // Text numbers that differ in either byte.
                    k.obentext = static_cast<std::int16_t>(1 + zufall() % 2 + zufall() % 2 * 256);
                    k.untentext = static_cast<std::int16_t>(zufall() % 2 + zufall() % 2 * 256);
                }
        bezug = {static_cast<int>(zufall() % nx), static_cast<int>(zufall() % ny),
                 static_cast<int>(zufall() % nz)};
        karte& b = plan.tafel.gibkzelle(bezug.x, bezug.y, bezug.z);
        if (!b.aktiv()) b.obentext = 1;
        art = 2 + static_cast<int>(zufall() % 5);
        mit = static_cast<int>(zufall() % 2);
        bis = static_cast<int>(zufall() % 2);
        liste = 0;
        std::string namen;
        for (int n = static_cast<int>(zufall() % 4); n > 0; --n) {
            const unsigned k = zufall() % 8;
            liste |= 1u << k;
            namen += std::string(namen.empty() ? "" : " ") + kennungen[k];
        }
        if (namen.empty()) namen = "**";
        maske = std::string("{ADJUST(") + arten[art] + ")}{ADJUST(" +
                (mit ? "INCLUDE" : "EXCLUDE") + ")}{ADJUST(" + (bis ? "STOPCARD" : "STOPEND") +
                ")}{" + funktion + "(" + namen + ",SX)}[SX]{INDEX(PA)}{INDEX(CO)}{INDEX(LI)};";
    }

    std::string auswerten() {
        maauf auswerter;
        const char* text = auswerter.matext(platform::mainWindow, maske.c_str(), plan, bezug.x,
                                            bezug.y, bezug.z, 0);
        return text ? text : "(no result)";
    }
};

TEST(First, YieldsWhatTheWalkBackOverEarlierCellsYields) {
    scripted::Platform p;
    Zufall z;
    for (int runde = 0; runde < 300; ++runde) {
        ASSERT_NO_FATAL_FAILURE(z.naechster("FIRST"));
        EXPECT_EQ(z.auswerten(), zurueckgelaufen(z.plan, z.bezug, z.art, z.mit, z.bis, z.liste))
            << z.maske;
    }
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST(Find, YieldsEveryMatchingCardOfTheWalk) {
    scripted::Platform p;
    Zufall z;
    for (int runde = 0; runde < 300; ++runde) {
        ASSERT_NO_FATAL_FAILURE(z.naechster("FIND"));
        EXPECT_EQ(z.auswerten(), gefunden(z.plan, z.bezug, z.art, z.mit, z.bis, z.liste))
            << z.maske;
    }
    EXPECT_TRUE(p.messages.shown.empty());
}

}  // namespace
