/*
 * Clicks through the grid as a user would and checks which cells become marked, which menu items
 * result and what is repainted. A position is first turned into a column and a row by the visible
 * widths and heights. The click then starts a marking, extends it with SHIFT, or serves a chosen
 * operation. The marking is kept twice, as flags in the cells and as begin and end in markierung,
 * and the tests compare both. Double clicks run on the same hit test and open the dialog of a card
 * or of a title.
 */
#include <gtest/gtest.h>

#include "brett.h"
#include "dialogs/doppelklick.h"

namespace {

using brett::karteMit;
using W = scripted::Windows::Invalidation;

class Markieren : public brett::Brett {
protected:
    // Cards at every cell of sheet 0 except column 5, which stays empty.
    void voll() {
        // Top texts run from 1 to 5 along the diagonals, so neighbouring cards differ.
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 6; ++y) legen(x, y, 0, karteMit(1 + (x + y) % 5));
    }
    bool gesetzt(int x, int y, int z = 0) { return plan.tafel.setzenok(x, y, z); }
    bool anfang(int x, int y, int z = 0) { return plan.tafel.setzenokanfang(x, y, z); }
    // Counts the marked cells of one sheet, the begin included, so a single marked card gives 1.
    int markierte(int z = 0) {
        int n = 0;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) n += gesetzt(x, y, z);
        return n;
    }
};

// Columns of 50, 80, 100 and 100 pixels, the first visible one is column 1
// and the last column 3: a position hits the column in which it lies, its
// right edge included, and nothing right of the last visible column.
TEST_F(Markieren, HitTestWalksTheVisibleWidths) {
    plan.spalten.setzbreite(0, 50);
    plan.spalten.setzbreite(1, 80);
    plan.zeilen.setzhoehe(2, 30);
    sicht.xerst = 1;
    sicht.xletzt = 3;
    sicht.yerst = 2;
    sicht.yletzt = 3;
    struct Fall {
        int pos, spalte;
    };
    // Column 0 is scrolled out, so the sums start with the 80 of column 1: up to 80 it is column
    // 1, up to 180 column 2, up to 280 column 3. A position left of the window still gives the
    // first visible column, and one past the last gives -1.
    for (Fall f : {Fall{-5, 1}, {0, 1}, {80, 1}, {81, 2}, {180, 2}, {181, 3}, {280, 3}, {281, -1}})
        EXPECT_EQ(sicht.spalteunter(f.pos), f.spalte) << f.pos;
    // Row 2 ends at 30 and row 3, with its 55 pixels, at 85. The field spalte holds the row here.
    for (Fall f : {Fall{30, 2}, {31, 3}, {85, 3}, {86, -1}})
        EXPECT_EQ(sicht.zeileunter(f.pos), f.spalte) << f.pos;
}

TEST_F(Markieren, AClickBesideTheVisibleCellsDoesNothingEvenWithAnOperationChosen) {
    voll();
    klick(1, 1);
    markierung.auswahlkop();
    sicht.xletzt = 3;
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    // Columns 0 to 3 take up 400 pixels, so 401 is just past the last visible one. Without that
    // column there is no target, and the copy must stay chosen for the next click.
    const Klick k = markierung.MoPoKeFeld(0, 401, py(2));
    EXPECT_EQ(k.wert, 0);
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
    EXPECT_EQ(markierung.auswahl, 2);
    EXPECT_TRUE(k.ergebnis.meldungen.empty());
    EXPECT_TRUE(p.messages.shown.empty());
    // The row was hit: the cursor follows it, the column stays.
    EXPECT_EQ(markierung.cursorx, 1);
    EXPECT_EQ(markierung.cursory, 2);
}

TEST_F(Markieren, AClickOnACardStartsAMarkingThatTheNextCardRestarts) {
    voll();
    EXPECT_EQ(klick(5, 0), 0) << "an empty cell in the idle state";
    EXPECT_EQ(markierung.feldmarkiert, 0);

    EXPECT_EQ(klick(2, 3), 1);
    EXPECT_EQ(markierung.feldmarkiert, 1);
    EXPECT_TRUE(gesetzt(2, 3) && anfang(2, 3));
    EXPECT_EQ(std::tie(markierung.begx, markierung.begy, markierung.begz, markierung.endx,
                       markierung.endy),
              std::make_tuple(2, 3, 0, 2, 3));
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");

    // A plain click on another card does not add to the marking: the old begin loses its flag and
    // one marked cell remains.
    EXPECT_EQ(klick(4, 1), 1);
    EXPECT_FALSE(gesetzt(2, 3));
    EXPECT_TRUE(anfang(4, 1));
    EXPECT_EQ(markierte(), 1);

    EXPECT_EQ(klick(5, 5), 0) << "an empty cell leaves the marking";
    EXPECT_TRUE(anfang(4, 1));
}

