// The history of the plan's changes: what one step keeps, undo and redo with
// the counters, the menu items, the saved point, the limits, and what ends
// the history.
#include <gtest/gtest.h>

#include <string>

#include "brett.h"
#include "plan/schritt.h"
#include "shell/idm.h"

namespace {

using brett::karteMit;

class Verlaufstest : public brett::Brett {
protected:
    void SetUp() override {
        Brett::SetUp();
        plan.stand.altdatei = 1;
        plan.verlauf.gespeichert();
    }
    // The card at (x0, y0) of the sheet on show moved to (x1, y1).
    void ziehen(int x0, int y0, int x1, int y1) {
        klick(x0, y0);
        markierung.auswahlver();
        klick(x1, y1);
    }
    // The boxes of cells the step keeps.
    static std::vector<Quader> boxen(const Verlaufsschritt& s) {
        std::vector<Quader> b;
        for (const auto& t : s.teile)
            if (const Quader* q = t->zellen()) b.push_back(*q);
        return b;
    }
    std::string text(int id) const { return p.menus.item(id).text; }
    bool frei(int id) const { return p.menus.enabled(id); }
};

TEST_F(Verlaufstest, AMoveIsUndoneAndRedoneAndTheMenuNamesIt) {
    legen(0, 0, 0, karteMit(1, 2, 3));
    EXPECT_EQ(text(idm::rueckgaengig),
              "&R\xFC"
              "ckg\xE4ngig\tStrg+Z");
    EXPECT_FALSE(frei(idm::rueckgaengig));
    const auto vorher = brett::dateibytes(plan);
    ziehen(0, 0, 2, 3);
    const auto nachher = brett::dateibytes(plan);
    ASSERT_NE(vorher, nachher);
    EXPECT_EQ(text(idm::rueckgaengig),
              "&R\xFC"
              "ckg\xE4ngig: Verschieben\tStrg+Z");
    EXPECT_TRUE(frei(idm::rueckgaengig));
    EXPECT_FALSE(frei(idm::wiederholen));

    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_EQ(brett::dateibytes(plan), vorher);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    EXPECT_EQ(text(idm::wiederholen), "Wieder&holen: Verschieben\tStrg+Y");
    EXPECT_TRUE(frei(idm::wiederholen));
    EXPECT_FALSE(frei(idm::rueckgaengig));

    ASSERT_NE(schrittnehmen(false), nullptr);
    EXPECT_EQ(brett::dateibytes(plan), nachher);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    EXPECT_EQ(schrittnehmen(false), nullptr) << "nothing more to redo";
}

// A step keeps the cells that changed and no more: the move of one card, the
// two cells; a block moved by one column, the box around source and target.
TEST_F(Verlaufstest, AStepKeepsOnlyTheCellsThatChanged) {
    legen(0, 0, 0, karteMit(1));
    ziehen(0, 0, 4, 5);
    ASSERT_NE(plan.verlauf.rueckschritt(), nullptr);
    EXPECT_EQ(boxen(*plan.verlauf.rueckschritt()),
              (std::vector<Quader>{{0, 0, 0, 0, 0, 0}, {4, 4, 5, 5, 0, 0}}));

    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x) legen(x, y, 0, karteMit(2));
    markieren(2, 2, 1, 1);
    markierung.auswahlver();
    klick(3, 2);
    EXPECT_EQ(boxen(*plan.verlauf.rueckschritt()), (std::vector<Quader>{{1, 3, 1, 2, 0, 0}}));
}

TEST_F(Verlaufstest, ARefusedOperationIsNoStep) {
    legen(0, 0, 0, karteMit(1));
    legen(1, 0, 0, karteMit(2));
    ziehen(0, 0, 1, 0);
    EXPECT_EQ(p.messages.shown.back().caption, "Verschiebefehler!");
    EXPECT_EQ(plan.verlauf.rueckschritt(), nullptr);
    EXPECT_FALSE(frei(idm::rueckgaengig));
}

