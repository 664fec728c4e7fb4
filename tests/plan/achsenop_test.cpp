/*
 * Tests moving, copying and swapping of marked columns, rows and sheets of a plan, together with
 * the marking itself. A test marks titles with clicks, using shift for a range and control to
 * include the cards, chooses an operation with auswahlver, auswahlkop or auswahltau, and carries
 * it out by clicking the target; some set the cursor and call verschieben, duplizieren or tauschen
 * directly. A refused operation is checked by its message and often by a snapshot of the plan that
 * must not have changed. Indexes count from 0, the messages from 1.
 */
#include <gtest/gtest.h>

#include "brett.h"
#include "dialogs/suchen.h"

namespace {

using brett::karteMit;

class Achsenop : public brett::Brett {
protected:
    void titel(Achsentitel& t, int i, const char* text, const char* beschreibung = nullptr) {
        t.setztitel(i, text);
        if (beschreibung) t.setztext(i, NNZelle::textkopie(beschreibung));
    }
    // Counts over the 6 by 6 by 3 board: a column or row marked with its cards gives 18, a sheet
    // 36. In a wider plan the further columns would not be counted.
    int markierteZellen() {
        int n = 0;
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) n += plan.tafel.setzenok(x, y, z);
        return n;
    }
    karte marken(int x, int y, int z) {
        // Works on a copy with the state cleared, so that what marking or moving left there does
        // not spoil the comparison with a fresh card.
        karte k = zelle(x, y, z);
        k.zustand = 0;
        return k;
    }
    const scripted::Message& letzte() { return p.messages.shown.back(); }
    // Where the next search step ("Suchen &weiter") finds a card with the
    // top text; {-1, -1, -1} when it finds none.
    std::array<int, 3> weitergesucht(int oben) {
        // The search goes on from the position the refused operation left in suche, so it hits the
        // card that the message named.
        markierung.suche.suchkarte = karteMit(oben);
        if (!suchen(markierung)) return {-1, -1, -1};
        return markierung.suche.zielpos;
    }
};

// Columns 2 to 4 (as shown) copied to column 9 of a 10-column plan.
TEST_F(Achsenop, ATargetBeyondTheLastColumnIsNamed) {
    ASSERT_GT(plan.AnlegenSpeicher(10, 6, 3), 0);
    ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    sicht.xletzt = 9;
    xklick(1);
    xklick(3, platform::shiftKey);
    markierung.auswahlkop();
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    // Columns 1 to 3 would go to 8, 9 and 10, and the last index of the plan is 9. The message
    // names the pair that does not fit, counted from 1: 4 to 11.
    EXPECT_EQ(xklick(8), 0);
    EXPECT_EQ(letzte().caption, "Auswahlfehler!");
    EXPECT_EQ(letzte().owner, platform::randx);
    // The literal is split after \xDC because a hex escape takes in every hex digit that follows,
    // and the b would be one.
    EXPECT_EQ(letzte().text,
              "Die \xDC"
              "bertragung von Spalte  4  \nnach Spalte  11  \nist nicht m\xF6glich!");
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
}

TEST_F(Achsenop, RowsHaveTheirOwnTargetCheck) {
    yklick(4);
    yklick(5, platform::shiftKey);
    // Set directly, since a click on the marked row 5 would start a new marking. Row 4 would still
    // fit on 5, but 5 would land on 6.
    markierung.cursory = 5;
    const Meldung m = brett::ablehnung(markierung.verschieben(Achse::y));
    EXPECT_EQ(m.titel, "Auswahlfehler!");
    EXPECT_EQ(m.text,
              "Die \xDC"
              "bertragung von Zeile  6  \nnach Zeile  7  \nist nicht m\xF6glich!");
    EXPECT_EQ(markierung.ymarkiert, 1);
}