// Begin (2, 5), SHIFT click on (2, 1): (2, 1) to (2, 4) join the begin as a
// line; begin (1, 1), SHIFT click on (3, 4): the rectangle.
TEST_F(Markieren, ShiftExtendsToALineOrARectangle) {
    voll();
    markieren(2, 5, 2, 1);
    EXPECT_EQ(markierte(), 5);
    for (int y = 1; y <= 5; ++y) EXPECT_TRUE(gesetzt(2, y)) << y;
    EXPECT_TRUE(anfang(2, 5));
    EXPECT_FALSE(anfang(2, 1));
    EXPECT_EQ(std::tie(markierung.endx, markierung.endy), std::make_tuple(2, 1));
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TE-");

    markieren(1, 1, 3, 4);
    // Columns 1 to 3 by rows 1 to 4 make 12 cells.
    EXPECT_EQ(markierte(), 12);
    EXPECT_TRUE(anfang(1, 1));
    EXPECT_EQ(p.menus.bearbeiten(), "-D--E-") << "a block can only be copied or removed";

    // Extending again first clears the old extension.
    klick(2, 1, platform::shiftKey);
    EXPECT_EQ(markierte(), 2);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TE-");
}

TEST_F(Markieren, ShiftOnTheBeginLeavesTheBeginMarkedAsBegin) {
    voll();
    markieren(2, 2, 2, 4);
    // Clearing the old extension must not take the begin flag with it, although the begin is now
    // the end as well.
    klick(2, 2, platform::shiftKey);
    EXPECT_EQ(markierte(), 1);
    EXPECT_TRUE(anfang(2, 2));
    EXPECT_EQ(std::tie(markierung.endx, markierung.endy), std::make_tuple(2, 2));
}

TEST_F(Markieren, ShiftDoesNotExtendToAnEmptyCellNorFromAnotherSheet) {
    voll();
    // This card makes sure that the SHIFT click on sheet 1 is turned down because of the sheet and
    // not because the cell is empty.
    legen(0, 0, 1, karteMit(2));
    klick(1, 1);
    EXPECT_EQ(klick(5, 1, platform::shiftKey), 0);
    EXPECT_EQ(markierte(), 1);

    blatt(1);
    EXPECT_EQ(klick(0, 0, platform::shiftKey), 0);
    EXPECT_EQ(markierte(0), 1);
    EXPECT_EQ(markierte(1), 0);

    blatt(0);
    markierung.auswahlver();
    EXPECT_EQ(klick(1, 3, platform::shiftKey), 0) << "not while an operation is chosen";
    EXPECT_EQ(markierung.auswahl, 1);
}

// An operation waits for its target; a click on the marking restarts it
// there and drops the operation, "Arbeitsgang abbrechen" keeps the marking
// and brings back the menu of its shape.
TEST_F(Markieren, ChoosingAndCancellingAnOperation) {
    voll();
    klick(2, 2);
    markierung.auswahlver();
    EXPECT_EQ(markierung.auswahl, 1);
    // While an operation waits for its target, only its cancellation is enabled.
    EXPECT_EQ(p.menus.bearbeiten(), "--A---");
    markierung.auswahlabb();
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(markierung.feldmarkiert, 1);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");

    markieren(2, 2, 4, 2);
    markierung.auswahltau();
    markierung.auswahlabb();
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TE-");

    markierung.auswahlkop();
    EXPECT_EQ(klick(3, 2), 1) << "a marked cell";
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(markierte(), 1);
    EXPECT_TRUE(anfang(3, 2));
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");
}

TEST_F(Markieren, LoeschfeldClearsTheMarkingAndTheOperation) {
    voll();
    markieren(0, 0, 2, 2);
    markierung.auswahlkop();
    markierung.loeschfeld();
    EXPECT_EQ(markierte(), 0);
    EXPECT_EQ(markierung.feldmarkiert, 0);
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "------");
}

