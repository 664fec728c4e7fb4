/*
 * Draws the marks of a card - colour, triangles, squares, and the top and bottom texts - and then
 * the list items that offer the same entries for choice. zeika gets the card's area and the card,
 * whose numbers count from 1 with 0 for no choice. The list methods instead work on zero-based
 * indices and on the level, node and path stored in the catalogue, so the tests set ebene, knoten
 * or mpos as needed before drawing. The recorded calls are compared by shape, colour and order.
 */
#include <gtest/gtest.h>

#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/zelltext.h"
#include "support/recording_canvas.h"
#include "support/scripted_platform.h"

using platform::Point;
using platform::Rect;
using scripted::Drawn;

namespace {

class ZeikaTest : public ::testing::Test {
protected:
    ZeikaTest() {
        // As with the other catalogues, neu has to come before grund, and null in the destructor
        // ends what neu began.
        feld.neu();
        drei.neu();
        vier.neu();
        feld.grund();
        drei.grund();
        vier.grund();
    }
    ~ZeikaTest() override {
        feld.null();
        drei.null();
        vier.null();
    }

    // Declared first, so it is built before the catalogues and destroyed after them.
    scripted::Platform p;
    scripted::RecordingCanvas c;
    FarbFeld feld;
    FarbDrei drei;
    FarbVier vier;
    // A card area 60 pixels wide: side 5, gap 0.
    const Rect r{0, 0, 60, 54};
};

TEST_F(ZeikaTest, TheCardColourFillsTheLowerTwoThirdsWhiteWithoutAColour) {
    // One card is drawn twice, with colour 3 and with none. Even without a colour the area is
    // painted, in white.
    karte k{};
    k.kartenfarbe = 3;
    feld.zeika(c, r, k);
    k.kartenfarbe = 0;
    feld.zeika(c, r, k);
    ASSERT_EQ(c.calls.size(), 2u);
    for (const Drawn& d : c.calls) {
        EXPECT_EQ(d.what, Drawn::rectangle);
        // The top third of 54 pixels is 18, so the colour begins there and stays one pixel inside
        // the other three edges.
        EXPECT_EQ(d.rect, (Rect{1, 18, 59, 53}));
        EXPECT_TRUE(d.pen.none);
    }
    EXPECT_EQ(c.calls[0].brush.colour, feld.farben[2]);
    EXPECT_EQ(c.calls[1].brush.colour, platform::white);
}

TEST_F(ZeikaTest, FiveTouchingTrianglesInTheRightHalfOfTheTopThird) {
    karte k{};
    k.dreieckfarbe[0] = 4;  // one level chosen: entry 3
    drei.zeika(c, r, k);
    const auto dreiecke = c.only(Drawn::polygon);
    ASSERT_EQ(dreiecke.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The right half begins at 60 / 2 = 30, and with a side of 5 and no gap each triangle
        // starts where the one before ended.
        const int x = 30 + 5 * i;
        EXPECT_EQ(dreiecke[i].points, (std::vector<Point>{{x, 3}, {x + 5, 3}, {x + 5, 15}}));
        EXPECT_TRUE(dreiecke[i].pen.none);
        // Only the first level is chosen; the four others are still drawn, in white.
        EXPECT_EQ(dreiecke[i].brush.colour, i == 0 ? drei.farben[3] : platform::white);
    }
}

TEST_F(ZeikaTest, FiveSquaresInTheLeftHalfWithAGapInWiderCards) {
    karte k{};
    k.viereckfarbe[0] = 1;
    k.viereckfarbe[1] = 10;
    const Rect breit{10, 20, 154, 80};  // w 144: side 12, gap 2
    vier.zeika(c, breit, k);
    const auto quadrate = c.only(Drawn::rectangle);
    ASSERT_EQ(quadrate.size(), 5u);
    // Three pixels below the top edge, 20 + 3 = 23. The integer division gives 57 / 3 = 19, so the
    // lower edge is 23 + 19 - 3 = 39.
    const int oben = 23, unten = 23 + (80 - 23) / 3 - 3;
    for (int i = 0; i < 5; ++i) {
        // Side plus gap is 14, so the squares start at 12, 26, 40, 54 and 68. The last ends at 80,
        // just before the middle of the card at 82.
        const int x = 10 + 2 + 14 * i;
        EXPECT_EQ(quadrate[i].rect, (Rect{x, oben, x + 12, unten}));
        EXPECT_TRUE(quadrate[i].pen.none);
    }
    EXPECT_EQ(quadrate[0].brush.colour, vier.farben[0]);
    EXPECT_EQ(quadrate[1].brush.colour, vier.farben[9]);
    EXPECT_EQ(quadrate[2].brush.colour, platform::white);
}

TEST_F(ZeikaTest, NumberDisplayWritesThePathAsDigitsAndPoints) {
    // With anzeige at 0 the path is written as text instead of being drawn as shapes.
    drei.anzeige = vier.anzeige = 0;
    karte k{};
    k.dreieckfarbe[0] = 4;
    k.viereckfarbe[0] = 3;
    k.viereckfarbe[1] = 1;
    drei.zeika(c, r, k);
    vier.zeika(c, r, k);
    const auto texte = c.only(Drawn::text);
    ASSERT_EQ(texte.size(), 2u);
    // Each digit is the stored number less one, and a level without a choice is a point: 4 gives
    // "3....", and 3 with 1 gives "20...".
    EXPECT_EQ(texte[0].string, "3....");
    EXPECT_EQ(texte[0].rect, (Rect{32, 0, 60, 18}));
    EXPECT_EQ(texte[1].string, "20...");
    EXPECT_EQ(texte[1].rect, (Rect{0, 0, 28, 18}));
    EXPECT_EQ(texte[0].align, platform::Align::centre);

    c.calls.clear();
    drei.zeika(c, r, karte{});
    vier.zeika(c, r, karte{});
    EXPECT_TRUE(c.calls.empty()) << "a path without a choice draws nothing";
}

TEST_F(ZeikaTest, TopAndBottomTextsStandInTheirBoxes) {
    ZellTexto oben;
    ZellTextu unten;
    ASSERT_GT(oben.neu(3), 0);
    ASSERT_GT(unten.neu(3), 0);
    oben.grund();
    unten.grund();
    // Entry 0 is the text that cards refer to as number 1. Entry 1 gets no title, so number 2
    // falls back to showing itself.
    oben.setztitel(0, "Montage");
    karte k{};
    k.obentext = 1;
    k.untentext = 2;  // a text without a title shows its number
    oben.zeika(c, r, k);
    unten.zeika(c, r, k);
    const auto texte = c.only(Drawn::text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].string, "Montage");
    EXPECT_EQ(texte[0].rect, (Rect{3, 18, 57, 41}));
    EXPECT_EQ(texte[1].string, "2");
    EXPECT_EQ(texte[1].rect, (Rect{3, 36, 57, 53}));

