/*
 * Draws single titles of columns, rows and sheets onto a recording canvas and checks boxes, text
 * areas and texts. The three axes share one change state and get six titles apiece. A line with a
 * text of its own shows it; an empty one falls back on the date kind set for its axis, for which
 * columns and rows are handed the year and week in bezug.
 */
#include <gtest/gtest.h>

#include "support/recording_canvas.h"
#include "support/scripted_platform.h"
#include "titles/achsentitel.h"

using platform::Rect;
using scripted::Drawn;

namespace {

constexpr platform::Colour hervorgehoben = platform::rgb(255, 200, 0);

class TitelTest : public ::testing::Test {
protected:
    TitelTest() {
        spalten.neu(6);
        zeilen.neu(6);
        blaetter.neu(6);
        spalten.grund();
        zeilen.grund();
        blaetter.grund();
    }
    ~TitelTest() override {
        spalten.null();
        zeilen.null();
        blaetter.null();
    }
    scripted::Platform p;
    scripted::RecordingCanvas c;
    // Declared before the titles, which are constructed with it.
    Aenderungsstand stand;
    TZelleX spalten{stand};
    TZelleY zeilen{stand};
    // Has to stand before bezug, whose initialiser reads the week from it; that happens before the
    // constructor body calls neu and grund.
    TZelleZ blaetter{stand};
    // The date titles of sheet 0 of a plan of 1995.
    const Datumsbezug bezug{1995, 0, blaetter.gibwoche().woeckwe(0)};
};

TEST_F(TitelTest, AColumnTitleIsABoxWithNumberAndTwoLines) {
    spalten.setztitel(4, "Halle");
    spalten.setztitel2(4, "Nord");
    spalten.setzbreite(4, 80);
    // From 200 and 80 wide, with one pixel clear on both sides, the box runs from 201 to 279. The
    // width is also the return value.
    EXPECT_EQ(spalten.rahmen(c, 4, 200, 55, bezug), 80);

    ASSERT_EQ(c.calls.size(), 4u);
    EXPECT_EQ(c.calls[0].what, Drawn::rectangle);
    EXPECT_EQ(c.calls[0].rect, (Rect{201, 0, 279, 53}));
    EXPECT_EQ(c.calls[0].pen, platform::Pen::solid(platform::black));
    EXPECT_EQ(c.calls[0].brush.colour, platform::white);
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"  5", "Halle", "Nord"}));
    EXPECT_EQ(c.calls[1].rect, (Rect{201, 1, 279, 12}));
    EXPECT_EQ(c.calls[2].rect, (Rect{201, 12, 279, 33}));
    EXPECT_EQ(c.calls[3].rect, (Rect{201, 33, 279, 52}));
    EXPECT_TRUE(c.calls[1].transparent);
}

TEST_F(TitelTest, ARowTitleIsTheSameAlongTheOtherAxis) {
    zeilen.setzen(2);
    // Here the height of 55 is returned, and from 110 the box runs from 111 to 164. The texts use
    // the strip's full width of 98, the box stops at 96.
    EXPECT_EQ(zeilen.rahmen(c, 2, 110, 98, bezug), 55);
    ASSERT_EQ(c.calls.size(), 4u);
    EXPECT_EQ(c.calls[0].rect, (Rect{0, 111, 96, 164}));
    EXPECT_EQ(c.calls[0].brush.colour, hervorgehoben);
    EXPECT_EQ(c.calls[1].rect, (Rect{0, 113, 98, 123}));
    EXPECT_EQ(c.calls[1].string, "  3");
    EXPECT_EQ(c.calls[2].rect, (Rect{0, 123, 98, 143}));
    EXPECT_EQ(c.calls[3].rect, (Rect{0, 143, 98, 164}));
}

TEST_F(TitelTest, AnEmptyLineShowsTheDateTitleOfItsKindAndATitleWins) {
    spalten.setztize1(MONTH);
    spalten.setztize2(YEAR);
    spalten.setztitel2(1, "eigener");
    spalten.rahmen(c, 1, 0, 55, bezug);
    // The month follows the index, so title 1 is the second month. Line two keeps its own text
    // although YEAR is set.
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"  2", "Februar", "eigener"}));

    c.calls.clear();
    spalten.setztize1(BLANK);
    spalten.rahmen(c, 3, 0, 55, bezug);
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"  4", "", "1995"}));
}

TEST_F(TitelTest, TheSheetTitleFillsTheTopOfTheCornerAndSkipsDayKindsOnLineTwo) {
    blaetter.setztitel(2, "Woche");
    blaetter.setzen(2);
    blaetter.setztize2(DAYNAME);
    blaetter.rahmen(c, {0, 0, 98, 53}, 2);
    ASSERT_EQ(c.calls.size(), 3u);
    EXPECT_EQ(c.calls[0].rect, (Rect{0, 0, 98, 36}));
    EXPECT_EQ(c.calls[0].brush.colour, hervorgehoben);
    EXPECT_EQ(c.calls[1].rect, (Rect{0, 0, 98, 17}));
    EXPECT_EQ(c.calls[1].string, "Woche");
    EXPECT_EQ(c.calls[2].rect, (Rect{0, 17, 98, 34}));
    // A day kind leaves the sheet's second line empty, but its text call is still made.
    EXPECT_EQ(c.calls[2].string, "");

    c.calls.clear();
    blaetter.setztize2(MONTH);
    blaetter.rahmen(c, {0, 0, 98, 53}, 2);
    EXPECT_EQ(c.calls[2].string, "M\xE4rz");
}

}  // namespace
