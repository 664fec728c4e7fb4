// What the windows tell when they are asked: the names of cells and titles,
// the tool tips, and the parts and the focus that assistive technology reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/benennung.h"
#include "shell/hauptfenster.h"

using platform::Description;
using platform::Key;
using platform::Message;

namespace {

class Auskunft : public Hauptfenster {
protected:
    void SetUp() override {
        Hauptfenster::SetUp();
        plan.spalten.setztitel(2, "MI");
        plan.zeilen.setztitel(1, "B\xFChne");
        plan.zeilen.setztitel2(1, "2");
        plan.blaetter.setztitel(0, "KW36");
        plan.texteoben.setztitel(0, "Marek");
        plan.texteunten.setztitel(0, "Klima");
        plan.kartenfarben.gibwurzel()[3].setztitel("Rot");
        ::karte& k = plan.tafel.gibkzelle(2, 1, 0);
        k.obentext = 1;
        k.untentext = 1;
    }
    Description fragen(const platform::WindowProcedure& w, platform::WindowId id, Message::Kind art,
                       platform::Point punkt = {}, int knopf = 0) {
        Description d;
        Message m(art);
        m.point = punkt;
        m.id = knopf;
        m.description = &d;
        EXPECT_EQ(w(id, m), 1);
        return d;
    }
};

TEST_F(Auskunft, ACellIsNamedByItsColumnRowAndTheTitlesOfItsMarks) {
    EXPECT_EQ(zellname(plan, 2, 1, 0), "Spalte 3 MI, Zeile 2 B\xFChne 2: Marek, Klima");
    EXPECT_EQ(zellname(plan, 0, 0, 0), "Spalte 1, Zeile 1: leer");
    // In the order the marks are drawn; an entry without a title by its kind.
    ::karte& k = plan.tafel.gibkzelle(0, 0, 0);
    k.kartenfarbe = 4;
    k.viereckfarbe[0] = 2;
    k.untentext = 1;
    EXPECT_EQ(zellname(plan, 0, 0, 0), "Spalte 1, Zeile 1: Rot, Viereckfarbe, Klima");
    EXPECT_EQ(blattname(plan, 0), "Blatt 1 KW36");
}

TEST_F(Auskunft, DateTitlesAreThoseOfTheSheetNamed) {
    plan.spalten.setztize1(WEEKNUM);
    EXPECT_NE(spaltenname(plan, 0, 0), spaltenname(plan, 0, 1));
    EXPECT_EQ(spaltenname(plan, 0, 0).rfind("Spalte 1 ", 0), 0u);
}

TEST_F(Auskunft, TheFieldsTipNamesTheCellsPlaceAndItsFiveMarks) {
    const Description d = fragen(feld, platform::feld, Message::toolTip, {250, 80});
    EXPECT_EQ(d.toolTip,
              "Spalte 3 MI, Zeile 2 B\xFChne 2, Blatt 1 KW36\n"
              "Kartenfarbe: \x96\nDreieckfarbe: \x96\nViereckfarbe: \x96\n"
              "Text oben: Marek\nText unten: Klima");
    EXPECT_EQ(fragen(feld, platform::feld, Message::toolTip, {50, 20}).toolTip,
              "Spalte 1, Zeile 1, Blatt 1 KW36")
        << "an empty cell: its place";
    EXPECT_EQ(fragen(feld, platform::feld, Message::toolTip, {50, 500}).toolTip, "")
        << "below the rows";
}

TEST_F(Auskunft, TheButtonsAndTheSheetLabelHaveTips) {
    for (int id : {platform::knopfW, platform::knopfS, platform::knopfM}) {
        const std::string tipp =
            fragen(haupt, platform::mainWindow, Message::toolTip, {}, id).toolTip;
        EXPECT_EQ(tipp.substr(0, 3), std::string(1, "WSM"[id - platform::knopfW]) + ": ");
    }
    EXPECT_EQ(fragen(haupt, platform::mainWindow, Message::toolTip, {}, 0).toolTip, "");
    ansicht(0, 0, 1);
    const auto ecke2 = tafel.prozedur(&Tafel::WINPROCECKE2);
    EXPECT_EQ(fragen(ecke2, platform::ecke2, Message::toolTip).toolTip,
              "Blatt 2 von 3 \x96 Strg+Bild auf und Strg+Bild ab wechseln das Blatt");
}

// The cells in view row by row, the cursor cell with the focus, the marked
// ones selected; the strips their titles in view.
TEST_F(Auskunft, TheFieldDescribesItsCellsInViewWithTheCursorCellAsFocus) {
    markierung.cursorx = 2;
    markierung.cursory = 1;
    taste(Key::space);
    Description d = fragen(feld, platform::feld, Message::describe);
    EXPECT_EQ(d.name, "Tafel, Blatt 1 KW36");
    // Columns 0 .. 3 and rows 0 .. 3, the fourth of each begun.
    ASSERT_EQ(d.parts.size(), 16u);
    ASSERT_EQ(d.focus, 4 * 1 + 2);
    EXPECT_EQ(d.parts[6].name, "Spalte 3 MI, Zeile 2 B\xFChne 2: Marek, Klima");
    EXPECT_EQ(d.parts[6].rect, sicht.feldrahmen(2, 1));
    EXPECT_TRUE(d.parts[6].selected);
    EXPECT_FALSE(d.parts[5].selected);

    // Out of view: no focus among the cells.
    ansicht(5, 5);
    d = fragen(feld, platform::feld, Message::describe);
    EXPECT_EQ(d.focus, -1);
    EXPECT_EQ(d.parts[0].name, "Spalte 6, Zeile 6: leer");

    const Description x = fragen(randx, platform::randx, Message::describe);
    EXPECT_EQ(x.name, "Spaltentitel");
    ASSERT_EQ(x.parts.size(), 4u);
    EXPECT_EQ(x.parts[0].name, "Spalte 6");
    const Description y = fragen(randy, platform::randy, Message::describe);
    EXPECT_EQ(y.parts[0].name, "Zeile 6");
}

TEST_F(Auskunft, AssistiveTechnologyLearnsWhenTheFocusMoves) {
    p.windows.focusMoves.clear();
    taste(Key::right);
    EXPECT_EQ(p.windows.focusMoves, std::vector{platform::feld});
    taste(Key::left);
    taste(Key::left);  // at the first column: nothing moves
    EXPECT_EQ(p.windows.focusMoves.size(), 2u);
    ansicht(1, 0);  // the view moves: another cell is under the focus
    taste(Key::other);
    EXPECT_EQ(p.windows.focusMoves.size(), 3u);
    // Assistive technology asks for the focus when it is told: its
    // questions tell it nothing again.
    markierung.cursorx = 5;
    fragen(feld, platform::feld, Message::describe);
    fragen(feld, platform::feld, Message::toolTip, {50, 20});
    EXPECT_EQ(p.windows.focusMoves.size(), 3u);
}

TEST_F(Auskunft, WithoutAPlanTheWindowsTellNothing) {
    plan.init();
    const Description d = fragen(feld, platform::feld, Message::describe);
    EXPECT_TRUE(d.parts.empty());
    EXPECT_EQ(fragen(feld, platform::feld, Message::toolTip, {50, 20}).toolTip, "");
}

}  // namespace
