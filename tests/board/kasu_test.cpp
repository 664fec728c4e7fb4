/*
 * Checks the order in which the cells of a three-dimensional board are visited, as a whole walk
 * over an area and as single steps from a given cell. startkaho sets up a walk, and kaho then
 * writes the next position into x, y and z until it returns false. startkahobegend puts the
 * position on the given cell, from which kahoend steps forward and kahobeg back. The kasu object
 * keeps kind and size between the calls, so a start has to come before any step.
 */
#include "board/kasu.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Pos = std::array<int, 3>;

// biskarte ends the walk at the start cell, and mitkarte decides whether that cell itself is
// visited. With the card at x = 3 in a row of 6, 0 and 0 give 0 1 2 4 5, 0 and 1 give 0 1 2, and 1
// and 1 give 0 1 2 3.
struct Walk {
    const char* name;
    int art;
    Pos start;
    Pos size;
    int mitkarte, biskarte;
    std::vector<Pos> expected;
};

std::vector<Pos> walk(const Walk& w) {
    kasu k;
    // 99 lies outside every size in the table, so a coordinate that the walk fails to set shows up
    // in the result.
    int x = 99, y = 99, z = 99;
    k.startkaho(w.start[0], w.start[1], w.start[2], w.size[0], w.size[1], w.size[2], x, y, z, w.art,
                w.mitkarte, w.biskarte);
    // The limit of 100 in the loop below is far above the longest expected list and ends a walk
    // that would not stop by itself.
    std::vector<Pos> seen;
    while (k.kaho(x, y, z) && seen.size() < 100) seen.push_back({x, y, z});
    // A walk that has ended stays ended.
    EXPECT_FALSE(k.kaho(x, y, z)) << w.name;
    return seen;
}

// clang-format off
const Walk walks[] = {
    {"row skipping the card", kasu::zeile, {3, 1, 0}, {6, 2, 2}, 0, 0,
     {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {4, 1, 0}, {5, 1, 0}}},
    {"row up to the card", kasu::zeile, {3, 1, 0}, {6, 2, 2}, 0, 1,
     {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
    {"row up to and with the card", kasu::zeile, {3, 1, 0}, {6, 2, 2}, 1, 1,
     {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}}},
    {"column", kasu::spalte, {1, 1, 1}, {2, 3, 2}, 1, 0, {{1, 0, 1}, {1, 1, 1}, {1, 2, 1}}},
    {"behind", kasu::hinter, {1, 0, 1}, {2, 2, 3}, 1, 0, {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}}},
    {"sheet column by column", kasu::blatt, {0, 0, 1}, {2, 2, 2}, 1, 0,
     {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}},
    {"sheet ending at a card in the last row", kasu::blatt, {1, 2, 0}, {3, 3, 1}, 1, 1,
     {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}}},
    {"whole board", kasu::alles, {0, 0, 0}, {2, 1, 2}, 1, 0,
     {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}},
    {"whole board ending at a card in the last row", kasu::alles, {0, 1, 1}, {2, 2, 2}, 0, 1,
     {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}}},
    {"the card only", kasu::zelle, {1, 1, 1}, {3, 3, 3}, 1, 0, {}},
    {"no such kind", 7, {1, 1, 1}, {3, 3, 3}, 1, 0, {}},
};
// clang-format on

TEST(Kasu, WalksVisitTheirAreaInOrder) {
    for (const Walk& w : walks) EXPECT_EQ(walk(w), w.expected) << w.name;
}

TEST(Kasu, CellWalkLeavesThePositionAlone) {
    kasu k;
    int x = 7, y = 8, z = 9;
    k.startkaho(1, 1, 1, 3, 3, 3, x, y, z, kasu::zelle, 1, 0);
    EXPECT_EQ((Pos{x, y, z}), (Pos{7, 8, 9}));
}

TEST(Kasu, StepsForwardAndBackCellByCell) {
    kasu k;
    // Left without values on purpose of the check: startkahobegend has to write all three.
    int x, y, z;
    // On the whole board y runs fastest, then x, then z. Back from (1, 0, 0) therefore leads to
    // the last row of the column before, (0, 1, 0).
    k.startkahobegend(1, 0, 0, 2, 2, 2, x, y, z, kasu::alles);
    EXPECT_EQ((Pos{x, y, z}), (Pos{1, 0, 0}));
    ASSERT_TRUE(k.kahobeg(x, y, z));
    EXPECT_EQ((Pos{x, y, z}), (Pos{0, 1, 0}));
    ASSERT_TRUE(k.kahobeg(x, y, z));
    EXPECT_EQ((Pos{x, y, z}), (Pos{0, 0, 0}));
    EXPECT_FALSE(k.kahobeg(x, y, z));

    // (1, 1, 0) is the last cell of its sheet, so the step forward enters the next sheet at its
    // first cell.
    k.startkahobegend(1, 1, 0, 2, 2, 2, x, y, z, kasu::alles);
    ASSERT_TRUE(k.kahoend(x, y, z));
    EXPECT_EQ((Pos{x, y, z}), (Pos{0, 0, 1}));
    k.startkahobegend(1, 1, 1, 2, 2, 2, x, y, z, kasu::alles);
    EXPECT_FALSE(k.kahoend(x, y, z));

    // With 3 rows the step back from the top of column 1 lands in row 2 of column 0.
    k.startkahobegend(1, 0, 0, 2, 3, 1, x, y, z, kasu::blatt);
    ASSERT_TRUE(k.kahobeg(x, y, z));
    EXPECT_EQ((Pos{x, y, z}), (Pos{0, 2, 0}));
    k.startkahobegend(0, 0, 0, 2, 3, 1, x, y, z, kasu::blatt);
    EXPECT_FALSE(k.kahobeg(x, y, z));

    k.startkahobegend(0, 1, 0, 2, 3, 1, x, y, z, kasu::spalte);
    ASSERT_TRUE(k.kahoend(x, y, z));
    EXPECT_EQ((Pos{x, y, z}), (Pos{0, 2, 0}));
    EXPECT_FALSE(k.kahoend(x, y, z));
}

TEST(Kasu, NoWalkWithoutAStartOrForTheCellOnly) {
    kasu k;
    int x = 0, y = 0, z = 0;
    EXPECT_FALSE(k.kaho(x, y, z));
    EXPECT_FALSE(k.kahoend(x, y, z));
    EXPECT_FALSE(k.kahobeg(x, y, z));
    // The cell has neighbours on all sides here, but the kind zelle allows no step to them.
    k.startkahobegend(1, 1, 1, 3, 3, 3, x, y, z, kasu::zelle);
    EXPECT_FALSE(k.kahoend(x, y, z));
    EXPECT_FALSE(k.kahobeg(x, y, z));
}

}  // namespace
