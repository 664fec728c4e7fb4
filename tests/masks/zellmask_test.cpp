/*
 * Exercises a catalogue of masks together with ten area slots that refer to masks by number. Calls
 * ending in pos, given a slot, go from the slot to its mask, while those ending in dipos take the
 * mask number directly. The current entry, chosen by setzpos with one argument, is separate from
 * the slots. The tests also count live memory blocks, to show that replaced texts are released.
 */
#include "masks/zellmask.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/scripted_platform.h"

namespace {

// Expected default titles, indexed by mask number.
const char* const vorgaben[] = {"Karte", "Spalte", "Zeile", "Hinter", "Blatt",
                                "Alles", "Frei",   "Frei",  "Frei",   "Frei"};

class ZellMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(masken.neu(10), 0);
        masken.grund();
    }

    scripted::Platform p;
    ZellMask masken;
};

TEST_F(ZellMaskTest, NewCatalogueHasTheAreaMasks) {
    EXPECT_STREQ(masken.gibrahmentitel(), "MASKE");
    EXPECT_STREQ(masken.gibrahmentitel2(), "MASKEN AUSWAHL");
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(masken.gibtitel(i), vorgaben[i]);
        EXPECT_EQ(masken.gibtextdipos(i), nullptr);
        EXPECT_EQ(masken.gibpos(i), i);
        EXPECT_STREQ(masken.gibtitelpos(i), vorgaben[i]);
    }
    // Eleven blocks are the baseline for ten masks without texts; later tests measure against it.
    EXPECT_EQ(p.memory.liveBlocks, 11);
}

TEST_F(ZellMaskTest, MasksFromTenOnHaveNoTitle) {
    ASSERT_GT(masken.neu(12), 0);
    masken.grund();
    EXPECT_STREQ(masken.gibtitel(9), "Frei");
    EXPECT_STREQ(masken.gibtitel(10), "");
    EXPECT_STREQ(masken.gibtitel(11), "");
}

TEST_F(ZellMaskTest, GrowingKeepsTheMasks) {
    masken.setztitel(3, "Stapel");
    masken.setztext(3, NNZelle::textkopie("TEXT"));
    ASSERT_EQ(masken.graen(12), 1);
    EXPECT_EQ(masken.gibanz(), 12);
    EXPECT_STREQ(masken.gibtitel(3), "Stapel");
    EXPECT_STREQ(masken.gibtextdipos(3), "TEXT");
    EXPECT_STREQ(masken.gibtitel(6), "Frei");
    EXPECT_STREQ(masken.gibtitel(10), "");
    EXPECT_EQ(masken.gibtextdipos(11), nullptr);

    // A failed growth must keep the old count and texts.
    p.memory.failAt(1);
    EXPECT_EQ(masken.graen(14), 0);
    EXPECT_EQ(masken.gibanz(), 12);
    EXPECT_STREQ(masken.gibtextdipos(3), "TEXT");
}

TEST_F(ZellMaskTest, DefaultsResetTitlesAndTexts) {
    masken.setztitel(0, "anders");
    masken.setztext(0, NNZelle::textkopie("weg"));
    // Restoring the defaults also releases the text set above, which brings the count back to 11.
    masken.grundneu(0);
    EXPECT_STREQ(masken.gibtitel(0), "Karte");
    EXPECT_EQ(masken.gibtextdipos(0), nullptr);
    EXPECT_EQ(p.memory.liveBlocks, 11);
}

TEST_F(ZellMaskTest, AreaSlotsNameTheirMask) {
    masken.setztext(7, NNZelle::textkopie("Maske sieben"));
    // Slot 0 now leads to mask 7, so its title is "Frei" and its text is the one stored there.
    masken.setzpos(0, 7);
    masken.setzpos(8, 2);
    EXPECT_EQ(masken.gibpos(0), 7);
    EXPECT_STREQ(masken.gibtitelpos(0), "Frei");
    EXPECT_STREQ(masken.gibtextpos(0), "Maske sieben");
    EXPECT_EQ(masken.gibpos(8), 2);
    EXPECT_EQ(masken.gibpos(9), 9);
    // The current entry is a different thing.
    masken.setzpos(4);
    EXPECT_EQ(masken.gibpos(), 4);
    EXPECT_STREQ(masken.gibtitel(), "Blatt");
}

// A slot or mask number outside the catalogue, as only a damaged file can
// hold, reads as an empty title and no text.
TEST_F(ZellMaskTest, NumbersOutsideTheCatalogueReadNothing) {
    // The number is stored unchecked and tested on reading, so gibpos still returns 40. A slot
    // that does not exist gives -1 instead.
    masken.setzpos(2, 40);
    EXPECT_EQ(masken.gibpos(2), 40);
    EXPECT_STREQ(masken.gibtitelpos(2), "");
    EXPECT_EQ(masken.gibtextpos(2), nullptr);
    masken.setzpos(1, -5);
    EXPECT_STREQ(masken.gibtitelpos(1), "");
    EXPECT_EQ(masken.gibtextpos(1), nullptr);
    EXPECT_EQ(masken.gibpos(10), -1);
    EXPECT_EQ(masken.gibpos(-1), -1);
    EXPECT_STREQ(masken.gibtitelpos(10), "");
    EXPECT_EQ(masken.gibtextpos(10), nullptr);
    masken.setzpos(10, 3);  // ignored
    EXPECT_STREQ(masken.gibtiteldipos(10), "");
    EXPECT_EQ(masken.gibtextdipos(10), nullptr);
}

TEST_F(ZellMaskTest, NewTextReplacesTheOldOne) {
    masken.setzpos(5);
    // The argument is the length without the terminator: 4 leaves room for "ALLE" and its closing
    // zero.
    ASSERT_TRUE(masken.neutext(4));
    std::strcpy(masken.gibtext(), "ALLE");
    EXPECT_STREQ(masken.gibtextdipos(5), "ALLE");
    EXPECT_EQ(p.memory.liveBlocks, 12);
    // Replacing releases the old block, so the count stays at 12. Length 0 gives an empty text,
    // which differs from no text.
    ASSERT_TRUE(masken.neutext(0));
    EXPECT_STREQ(masken.gibtextdipos(5), "");
    EXPECT_EQ(p.memory.liveBlocks, 12);
    // When the allocation fails, the old text is gone too: the entry reads nullptr and the count
    // falls to 11.
    p.memory.failAt(1);
    EXPECT_FALSE(masken.neutext(3));
    EXPECT_EQ(masken.gibtextdipos(5), nullptr);
    EXPECT_EQ(p.memory.liveBlocks, 11);
    masken.null();
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

}  // namespace