TEST_F(Markieren, MarkedCellsAreRepaintedInTheirRectangleWithoutErasing) {
    voll();
    plan.spalten.setzbreite(1, 70);
    sicht.xerst = 1;
    sicht.yerst = 1;
    // Laying the cards may have caused repaints of its own; only those of the click are wanted.
    p.windows.invalidations.clear();
    klick(2, 3);
    EXPECT_EQ(p.windows.invalidations,
              (std::vector<W>{{platform::feld, false, {70, 110, 170, 165}, false}}));
    // Measured from the first visible cell (1, 1): column 1 is 70 wide, so column 2 runs from 70
    // to 170, and two rows of 55 put row 3 at 110 to 165.
    EXPECT_EQ(sicht.feldrahmen(2, 3), (platform::Rect{70, 110, 170, 165}));

    // A marking on another sheet is cleared without a repaint.
    blatt(1);
    // Cleared after the change of sheet, so that only what loeschfeld causes is seen.
    p.windows.invalidations.clear();
    markierung.loeschfeld();
    EXPECT_TRUE(p.windows.invalidations.empty());
}

TEST_F(Markieren, TitleRectanglesSpanTheirWindow) {
    plan.spalten.setzbreite(0, 40);
    plan.zeilen.setzhoehe(1, 20);
    // The title of column 1 starts after the 40 pixels of column 0 and is 100 wide. For row 2
    // below, 55 and 20 add up to 75. The other direction covers the full height or width of the
    // title window.
    EXPECT_EQ(sicht.xrahmen(platform::randx, 1), (platform::Rect{40, 0, 140, 55}));
    EXPECT_EQ(sicht.yrahmen(platform::randy, 2), (platform::Rect{0, 75, 100, 130}));
}

TEST_F(Markieren, ADoubleClickOnACellOpensTheCardDialog) {
    voll();
    p.dialogs.expect("dialog_5", [](scripted::OpenDialog& d) { d.press(2202); });
    MoPoBeFeld(tafel.umfeld(), markierung, platform::feld, px(3), py(4));
    ASSERT_EQ(p.dialogs.opened.size(), 1u);
    EXPECT_EQ(p.dialogs.opened[0].owner, platform::feld);
    EXPECT_EQ(p.dialogs.opened[0].caption,
              "Kartenbeschreibung von Blatt   1 Zeile   5 Spalte   4.");

    // Column 5 is the last one and 100 wide, so 200 further right there is no cell.
    MoPoBeFeld(tafel.umfeld(), markierung, platform::feld, px(5) + 200, py(4));
    EXPECT_EQ(p.dialogs.opened.size(), 1u) << "no cell, no dialog";
}

TEST_F(Markieren, ADoubleClickOnATitleOpensItsEditorAndRepaintsIt) {
    p.dialogs.expect("dialog_2", [](scripted::OpenDialog& d) { d.press(2202); });
    // The double click also makes the hit title the current one of its list, which gibpos shows.
    // The repaint covers just that title, for column 2 the pixels 200 to 300.
    MoPoBeX(tafel.umfeld(), sicht, platform::randx, px(2));
    EXPECT_EQ(plan.spalten.gibpos(), 2);
    ASSERT_EQ(p.dialogs.opened.size(), 1u);
    EXPECT_EQ(p.dialogs.opened[0].caption, "    SPALTE    3") << "the editor of the column titles";
    EXPECT_EQ(p.windows.invalidations.back(), (W{platform::randx, false, {200, 0, 300, 55}, true}));

    p.dialogs.expect("dialog_2", [](scripted::OpenDialog& d) { d.press(3); });
    MoPoBeY(tafel.umfeld(), sicht, platform::randy, py(4));
    EXPECT_EQ(plan.zeilen.gibpos(), 4);
    EXPECT_EQ(p.windows.invalidations.back(),
              (W{platform::randy, false, {0, 220, 100, 275}, true}));

    sicht.aktblatt = 2;
    p.dialogs.expect("dialog_2", [](scripted::OpenDialog& d) { d.press(2202); });
    MoPoBeZ(tafel.umfeld(), sicht, platform::ecke);
    EXPECT_EQ(plan.blaetter.gibpos(), 2);
    EXPECT_EQ(p.windows.invalidations.back(), (W{platform::ecke, true, {}, false}));

    // Six columns of 100 end at 600. No title is hit at 601, so the count stays at the three
    // dialogs opened above.
    MoPoBeX(tafel.umfeld(), sicht, platform::randx, 601);
    EXPECT_EQ(p.dialogs.opened.size(), 3u);
}

}  // namespace
