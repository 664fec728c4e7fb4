/*
 * Checks a board of cells reached by column, row and sheet, from obtaining its memory to giving it
 * back. neu obtains nested tables and must succeed before a cell is touched; the tests that go on
 * to use cells call grund next. Marks, the save buffer and clearing then work on single cells. The
 * fixture's scripted memory counts the live blocks and can refuse a chosen request, which shows
 * how far a failed neu came and that null releases just that much. The last test runs on the
 * machine's own memory instead.
 */
#include "board/kzelle.h"

#include <gtest/gtest.h>

#include "platform/basic/basic.h"
#include "support/scripted_platform.h"

namespace {

class KZelleTest : public ::testing::Test {
protected:
    // Stands before board so that it is still there when board is destroyed.
    scripted::Platform p;
    Aenderungsstand stand;
    KZelle board{stand};
};

TEST_F(KZelleTest, ConstructedEmpty) {
    EXPECT_EQ(board.gibspeicherstand(), KZelle::nichts);
    EXPECT_EQ(board.gibanzx(), 0);
}

TEST_F(KZelleTest, NewBoardIsEmptyAndUnmarked) {
    ASSERT_GT(board.neu(4, 3, 2), 0);
    board.grund();
    EXPECT_EQ(board.gibspeicherstand(), KZelle::komplett);
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(board.kzelleaktiv(x, y, z), 0);
                EXPECT_EQ(board.gibkzelle(x, y, z).zustand, 0);
            }
    // 1 sheet table, 2 row tables, 6 row blocks.
    EXPECT_EQ(p.memory.liveBlocks, 9);
}

TEST_F(KZelleTest, CellsAreIndependent) {
    board.neu(3, 2, 2);
    board.grund();
    // One colour is enough to make a cell active. Each cell checked after it differs from (2, 1,
    // 1) in one coordinate, so an index mixed up in any direction would show.
    board.gibkzelle(2, 1, 1).kartenfarbe = 5;
    EXPECT_EQ(board.kzelleaktiv(2, 1, 1), 1);
    EXPECT_EQ(board.kzelleaktiv(1, 1, 1), 0);
    EXPECT_EQ(board.kzelleaktiv(2, 0, 1), 0);
    EXPECT_EQ(board.kzelleaktiv(2, 1, 0), 0);
}

TEST_F(KZelleTest, MarkingFlags) {
    board.neu(1, 1, 1);
    board.grund();
    board.setzenanfang(0, 0, 0);
    EXPECT_EQ(board.setzenok(0, 0, 0), 0);
    EXPECT_EQ(board.setzenokanfang(0, 0, 0), 1);
    board.setzen(0, 0, 0);
    EXPECT_EQ(board.setzenok(0, 0, 0), 1);
    EXPECT_EQ(board.setzenokanfang(0, 0, 0), 0);
    // Called on a cell already set, this keeps that mark and brings zustand to 3; one setzenaus
    // then takes it back to 0.
    board.setzenanfang(0, 0, 0);
    EXPECT_EQ(board.gibkzelle(0, 0, 0).zustand, 3);
    board.setzenaus(0, 0, 0);
    EXPECT_EQ(board.gibkzelle(0, 0, 0).zustand, 0);
}

TEST_F(KZelleTest, SaveBufferCopiesTheWholeRecordIncludingFlags) {
    board.neu(2, 1, 1);
    board.grund();
    karte& a = board.gibkzelle(0, 0, 0);
    a.obentext = 7;
    a.zustand = 3;
    board.sichern(0, 0, 0);
    // a refers to the cell itself, so this changes the board but must not reach the buffer: the 7
    // saved before comes back.
    a.obentext = 1;
    board.retursichern(1, 0, 0);
    EXPECT_EQ(board.gibkzelle(1, 0, 0).obentext, 7);
    EXPECT_EQ(board.gibkzelle(1, 0, 0).zustand, 3);
}

TEST_F(KZelleTest, NullsetzenAlwaysClearsTheUnchangedFlag) {
    board.neu(1, 1, 1);
    board.grund();
    // Clearing a cell that is already empty counts as a change too, so both an empty and an
    // occupied cell are tried.
    for (int before : {0, 1}) {
        stand.altdatei = 1;
        board.gibkzelle(0, 0, 0).kartenfarbe = before;
        board.nullsetzen(0, 0, 0);
        EXPECT_EQ(stand.altdatei, 0);
        EXPECT_EQ(board.kzelleaktiv(0, 0, 0), 0);
    }
}

// Requests of neu(3, 2, 2): 1 sheet table, then per sheet its row table and
// its two row blocks.
TEST_F(KZelleTest, FailedCreationRecordsWhereAndNullReleasesExactlyWhatExists) {
    struct Case {
        long failAt;
        // sheet and row count from 0 and are compared only where the state makes them meaningful;
        // elsewhere their 0 is a filler.
        int state, sheet, row;
        long liveBeforeNull;
    } cases[] = {
        {1, KZelle::nichts, 0, 0, 0},
        {2, KZelle::fehlerZeilentabelle, 0, 0, 1},
        {3, KZelle::fehlerZeile, 0, 0, 2},
        {4, KZelle::fehlerZeile, 0, 1, 3},
        {5, KZelle::fehlerZeilentabelle, 1, 0, 4},
        {7, KZelle::fehlerZeile, 1, 1, 6},
    };
    for (const Case& c : cases) {
        KZelle b{stand};
        p.memory.failAt(c.failAt);
        EXPECT_EQ(b.neu(3, 2, 2), 0) << c.failAt;
        EXPECT_EQ(b.gibspeicherstand(), c.state) << c.failAt;
        if (c.state != KZelle::nichts) {
            EXPECT_EQ(b.gibfehlblatt(), c.sheet) << c.failAt;
        }
        if (c.state == KZelle::fehlerZeile) {
            EXPECT_EQ(b.gibfehlzeile(), c.row) << c.failAt;
        }
        // A failed neu keeps what it got: with request 5 refused, the sheet table, one row table
        // and its two row blocks are 4 live blocks until null.
        EXPECT_EQ(p.memory.liveBlocks, c.liveBeforeNull) << c.failAt;
        b.null();
        EXPECT_EQ(p.memory.liveBlocks, 0) << c.failAt;
        EXPECT_EQ(b.gibspeicherstand(), KZelle::nichts);
        // The size outlives the cells, so only gibspeicherstand tells whether there is a board to
        // read.
        EXPECT_EQ(b.gibanzx(), 3) << "dimensions stay";
    }
}

TEST_F(KZelleTest, RecreationReleasesTheOldBoard) {
    board.neu(5, 5, 5);
    board.neu(1, 1, 1);
    // The old board had 1 + 5 + 25 = 31 blocks; the new one has 1 + 1 + 1.
    EXPECT_EQ(p.memory.liveBlocks, 3);
    board.null();
    // A second null finds nothing left and must not release a block twice.
    board.null();
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

TEST(KZelleSystem, BoardTooLargeForTheMachineIsRefusedCleanly) {
    platform::SystemMemory memory;  // the budget of this machine
    platform::Services s = platform::services();
    s.memory = &memory;
    // Declared before board, so the machine's memory stays in force until board has been
    // destroyed.
    const platform::ServicesScope scope(s);
    Aenderungsstand stand;
    KZelle board{stand};
    EXPECT_EQ(board.neu(999, 999, 999), 0);
    // nichts means that not even the sheet table was kept, and the same board can be created again
    // at once in a smaller size.
    EXPECT_EQ(board.gibspeicherstand(), KZelle::nichts);
    EXPECT_GT(board.neu(999, 999, 1), 0);
}

}  // namespace
