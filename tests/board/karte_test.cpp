/*
 * Checks when a card record counts as occupied, and how it turns into its stored bytes and back.
 */
#include "board/karte.h"

#include <gtest/gtest.h>

namespace {

TEST(Karte, OccupancyLooksAtTheFirstLevelsAndTextsOnly) {
    struct Case {
        const char* what;
        void (*set)(karte&);
        bool active;
    } cases[] = {
        {"nothing", [](karte&) {}, false},
        {"card colour", [](karte& k) { k.kartenfarbe = 1; }, true},
        {"top text", [](karte& k) { k.obentext = 1; }, true},
        {"bottom text", [](karte& k) { k.untentext = 2; }, true},
        {"square level 1", [](karte& k) { k.viereckfarbe[0] = 3; }, true},
        {"triangle level 1", [](karte& k) { k.dreieckfarbe[0] = 3; }, true},
        {"square level 2 only", [](karte& k) { k.viereckfarbe[1] = 3; }, false},
        {"triangle level 5 only", [](karte& k) { k.dreieckfarbe[4] = 3; }, false},
        {"flags only", [](karte& k) { k.zustand = 3; }, false},
    };
    // Each case starts from a zeroed record, so the result depends on the one field its function
    // sets.
    for (const Case& c : cases) {
        karte k{};
        c.set(k);
        EXPECT_EQ(k.aktiv(), c.active) << c.what;
    }
}

TEST(Karte, StoredFormHasTheFifteenBytesInFileOrder) {
    karte k{};
    k.kartenfarbe = 0x11;
    for (int i = 0; i < 5; ++i) {
        k.viereckfarbe[i] = 0x21 + i;
        k.dreieckfarbe[i] = 0x31 + i;
    }
    k.obentext = 0x0102;
    k.untentext = -2;
    k.zustand = 3;
    // The two texts are stored low byte first: 0x0102 becomes 02 01, and -2 becomes FE FF. The
    // flags have no byte.
    karte::Stored expected{0x11, 0x21, 0x22, 0x23, 0x24, 0x25, 0x31, 0x32,
                           0x33, 0x34, 0x35, 0x02, 0x01, 0xFE, 0xFF};
    EXPECT_EQ(k.gespeichert(), expected);

    karte back;
    // Flags set beforehand show that laden clears them. k loses its own before the comparison,
    // which includes them.
    back.zustand = 3;
    back.laden(expected.data());
    EXPECT_EQ(back.zustand, 0);
    k.zustand = 0;
    EXPECT_EQ(back, k);
}

}  // namespace
