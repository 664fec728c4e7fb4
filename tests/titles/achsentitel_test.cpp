/*
 * Exercises the lists of column, row and sheet titles: defaults, marks, copying, moving, swapping,
 * emptying, and the week calculator of the sheets. The fixture gives each of its tests ten new
 * columns and a change flag preset to 1; belegen fills a record, an operation runs, and the test
 * reads back titles, description, width and mark. The flag shows whether the operation changed the
 * list, and the platform's block count shows whether a description was leaked or released.
 */
#include "titles/achsentitel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/kzelle.h"
#include "support/scripted_platform.h"
#include "titles/woche.h"

namespace {

class AchsentitelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(spalten.neu(10), 0);
        spalten.grund();
        // Operations that change a record set this to 0, so starting at 1 lets a test tell a
        // change from a refusal or a no-op.
        stand.altdatei = 1;
    }

    // Gives column i the two title lines, a description and a width.
    void belegen(int i, const char* t1, const char* t2, const char* text, int breite) {
        spalten.setztitel(i, t1);
        spalten.setztitel2(i, t2);
        // A null text leaves the record without a description, while "" still goes through
        // textkopie; the test of empty records relies on that difference.
        spalten.setztext(i, text ? NNZelle::textkopie(text) : Textblock{});
        spalten.setzbreite(i, breite);
    }

    // The order matters: the list refers to stand and its blocks are counted by p, so both are
    // built before it and destroyed after it.
    scripted::Platform p;
    Aenderungsstand stand;
    TZelleX spalten{stand};
};

TEST_F(AchsentitelTest, NewRecordsAreEmptyWithTheAxisSize) {
    TZelleY reihen{stand};
    TZelleZ blaetter{stand};
    ASSERT_GT(reihen.neu(2), 0);
    ASSERT_GT(blaetter.neu(2), 0);
    reihen.grund();
    blaetter.grund();
    EXPECT_EQ(spalten.angabebreite(9), 100);
    EXPECT_EQ(reihen.angabehoehe(1), 55);
    // The casts give the three list types one pointer type, which the braced list needs.
    for (Achsentitel* a : {static_cast<Achsentitel*>(&spalten), static_cast<Achsentitel*>(&reihen),
                           static_cast<Achsentitel*>(&blaetter)}) {
        EXPECT_STREQ(a->gibtitel(1), "");
        EXPECT_STREQ(a->gibtitel2(1), "");
        EXPECT_EQ(a->gibtext(1), nullptr);
        EXPECT_EQ(a->setzenok(1), 0);
        EXPECT_TRUE(a->akzelle(1));
        EXPECT_EQ(a->gibtize1(), 0);
        EXPECT_EQ(a->gibtize2(), 0);
        EXPECT_EQ(a->gibreserviert(), 0);
    }
    EXPECT_EQ(blaetter.gibvorgabejahr(), 1971);
    // A negative index names no record.
    EXPECT_EQ(spalten.gibtext(-1), nullptr);
    EXPECT_EQ(spalten.angabebreite(-1), 0);
}

TEST_F(AchsentitelTest, MarksAreSetAndCleared) {
    spalten.setzen(4);
    EXPECT_EQ(spalten.setzenok(4), 1);
    EXPECT_EQ(spalten.setzenok(5), 0);
    spalten.setzenaus(4);
    EXPECT_EQ(spalten.setzenok(4), 0);
}

TEST_F(AchsentitelTest, CopyIsIndependentAndKeepsTheTargetsMark) {
    belegen(3, "Montag", "frueh", "Beschreibung", 80);
    spalten.setzen(3);
    ASSERT_TRUE(spalten.cpzelle(3, 7));
    EXPECT_EQ(stand.altdatei, 0);
    EXPECT_STREQ(spalten.gibtitel(7), "Montag");
    EXPECT_STREQ(spalten.gibtitel2(7), "frueh");
    EXPECT_STREQ(spalten.gibtext(7), "Beschreibung");
    EXPECT_EQ(spalten.angabebreite(7), 80);
    // Record 3 is marked and record 7 is not, so a mark carried along by the copy would show here.
    EXPECT_EQ(spalten.setzenok(7), 0);
    EXPECT_STREQ(spalten.gibtitel(3), "Montag");

    spalten.setzpos(3);
    // Room for 5 characters is enough for "neu". Rewriting the source's description after the copy
    // would also alter record 7 if the two shared a block.
    ASSERT_TRUE(spalten.neutext(5));
    std::strcpy(spalten.gibtext(), "neu");
    EXPECT_STREQ(spalten.gibtext(7), "Beschreibung");

    // A source without description leaves the target without one.
    belegen(2, "ohne", "", nullptr, 90);
    ASSERT_TRUE(spalten.cpzelle(2, 7));
    EXPECT_EQ(spalten.gibtext(7), nullptr);
    EXPECT_STREQ(spalten.gibtitel(7), "ohne");
}

