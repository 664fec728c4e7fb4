/*
 * Checks the use counters of a mark in five areas (whole board, sheet, behind, row and column)
 * against the maximum set for each. zaehle adds to one counter or to all five, and loesche sets
 * them back to zero. kleinermax and groessermax compare the counters with the maxima; groessermax
 * also appends the names of the exceeded areas to the caller's text, so it needs a fresh or
 * prepared string.
 */
#include "board/nutzung.h"

#include <gtest/gtest.h>

namespace {

TEST(Nutzung, NewEntryHasNoLimitsAndNoUses) {
    Nutzung n;
    EXPECT_TRUE(n.kleinermax());
    std::string text;
    EXPECT_FALSE(n.groessermax(text));
    EXPECT_EQ(text, "");
}

TEST(Nutzung, CountingByArea) {
    Nutzung n;
    // One use everywhere, two more in the row and one less in total leave 0 for the whole board, 3
    // for the row and 1 for the others.
    EXPECT_TRUE(n.zaehle(alleBereiche, 1));
    EXPECT_TRUE(n.zaehle(bereichZeile, 2));
    EXPECT_TRUE(n.zaehle(bereichAlles, -1));
    EXPECT_EQ(n.anzalles, 0);
    EXPECT_EQ(n.anzblatt, 1);
    EXPECT_EQ(n.anzhinter, 1);
    EXPECT_EQ(n.anzzeile, 3);
    EXPECT_EQ(n.anzspalte, 1);
    // 6 and -1 name no area and are refused.
    EXPECT_FALSE(n.zaehle(6, 1));
    EXPECT_FALSE(n.zaehle(-1, 1));
    EXPECT_TRUE(n.loesche(bereichZeile));
    EXPECT_EQ(n.anzzeile, 0);
    EXPECT_EQ(n.anzspalte, 1);
    EXPECT_FALSE(n.loesche(7));
    EXPECT_TRUE(n.loesche(alleBereiche));
    EXPECT_EQ(n, Nutzung{});
}

// The two tests have different bounds: before a use is added the counter
// must stay below the maximum; after a placement only a counter above it is
// a violation.
TEST(Nutzung, BeforeAndAfterTests) {
    struct Case {
        int max, count;
        bool kleiner, groesser;
    } cases[] = {
        {-1, 500, true, false},                        // no limit
        {0, 0, false, false},                          // forbidden, nothing exceeded yet
        {2, 1, true, false},    {2, 2, false, false},  // equal: allowed but full
        {2, 3, false, true},
    };
    // The area constants follow one another, so the loop reaches all five. Only one area gets a
    // limit per round, which shows that a single full area is enough for kleinermax to say no.
    for (int area = bereichAlles; area <= bereichSpalte; ++area) {
        for (const Case& c : cases) {
            Nutzung n;
            switch (area) {
                case bereichAlles:
                    n.maxalles = c.max;
                    n.anzalles = c.count;
                    break;
                case bereichBlatt:
                    n.maxblatt = c.max;
                    n.anzblatt = c.count;
                    break;
                case bereichHinter:
                    n.maxhinter = c.max;
                    n.anzhinter = c.count;
                    break;
                case bereichZeile:
                    n.maxzeile = c.max;
                    n.anzzeile = c.count;
                    break;
                case bereichSpalte:
                    n.maxspalte = c.max;
                    n.anzspalte = c.count;
                    break;
            }
            std::string text;
            EXPECT_EQ(n.kleinermax(), c.kleiner) << area << " " << c.max << " " << c.count;
            EXPECT_EQ(n.groessermax(text), c.groesser) << area << " " << c.max << " " << c.count;
            EXPECT_EQ(text.empty(), !c.groesser);
        }
    }
}

TEST(Nutzung, ExceededAreasAreNamedInOrder) {
    Nutzung n;
    n.maxalles = 1;
    n.anzalles = 2;
    n.maxzeile = 0;
    n.anzzeile = 1;
    // Full but not exceeded, so the column must be absent from the text.
    n.maxspalte = 5;
    n.anzspalte = 5;
    std::string text = "\nText oben   : ";
    // The names go behind what the text already holds; each adds a blank, the name and " -".
    EXPECT_TRUE(n.groessermax(text));
    EXPECT_EQ(text, "\nText oben   :  Gesamt - Zeile -");

    Nutzung all;
    all.maxalles = all.maxblatt = 0;
    all.maxhinter = all.maxzeile = all.maxspalte = 0;
    all.zaehle(alleBereiche, 1);
    std::string t;
    all.groessermax(t);
    EXPECT_EQ(t, " Gesamt - Blatt - Hinter - Zeile - Spalte -");
    // With all five areas exceeded the addition is at its longest: 9 + 8 + 9 + 8 + 9 = 43
    // characters.
    EXPECT_LE(t.size(), 43u);
}

}  // namespace