TEST_F(Achsenop, AColumnMarkedWithCtrlMovesWithItsCardsOnEverySheet) {
    for (int z = 0; z < 3; ++z) legen(2, z + 1, z, karteMit(z + 1, 1));
    legen(3, 0, 0, karteMit(5));
    titel(plan.spalten, 2, "Montag", "Beschreibung");
    EXPECT_EQ(xklick(2, platform::controlKey), 1);
    EXPECT_EQ(p.menus.bearbeiten(), "V--T--") << "with cards no copy";
    EXPECT_EQ(markierteZellen(), 18);
    EXPECT_TRUE(plan.spalten.setzenok(2));

    markierung.auswahlver();
    EXPECT_EQ(xklick(4), 1);
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(marken(4, z + 1, z), karteMit(z + 1, 1)) << z;
        EXPECT_FALSE(zelle(2, z + 1, z).aktiv()) << z;
    }
    EXPECT_EQ(marken(3, 0, 0), karteMit(5));
    EXPECT_EQ(markierteZellen(), 0);
    EXPECT_EQ(std::string(plan.spalten.gibtitel(4)), "Montag");
    EXPECT_EQ(std::string(plan.spalten.gibtext(4)), "Beschreibung");
    EXPECT_TRUE(plan.spalten.akzelle(2));
    EXPECT_FALSE(plan.spalten.setzenok(2));
    EXPECT_EQ(markierung.xmarkiert, 0);
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "------");
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// The target overlaps the marked range in either direction: every title,
// width and card arrives one place further. A click on a marked title would
// start a new marking, so the mouse reaches only targets against the order
// of the offsets; the others are carried out directly.
TEST_F(Achsenop, AMoveOntoAnOverlappingRangeLosesNothing) {
    struct Fall {
        // beginn is clicked first and is the title that lands on ziel; the others keep their
        // offset from it. With beginn 2, ende 1 and ziel 3, column 2 goes to 3 and column 1 to 2.
        // In the direct cases ziel lies inside the marked range.
        int beginn, ende, ziel, verschiebung;
        bool direkt;
    };
    for (Fall f : {Fall{2, 1, 3, 1, false}, Fall{3, 4, 2, -1, false}, Fall{1, 2, 2, 1, true},
                   Fall{4, 3, 3, -1, true}}) {
        SCOPED_TRACE(testing::Message() << f.beginn << ".." << f.ende << " to " << f.ziel);
        ASSERT_GT(plan.AnlegenSpeicher(6, 6, 3), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
        sicht.xletzt = 5;
        const int von = std::min(f.beginn, f.ende), bis = std::max(f.beginn, f.ende);
        // Title, description, width and card all depend on x, so a column overwritten by its
        // neighbour before it was moved would show up.
        for (int x = von; x <= bis; ++x) {
            titel(plan.spalten, x, x == von ? "A" : "B", x == von ? "erste" : "zweite");
            plan.spalten.setzbreite(x, 60 + x);
            legen(x, x, 1, karteMit(x));
        }
        xklick(f.beginn, platform::controlKey);
        xklick(f.ende, platform::shiftKey);
        markierung.auswahlver();
        if (f.direkt) {
            markierung.cursorx = f.ziel;
            const Ergebnis e = markierung.verschieben(Achse::x);
            EXPECT_TRUE(e);
            EXPECT_TRUE(e.meldungen.empty());
        } else {
            EXPECT_EQ(xklick(f.ziel), 1);
        }
        EXPECT_TRUE(p.messages.shown.empty());
        for (int x = von; x <= bis; ++x) {
            const int n = x + f.verschiebung;
            EXPECT_EQ(std::string(plan.spalten.gibtitel(n)), x == von ? "A" : "B");
            EXPECT_EQ(std::string(plan.spalten.gibtext(n)), x == von ? "erste" : "zweite");
            EXPECT_EQ(plan.spalten.angabebreite(n), 60 + x);
            EXPECT_EQ(marken(n, x, 1), karteMit(x));
        }
        // The range shifts by one, so one source column is left empty: the first when it moves up,
        // the last when it moves down.
        const int frei = f.verschiebung > 0 ? von : bis;
        EXPECT_TRUE(plan.spalten.akzelle(frei));
        for (int y = 0; y < 6; ++y) EXPECT_FALSE(zelle(frei, y, 1).aktiv());
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    }
}

TEST_F(Achsenop, ASwapOntoAnOverlappingRangeIsRefused) {
    xklick(0);
    xklick(2, platform::shiftKey);
    // Columns 0 to 2 would be swapped with 1 to 3. Index 1 is the first in both, shown as 2. A
    // move may overlap its source, but a swap cannot, since a shared column would need two
    // contents.
    markierung.cursorx = 1;
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    const Meldung m = brett::ablehnung(markierung.tauschen(Achse::x));
    EXPECT_EQ(m.titel, "Auswahlfehler");
    EXPECT_EQ(m.text,
              "Der Tauschbereich \xFC"
              "berschneidet sich im Titelfeld  2 ");
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
}

TEST_F(Achsenop, ASwapOfRowsExchangesTitlesAndCards) {
    titel(plan.zeilen, 0, "oben");
    titel(plan.zeilen, 3, "unten");
    plan.zeilen.setzhoehe(3, 40);
    legen(1, 0, 2, karteMit(1));
    legen(4, 3, 0, karteMit(2));
    yklick(0, platform::controlKey);
    markierung.auswahltau();
    EXPECT_EQ(yklick(3), 1);
    EXPECT_EQ(std::string(plan.zeilen.gibtitel(3)), "oben");
    EXPECT_EQ(std::string(plan.zeilen.gibtitel(0)), "unten");
    EXPECT_EQ(plan.zeilen.angabehoehe(0), 40);
    EXPECT_EQ(marken(1, 3, 2), karteMit(1));
    EXPECT_EQ(marken(4, 0, 0), karteMit(2));
    EXPECT_EQ(markierteZellen(), 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// The first card in the way is named, and the next search step finds it: for
// columns the offsets are looked at first, for rows the columns.
TEST_F(Achsenop, ACardInTheWayOfAMoveIsNamedAndFound) {
    // Moving row 1 onto row 3 meets both cards. Columns are gone through first, so the card in
    // column 2 is reported before the one in column 4, although it lies on a later sheet.
    legen(4, 3, 1, karteMit(1));
    legen(2, 3, 2, karteMit(2));
    yklick(1, platform::controlKey);
    markierung.auswahlver();
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    EXPECT_EQ(yklick(3), 0);
    EXPECT_EQ(letzte().caption, "Duplizierfehler");
    EXPECT_EQ(letzte().text, "Eine Karte ist im Feld  \n Blatt 3\n Zeile 4\n Spalte 3");
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
    EXPECT_EQ(weitergesucht(2), (std::array<int, 3>{2, 3, 2}));
    EXPECT_EQ(markierung.auswahl, 1);

    // Columns 2 and 3 would go to 4 and 5. Offset 0 is looked at first, which puts the card in
    // column 5 behind; within column 4 the rows come before the sheets, so row 3 on sheet 1 is
    // named and not row 5 on sheet 0.
    legen(5, 0, 2, karteMit(3));
    legen(4, 5, 0, karteMit(3));
    xklick(2, platform::controlKey);
    xklick(3, platform::shiftKey);
    markierung.auswahlver();
    EXPECT_EQ(xklick(4), 0);
    EXPECT_EQ(letzte().text, "Eine Karte ist im Feld  \n Blatt 2\n Zeile 4\n Spalte 5");
    EXPECT_EQ(weitergesucht(1), (std::array<int, 3>{4, 3, 1}));
}

TEST_F(Achsenop, TitlesOnlyGoOntoEmptyTitles) {
    titel(plan.spalten, 0, "Quelle", "Text");
    titel(plan.spalten, 4, "Ziel");
    xklick(0);
    markierung.auswahlkop();
    EXPECT_EQ(p.menus.bearbeiten(), "--A---");
    EXPECT_EQ(xklick(2), 1);
    EXPECT_EQ(xklick(3), 1);
    EXPECT_EQ(std::string(plan.spalten.gibtitel(3)), "Quelle");
    EXPECT_EQ(markierung.auswahl, 2) << "a copy waits for further targets";
    EXPECT_EQ(markierung.xmarkiert, 1);

    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    EXPECT_EQ(xklick(4), 0);
    EXPECT_EQ(letzte().caption, "Duplizierfehler");
    EXPECT_EQ(letzte().text, "Im Titelfeld in der Spalte  5 ist noch ein Text vorhanden!");
    // Replaces the pending copy by a move while the marking stays; the target's title is guarded
    // the same way.
    markierung.auswahlver();
    EXPECT_EQ(xklick(4), 0);
    EXPECT_EQ(letzte().text, "Im Titelfeld in der Spalte  5 ist noch ein Text vorhanden!");
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
}

// Every request for a description may fail; the titles and widths are then
// as before, and the user is told.
TEST_F(Achsenop, ShortMemoryWhileCarryingTitlesUndoesThem) {
    for (int x = 0; x < 3; ++x) {
        titel(plan.spalten, x, "T", "Beschreibung");
        plan.spalten.setzbreite(x, 50 + 10 * x);
    }
    for (int auswahl : {1, 2}) {
        // Three titles with a description each make three requests, so each request fails once,
        // for the move (1) as for the copy (2).
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(testing::Message() << "operation " << auswahl << " request " << n);
            markierung.loesch(Achse::x);
            xklick(0);
            xklick(2, platform::shiftKey);
            markierung.auswahl = auswahl;
            markierung.cursorx = 3;
            const brett::Schnappschuss vorher = brett::schnappschuss(plan);
            p.memory.failAt(n);
            const Meldung m = brett::ablehnung(auswahl == 1 ? markierung.verschieben(Achse::x)
                                                            : markierung.duplizieren(Achse::x));
            p.memory.failAt(0);
            EXPECT_EQ(m.titel, "Fehler!");
            EXPECT_EQ(m.text, "Zu wenig Speicher!!");
            EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
        }
    }
}

TEST_F(Achsenop, SwappingTheMarkedSheetWithTheCurrentOne) {
    titel(plan.blaetter, 0, "Januar");
    titel(plan.blaetter, 1, "Februar");
    legen(0, 0, 0, karteMit(1, 1));
    legen(1, 1, 0, karteMit(1, 2));
    legen(5, 5, 1, karteMit(3, 3));
    EXPECT_EQ(zklick(platform::controlKey), 1);
    EXPECT_EQ(markierteZellen(), 36);
    EXPECT_EQ(p.menus.bearbeiten(), "V--T--");
    // zklick takes no position: it acts on the sheet shown. The source is marked first, then the
    // target sheet is brought up, and the second click carries out the operation.
    blatt(1);
    markierung.auswahltau();
    EXPECT_EQ(zklick(), 1);
    EXPECT_EQ(std::string(plan.blaetter.gibtitel(1)), "Januar");
    EXPECT_EQ(std::string(plan.blaetter.gibtitel(0)), "Februar");
    EXPECT_EQ(marken(1, 1, 1), karteMit(1, 2));
    EXPECT_EQ(marken(5, 5, 0), karteMit(3, 3));
    EXPECT_FALSE(zelle(5, 5, 1).aktiv());
    EXPECT_EQ(markierteZellen(), 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Achsenop, MovingASheetWithItsCardsNeedsAnEmptyCurrentSheet) {
    titel(plan.blaetter, 2, "Ziel");
    legen(3, 2, 0, karteMit(4));
    legen(1, 4, 2, karteMit(2));
    legen(0, 5, 2, karteMit(2));
    zklick(platform::controlKey);
    blatt(2);
    markierung.auswahlver();
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    // Sheet 2 has both a title and cards in the way, and the title is reported first. Once nuzelle
    // has emptied it, the card check is reached.
    EXPECT_EQ(zklick(), 0);
    EXPECT_EQ(letzte().text, "Im Titelfeld auf dem Blatt   3 ist noch ein Text vorhanden!");
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
    plan.blaetter.nuzelle(2);
    EXPECT_EQ(zklick(), 0);
    EXPECT_EQ(letzte().text, "Eine Karte ist im Feld  \n Blatt 3\n Zeile 6\n Spalte 1")
        << "checked column by column";
    EXPECT_EQ(weitergesucht(2), (std::array<int, 3>{0, 5, 2})) << "in the first column";

    // Both refusals kept the operation pending, so a free sheet is enough to finish it.
    blatt(1);
    EXPECT_EQ(zklick(), 1);
    EXPECT_EQ(marken(3, 2, 1), karteMit(4));
    EXPECT_FALSE(zelle(3, 2, 0).aktiv());
    EXPECT_EQ(plan.texteoben.gibnutzung(3)->anzblatt, 1);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Achsenop, ASheetCopyCopiesOnlyTheTitle) {
    titel(plan.blaetter, 0, "Vorlage");
    legen(2, 2, 0, karteMit(1));
    zklick();
    blatt(2);
    markierung.auswahlkop();
    EXPECT_EQ(zklick(), 1);
    EXPECT_EQ(std::string(plan.blaetter.gibtitel(2)), "Vorlage");
    EXPECT_FALSE(zelle(2, 2, 2).aktiv());
    // The copy is still pending, and its target now holds the title from the first click.
    EXPECT_EQ(zklick(), 0);
    // The blanks before the number belong to the text: two here, three when a sheet is moved with
    // its cards.
    EXPECT_EQ(letzte().text, "Im Titelfeld auf dem Blatt  3 ist noch ein Text vorhanden!");
}

// Only one kind of marking exists at a time.
TEST_F(Achsenop, AMarkingOfOneKindClearsTheOthers) {
    legen(1, 1, 0, karteMit(1));
    xklick(1);
    xklick(3, platform::shiftKey);
    // Shift extends a marking of rows, and there is none; the click drops the column marking and
    // starts nothing new.
    EXPECT_EQ(yklick(2, platform::shiftKey), 0);
    EXPECT_EQ(markierung.xmarkiert, 0);
    EXPECT_EQ(markierung.ymarkiert, 0);
    for (int x = 1; x <= 3; ++x) EXPECT_FALSE(plan.spalten.setzenok(x));
    EXPECT_EQ(p.menus.bearbeiten(), "------");

    yklick(2, platform::controlKey);
    EXPECT_EQ(markierteZellen(), 18);
    klick(1, 1);
    EXPECT_EQ(markierung.ymarkiert, 0);
    EXPECT_EQ(markierteZellen(), 1) << "the row's cards are no longer marked";
    EXPECT_EQ(markierung.feldmarkiert, 1);

    zklick();
    EXPECT_EQ(markierung.feldmarkiert, 0);
    EXPECT_EQ(markierung.zmarkiert, 1);
    xklick(0);
    EXPECT_EQ(markierung.zmarkiert, 0);
    EXPECT_FALSE(plan.blaetter.setzenok(0));
}

// A click on a marked title starts the marking anew there, dropping the
// operation; the marked titles are repainted with erasing.
TEST_F(Achsenop, AClickOnAMarkedTitleRestartsTheMarking) {
    xklick(1);
    xklick(3, platform::shiftKey);
    markierung.auswahlver();
    // Leaves only the repaints of the click below, so that back() is the last of them: the title
    // of column 2, from 200 to 300.
    p.windows.invalidations.clear();
    EXPECT_EQ(xklick(2), 1);
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(std::tie(markierung.xvon, markierung.xbis), std::make_tuple(2, 2));
    EXPECT_FALSE(plan.spalten.setzenok(1));
    EXPECT_TRUE(plan.spalten.setzenok(2));
    EXPECT_EQ(p.windows.invalidations.back(),
              (scripted::Windows::Invalidation{platform::randx, false, {200, 0, 300, 55}, true}));
    EXPECT_EQ(p.menus.bearbeiten(), "VD-T--");
}

}  // namespace
