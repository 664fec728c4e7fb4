/*
 * Draws cells, title strips, the field and the corner onto a canvas that records its calls, and
 * compares rectangles, pens, brushes and texts with exact values. The paint functions are called
 * directly, so what one paint leaves for the next is set by hand or made by calling them in order:
 * the strips store their length and last visible title in sicht, and zeifeld then draws the cells
 * in that range and sets the scroll bars. The expected pixels rest on columns of 100 and rows of
 * 55.
 */
#include <gtest/gtest.h>

#include "plan/kartezeichnen.h"
#include "planfixture.h"
#include "shell/malen.h"

using platform::Point;
using platform::Rect;
using scripted::Drawn;

namespace {

class MalenTest : public PlanFixture {
protected:
    void SetUp() override { anlegen(4, 3, 2); }
    // Card colours count from 1: karteMit(2) is drawn in farben[1], and a cell whose colour is 0
    // is drawn as empty.
    static karte karteMit(int farbe) {
        karte k{};
        k.kartenfarbe = static_cast<std::uint8_t>(farbe);
        return k;
    }
};

// The box passed in is the whole cell, and the drawing keeps one pixel clear on every side: (100,
// 0, 200, 55) becomes (101, 1, 199, 54).
TEST_F(MalenTest, ACardIsWhiteWithABlackFrameAndItsMarksInOrder) {
    plan.tafel.gibkzelle(1, 0, 0) = karteMit(2);
    rahmen(plan, c, 1, 0, 0, 100, 0, 200, 55);
    const Rect innen{101, 1, 199, 54};
    ASSERT_GE(c.calls.size(), 3u);
    EXPECT_EQ(c.calls[0].rect, innen);
    EXPECT_EQ(c.calls[0].brush, platform::Brush::solid(platform::white));
    EXPECT_EQ(c.calls[0].pen, platform::Pen::solid(platform::black));
    EXPECT_EQ(c.calls[1].rect, innen);
    EXPECT_TRUE(c.calls[1].brush.none) << "the frame once more";
    // The card colour first, then five triangles, five squares.
    EXPECT_EQ(c.calls[2].rect, (Rect{102, 18, 198, 53}));
    EXPECT_EQ(c.calls[2].brush.colour, plan.kartenfarben.farben[1]);
    EXPECT_TRUE(c.calls[2].transparent);
    EXPECT_EQ(c.only(Drawn::polygon).size(), 5u);
    // Frame twice, colour once, five triangles, five squares: 13 calls, so an extra call of
    // whatever kind fails here.
    EXPECT_EQ(c.calls.size(), 2u + 1 + 5 + 5);
    EXPECT_TRUE(c.only(Drawn::line).empty());
}

TEST_F(MalenTest, AnEmptyMarkedCellIsBlackWithWhiteDiagonalsAndItsStartAWhiteEllipse) {
    plan.tafel.setzen(0, 1, 0);
    plan.tafel.setzenanfang(0, 1, 0);
    rahmen(plan, c, 0, 1, 0, 0, 55, 100, 110);
    const Rect innen{1, 56, 99, 109};
    ASSERT_EQ(c.calls.size(), 5u);
    EXPECT_EQ(c.calls[0].rect, innen);
    EXPECT_EQ(c.calls[0].brush.colour, platform::black);
    EXPECT_EQ(c.calls[1].rect, innen);
    // y grows downwards, so the first diagonal rises from bottom left to top right and the second
    // falls.
    EXPECT_EQ(c.calls[2].points, (std::vector<Point>{{1, 109}, {99, 56}}));
    EXPECT_EQ(c.calls[3].points, (std::vector<Point>{{1, 56}, {99, 109}}));
    EXPECT_EQ(c.calls[2].pen.colour, platform::white);
    EXPECT_EQ(c.calls[4].what, Drawn::ellipse);
    EXPECT_EQ(c.calls[4].rect, (Rect{12, 61, 87, 102}));
    EXPECT_EQ(c.calls[4].pen.colour, platform::white);
    EXPECT_TRUE(c.calls[4].brush.none);
}

TEST_F(MalenTest, AMarkedCardHasBlackDiagonalsAndAnUnmarkedEmptyCellNone) {
    plan.tafel.gibkzelle(2, 2, 0) = karteMit(1);
    plan.tafel.setzen(2, 2, 0);
    rahmen(plan, c, 2, 2, 0, 0, 0, 100, 55);
    const auto linien = c.only(Drawn::line);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].pen.colour, platform::black);
    EXPECT_TRUE(c.only(Drawn::ellipse).empty());

    c.calls.clear();
    rahmen(plan, c, 3, 2, 0, 0, 0, 100, 55);
    EXPECT_EQ(c.calls.size(), 2u);
}

