// What the windows show of the state after each message: the status line
// names the operation that waits for its target and says how it ended; the
// caption ends with " *" while the plan has changes that are not saved.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "shell/hauptfenster.h"

using platform::Key;
using platform::Message;
using scripted::OpenDialog;

namespace {

// Drives the main window through its window procedures and compares the texts that end up in the
// status line and the caption. The card at (1, 1) is the one marked and moved, the one at (3, 2)
// serves as an occupied target. The helpers send their messages and then paint, so status() and
// titel() are read as they stand after repainting. The parameterised class below starts each
// operation by its own route and runs the same two tests on it; the other tests use this fixture
// directly.
class Status : public Hauptfenster {
protected:
    void SetUp() override {
        Hauptfenster::SetUp();
        karte(1, 1, 0, 1);
        karte(3, 2, 0, 2);
        plan.spalten.setztitel(1, "Eins");
        plan.zeilen.setztitel(1, "Eins");
        plan.blaetter.setztitel(0, "Eins");
        markierung.cursorx = markierung.cursory = 1;
    }
    // The card under the cursor cell marked, as Leertaste marks it.
    void markieren() { taste(Key::space); }
    // Unlike klick() this does not subtract sicht.yerst, so it hits row y only while the view
    // starts at row 0: y = 1 gives 75, within that row's 55 to 109.
    void zeilenklick(int y) {
        Message m(Message::leftDown);
        m.point = {20, 55 * y + 20};
        randy(platform::randy, m);
        malen();
    }
    void eckenklick() {
        Message m(Message::leftDown);
        m.point = {20, 20};
        tafel.prozedur (&Tafel::WINPROCECKE)(platform::ecke, m);
        malen();
    }
};

// The space after \x96 also ends the escape: the E of Esc is a hex digit and would be read into
// it.
const std::string esc = " \x96 Esc bricht ab";

// Declared ahead because Wartend points to members of this class, which in turn takes Wartend as
// its parameter type.
class WartendeArbeitsgaenge;

// name becomes part of the test name, so it must be unique and without spaces; vorgang is what
// precedes " abgebrochen" in the note.
struct Wartend {
    const char* name;
    void (WartendeArbeitsgaenge::*beginnen)();
    std::string text;
    std::string vorgang;
};

void PrintTo(const Wartend& w, std::ostream* os) {
    *os << w.name;
}

// Each operation that waits for its target, as it is chosen.
class WartendeArbeitsgaenge : public Status, public ::testing::WithParamInterface<Wartend> {
public:
    // Hides the window procedure feld of Hauptfenster within this class; taste() and klick() still
    // use that one.
    void feld(int id) {
        markieren();
        befehl(id);
    }
    void verschieben() { feld(idm::verschieben); }
    void duplizieren() { feld(idm::duplizieren); }
    void tauschen() { feld(idm::tauschen); }
    // The dialog's script has to be queued before the command that opens the dialog.
    void inhalt(int id) {
        markieren();
        p.dialogs.expect("dialog_20", [](OpenDialog& d) { d.press(1); });
        befehl(id);
    }
    void inhaltduplizieren() { inhalt(idm::inhaltduplizieren); }
    void inhalttauschen() { inhalt(idm::inhalttauschen); }
    void ablage() {
        ::karte k{};
        k.obentext = 1;
        // A failed ASSERT leaves only this helper, not the test; the test's own check of
        // beauswahl() then stops it.
        ASSERT_EQ(plan.ablage.karteablegen(k), 1);
        p.dialogs.expect("dialog_16", [](OpenDialog& d) {
            d.choose(2780, 0);
            d.press(2760);
        });
        befehl(idm::ablage);
    }
    // The command is the same as for a card; the marked column makes it wait for a target column
    // instead of a cell.
    void spalten() {
        spaltenklick(1);
        befehl(idm::verschieben);
    }
    void zeilen() {
        zeilenklick(1);
        befehl(idm::tauschen);
    }
    void blatt() {
        eckenklick();
        befehl(idm::verschieben);
    }
};

using W = WartendeArbeitsgaenge;
// The literal for Zurücklegen is split after \xFC because the following c is a hex digit and would
// extend the escape.
const Wartend wartende[] = {
    {"Verschieben", &W::verschieben, "Zielfeld f\xFCr Verschieben w\xE4hlen" + esc, "Verschieben"},
    {"Duplizieren", &W::duplizieren, "Zielfeld f\xFCr Duplizieren w\xE4hlen" + esc, "Duplizieren"},
    {"Tauschen", &W::tauschen, "Zielfeld f\xFCr Tauschen w\xE4hlen" + esc, "Tauschen"},
    {"InhaltDuplizieren", &W::inhaltduplizieren,
     "Zielfeld f\xFCr Karteninhalt duplizieren w\xE4hlen" + esc, "Karteninhalt duplizieren"},
    {"InhaltTauschen", &W::inhalttauschen, "Zielfeld f\xFCr Karteninhalt tauschen w\xE4hlen" + esc,
     "Karteninhalt tauschen"},
    {"Zuruecklegen", &W::ablage, "Zielfeld f\xFCr die Karte aus der Ablage w\xE4hlen" + esc,
     "Zur\xFC"
     "cklegen"},
    {"Spalten", &W::spalten, "Zielspalte f\xFCr Verschieben w\xE4hlen" + esc, "Verschieben"},
    {"Zeilen", &W::zeilen, "Zielzeile f\xFCr Tauschen w\xE4hlen" + esc, "Tauschen"},
    {"Blatt", &W::blatt, "Zielblatt f\xFCr Verschieben w\xE4hlen" + esc, "Verschieben"},
};

TEST_P(WartendeArbeitsgaenge, TheStatusLineNamesItAndEscapeCancelsIt) {
    const Wartend& w = GetParam();
    EXPECT_EQ(status(), "");
    (this->*w.beginnen)();
    ASSERT_GT(markierung.beauswahl(), 0);
    EXPECT_EQ(status(), w.text);
    taste(Key::right);
    EXPECT_EQ(status(), w.text) << "it waits while the cursor cell moves";
    // taste() also sends the keyUp and paints, so the note has to outlast both to be seen below.
    taste(Key::escape);
    EXPECT_EQ(markierung.beauswahl(), 0);
    EXPECT_EQ(status(), w.vorgang + " abgebrochen");
    taste(Key::left);
    EXPECT_EQ(status(), "") << "the note goes with the next key";
}

TEST_P(WartendeArbeitsgaenge, ArbeitsgangAbbrechenCancelsIt) {
    const Wartend& w = GetParam();
    (this->*w.beginnen)();
    befehl(idm::abbrechen);
    EXPECT_EQ(markierung.beauswahl(), 0);
    EXPECT_EQ(status(), w.vorgang + " abgebrochen");
}

INSTANTIATE_TEST_SUITE_P(Jeder, WartendeArbeitsgaenge, ::testing::ValuesIn(wartende),
                         [](const auto& i) { return std::string(i.param.name); });

const std::string beendet = "Verschieben beendet, nicht ausgef\xFChrt";

// What ends the operation without carrying it out says so: a click on a
// title, on the marked card, undo; the next key takes the note away.
TEST_F(Status, WhatEndsTheOperationSilentlyIsNamed) {
    // Resets the cursor cell first, since the steps between the calls move it away from the card.
    auto warten = [this] {
        markierung.cursorx = markierung.cursory = 1;
        markieren();
        ASSERT_EQ(markierung.feldan(), 1);
        befehl(idm::verschieben);
        ASSERT_EQ(markierung.beauswahl(), 1);
    };
    warten();
    spaltenklick(2);
    EXPECT_TRUE(markierung.xan());
    EXPECT_EQ(status(), beendet);

    warten();
    klick(1, 1);
    EXPECT_EQ(markierung.feldan(), 1) << "the marking begins anew";
    EXPECT_EQ(status(), beendet);
    taste(Key::right);
    EXPECT_EQ(status(), "");

    // A copy to (2, 1) to undo.
    befehl(idm::duplizieren);
    // The cursor cell went from column 1 to 2 with Key::right above, so Enter puts the copy at (2,
    // 1).
    taste(Key::enter);
    taste(Key::escape);
    taste(Key::left);
    warten();
    // Undo arrives while the move is waiting: it takes back the copy and ends the move as well.
    befehl(idm::rueckgaengig);
    EXPECT_FALSE(plan.tafel.kzelleaktiv(2, 1, 0));
    EXPECT_EQ(status(), beendet);
}

TEST_F(Status, TheOperationCarriedOutLeavesTheStatusLineEmpty) {
    markieren();
    befehl(idm::verschieben);
    taste(Key::down);
    taste(Key::enter);
    EXPECT_TRUE(plan.tafel.kzelleaktiv(1, 2, 0));
    EXPECT_EQ(status(), "");

    // A refused target keeps it waiting, with the refusal shown.
    taste(Key::space);
    befehl(idm::verschieben);
    // The cursor cell stayed on the moved card at (1, 2); two steps right reach (3, 2), which is
    // occupied.
    taste(Key::right);
    taste(Key::right);
    taste(Key::enter);  // the card at (3, 2)
    // The count covers the whole test, so the first move must have shown no message.
    EXPECT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(status(), "Zielfeld f\xFCr Verschieben w\xE4hlen" + esc);
}

// The caption follows every change, save, undo and redo: the history knows
// the point at which the plan was saved.
TEST_F(Status, TheCaptionEndsWithAnAsteriskWhileThePlanIsNotSaved) {
    plan.planpfad = p.files.path("woche.pla");
    const std::string datei = " KW36   Datei: " + plan.planpfad;
    // Relies on the cursor cell staying on the target: the first call moves the card from row 1 to
    // 2, the second from 2 to 3.
    auto verschieben = [this] {
        taste(Key::space);
        befehl(idm::verschieben);
        taste(Key::down);
        taste(Key::enter);
    };
    verschieben();
    EXPECT_EQ(titel(), datei + " *");
    befehl(idm::speichern);
    EXPECT_EQ(plan.stand.altdatei, 1);
    EXPECT_EQ(titel(), datei);
    verschieben();
    EXPECT_EQ(titel(), datei + " *");
    // With the save after one move, the history goes 2, 1, 0, 1, 2 moves from here on; the
    // asterisk is missing only at 1, so undoing past the saved point brings it back.
    befehl(idm::rueckgaengig);
    EXPECT_EQ(titel(), datei) << "undone back to the saved point";
    befehl(idm::rueckgaengig);
    EXPECT_EQ(titel(), datei + " *");
    befehl(idm::wiederholen);
    EXPECT_EQ(titel(), datei);
    befehl(idm::wiederholen);
    EXPECT_EQ(titel(), datei + " *");
}

TEST_F(Status, WithoutAPlanTheCaptionStaysAsItIs) {
    p.windows.captions.clear();
    plan.init();
    plan.stand.altdatei = 0;
    taste(Key::right);
    // Asks for the entry itself, because titel() would insert an empty one and could not tell it
    // from a caption never set.
    EXPECT_FALSE(p.windows.captions.contains(platform::mainWindow));
}

}  // namespace