    c.calls.clear();
    k.obentext = 0;   // no text
    // The catalogue holds three texts, so 9 has to be caught before it is used as an index.
    k.untentext = 9;  // a number beyond the catalogue
    oben.zeika(c, r, k);
    unten.zeika(c, r, k);
    EXPECT_TRUE(c.calls.empty());
    // These two catalogues are local, so the fixture's destructor does not reach them.
    oben.null();
    unten.null();
}

// ---- list items

class ListTest : public ZeikaTest {
protected:
    // The item's rectangle starts at y = 40, not at 0, so a drawing that ignored its origin would
    // miss the expected points.
    platform::DrawItem item(int i, platform::DrawItem::Action a, bool selected) {
        return {2203, i, a, selected, {0, 40, 250, 80}, c};
    }
    std::vector<Drawn> linien() const { return c.only(Drawn::line); }
};

TEST_F(ListTest, TheBevelIsTwoThreePixelStrokes) {
    // The first colour goes to the left and top strokes, the second to the bottom and right ones.
    // White then black looks raised; the other way round looks sunken.
    FZelle::zeit2(item(0, platform::DrawItem::whole, false), platform::white, platform::black);
    const auto l = linien();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].points, (std::vector<Point>{{2, 78}, {2, 42}}));
    EXPECT_EQ(l[1].points, (std::vector<Point>{{2, 42}, {247, 42}}));
    EXPECT_EQ(l[2].points, (std::vector<Point>{{5, 78}, {246, 78}}));
    EXPECT_EQ(l[3].points, (std::vector<Point>{{246, 78}, {246, 45}}));
    EXPECT_EQ(l[0].pen, platform::Pen::solid(platform::white, 3));
    EXPECT_EQ(l[3].pen, platform::Pen::solid(platform::black, 3));
}

TEST_F(ListTest, AnEntryWithItsSampleDigitTitleAndSubGroup) {
    // zeichnen looks the entry up in the node of the current level, so both have to be set before
    // an item is drawn.
    drei.ebene = 0;
    drei.knoten[0] = drei.gibwurzel();
    drei.gibwurzel()[4].setztitel("Rot");
    // A group below the entry is what brings the ">" at the right edge of the item.
    drei.gibwurzel()[4].unter = FZelle::neub2();
    drei.zeichnen(item(4, platform::DrawItem::whole, true), 1);

    const auto muster = c.only(Drawn::polygon);
    ASSERT_EQ(muster.size(), 1u);
    // The sample is 20 x 20 and sits 10 pixels inside the item: 40 + 10 = 50.
    EXPECT_EQ(muster[0].points, (std::vector<Point>{{10, 50}, {30, 50}, {30, 70}}));
    EXPECT_EQ(muster[0].brush.colour, drei.farben[4]);
    const auto texte = c.only(Drawn::text);
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].string, "4");
    EXPECT_EQ(texte[0].rect, (Rect{50, 50, 60, 70}));
    EXPECT_EQ(texte[1].string, "Rot");
    EXPECT_EQ(texte[1].rect, (Rect{60, 50, 190, 70}));
    EXPECT_EQ(texte[2].string, ">");
    EXPECT_EQ(texte[2].rect, (Rect{230, 45, 250, 65}));
    EXPECT_EQ(texte[0].align, platform::Align::top);
    EXPECT_EQ(texte[1].textColour, platform::black) << "an entry that is not used up";
    // Raised, then sunken over it for the selected item.
    const auto l = linien();
    // The sunken bevel is drawn over the raised one, not instead of it, hence two times four
    // strokes.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0].pen.colour, platform::white);
    EXPECT_EQ(l[4].pen.colour, platform::black);
}