TEST_F(MalenTest, TheStripsFindTheLastVisibleTitle) {
    p.windows.sizes[platform::randx] = {250, 53};
    p.windows.sizes[platform::randy] = {98, 200};
    zeirandx(sicht, platform::randx, c);
    zeirandy(sicht, platform::randy, c);
    EXPECT_EQ(sicht.randbreite, 250);
    // 250 pixels hold two columns of 100 and half of a third, and a column cut off at the edge
    // still counts as visible. The rows need 3 * 55 = 165 of 200, so there the board ends first.
    EXPECT_EQ(sicht.randhoehe, 200);
    EXPECT_EQ(sicht.xletzt, 2) << "the first column that passes the strip";
    EXPECT_EQ(sicht.yletzt, 2) << "all rows fit: the last row";
    EXPECT_EQ(c.only(Drawn::rectangle).size(), 3u + 3u);

    sicht.xerst = 2;
    zeirandx(sicht, platform::randx, c);
    EXPECT_EQ(sicht.xletzt, 3) << "all fit: the last column";
}

// A repaint in one go after a change of sheet paints the strips before the
// corner: their week titles are those of the sheet on show all the same.
TEST_F(MalenTest, TheStripsShowTheWeeksOfTheSheetOnShow) {
    plan.spalten.setztize1(WEEKNUM);
    plan.zeilen.setztize1(WDAYDATE);
    p.windows.sizes[platform::ecke] = {98, 53};
    p.windows.sizes[platform::randx] = {150, 53};
    p.windows.sizes[platform::randy] = {98, 100};
    // Leaves the corner painted for sheet 0, so a strip that took its week from the corner's last
    // paint would show the wrong dates below.
    eckeausgabe(sicht, platform::ecke, c);  // sheet 1, the week before 4.1.1971
    sicht.aktblatt = 1;
    c.calls.clear();
    zeirandx(sicht, platform::randx, c);
    zeirandy(sicht, platform::randy, c);
    // Three texts a title: number, line one, line two. 150 pixels reach into the second column and
    // 100 into the second row, hence two titles on each strip.
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"  1", "1", "", "  2", "1", "", "  1",
                                                   "04.01.71", "", "  2", "05.01.71", ""}));
}

TEST_F(MalenTest, TheFieldPaintsTheVisibleRangeThenSetsTheScrollRanges) {
    plan.tafel.gibkzelle(2, 1, 0) = karteMit(1);
    sicht.xerst = 1;
    sicht.xletzt = 2;
    sicht.yerst = 1;
    sicht.yletzt = 2;
    sicht.randbreite = 250;
    sicht.randhoehe = 120;
    zeifeld(sicht, markierung, tafel.ziehen, platform::feld, c);
    // Cells (1,1) (1,2) (2,1) (2,2): the card at (2,1) has the origin
    // (100, 0) of the second column.
    const auto r = c.only(Drawn::rectangle);
    // Cells are painted column by column and an empty one takes two rectangles, so cell (1,2)
    // starts at index 2 and the card at index 4. The cursor cell is out of view, so no frame
    // follows the last cell.
    EXPECT_EQ(r[0].rect, (Rect{1, 1, 99, 54}));
    EXPECT_EQ(r[2].rect, (Rect{1, 56, 99, 109}));
    EXPECT_EQ(r[4].rect, (Rect{101, 1, 199, 54}));
    EXPECT_EQ(r[4].brush.colour, platform::white);
    EXPECT_EQ(r.back().rect, (Rect{101, 56, 199, 109}));

    // From column 2 on, two columns need 200 of 250 pixels; from column 1 it would be 300. From
    // row 1 on, two rows need 110 of 120. The sheet bar ends at 1, the second sheet.
    EXPECT_EQ(sicht.xmax, 2);
    EXPECT_EQ(sicht.ymax, 1);
    const auto& s = p.windows.scrolls;
    EXPECT_EQ(s.at({platform::feld, platform::Bar::horizontal}).max, 2);
    EXPECT_EQ(s.at({platform::feld, platform::Bar::vertical}).max, 1);
    EXPECT_EQ(s.at({platform::blattscroll, platform::Bar::control}).max, 1);
}

TEST_F(MalenTest, ScrollRangesWhenEverythingFitsAndWhenTheLastColumnIsTooWide) {
    sicht.randbreite = 400;
    sicht.randhoehe = 200;
    sicht.VorgabeScroll();
    // Four columns need exactly the 400 pixels there are, which still counts as fitting.
    EXPECT_EQ(sicht.xmax, 0);
    EXPECT_EQ(sicht.ymax, 0);

    plan.spalten.setzbreite(3, 500);
    sicht.VorgabeScroll();
    // A last column wider than the strip must stay reachable, so the range ends at its own index.
    EXPECT_EQ(sicht.xmax, 3);
}

