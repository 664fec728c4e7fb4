/*
 * Runs the operations that a click on a target cell completes, and the removal of marked cards
 * into the tray. A test lays cards, marks them on one sheet, chooses an operation through an
 * auswahl method or by writing markierung.auswahl, and then clicks the target. The values used are
 * 1 move, 2 copy, 3 swap, 5 tray return, 6 content transfer and 7 content swap. A refusal must
 * leave the plan equal to a snapshot taken just before the click. After success and refusal alike,
 * the usage counters must agree with the cards on the board.
 */
#include <gtest/gtest.h>

#include "brett.h"

namespace {

using brett::karteMit;

// Cells are addressed as (x, y, z) for column, row and sheet, counted from 0, with columns and
// rows running from 0 to 5. Message texts count from 1, so cell (4, 1, 0) appears in them as Blatt
// 1 Zeile 2 Spalte 5.
class Feldop : public brett::Brett {
protected:
    // Texts are numbered from 1 but their entries from 0, so text 1 reads entry 0 and text 0 must
    // not be asked for. The reference leads to the plan's own entry: tests set maxima through it
    // and read the counters an operation left. A maximum of -1 sets no limit, while 0 allows no
    // card at all.
    Nutzung& oben(int text) { return *plan.texteoben.gibnutzung(text - 1); }
    Nutzung& unten(int text) { return *plan.texteunten.gibnutzung(text - 1); }
    bool leer(int x, int y, int z) { return !zelle(x, y, z).aktiv(); }
    // The marks of the cell, without its flags.
    karte marken(int x, int y, int z) {
        // The flags are cleared on a copy, so the cell on the board keeps its marking. With the
        // flags left in, a marked card would not compare equal to the karteMit value it was laid
        // with.
        karte k = zelle(x, y, z);
        k.zustand = 0;
        return k;
    }
    // The caller takes the snapshot after its own last change to the plan and before the click.
    // Only the last message is looked at, so a loop that expects the same caption again has to
    // clear the list to notice a missing message. A failed ASSERT leaves this helper only; the
    // calling test runs on.
    void erwarteRefusal(const brett::Schnappschuss& vorher, const char* caption) {
        ASSERT_FALSE(p.messages.shown.empty());
        EXPECT_EQ(p.messages.shown.back().caption, caption);
        EXPECT_EQ(p.messages.shown.back().owner, platform::feld);
        EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    }
};

TEST_F(Feldop, ATargetBeyondTheBoardNamesTheFirstCellThatDoesNotFit) {
    legen(3, 1, 0, karteMit(1));
    legen(4, 1, 0, karteMit(2));
    markieren(3, 1, 4, 1);
    markierung.auswahlkop();
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    // The marking begins at (3, 1), so a click on (5, 2) shifts by 2 columns and 1 row. The begin
    // still fits, but (4, 1) would land on (6, 2), one past the last column. The message therefore
    // names Spalte 7 and not the clicked cell.
    EXPECT_EQ(klick(5, 2), 0);
    erwarteRefusal(vorher, "Auswahlfehler!");
    // The literals are split after each escape because a following b is a hex digit too and would
    // be read as part of the character code.
    EXPECT_EQ(p.messages.shown.back().text,
              "Die \xDC"
              "bertragung vom Feld Blatt 1 Zeile 2 Spalte 5 \nin das Feld Blatt  1 "
              "Zeile 3 Spalte 7 \nist nicht m\xF6glich!");
}

// A 2 x 3 block from sheet 2 copied to sheet 1, where the fifth card puts a
// second top text 1 into a row that allows one.
TEST_F(Feldop, ACopyThatBreaksAMaximumIsUndoneCompletely) {
    blatt(1);
    for (int y = 0; y < 3; ++y) {
        legen(0, y, 1, karteMit(1));
        legen(1, y, 1, karteMit(2));
    }
    zelle(1, 1, 1).obentext = 1;
    // obentext was written directly into the cell, so the counters still hold the old text. They
    // are set anew for the whole plan and for sheet 1 before anything relies on them.
    plan.gesamtsetzen();
    plan.blattsetzen(1);
    markieren(0, 0, 1, 2);
    blatt(0);
    markierung.auswahlkop();
    // The limit comes last because the source row itself already holds top text 1 twice, at (0, 1)
    // and (1, 1). The shift is (2, 2): (0, 1) goes to (2, 3) and (1, 1) to (3, 3), which gives two
    // in row 3. Cards are taken column by column, so four copies are already placed when the fifth
    // fails.
    oben(1).maxzeile = 1;
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    EXPECT_EQ(klick(2, 2), 0);
    erwarteRefusal(vorher, "Maximumfehler!");
    EXPECT_NE(p.messages.shown.back().text.find("Blatt 1 Zeile 4 Spalte 4"), std::string::npos)
        << p.messages.shown.back().text;
    EXPECT_EQ(markierung.auswahl, 2);
}

TEST_F(Feldop, ACopyKeepsTheOperationForFurtherTargets) {
    legen(0, 0, 0, karteMit(3, 2, 4));
    klick(0, 0);
    markierung.auswahlkop();
    // The source stays marked and the operation chosen, so the second click copies the same card
    // again without a new choice. A move, in contrast, ends after its click.
    EXPECT_EQ(klick(2, 2), 1);
    EXPECT_EQ(klick(4, 4), 1);
    EXPECT_EQ(marken(2, 2, 0), karteMit(3, 2, 4));
    EXPECT_EQ(marken(4, 4, 0), karteMit(3, 2, 4));
    EXPECT_EQ(zelle(4, 4, 0).zustand, 0) << "a copy is not marked";
    EXPECT_EQ(markierung.auswahl, 2);
    // A successful copy leaves altdatei at 0. The counterpart is
    // ARefusedOperationLeavesThePlanAsSaved, where it is set to 1 and has to survive the refusal.
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));

    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    EXPECT_EQ(klick(2, 2), 0) << "an occupied target";
    erwarteRefusal(vorher, "Duplizierfehler!");
    EXPECT_EQ(p.messages.shown.back().text,
              "In dem Feld Blatt 1 Zeile 3 Spalte 3 \nbefindet sich noch eine Karte");
}