TEST_F(ListTest, AnEntryThatIsUsedUpIsGreyInTheChoiceListOnly) {
    feld.ebene = 0;
    feld.knoten[0] = feld.gibwurzel();
    farbe& e = feld.gibwurzel()[1];
    e.setztitel("Blau");
    // One row allowed and one in use: the limit is reached and the entry is used up.
    e.nutzung.maxzeile = 1;
    e.nutzung.anzzeile = 1;
    // The last argument tells the lists apart: 1 is the choice list, where the used-up entry turns
    // grey, and 0 the other one, where it stays black.
    feld.zeichnen(item(1, platform::DrawItem::whole, false), 1);
    feld.zeichnen(item(1, platform::DrawItem::whole, false), 0);

    const auto muster = c.only(Drawn::rectangle);
    ASSERT_EQ(muster.size(), 2u);
    EXPECT_EQ(muster[0].rect, (Rect{10, 50, 70, 70}));
    const auto texte = c.only(Drawn::text);
    ASSERT_EQ(texte.size(), 2u) << "the card colour shows no digit";
    // The colour sample is 60 pixels wide instead of 20 and no digit follows it, so the title
    // starts at 90.
    EXPECT_EQ(texte[0].rect, (Rect{90, 50, 190, 70}));
    EXPECT_EQ(texte[0].textColour, platform::rgb(128, 128, 128));
    EXPECT_EQ(texte[1].textColour, platform::black);
}

TEST_F(ListTest, SelectionChangesDrawOnlyTheBevelAndFocusNothing) {
    vier.knoten[0] = vier.gibwurzel();
    vier.zeichnen(item(2, platform::DrawItem::selection, true), 1);
    auto l = linien();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].pen.colour, platform::black) << "sunken";
    // Four strokes and nothing else: sample and text are not drawn again when only the selection
    // changes.
    EXPECT_EQ(c.calls.size(), 4u);

    c.calls.clear();
    vier.zeichnen(item(2, platform::DrawItem::selection, false), 1);
    l = linien();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].pen.colour, platform::white) << "raised";

    c.calls.clear();
    vier.zeichnen(item(2, platform::DrawItem::focus, true), 1);
    vier.zeichneneinf(item(2, platform::DrawItem::focus, true));
    EXPECT_TRUE(c.calls.empty());
}

TEST_F(ListTest, PaletteItemsAndTheEditorSampleUseTheKindsShape) {
    // Palette items show the colour by its index and need no node, since no title is written.
    vier.zeichneneinf(item(7, platform::DrawItem::whole, false));
    const auto muster = c.only(Drawn::rectangle);
    ASSERT_EQ(muster.size(), 1u);
    EXPECT_EQ(muster[0].rect, (Rect{10, 50, 30, 70}));
    EXPECT_EQ(muster[0].brush.colour, vier.farben[7]);
    EXPECT_TRUE(c.only(Drawn::text).empty());
    EXPECT_EQ(linien().size(), 4u);

    c.calls.clear();
    feld.ebene = 0;
    // mpos holds the chosen index on each level, -1 where there is none, and ebene says which one
    // counts. Level 0 gives colour 6 here; for the triangles below, level 1 gives colour 2, not
    // the 0 of the level above.
    feld.mpos = {6, -1, -1, -1, -1};
    feld.zeichnentitel(c);
    drei.ebene = 1;
    drei.mpos = {0, 2, -1, -1, -1};
    drei.zeichnentitel(c);
    ASSERT_EQ(c.calls.size(), 2u);
    EXPECT_EQ(c.calls[0].rect, (Rect{380, 20, 440, 40}));
    EXPECT_EQ(c.calls[0].brush.colour, feld.farben[6]);
    EXPECT_EQ(c.calls[1].points, (std::vector<Point>{{380, 20}, {400, 20}, {400, 40}}));
    EXPECT_EQ(c.calls[1].brush.colour, drei.farben[2]);
}

}  // namespace
