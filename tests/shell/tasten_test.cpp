// The keys on the field: the cursor cell and the view after each, at the
// edges of the plan and of the window; the marking with Umschalt; the card
// dialog, the target of a waiting operation, removing and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "shell/hauptfenster.h"

using platform::controlKey;
using platform::Key;
using platform::Message;
using platform::shiftKey;
using scripted::OpenDialog;

namespace {

using Zelle = std::array<int, 2>;
using Ansicht = std::array<int, 3>;  // first column, first row, sheet

struct Fall {
    const char* name;
    Zelle vorher;
    Ansicht sichtvorher;
    Key taste;
    int tasten;
    Zelle danach;
    Ansicht sichtdanach;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Three whole columns and rows are in view; the plan has 12 columns, 10
// rows and 3 sheets, and the view goes up to column 9 and row 7.
const Fall faelle[] = {
    {"RechtsImFenster", {0, 0}, {0, 0, 0}, Key::right, 0, {1, 0}, {0, 0, 0}},
    {"RechtsAmFensterrand", {2, 0}, {0, 0, 0}, Key::right, 0, {3, 0}, {1, 0, 0}},
    {"RechtsAmPlanende", {11, 4}, {9, 2, 0}, Key::right, 0, {11, 4}, {9, 2, 0}},
    {"LinksAmPlananfang", {0, 4}, {0, 2, 0}, Key::left, 0, {0, 4}, {0, 2, 0}},
    {"LinksAmFensterrand", {3, 0}, {3, 0, 0}, Key::left, 0, {2, 0}, {2, 0, 0}},
    {"AbAmFensterrand", {0, 2}, {0, 0, 0}, Key::down, 0, {0, 3}, {0, 1, 0}},
    {"AbAmPlanende", {5, 9}, {4, 7, 0}, Key::down, 0, {5, 9}, {4, 7, 0}},
    {"AufAmPlananfang", {5, 0}, {4, 0, 0}, Key::up, 0, {5, 0}, {4, 0, 0}},
    {"AufAmFensterrand", {0, 4}, {0, 4, 0}, Key::up, 0, {0, 3}, {0, 3, 0}},
    {"StrgPfeilWiePfeil", {0, 0}, {0, 0, 0}, Key::down, controlKey, {0, 1}, {0, 0, 0}},
    {"Pos1", {5, 4}, {3, 2, 0}, Key::home, 0, {0, 4}, {0, 2, 0}},
    {"Ende", {0, 4}, {0, 2, 0}, Key::end, 0, {11, 4}, {9, 2, 0}},
    {"StrgPos1", {7, 8}, {5, 6, 0}, Key::home, controlKey, {0, 0}, {0, 0, 0}},
    {"StrgEnde", {0, 0}, {0, 0, 0}, Key::end, controlKey, {11, 9}, {9, 7, 0}},
    {"BildAb", {1, 1}, {0, 0, 0}, Key::pageDown, 0, {1, 4}, {0, 3, 0}},
    {"BildAbAmPlanende", {1, 8}, {0, 7, 0}, Key::pageDown, 0, {1, 9}, {0, 7, 0}},
    {"BildAuf", {1, 5}, {0, 4, 0}, Key::pageUp, 0, {1, 2}, {0, 1, 0}},
    {"BildAufAmPlananfang", {1, 1}, {0, 0, 0}, Key::pageUp, 0, {1, 0}, {0, 0, 0}},
    {"StrgBildAb", {2, 1}, {0, 0, 0}, Key::pageDown, controlKey, {2, 1}, {0, 0, 1}},
    {"StrgBildAbAufDemLetztenBlatt",
     {2, 1},
     {0, 0, 2},
     Key::pageDown,
     controlKey,
     {2, 1},
     {0, 0, 2}},
    {"StrgBildAuf", {2, 1}, {0, 0, 2}, Key::pageUp, controlKey, {2, 1}, {0, 0, 1}},
    {"StrgBildAufAufDemErstenBlatt", {2, 1}, {0, 0, 0}, Key::pageUp, controlKey, {2, 1}, {0, 0, 0}},
    // The view was scrolled away from the cursor cell: it comes back to it.
    {"CursorAusserSicht", {0, 0}, {5, 5, 0}, Key::right, 0, {1, 0}, {1, 0, 0}},
    {"AndereTaste", {4, 4}, {3, 3, 0}, Key::other, 0, {4, 4}, {3, 3, 0}},
};

class Tasten : public Hauptfenster, public ::testing::WithParamInterface<Fall> {};

TEST_P(Tasten, TheCursorCellMovesAndTheViewFollowsIt) {
    const Fall& f = GetParam();
    ansicht(f.sichtvorher[0], f.sichtvorher[1], f.sichtvorher[2]);
    markierung.cursorx = f.vorher[0];
    markierung.cursory = f.vorher[1];
    malen();
    p.windows.invalidations.clear();

    taste(f.taste, f.tasten);
    EXPECT_EQ(cursor(), f.danach);
    EXPECT_EQ(sichtbar(), f.sichtdanach);
    EXPECT_EQ(plan.blatt(), sicht.aktblatt) << "the sheet on show is counted";
    // A view that moved is painted anew; else only what the frame leaves
    // and where it comes.
    EXPECT_EQ(p.windows.invalidated(platform::feld), f.sichtdanach != f.sichtvorher);
    if (f.sichtdanach == f.sichtvorher) {
        const auto n = std::count_if(p.windows.invalidations.begin(), p.windows.invalidations.end(),
                                     [](const auto& i) { return i.window == platform::feld; });
        EXPECT_EQ(n, f.danach == f.vorher ? 0 : 2);
    }
    EXPECT_FALSE(markierung.feldan()) << "the keys alone mark nothing";
}

INSTANTIATE_TEST_SUITE_P(JedeTaste, Tasten, ::testing::ValuesIn(faelle),
                         [](const auto& i) { return std::string(i.param.name); });

using Tastatur = Hauptfenster;

TEST_F(Tastatur, TheFrameOfTheCursorCellLeavesItsCellAndComesToTheNext) {
    taste(Key::right);
    const std::vector<scripted::Windows::Invalidation> erwartet = {
        {platform::feld, false, sicht.feldrahmen(0, 0), true},
        {platform::feld, false, sicht.feldrahmen(1, 0), true}};
    std::vector<scripted::Windows::Invalidation> imfeld;
    for (const auto& i : p.windows.invalidations)
        if (i.window == platform::feld) imfeld.push_back(i);
    EXPECT_EQ(imfeld, erwartet);
}

// As Umschalt+click: a line along the row or column of the first cell, a
// rectangle else; begun at the card left when nothing is marked.
TEST_F(Tastatur, UmschaltAndTheArrowsExtendTheMarkingFromTheCursorCell) {
    karte(1, 1);
    karte(3, 2);
    markierung.cursorx = markierung.cursory = 1;
    taste(Key::right, shiftKey);
    taste(Key::right, shiftKey);
    EXPECT_EQ(markierung.feldan(), 1);
    EXPECT_EQ((Zelle{markierung.begx, markierung.begy}), (Zelle{1, 1}));
    EXPECT_EQ((Zelle{markierung.endx, markierung.endy}), (Zelle{3, 1}));
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TE-") << "a line";
    for (int x = 1; x <= 3; ++x) EXPECT_TRUE(plan.tafel.setzenok(x, 1, 0)) << x;
    EXPECT_TRUE(plan.tafel.setzenokanfang(1, 1, 0));

    taste(Key::down, shiftKey);
    EXPECT_EQ((Zelle{markierung.endx, markierung.endy}), (Zelle{3, 2}));
    EXPECT_EQ(p.menus.bearbeiten(), "-D--E-") << "a rectangle";
    EXPECT_TRUE(plan.tafel.setzenok(2, 2, 0));

    // Without Umschalt the cursor cell moves and the marking stays.
    taste(Key::down);
    EXPECT_EQ(cursor(), (Zelle{3, 3}));
    EXPECT_EQ((Zelle{markierung.endx, markierung.endy}), (Zelle{3, 2}));

    // From an empty cell with nothing marked, Umschalt only moves.
    befehl(idm::entfernen);
    ASSERT_FALSE(markierung.feldan());
    markierung.cursorx = markierung.cursory = 5;
    taste(Key::right, shiftKey);
    EXPECT_EQ(cursor(), (Zelle{6, 5}));
    EXPECT_FALSE(markierung.feldan());
}

TEST_F(Tastatur, UmschaltDoesNotExtendWhileAnOperationWaits) {
    karte(1, 1);
    markierung.cursorx = markierung.cursory = 1;
    taste(Key::space);
    befehl(idm::verschieben);
    taste(Key::right, shiftKey);
    EXPECT_EQ(cursor(), (Zelle{2, 1}));
    EXPECT_EQ((Zelle{markierung.endx, markierung.endy}), (Zelle{1, 1}));
    EXPECT_EQ(markierung.beauswahl(), 1);
}

// Return and F2 open the card dialog of the cursor cell; the card there is
// marked then, as a click on it marks it.
TEST_F(Tastatur, ReturnAndF2OpenTheCardDialogOfTheCursorCellAndMarkItsCard) {
    for (Key k : {Key::enter, Key::f2}) {
        SCOPED_TRACE(static_cast<int>(k));
        karte(4, 2);
        markierung.cursorx = 4;
        markierung.cursory = 2;
        p.dialogs.opened.clear();
        p.dialogs.expect("dialog_5", [](OpenDialog& d) { d.press(3); });
        taste(k);
        ASSERT_EQ(p.dialogs.opened.size(), 1u);
        EXPECT_EQ(p.dialogs.opened[0].caption,
                  "Kartenbeschreibung von Blatt   1 Zeile   3 Spalte   5.");
        EXPECT_EQ(markierung.feldan(), 1);
        EXPECT_EQ((Zelle{markierung.begx, markierung.begy}), (Zelle{4, 2}));
        befehl(idm::entfernen);
    }
}

// A card made in an empty cell is marked, so that the menu's operations
// take it at once; a dialog cancelled on an empty cell marks nothing.
TEST_F(Tastatur, ACardMadeInTheCardDialogIsMarked) {
    markierung.cursorx = 2;
    markierung.cursory = 1;
    p.dialogs.expect("dialog_5", [](OpenDialog& d) { d.press(3); });
    taste(Key::enter);
    EXPECT_FALSE(markierung.feldan());

    p.dialogs.expect("dialog_5", [this](OpenDialog& d) {
        p.dialogs.expect("dialog_8", [](OpenDialog& t) {
            t.choose(2203, 0);
            t.press(1);
        });
        d.press(2303);
        d.press(2202);
    });
    taste(Key::enter);
    ASSERT_TRUE(plan.tafel.kzelleaktiv(2, 1, 0));
    EXPECT_EQ(markierung.feldan(), 1);
    EXPECT_EQ((Zelle{markierung.begx, markierung.begy}), (Zelle{2, 1}));
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK") << "one card: its content too";
}

// While an operation waits, Return gives the cursor cell as its target, as
// a click on it; Leertaste always clicks.
TEST_F(Tastatur, ReturnGivesTheTargetOfTheWaitingOperation) {
    karte(1, 1, 0, 2);
    markierung.cursorx = markierung.cursory = 1;
    taste(Key::space);
    ASSERT_EQ(markierung.feldan(), 1) << "Leertaste marks the card, as a click";
    befehl(idm::verschieben);
    taste(Key::right);
    taste(Key::down);
    taste(Key::enter);
    EXPECT_FALSE(plan.tafel.kzelleaktiv(1, 1, 0));
    EXPECT_EQ(plan.tafel.gibkzelle(2, 2, 0).obentext, 2);
    EXPECT_EQ(markierung.beauswahl(), 0);
    EXPECT_TRUE(p.dialogs.opened.empty()) << "no card dialog";
    EXPECT_TRUE(p.messages.shown.empty());

    // A copy waits for more targets.
    taste(Key::space);
    befehl(idm::duplizieren);
    taste(Key::left);
    taste(Key::space);
    taste(Key::left);
    taste(Key::enter);
    EXPECT_EQ(plan.tafel.gibkzelle(1, 2, 0).obentext, 2);
    EXPECT_EQ(plan.tafel.gibkzelle(0, 2, 0).obentext, 2);
    EXPECT_EQ(markierung.beauswahl(), 2);
}

// The target of a column operation is the cursor cell's column.
TEST_F(Tastatur, ReturnGivesTheCursorColumnToAColumnOperation) {
    plan.spalten.setztitel(1, "Eins");
    spaltenklick(1);
    befehl(idm::verschieben);
    markierung.cursorx = 1;
    taste(Key::right);
    taste(Key::right);
    taste(Key::enter);
    EXPECT_STREQ(plan.spalten.gibtitel(3), "Eins");
    EXPECT_STREQ(plan.spalten.gibtitel(1), "");
    EXPECT_EQ(markierung.beauswahl(), 0);
}

TEST_F(Tastatur, EntfRemovesTheMarkedCardsIntoTheTray) {
    karte(1, 1);
    karte(2, 1);
    markierung.cursorx = markierung.cursory = 1;
    taste(Key::right, shiftKey);
    befehl(idm::verschieben);
    taste(Key::del);
    EXPECT_TRUE(plan.tafel.kzelleaktiv(1, 1, 0)) << "not while an operation waits";
    taste(Key::escape);
    taste(Key::del);
    EXPECT_FALSE(plan.tafel.kzelleaktiv(1, 1, 0));
    EXPECT_FALSE(plan.tafel.kzelleaktiv(2, 1, 0));
    EXPECT_EQ(plan.ablage.gibletztepos(), 1);
    taste(Key::del);
    EXPECT_EQ(plan.ablage.gibletztepos(), 1) << "nothing marked: nothing happens";
}

TEST_F(Tastatur, EscapeCancelsTheWaitingOperationAndKeepsTheMarking) {
    karte(1, 1);
    markierung.cursorx = markierung.cursory = 1;
    taste(Key::space);
    befehl(idm::tauschen);
    ASSERT_EQ(markierung.beauswahl(), 3);
    taste(Key::escape);
    EXPECT_EQ(markierung.beauswahl(), 0);
    EXPECT_EQ(markierung.feldan(), 1);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");
}

// The view scrolled away by its bars: a key that acts on the cursor cell
// brings it back into view, painted at once.
TEST_F(Tastatur, AKeyThatActsOnTheCursorCellBringsItIntoView) {
    karte(8, 6);
    markierung.cursorx = 8;
    markierung.cursory = 6;
    ansicht(0, 0);
    p.windows.invalidations.clear();
    Message m(Message::keyDown);
    m.key = Key::space;
    feld(platform::feld, m);
    EXPECT_EQ(sichtbar(), (Ansicht{6, 4, 0}));
    EXPECT_TRUE(p.windows.invalidated(platform::feld)) << "before the key comes up";
    EXPECT_EQ(markierung.feldan(), 1);
    EXPECT_EQ((Zelle{markierung.begx, markierung.begy}), (Zelle{8, 6}));
}

// A click or double click makes the cell hit the cursor cell; a plan loaded
// starts at its first cell.
TEST_F(Tastatur, AClickMovesTheCursorCellAndANewPlanStartsAtTheFirstCell) {
    karte(2, 2);
    klick(2, 2);
    EXPECT_EQ(cursor(), (Zelle{2, 2}));
    klick(1, 0);
    EXPECT_EQ(cursor(), (Zelle{1, 0}));
    taste(Key::down);
    EXPECT_EQ(cursor(), (Zelle{1, 1}));
    plan.AnlegenSpeicher(5, 5, 1);
    EXPECT_EQ(cursor(), (Zelle{0, 0}));
}

TEST_F(Tastatur, WithoutAPlanTheKeysDoNothing) {
    plan.init();
    for (Key k : {Key::right, Key::end, Key::enter, Key::space, Key::del, Key::pageDown})
        taste(k, 0);
    EXPECT_EQ(cursor(), (Zelle{0, 0}));
    EXPECT_TRUE(p.dialogs.opened.empty());
}

}  // namespace