// Block (0, 0) .. (2, 2) with cards A at its begin (0, 2), C at its end
// (2, 0) and B at (0, 1), copied one cell right and down: B lands on (1, 2),
// a source cell that is copied later. The copy is the block, once.
TEST_F(Feldop, ACopyOntoAnOverlappingTargetCopiesEveryCardOnce) {
    legen(0, 2, 0, karteMit(1));
    legen(2, 0, 0, karteMit(3));
    legen(0, 1, 0, karteMit(2));
    markieren(0, 2, 2, 0);
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    markierung.auswahlkop();
    // The begin (0, 2) goes to (1, 3), a shift of one column and one row, so A lands on (1, 3), B
    // on (1, 2) and C on (3, 1). Cell (1, 2) was empty in the source. Reading the board while
    // writing to it would find B there and carry it on to (2, 3).
    EXPECT_EQ(klick(1, 3), 1);
    int karten = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) karten += zelle(x, y, 0).aktiv();
    // Three originals and three copies; a B copied twice would make seven.
    EXPECT_EQ(karten, 6);
    EXPECT_EQ(marken(1, 3, 0), karteMit(1));
    EXPECT_EQ(marken(1, 2, 0), karteMit(2));
    EXPECT_EQ(marken(3, 1, 0), karteMit(3));
    EXPECT_TRUE(leer(2, 3, 0)) << "B was copied a second time";
    // The snapshot stores the cells of a sheet row by row, six to a row, so (1, 2, 0) is entry 2 *
    // 6 + 1 = 13.
    EXPECT_EQ(zelle(1, 2, 0).zustand, vorher.karten[2 * 6 + 1].zustand)
        << "a marked source cell stays marked";
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// Without a maximum in areas 3 to 5 they are not counted for every card, but
// the counters end as the check of the last card leaves them: around (4, 4).
TEST_F(Feldop, ACopyLeavesTheCountersAroundItsLastCard) {
    legen(0, 0, 0, karteMit(1));
    legen(0, 1, 0, karteMit(1));
    legen(5, 4, 0, karteMit(1));
    legen(3, 3, 1, karteMit(1));
    legen(3, 4, 1, karteMit(1));
    markieren(0, 0, 0, 1);
    markierung.auswahlkop();
    // The two cards land on (3, 3) and (3, 4), the second being the last one checked. Around it,
    // column 3 holds both copies, row 4 holds the copy and the card at (5, 4), and behind it lies
    // (3, 4, 1). The row tells the two positions apart: around (3, 3) it would count only 1.
    EXPECT_EQ(klick(3, 3), 1);
    EXPECT_EQ(oben(1).anzspalte, 2) << "column 4 of sheet 1";
    EXPECT_EQ(oben(1).anzzeile, 2) << "row 5 of sheet 1";
    EXPECT_EQ(oben(1).anzhinter, 2) << "behind (4, 5)";
}