TEST_F(MalenTest, AFieldLeftFromABiggerBoardDrawsOnlyCellsOfThisOne) {
    sicht.xletzt = 30;
    sicht.yletzt = 30;
    zeifeld(sicht, markierung, tafel.ziehen, platform::feld, c);
    EXPECT_EQ(c.only(Drawn::rectangle).size(), 2u * 4 * 3 + 1) << "and the cursor cell's frame";
}

// The frame lies in the cell's box, over the gap between cells and the
// card's own black frame, after the cells; a marked cell keeps its cross.
TEST_F(MalenTest, TheCursorCellHasAFrameOfItsOwnWhenItIsInView) {
    sicht.xletzt = 3;
    sicht.yletzt = 2;
    plan.tafel.gibkzelle(2, 1, 0) = karteMit(1);
    plan.tafel.setzen(2, 1, 0);
    markierung.cursorx = 2;
    markierung.cursory = 1;
    zeifeld(sicht, markierung, tafel.ziehen, platform::feld, c);
    const auto r = c.only(Drawn::rectangle);
    ASSERT_FALSE(r.empty());
    // The cursor frame takes the full box of the cell, column 2 from 200 and row 1 from 55,
    // without the pixel that the card's frame keeps clear.
    EXPECT_EQ(r.back().rect, (Rect{200, 55, 300, 110}));
    EXPECT_EQ(r.back().pen, platform::Pen::solid(cursorfarbe, cursorbreite));
    EXPECT_TRUE(r.back().brush.none);
    EXPECT_EQ(c.only(Drawn::line).size(), 2u) << "the marking's cross";
    for (std::size_t i = 0; i + 1 < r.size(); ++i) EXPECT_NE(r[i].pen.colour, cursorfarbe);

    // Out of view: no frame.
    sicht.xerst = 3;
    c.calls.clear();
    zeifeld(sicht, markierung, tafel.ziehen, platform::feld, c);
    for (const auto& z : c.only(Drawn::rectangle)) EXPECT_NE(z.pen.colour, cursorfarbe);
}

TEST_F(MalenTest, CardsInDialogsHaveTheSizeOfTheirCell) {
    plan.spalten.setzbreite(1, 80);
    markierung.cursorx = 1;
    markierung.cursory = 2;
    plan.tafel.gibkzelle(1, 2, 0) = karteMit(3);
    plan.tafel.setzen(1, 2, 0);
    rahmenindia(plan, c, 20, 30, markierung.cursorx, markierung.cursory, sicht.aktblatt);
    // 80 wide and 55 high from (20, 30) ends at (100, 85), again less one pixel on each side.
    EXPECT_EQ(c.calls[0].rect, (Rect{21, 31, 99, 84}));
    EXPECT_EQ(c.calls[2].brush.colour, plan.kartenfarben.farben[2]);
    EXPECT_TRUE(c.only(Drawn::line).empty()) << "no marking in a dialog";

    c.calls.clear();
    markierung.suche.suchkarte = karteMit(4);
    rahmenindiasuka(plan, c, 0, 0, markierung.suche.suchkarte);
    // The card searched for belongs to no cell, so the 80 pixels of column 1 do not apply to it.
    EXPECT_EQ(c.calls[0].rect, (Rect{1, 1, 99, 54}));
    EXPECT_EQ(c.calls[2].brush.colour, plan.kartenfarben.farben[3]);
}

TEST_F(MalenTest, TheCornerShowsTheSheetTitleAndTheLabelItsNumber) {
    p.windows.sizes[platform::ecke] = {98, 53};
    sicht.aktblatt = 1;
    plan.blaetter.setztitel(1, "KW 12");
    eckeausgabe(sicht, platform::ecke, c);
    EXPECT_EQ(c.calls[0].rect, (Rect{0, 0, 98, 36}));
    EXPECT_EQ(c.texts()[0], "KW 12");
    // Painting the corner also invalidates and updates the label's window, so the sheet number
    // follows a change of sheet.
    EXPECT_TRUE(p.windows.invalidated(platform::ecke2));
    EXPECT_EQ(p.windows.updates, std::vector<platform::WindowId>{platform::ecke2});

    eckeausgabe2(sicht, platform::ecke2);
    EXPECT_EQ(p.windows.captions[platform::ecke2], "Blatt: 2");
}

}  // namespace