TEST_F(AchsentitelTest, CopyWithoutMemoryLeavesTheTargetAsItWas) {
    belegen(3, "Quelle", "", "Text der Quelle", 80);
    belegen(7, "Ziel", "zwei", "Text des Ziels", 120);
    // An unchanged block count at the end means that the failed calls neither leaked a new block
    // nor released an old one.
    const long live = p.memory.liveBlocks;
    p.memory.failAt(1);
    EXPECT_FALSE(spalten.cpzelle(3, 7));
    // The failure has to be armed again, since the copy used up the first one. The move requests
    // memory too and must give up before it touches either record.
    p.memory.failAt(1);
    EXPECT_FALSE(spalten.mvzelle(3, 7));
    EXPECT_EQ(stand.altdatei, 1);
    EXPECT_STREQ(spalten.gibtitel(7), "Ziel");
    EXPECT_STREQ(spalten.gibtitel2(7), "zwei");
    EXPECT_STREQ(spalten.gibtext(7), "Text des Ziels");
    EXPECT_EQ(spalten.angabebreite(7), 120);
    EXPECT_STREQ(spalten.gibtext(3), "Text der Quelle");
    EXPECT_EQ(p.memory.liveBlocks, live);
}

TEST_F(AchsentitelTest, MoveEmptiesTheSourceButKeepsItsSizeAndMark) {
    belegen(1, "A", "B", "Text", 70);
    spalten.setzen(1);
    const long live = p.memory.liveBlocks;
    ASSERT_TRUE(spalten.mvzelle(1, 2));
    EXPECT_EQ(stand.altdatei, 0);
    EXPECT_STREQ(spalten.gibtitel(2), "A");
    EXPECT_STREQ(spalten.gibtitel2(2), "B");
    EXPECT_STREQ(spalten.gibtext(2), "Text");
    EXPECT_EQ(spalten.angabebreite(2), 70);
    EXPECT_TRUE(spalten.akzelle(1));
    EXPECT_EQ(spalten.angabebreite(1), 70);
    EXPECT_EQ(spalten.setzenok(1), 1);
    // Record 2 had no description before, so one description block exists both before and after
    // the move.
    EXPECT_EQ(p.memory.liveBlocks, live);
}

TEST_F(AchsentitelTest, CopyOrMoveOntoItselfChangesNothing) {
    belegen(5, "Selbst", "", "bleibt", 60);
    // Success is reported although nothing is done, and the change flag stays at 1. Emptying the
    // source after a move would otherwise wipe the only record involved.
    EXPECT_TRUE(spalten.cpzelle(5, 5));
    EXPECT_TRUE(spalten.mvzelle(5, 5));
    EXPECT_STREQ(spalten.gibtitel(5), "Selbst");
    EXPECT_STREQ(spalten.gibtext(5), "bleibt");
    EXPECT_EQ(stand.altdatei, 1);
}

TEST_F(AchsentitelTest, IndicesOutsideTheListAreRefused) {
    belegen(0, "A", "", "Text", 70);
    // With ten columns the valid indices are 0 to 9, so 10 is the first one past the end and -1
    // the last one before the start.
    EXPECT_FALSE(spalten.cpzelle(0, 10));
    EXPECT_FALSE(spalten.mvzelle(-1, 0));
    spalten.tazelle(0, 10);
    spalten.nuzelle(10);
    EXPECT_FALSE(spalten.akzelle(10));
    EXPECT_STREQ(spalten.gibtitel(0), "A");
    EXPECT_EQ(stand.altdatei, 1);
}

TEST_F(AchsentitelTest, SwapLeavesTheMarksInPlace) {
    belegen(0, "eins", "1", "erste", 50);
    // One side has no description, so the swap must carry its absence across as well as the text.
    belegen(1, "zwei", "2", nullptr, 150);
    spalten.setzen(0);
    spalten.tazelle(0, 1);
    EXPECT_EQ(stand.altdatei, 0);
    EXPECT_STREQ(spalten.gibtitel(0), "zwei");
    EXPECT_STREQ(spalten.gibtitel2(0), "2");
    EXPECT_EQ(spalten.gibtext(0), nullptr);
    EXPECT_EQ(spalten.angabebreite(0), 150);
    EXPECT_STREQ(spalten.gibtitel(1), "eins");
    EXPECT_STREQ(spalten.gibtext(1), "erste");
    EXPECT_EQ(spalten.angabebreite(1), 50);
    // Marks belong to the position: record 0 stays marked although its former content now sits in
    // record 1.
    EXPECT_EQ(spalten.setzenok(0), 1);
    EXPECT_EQ(spalten.setzenok(1), 0);
}