TEST_F(Feldop, AMoveWithinItsRowShiftsTheCards) {
    for (int x = 1; x <= 3; ++x) legen(x, 2, 0, karteMit(x));
    markieren(1, 2, 3, 2);
    markierung.auswahlver();
    // Cell (2, 2) belongs to the marking 1 to 3, so the click is no target although a move is
    // chosen. The line has to be marked again for the real move below.
    EXPECT_EQ(klick(2, 2), 1) << "a marked cell restarts the marking";
    // Begun at its right end, the line goes one cell right with a click on 4.
    markieren(3, 2, 1, 2);
    markierung.auswahlver();
    // The click is measured from the begin (3, 2), which gives a shift of 1: 3 goes to 4, 2 to 3
    // and 1 to 2. Cells 2 and 3 are source and target at once, so a card still to be moved must
    // not be overwritten or taken for an obstacle.
    EXPECT_EQ(klick(4, 2), 0);
    EXPECT_TRUE(leer(1, 2, 0));
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(marken(x, 2, 0), karteMit(x - 1)) << x;
    EXPECT_EQ(markierung.feldmarkiert, 0);
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "------");
    for (int x = 0; x < 6; ++x) EXPECT_EQ(zelle(x, 2, 0).zustand, 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Feldop, AMoveOntoAnOccupiedCellOfAnotherSheetIsRefused) {
    legen(2, 2, 0, karteMit(1));
    legen(2, 2, 1, karteMit(2));
    klick(2, 2);
    blatt(1);
    markierung.auswahlver();
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    // Column and row equal those of the marked card and only the sheet differs. The click must
    // therefore count as a target and not as a click on the marking.
    klick(2, 2);
    erwarteRefusal(vorher, "Verschiebefehler!");
    EXPECT_EQ(p.messages.shown.back().text,
              "In dem Feld Blatt 2 Zeile 3 Spalte 3 \nbefindet sich noch eine Karte");
}