// The cards removed into the tray come back from it, and go again.
TEST_F(Verlaufstest, RemovingIntoTheTrayIsUndoneWithTheTray) {
    legen(0, 0, 0, karteMit(1));
    legen(1, 0, 0, karteMit(2));
    markieren(0, 0, 1, 0);
    const auto vorher = brett::dateibytes(plan);
    ASSERT_TRUE(markierung.auswahlent());
    ASSERT_EQ(plan.ablage.gibletztepos(), 1);
    const auto nachher = brett::dateibytes(plan);
    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_EQ(brett::dateibytes(plan), vorher);
    EXPECT_EQ(plan.ablage.gibletztepos(), -1);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    ASSERT_NE(schrittnehmen(false), nullptr);
    EXPECT_EQ(brett::dateibytes(plan), nachher);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// The counts of the sheet on show follow an undo on another sheet.
TEST_F(Verlaufstest, UndoOnAnotherSheetKeepsTheCountsOfTheSheetOnShow) {
    legen(0, 0, 0, karteMit(1));
    legen(0, 0, 1, karteMit(1));
    markieren(0, 0, 0, 0);
    blatt(1);
    markierung.auswahlkop();
    klick(3, 3);
    blatt(2);
    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_FALSE(zelle(3, 3, 1).aktiv());
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    blatt(1);
    ASSERT_NE(schrittnehmen(false), nullptr);
    EXPECT_TRUE(zelle(3, 3, 1).aktiv());
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// A record kept in its file form comes back with its maxima, and its
// entries keep the counts of the cards on the board.
TEST_F(Verlaufstest, ACatalogueChangeIsUndoneAndTheCountsStay) {
    legen(0, 0, 0, karteMit(1));
    legen(1, 0, 0, karteMit(1));
    const auto vorher = brett::dateibytes(plan);
    {
        Aufzeichnung schritt(plan, "Text oben \xE4ndern");
        schritt.satz(Satz::texteoben);
        plan.texteoben.setztitel(0, "Neu");
        plan.texteoben.gibnutzung(0)->maxblatt = 5;
        plan.geaendert();
    }
    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_EQ(brett::dateibytes(plan), vorher);
    EXPECT_EQ(plan.texteoben.gibnutzung(0)->maxblatt, -1);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    ASSERT_NE(schrittnehmen(false), nullptr);
    EXPECT_STREQ(plan.texteoben.gibtitel(0), "Neu");
    EXPECT_EQ(plan.texteoben.gibnutzung(0)->maxblatt, 5);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// A change made inside another is part of its step; a recording during
// which nothing changes is none.
TEST_F(Verlaufstest, ChangesInsideAChangeAreOneStep) {
    legen(0, 0, 0, karteMit(1));
    {
        Aufzeichnung aussen(plan,
                            "Au\xDF"
                            "en");
        aussen.satz(Satz::spalten);
        plan.spalten.setztitel(0, "A");
        plan.geaendert();
        ziehen(0, 0, 1, 1);
    }
    EXPECT_EQ(plan.verlauf.schritte(), 1u);
    EXPECT_EQ(plan.verlauf.rueckschritt()->name,
              "Au\xDF"
              "en");
    { Aufzeichnung nichts(plan, "Nichts"); }
    EXPECT_EQ(plan.verlauf.schritte(), 1u);
    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_TRUE(zelle(0, 0, 0).aktiv());
    EXPECT_STREQ(plan.spalten.gibtitel(0), "");
}

// The parts of a step may overlap when a change inside another keeps cells
// the outer one keeps too: undo takes them back newest first, redo brings
// them back in the order they were made.
TEST_F(Verlaufstest, OverlappingPartsOfAStepComeBackInTheirOrder) {
    {
        Aufzeichnung aussen(plan,
                            "Au\xDF"
                            "en");
        aussen.zellen({0, 1, 0, 0, 0, 0});
        legen(0, 0, 0, karteMit(1));
        plan.geaendert();
        Aufzeichnung innen(plan, "Innen");
        innen.zellen({0, 0, 0, 0, 0, 0});
        plan.senkfeld(0, 0, 0);
        legen(0, 0, 0, karteMit(2));
        plan.geaendert();
    }
    const auto nachher = brett::dateibytes(plan);
    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_FALSE(zelle(0, 0, 0).aktiv());
    ASSERT_NE(schrittnehmen(false), nullptr);
    EXPECT_EQ(zelle(0, 0, 0).obentext, 2);
    EXPECT_EQ(brett::dateibytes(plan), nachher);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// Undoing back to the saved state makes the plan unchanged; redoing from
// there changes it again. Once a step beyond the saved state is dropped, no
// undo or redo gets back to it.
TEST_F(Verlaufstest, TheSavedPointIsUnchangedAndOnlyThat) {
    legen(0, 0, 0, karteMit(1));
    plan.stand.altdatei = 1;
    plan.verlauf.gespeichert();
    ziehen(0, 0, 1, 0);
    EXPECT_EQ(plan.stand.altdatei, 0);
    schrittnehmen(true);
    EXPECT_EQ(plan.stand.altdatei, 1);
    schrittnehmen(false);
    EXPECT_EQ(plan.stand.altdatei, 0);

    // Saved after the first move.
    plan.stand.altdatei = 1;
    plan.verlauf.gespeichert();
    ziehen(1, 0, 2, 0);
    schrittnehmen(true);
    EXPECT_EQ(plan.stand.altdatei, 1);
    schrittnehmen(true);
    EXPECT_EQ(plan.stand.altdatei, 0);
    schrittnehmen(false);
    EXPECT_EQ(plan.stand.altdatei, 1);

    // Back to the start, and another way from there: the saved state is gone.
    schrittnehmen(true);
    ziehen(0, 0, 0, 1);
    EXPECT_EQ(plan.verlauf.vorschritt(), nullptr);
    schrittnehmen(true);
    EXPECT_EQ(plan.stand.altdatei, 0);
    schrittnehmen(false);
    EXPECT_EQ(plan.stand.altdatei, 0);
}

// A change that no step recorded leaves the plan changed for good.
TEST_F(Verlaufstest, AChangeBesideTheHistoryMakesTheSavedPointUnreachable) {
    legen(0, 0, 0, karteMit(1));
    plan.stand.altdatei = 1;
    plan.verlauf.gespeichert();
    plan.geaendert();
    ziehen(0, 0, 1, 0);
    schrittnehmen(true);
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Verlaufstest, TheHundredAndFirstStepDropsTheFirst) {
    legen(0, 0, 0, karteMit(1));
    for (int i = 0; i < 101; ++i) ziehen(i % 2, 0, 1 - i % 2, 0);
    EXPECT_EQ(plan.verlauf.schritte(), Verlauf::hoechstschritte);
    for (std::size_t i = 0; i < Verlauf::hoechstschritte; ++i)
        ASSERT_NE(schrittnehmen(true), nullptr) << i;
    EXPECT_EQ(schrittnehmen(true), nullptr);
    EXPECT_TRUE(zelle(1, 0, 0).aktiv()) << "the state after the first move";
    EXPECT_EQ(plan.stand.altdatei, 0) << "the saved state went with the first step";
}

// Without room in the plan's memory for what a change touches, the change
// is made all the same, and the history ends: the plan stays changed.
TEST_F(Verlaufstest, WithoutMemoryForItsCopyAChangeIsMadeAndTheHistoryEnds) {
    legen(0, 0, 0, karteMit(1));
    ziehen(0, 0, 1, 0);
    ASSERT_EQ(plan.verlauf.schritte(), 1u);
    klick(1, 0);
    markierung.auswahlver();
    p.memory.frei = sizeof(karte) - 1;
    klick(2, 0);
    EXPECT_TRUE(zelle(2, 0, 0).aktiv());
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(plan.verlauf.schritte(), 0u);
    EXPECT_FALSE(frei(idm::rueckgaengig));
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Verlaufstest, AStepLargerThanTheMemoryBoundIsKeptAlone) {
    legen(0, 0, 0, karteMit(1));
    ziehen(0, 0, 1, 0);
    ziehen(1, 0, 2, 0);
    EXPECT_EQ(plan.verlauf.schritte(), 2u);
    plan.verlauf.hoechstbytes = 1;
    ziehen(2, 0, 3, 0);
    EXPECT_EQ(plan.verlauf.schritte(), 1u);
    EXPECT_LE(plan.verlauf.bytes(), 1000u);
    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_TRUE(zelle(2, 0, 0).aktiv());
}

// A new board, and new catalogues, end the history.
TEST_F(Verlaufstest, ANewBoardOrNewCataloguesEndTheHistory) {
    for (auto neu : {+[](Planer& q) { q.AnlegenSpeicher(6, 6, 3); },
                     +[](Planer& q) { q.AnlegenSpeKen(5, 5, 10, 3); }}) {
        legen(0, 0, 0, karteMit(1));
        ziehen(0, 0, 1, 0);
        ASSERT_TRUE(frei(idm::rueckgaengig));
        neu(plan);
        plan.meldeverlauf();
        EXPECT_EQ(plan.verlauf.rueckschritt(), nullptr);
        EXPECT_FALSE(frei(idm::rueckgaengig));
        EXPECT_EQ(plan.verlauf.bytes(), 0u);
        plan.AnlegenSpeicher(6, 6, 3);
        plan.AnlegenSpeKen(5, 5, 10, 3);
        plan.gesamtsetzen();
        plan.blattsetzen(0);
    }
}

// Undo ends the marking and an operation waiting for its target.
TEST_F(Verlaufstest, UndoEndsTheMarkingAndTheWaitingOperation) {
    legen(0, 0, 0, karteMit(1));
    legen(3, 3, 0, karteMit(2));
    ziehen(0, 0, 1, 0);
    klick(3, 3);
    markierung.auswahlkop();
    ASSERT_TRUE(markierung.feldan());
    tafel.CommandMsg(platform::mainWindow, idm::rueckgaengig);
    EXPECT_EQ(plan.verlauf.rueckschritt(), nullptr) << "the move was undone";
    EXPECT_FALSE(markierung.feldan());
    EXPECT_EQ(markierung.beauswahl(), 0);
    EXPECT_EQ(zelle(3, 3, 0).zustand, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "------");
}

}  // namespace