TEST_F(AchsentitelTest, EmptyingKeepsSizeAndMark) {
    belegen(4, "voll", "ja", "Text", 66);
    spalten.setzen(4);
    const long live = p.memory.liveBlocks;
    spalten.nuzelle(4);
    EXPECT_EQ(stand.altdatei, 0);
    EXPECT_TRUE(spalten.akzelle(4));
    EXPECT_EQ(spalten.gibtext(4), nullptr);
    EXPECT_EQ(spalten.angabebreite(4), 66);
    EXPECT_EQ(spalten.setzenok(4), 1);
    // The one block less is the released description; the record itself stays.
    EXPECT_EQ(p.memory.liveBlocks, live - 1);
}

TEST_F(AchsentitelTest, EmptyMeansNoTitleLinesAndNoDescriptionText) {
    struct Case {
        const char *t1, *t2, *text;
        bool leer;
    } cases[] = {
        {"", "", nullptr, true}, {"", "", "", true},  // an empty description counts as none
        {"", "", "x", false},    {"x", "", nullptr, false}, {"", "x", nullptr, false},
    };
    for (const Case& c : cases) {
        belegen(0, c.t1, c.t2, c.text, 100);
        EXPECT_EQ(spalten.akzelle(0), c.leer)
            << c.t1 << "|" << c.t2 << "|" << (c.text ? c.text : "-");
    }
}

TEST_F(AchsentitelTest, SheetTitlesHaveNoSizeButCopyTheRest) {
    TZelleZ blaetter{stand};
    ASSERT_GT(blaetter.neu(3), 0);
    blaetter.grund();
    blaetter.setztitel(0, "Jan");
    blaetter.setztext(0, NNZelle::textkopie("Winter"));
    ASSERT_TRUE(blaetter.mvzelle(0, 2));
    EXPECT_STREQ(blaetter.gibtitel(2), "Jan");
    EXPECT_STREQ(blaetter.gibtext(2), "Winter");
    EXPECT_TRUE(blaetter.akzelle(0));
    // Record 1 is still empty, so the swap brings "Jan" there from record 2.
    blaetter.tazelle(1, 2);
    EXPECT_STREQ(blaetter.gibtitel(1), "Jan");
}

TEST_F(AchsentitelTest, DateKindsAndYearAreKept) {
    spalten.setztize1(WDAYNAME);
    spalten.setztize2(WDAYDATE);
    spalten.setzreserviert(7);
    EXPECT_EQ(spalten.gibtize1(), WDAYNAME);
    EXPECT_EQ(spalten.gibtize2(), WDAYDATE);
    EXPECT_EQ(spalten.gibreserviert(), 7);
    TZelleZ blaetter{stand};
    blaetter.setzvorgabejahr(2000);
    EXPECT_EQ(blaetter.gibvorgabejahr(), 2000);
}

// Each sheet list has a week calculator of its own, whose base week lies in
// the list's year from the start; another list's settings leave it alone.
TEST(TZelleZ, ConstructionSetsTheBaseWeekOfItsYear) {
    Aenderungsstand stand;
    TZelleZ andere{stand};
    // Changed before the second list is built: a calculator shared by both would then show 5 and 2
    // below instead of 0 and 1.
    andere.gibwoche().grwe(5, 2, 2000);
    TZelleZ blaetter{stand};
    int beginn = -1, turnus = -1;
    blaetter.gibwoche().gibgrwe(beginn, turnus);
    EXPECT_EQ(beginn, 0);
    EXPECT_EQ(turnus, 1);
    // Base week 0 plus 5 steps of one week gives week 5. Week 1 of 1971 begins on Monday,
    // 04.01.71, and four weeks later is 01.02.71.
    const Blattwochen w = blaetter.gibwoche().woeckwe(5);
    EXPECT_EQ(w.jahr(), "1971");
    EXPECT_EQ(w.num(), "5");
    EXPECT_EQ(w.wdatum(0), "01.02.71");
    andere.gibwoche().gibgrwe(beginn, turnus);
    EXPECT_EQ(beginn, 5);
    EXPECT_EQ(turnus, 2);
}

}  // namespace