TEST_F(Feldop, AMoveToAnotherSheetCountsTheCardsThere) {
    for (int x = 0; x < 3; ++x) legen(x, 0, 0, karteMit(4, 1));
    markieren(0, 0, 2, 0);
    blatt(1);
    markierung.auswahlver();
    // The begin (0, 0) goes to (1, 3), so the three cards fill columns 1 to 3 there. anzblatt
    // follows the sheet on show and anzalles the whole plan: 3 and 3 here, and anzblatt 0 once
    // sheet 0 is shown again.
    klick(1, 3);
    EXPECT_EQ(oben(4).anzblatt, 3);
    EXPECT_EQ(oben(4).anzalles, 3);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    blatt(0);
    EXPECT_EQ(oben(4).anzblatt, 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Feldop, AMoveThatBreaksAMaximumPutsTheMarkedCardsBack) {
    legen(0, 0, 0, karteMit(1));
    legen(0, 1, 0, karteMit(2));
    legen(4, 4, 0, karteMit(2));
    markieren(0, 0, 0, 1);
    markierung.auswahlver();
    oben(2).maxzeile = 1;  // the second card meets another top text 2 in row 5
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    const long bloecke = p.memory.liveBlocks;
    // With a shift of (3, 3) the first card fits at (3, 3) and the second fails at (3, 4). A move
    // that is half done has to be undone, including the flags of the marking, so that the user can
    // pick another target at once.
    klick(3, 3);
    erwarteRefusal(vorher, "Maximumfehler!");
    EXPECT_TRUE(plan.tafel.setzenokanfang(0, 0, 0));
    EXPECT_EQ(markierung.auswahl, 1);
    EXPECT_EQ(p.memory.liveBlocks, bloecke) << "the store is released";
}

TEST_F(Feldop, AMoveOrSwapWithoutMemoryForItsStoreChangesNothing) {
    legen(0, 0, 0, karteMit(1));
    klick(0, 0);
    for (int auswahl : {1, 3}) {
        markierung.auswahl = auswahl;
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        const long bloecke = p.memory.liveBlocks;
        // The first allocation after this call fails, which is the store for the cards to be moved
        // or swapped. No card may leave the board before that store exists. Both rounds share one
        // board, so the second also relies on the first having left the card and its marking
        // alone.
        p.memory.failAt(1);
        klick(3, 3);
        erwarteRefusal(vorher, "Fehlermeldung");
        EXPECT_EQ(p.memory.liveBlocks, bloecke);
    }
}

TEST_F(Feldop, ASwapOfCardsOnTwoSheetsExchangesThem) {
    legen(1, 1, 0, karteMit(1, 2, 3));
    legen(4, 2, 1, karteMit(5, 4, 0, 2));
    klick(1, 1);
    blatt(1);
    markierung.auswahltau();
    klick(4, 2);
    EXPECT_EQ(marken(1, 1, 0), karteMit(5, 4, 0, 2));
    EXPECT_EQ(marken(4, 2, 1), karteMit(1, 2, 3));
    EXPECT_EQ(markierung.feldmarkiert, 0);
    // Some counters cover only the sheet on show, so they are compared once for each of the two
    // sheets involved.
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    blatt(0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Feldop, ASwapOntoAnOverlappingTargetIsRefused) {
    for (int x = 0; x < 3; ++x) legen(x, 0, 0, karteMit(x + 1));
    markieren(0, 0, 2, 0);
    markierung.auswahltau();
    klick(3, 0);  // an empty cell: the target 3 .. 5 does not overlap
    EXPECT_TRUE(p.messages.shown.empty());
    // A swap with empty cells works like a move: the shift is 3, so the card with top text 2 goes
    // from (1, 0) to (4, 0).
    EXPECT_EQ(marken(4, 0, 0), karteMit(2));

    markieren(3, 0, 5, 0);
    markierung.auswahltau();
    const brett::Schnappschuss davor = brett::schnappschuss(plan);
    // Marked are columns 3 to 5, and a click on 2 makes 2 to 4 the target. Column 3 would go to 2,
    // which is outside the marking, but 4 would go to 3, which is inside. That first shared cell
    // is reported as Spalte 4.
    klick(2, 0);
    erwarteRefusal(davor, "Auswahlfehler");
    EXPECT_EQ(p.messages.shown.back().text,
              "Der Tauschbereich \xFC"
              "berschneidet sich im Feld Blatt 1 Zeile 1 Spalte 4");
}

// The swap checks the targets first and then the sources; a failure on
// either side puts every card back.
TEST_F(Feldop, ASwapThatBreaksAMaximumOnEitherSideIsUndone) {
    struct Fall {
        const char* name;
        int maxspalte;  // of top text 2
        int maxzeile;   // of top text 1
    };
    // The swap is between (0, 0) with top text 1 and (2, 4) with top text 2. Top text 1 arrives in
    // row 4, where (3, 4) has it already, and top text 2 arrives in column 0, where (0, 3) has it.
    // Each round limits one of the two to 1 and leaves the other at -1, so just one side can fail.
    for (Fall f : {Fall{"the target side", -1, 1}, Fall{"the source side", 1, -1}}) {
        SCOPED_TRACE(f.name);
        ASSERT_GT(plan.AnlegenSpeicher(6, 6, 3), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
        sicht.xletzt = sicht.yletzt = 5;
        legen(0, 0, 0, karteMit(1));
        legen(3, 4, 0, karteMit(1));  // top text 1 in row 5
        legen(2, 4, 0, karteMit(2));
        legen(0, 3, 0, karteMit(2));  // top text 2 in column 1
        klick(0, 0);
        markierung.auswahltau();
        oben(1).maxzeile = f.maxzeile;
        oben(2).maxspalte = f.maxspalte;
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        klick(2, 4);
        erwarteRefusal(vorher, "Maximumfehler!");
        EXPECT_EQ(markierung.auswahl, 3);
    }
}

TEST_F(Feldop, AContentTransferThatBreaksAMaximumKeepsTheOldMark) {
    legen(0, 0, 0, karteMit(1, 3));
    legen(2, 0, 0, karteMit(2, 1));
    legen(2, 1, 0, karteMit(2, 3));
    klick(0, 0);
    markierung.suche.uebertragart = 5;
    markierung.auswahl = 6;
    // Mode 5 would give (2, 0) the bottom text 3 of the marked card. Cell (2, 1) in the same
    // column has it already, which makes 2 against a maximum of 1. The same click succeeds below
    // once the limit is back at -1.
    unten(3).maxspalte = 1;
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    klick(2, 0);
    erwarteRefusal(vorher, "Maximumfehler!");
    EXPECT_EQ(markierung.auswahl, 6);

    unten(3).maxspalte = -1;
    klick(2, 0);
    EXPECT_EQ(marken(2, 0, 0), karteMit(2, 3));
    // A mark can only be put onto a card, and (4, 4) is empty.
    klick(4, 4);
    EXPECT_EQ(p.messages.shown.back().caption,
              "Karteninhalt \xFC"
              "bertragen.");
    EXPECT_EQ(p.messages.shown.back().text,
              "Fehler in\n Spalte\t 5  ,\nZeile\t 5  ,\nBlatt\t 1  ,\nes fehlt eine Karte !");
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// Each mode copies its own mark: 1 card colour, 2 triangle path, 3 square
// path, 4 top text, 5 bottom text.
TEST_F(Feldop, ContentTransferCopiesTheChosenMark) {
    karte quelle = karteMit(1, 2, 3, 4, 5);
    // One entry in each colour path differs from the rest, so a transfer that copies only the
    // first entry, or fills the path with one colour, is noticed.
    quelle.dreieckfarbe[1] = 6;
    quelle.viereckfarbe[4] = 7;
    legen(0, 0, 0, quelle);
    const karte ziel = karteMit(5, 5, 5, 5, 5);
    for (int art = 1; art <= 5; ++art) {
        legen(art, 3, 0, ziel);
        karte erwartet = ziel;
        if (art == 1) erwartet.kartenfarbe = 3;
        if (art == 2) std::copy_n(quelle.dreieckfarbe, 5, erwartet.dreieckfarbe);
        if (art == 3) std::copy_n(quelle.viereckfarbe, 5, erwartet.viereckfarbe);
        if (art == 4) erwartet.obentext = 1;
        if (art == 5) erwartet.untentext = 2;
        klick(0, 0);
        markierung.suche.uebertragart = art;
        markierung.auswahl = 6;
        klick(art, 3);
        EXPECT_EQ(marken(art, 3, 0), erwartet) << art;
    }
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Feldop, AContentSwapMakesTheClickedCardTheNewBegin) {
    legen(0, 0, 0, karteMit(1, 1));
    legen(3, 3, 0, karteMit(2, 2));
    legen(4, 4, 0, karteMit(3, 3));
    klick(0, 0);
    markierung.suche.uebertragart = 4;
    markierung.auswahl = 7;
    // Only the top texts change places; each card keeps its bottom text. (0, 0) goes from (1, 1)
    // to (2, 1) and (3, 3) from (2, 2) to (1, 2). As (3, 3) is now the begin, the click on (4, 4)
    // hands top text 1 on and brings 3 back.
    klick(3, 3);
    EXPECT_EQ(marken(0, 0, 0), karteMit(2, 1));
    EXPECT_EQ(marken(3, 3, 0), karteMit(1, 2));
    EXPECT_TRUE(plan.tafel.setzenokanfang(3, 3, 0));
    EXPECT_FALSE(plan.tafel.setzenok(0, 0, 0));
    EXPECT_EQ(markierung.auswahl, 7);
    EXPECT_EQ(p.menus.bearbeiten(), "--A---");
    klick(4, 4);
    EXPECT_EQ(marken(4, 4, 0), karteMit(1, 3));
    EXPECT_EQ(marken(3, 3, 0), karteMit(3, 2));
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// The begin card lies on another sheet than the current one: the swap must
// not count it in the current sheet.
TEST_F(Feldop, AContentSwapWithABeginOnAnotherSheetKeepsTheSheetCounts) {
    legen(0, 0, 0, karteMit(1, 1));
    legen(3, 3, 1, karteMit(2, 2));
    klick(0, 0);
    blatt(1);
    markierung.suche.uebertragart = 5;
    markierung.auswahl = 7;
    klick(3, 3);
    EXPECT_EQ(marken(0, 0, 0), karteMit(1, 2));
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));

    // A refused swap as well.
    ASSERT_TRUE(plan.tafel.kzelleaktiv(3, 3, 1));
    legen(0, 1, 0, karteMit(4, 4));
    markierung.loeschfeld();
    blatt(0);
    klick(0, 1);
    blatt(1);
    markierung.auswahl = 7;
    // The new begin on sheet 0 carries bottom text 4. The swap would bring it to sheet 1, where a
    // maximum of 0 admits none.
    unten(4).maxblatt = 0;
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    klick(3, 3);
    erwarteRefusal(vorher, "Maximumfehler!");
}

// A card that a swap or a content swap puts onto the marked area's sheet,
// while another sheet is on show, is checked against the counts of its own
// sheet: there top text 1 is used once already.
TEST_F(Feldop, ACardSwappedOntoTheSheetNotOnShowKeepsThatSheetsMaximum) {
    struct Fall {
        const char* name;
        int auswahl;
        int maxblatt;  // of top text 1
        bool gelingt;
    };
    for (Fall f : {Fall{"swap", 3, 1, false}, Fall{"content swap", 7, 1, false},
                   Fall{"swap within the maximum", 3, 2, true},
                   Fall{"content swap within the maximum", 7, 2, true}}) {
        SCOPED_TRACE(f.name);
        ASSERT_GT(plan.AnlegenSpeicher(6, 6, 3), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
        sicht.xletzt = sicht.yletzt = 5;
        blatt(0);
        legen(0, 0, 0, karteMit(1));
        legen(2, 2, 0, karteMit(2));
        legen(3, 3, 1, karteMit(1));
        klick(2, 2);
        blatt(1);
        markierung.auswahl = f.auswahl;
        markierung.suche.uebertragart = 4;  // the top text
        // The swap takes top text 1 from (3, 3) on sheet 1 to (2, 2) on sheet 0, where (0, 0) has
        // it already. That makes two on sheet 0: too many for a maximum of 1, allowed for 2.
        // Counted on the sheet on show, the first two rounds would wrongly pass.
        oben(1).maxblatt = f.maxblatt;
        p.messages.shown.clear();
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        klick(3, 3);
        if (f.gelingt) {
            EXPECT_TRUE(p.messages.shown.empty());
            EXPECT_EQ(marken(2, 2, 0).obentext, 1);
            EXPECT_EQ(marken(3, 3, 1).obentext, 2);
            EXPECT_TRUE(scripted::zaehlerFrisch(plan));
            blatt(0);
            EXPECT_EQ(oben(1).anzblatt, 2);
            continue;
        }
        erwarteRefusal(vorher, "Maximumfehler!");
        // The helper's ASSERT does not end this test, and back() on an empty list is undefined.
        if (p.messages.shown.empty()) continue;
        EXPECT_EQ(p.messages.shown.back().text,
                  "Karte oder Inhalt k\xF6nnen nicht in das Feld Blatt 1 Zeile 3 Spalte 3 "
                  "\n\xFC"
                  "bertragen  werden! \nMaximum \xFC"
                  "berschritten bei: "
                  "\nText oben   :  Blatt -    ");
        EXPECT_EQ(oben(1).anzblatt, 1) << "area 2 counts the sheet on show again";
    }
}

// A refused operation takes back what it did, and the plan stays as saved.
TEST_F(Feldop, ARefusedOperationLeavesThePlanAsSaved) {
    struct Fall {
        const char* name;
        int auswahl;
    };
    for (Fall f : {Fall{"move", 1}, Fall{"swap", 3}, Fall{"tray return", 5},
                   Fall{"content transfer", 6}, Fall{"content swap", 7}}) {
        SCOPED_TRACE(f.name);
        ASSERT_GT(plan.AnlegenSpeicher(6, 6, 3), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
        sicht.xletzt = sicht.yletzt = 5;
        legen(0, 0, 0, karteMit(1));
        legen(4, 4, 0, karteMit(1));
        if (f.auswahl >= 6) legen(3, 4, 0, karteMit(2));  // the card that gets top text 1
        oben(1).maxzeile = 1;                             // and row 5 has one
        if (f.auswahl == 5) {
            karte k = karteMit(1);
            plan.ablage.karteablegen(k);
            plan.ablage.setauswahlpos(0);
        } else {
            klick(0, 0);
        }
        markierung.auswahl = f.auswahl;
        markierung.suche.uebertragart = 4;
        plan.stand.altdatei = 1;
        // Each round ends with the same caption, so a message left from the round before would
        // hide a missing one.
        p.messages.shown.clear();
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        // Whichever operation is chosen, it would bring a second top text 1 into row 4, next to
        // (4, 4). Move, swap and tray return bring a card with it, while the two content
        // operations give it to the card at (3, 4).
        klick(3, 4);
        erwarteRefusal(vorher, "Maximumfehler!");
        EXPECT_EQ(plan.stand.altdatei, 1);
    }
}

// Fills the tray with three cards, top and bottom text 1 to 3 at places 0 to 2, and selects the
// last. All three pass through cell (0, 0), and the closing check makes sure that this left the
// counters right.
class Ablage : public Feldop {
protected:
    void SetUp() override {
        Feldop::SetUp();
        for (int i = 1; i <= 3; ++i) {
            legen(0, 0, 0, karteMit(i, i));
            plan.senkfeld(0, 0, 0);
            plan.ablage.karteablegen(zelle(0, 0, 0));
        }
        plan.ablage.setauswahlpos(2);
        markierung.loeschfeld();
        // Set after loeschfeld, which resets the chosen operation to 0.
        markierung.auswahl = 5;
        tafel.menue.ausfeldmenue();
        ASSERT_TRUE(scripted::zaehlerFrisch(plan));
    }
};

TEST_F(Ablage, TheSelectedCardGoesIntoTheClickedCell) {
    EXPECT_EQ(klick(2, 2), 0);
    EXPECT_EQ(marken(2, 2, 0), karteMit(3, 3));
    EXPECT_EQ(plan.ablage.gibletztepos(), 1);
    EXPECT_EQ(plan.ablage.gibauswahlpos(), 1);
    EXPECT_EQ(markierung.auswahl, 5);
    // After each return the card before the one taken is selected, so cards 2 and 1 follow without
    // another choice. The last position falls to -1 with the last card, and that ends the
    // operation.
    klick(2, 3);
    klick(2, 4);
    EXPECT_EQ(marken(2, 4, 0), karteMit(1, 1));
    EXPECT_EQ(plan.ablage.gibletztepos(), -1);
    EXPECT_EQ(markierung.auswahl, 0) << "the tray is empty";
    EXPECT_EQ(p.menus.bearbeiten(), "------");
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Ablage, AnOccupiedCellOrABrokenMaximumKeepsTheCardInTheTray) {
    legen(4, 4, 0, karteMit(5));
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    klick(4, 4);
    erwarteRefusal(vorher, "Duplizierfehler!");

    // Card 3 is still selected after the first refusal, so forbidding its top text in the whole
    // plan stops it in any free cell.
    oben(3).maxalles = 0;
    const brett::Schnappschuss davor = brett::schnappschuss(plan);
    klick(1, 1);
    erwarteRefusal(davor, "Maximumfehler!");
    EXPECT_EQ(markierung.auswahl, 5);
}

TEST_F(Feldop, DeleteStopsAtAFullTrayWithTheRestStillMarked) {
    ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    for (int i = 0; i < 8; ++i) {
        karte k = karteMit(1);
        plan.ablage.karteablegen(k);
    }
    plan.unsetautoab();
    for (int x = 0; x < 5; ++x) legen(x, 1, 0, karteMit(x + 1));
    markieren(0, 1, 4, 1);
    // The tray has ten places and eight are taken, so the cards from columns 0 and 1 go in and the
    // one in column 2 finds no room. What was removed stays removed, and the begin moves to the
    // first card left. The message comes back in the result and is not shown here.
    const Ergebnis e = markierung.auswahlent();
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_EQ(e.meldungen,
              (std::vector<Meldung>{{"Karten-Ablage ist voll!", "Enfernen von Karten"}}));
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_TRUE(leer(0, 1, 0) && leer(1, 1, 0));
    EXPECT_EQ(zelle(0, 1, 0).zustand, 0);
    EXPECT_EQ(std::tie(markierung.begx, markierung.begy), std::make_tuple(2, 1));
    EXPECT_TRUE(plan.tafel.setzenokanfang(2, 1, 0));
    for (int x = 2; x < 5; ++x) EXPECT_TRUE(plan.tafel.setzenok(x, 1, 0)) << x;
    EXPECT_EQ(markierung.feldmarkiert, 1);
    EXPECT_EQ(marken(0, 0, 0), karte{});
    EXPECT_EQ(plan.ablage.platz(9), karteMit(2));
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// A block stops in its second column: the marking now runs from the card
// left there to the end, and the cards left beside it are no longer marked.
TEST_F(Feldop, DeleteOfABlockStopsWithAMarkingThatHoldsItsMarks) {
    ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    plan.unsetautoab();
    for (int i = 0; i < 6; ++i) {
        karte k = karteMit(1);
        plan.ablage.karteablegen(k);
    }
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) legen(x, y, 0, karteMit(x, y));
    markieren(1, 1, 3, 3);
    // Four places are free. They take the three cards of column 1 and then (2, 1), so the removal
    // stops at (2, 2). The marking becomes the rectangle from there to the old end (3, 3); (3, 1)
    // still has its card but lies outside it and has to lose its mark.
    const Ergebnis e = markierung.auswahlent();
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].titel, "Enfernen von Karten");
    EXPECT_EQ(std::tie(markierung.begx, markierung.begy), std::make_tuple(2, 2));
    EXPECT_TRUE(zelle(2, 1, 0).aktiv() == false);
    EXPECT_TRUE(zelle(3, 1, 0).aktiv());
    EXPECT_FALSE(plan.tafel.setzenok(3, 1, 0)) << "outside the new marking";
    for (int x = 2; x <= 3; ++x)
        for (int y = 2; y <= 3; ++y) EXPECT_TRUE(plan.tafel.setzenok(x, y, 0));
    EXPECT_TRUE(plan.tafel.setzenokanfang(2, 2, 0));
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Feldop, DeletedCardsOfAnotherSheetLeaveTheCurrentSheetsCounts) {
    for (int y = 0; y < 3; ++y) legen(3, y, 0, karteMit(2, 2));
    legen(3, 1, 1, karteMit(2, 2));
    markieren(3, 0, 3, 2);
    blatt(1);
    const Ergebnis e = markierung.auswahlent();
    EXPECT_TRUE(e);
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_EQ(plan.ablage.gibletztepos(), 2);
    // The one card of sheet 1 itself. Taking the three removed cards off the count of the sheet on
    // show would leave -2.
    EXPECT_EQ(oben(2).anzblatt, 1);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    EXPECT_EQ(markierung.feldmarkiert, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "------");
    for (int y = 0; y < 3; ++y) EXPECT_EQ(zelle(3, y, 0), karte{});
}

}  // namespace
