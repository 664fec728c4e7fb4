/*
 * Checks how the tray takes cards, drops the oldest when full, refuses when locked, deletes, grows
 * and rejects places outside its store. The fixture gives each test an empty tray of ten places
 * and the change state that the tray was built with. Cards are told apart by the number of their
 * top text: ablegen puts in a numbered run, and texte reads the tray back in order, so an expected
 * content is just a list of numbers.
 */
#include "board/ablage.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace {

karte mitText(int n) {
    karte k{};
    k.obentext = static_cast<std::int16_t>(n);
    return k;
}

class ABZelleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(tray.neu(10), 0);
        tray.grund();
    }
    // Removes cards with top texts first .. last into the tray.
    void ablegen(int first, int last) {
        // Each card must be inactive afterwards: the tray takes it away and does not just copy it.
        // A failed ASSERT leaves only this helper, not the calling test.
        for (int n = first; n <= last; ++n) {
            karte k = mitText(n);
            ASSERT_EQ(tray.karteablegen(k), 1);
            ASSERT_FALSE(k.aktiv());
        }
    }
    std::vector<int> texte() {
        std::vector<int> t;
        // In an empty tray gibletztepos is -1, so the loop does not run and the list stays empty.
        for (int i = 0; i <= tray.gibletztepos(); ++i) {
            karte k{};
            tray.kartezeigen(i, k);
            t.push_back(k.obentext);
        }
        return t;
    }
    scripted::Platform p;
    Aenderungsstand stand;
    // Declared after stand, since members are initialised in this order and the tray is built with
    // it.
    ABZelle tray{stand};
};

TEST_F(ABZelleTest, FullTrayDropsTheOldestCard) {
    ablegen(1, 10);
    // Set to 1 beforehand so that the 0 expected below shows that taking the card registered as a
    // change.
    stand.altdatei = 1;
    karte elfte = mitText(11);
    EXPECT_TRUE(tray.ablegenok());
    EXPECT_EQ(tray.karteablegen(elfte), 1);
    EXPECT_EQ(texte(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(stand.altdatei, 0);
}

TEST_F(ABZelleTest, FullTrayWithTheLockRefusesAndTheCardStays) {
    ablegen(1, 10);
    tray.loautoaus();
    karte elfte = mitText(11);
    EXPECT_FALSE(tray.ablegenok());
    EXPECT_EQ(tray.karteablegen(elfte), 0);
    EXPECT_EQ(elfte.obentext, 11);
    EXPECT_EQ(texte().front(), 1);
}

TEST_F(ABZelleTest, TheCardKeepsItsFlagsButThePlaceGetsNone) {
    karte k = mitText(4);
    k.zustand = karte::gesetzt | karte::anfang;
    tray.karteablegen(k);
    EXPECT_EQ(k.zustand, 3);
    EXPECT_EQ(tray.platz(0).zustand, 0);
    karte back{};
    // A flag set before holen must survive it: the card's content comes from the tray, the flags
    // stay those of the receiver.
    back.zustand = 1;
    tray.holen(0, back);
    EXPECT_EQ(back.obentext, 4);
    EXPECT_EQ(back.zustand, 1);
}

TEST_F(ABZelleTest, DeletingMovesTheSelectionToThePreviousCard) {
    struct Case {
        int cards, selected;
        std::vector<int> left;
        int selectionAfter;
    } cases[] = {
        {3, 0, {2, 3}, 1},  // first of three: the new last card
        {3, 2, {1, 2}, 1},
        {3, 1, {1, 3}, 0},
        {1, 0, {}, -1},  // the only card: no selection
    };
    for (const Case& c : cases) {
        // The cases share one tray, so each has to start from an empty one.
        tray.grund();
        ablegen(1, c.cards);
        tray.setauswahlpos(c.selected);
        EXPECT_EQ(tray.karteloesch(), 1);
        EXPECT_EQ(texte(), c.left);
        EXPECT_EQ(tray.gibauswahlpos(), c.selectionAfter);
    }
}

TEST_F(ABZelleTest, DeletingWithoutSelectionChangesNothing) {
    ablegen(1, 2);
    tray.loautoaus();
    // Stays 1 below, because a deletion that does nothing must not count as a change; the lock
    // must stay as well.
    stand.altdatei = 1;
    EXPECT_EQ(tray.karteloesch(), 0);
    EXPECT_EQ(texte(), (std::vector<int>{1, 2}));
    EXPECT_EQ(tray.gibauto(), 0);
    EXPECT_EQ(stand.altdatei, 1);
}

TEST_F(ABZelleTest, EnlargingKeepsCardsOrderAndSelection) {
    ablegen(1, 7);
    tray.setauswahlpos(4);
    EXPECT_EQ(tray.graen(15), 1);
    EXPECT_EQ(tray.gibanzrei(), 15);
    EXPECT_EQ(texte(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(tray.gibauswahlpos(), 4);
    // Place 14 is the last of the 15 and was added by the enlarging, so it must be empty.
    karte leer{};
    tray.holen(14, leer);
    EXPECT_FALSE(leer.aktiv());
}

TEST_F(ABZelleTest, FailedEnlargingLeavesTheTrayAsItWas) {
    ablegen(1, 3);
    // Makes the memory request of graen fail, which must cost neither places nor cards.
    p.memory.failAt(1);
    EXPECT_EQ(tray.graen(20), 0);
    EXPECT_EQ(tray.gibanzrei(), 10);
    EXPECT_EQ(texte(), (std::vector<int>{1, 2, 3}));
}

TEST_F(ABZelleTest, PlacesOutsideTheStoreAreRefused) {
    karte k = mitText(1);
    // Ten places are numbered 0 to 9, so 10 and -1 lie just outside on either side. That k still
    // has text 1 at the end shows that a refused read writes nothing.
    EXPECT_EQ(tray.ablegen(10, k), 0);
    EXPECT_EQ(tray.ablegen(-1, k), 0);
    EXPECT_EQ(tray.holen(10, k), 0);
    EXPECT_EQ(tray.kartezeigen(-1, k), 0);
    EXPECT_EQ(k.obentext, 1);
}

// Works without the fixture, whose SetUp would already have made ten places.
TEST(ABZelle, ATrayWithoutPlacesTakesNothing) {
    scripted::Platform p;
    Aenderungsstand stand;
    ABZelle tray{stand};
    tray.neu(0);
    tray.grund();
    karte k = mitText(1);
    EXPECT_EQ(tray.karteablegen(k), 0);
    EXPECT_EQ(k.obentext, 1);
    EXPECT_EQ(tray.gibletztepos(), -1);
}

}  // namespace
