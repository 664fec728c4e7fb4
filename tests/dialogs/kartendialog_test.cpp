/*
 * Tests the dialog that a double click on a cell opens: it draws the card, describes it through a
 * mask and lets its marks be changed. SetUp lays out the plan and a few masks, and doppelklick
 * queues the script for "dialog_5" and sends the click. Buttons inside the dialog open further
 * ones, the mask editor "dialog_9" or the colour list "dialog_12", whose scripts must be queued
 * before the button is pressed. Changes reach the cell and its counters at once; button 2202 keeps
 * them and button 3 takes a colour change back.
 */
#include "dialogs/kartendialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/doppelklick.h"
#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

class Kartendialog : public PlanFixture {
protected:
    void SetUp() override {
        anlegen(6, 4, 2);
        sicht.xletzt = 5;
        sicht.yletzt = 3;
        maske(0, "Karte", "Die Karte");
        maske(2, "Leer", nullptr);
        maske(3, "Blatt", "Das Blatt");
        // Gives area 4 the mask 3 as its default, so choosing the area selects a mask with another
        // number than its own.
        plan.maskenkatalog.setzpos(4, 3);
    }

    // Leaves the catalogue positioned on mask k. Without a text just the title is set, and the
    // mask counts as having no description.
    void maske(int k, const char* titel, const char* text) {
        ZellMask& m = plan.maskenkatalog;
        m.setzpos(k);
        std::strcpy(m.gibtitel(), titel);
        if (!text) return;
        // The length goes without the terminating zero, which strcpy writes as well, so neutext
        // has to leave room for one more character.
        ASSERT_TRUE(m.neutext(static_cast<int>(std::strlen(text))));
        std::strcpy(m.gibtext(), text);
    }
    // A double click on the cell of column x, row y of the sheet on show.
    void doppelklick(int x, int y, std::function<void(OpenDialog&)> s) {
        p.dialogs.expect("dialog_5", std::move(s));
        // Columns are 100 wide and rows 55 high; the offsets keep the point inside the cell. Cell
        // 3, 1 gives 350, 75.
        MoPoBeFeld(tafel.umfeld(), markierung, platform::feld, 100 * x + 50, 55 * y + 20);
    }
    // The counters of the card colours, as kept and as a recount of every
    // area of the cell gives them.
    std::vector<Nutzung> kartenfarbzaehler() {
        std::vector<Nutzung> n;
        for (int i = 0; i < farbe::gruppengroesse; ++i)
            n.push_back(FZelle::eintrag(plan.kartenfarben.gibwurzel(), i)->nutzung);
        return n;
    }
    // Overwrites the kept counters with the recount. Whoever wants to compare the two must take a
    // copy with kartenfarbzaehler first. Note the arguments: spaltesetzen gets the row y,
    // zeilesetzen the column x.
    std::vector<Nutzung> nachgezaehlt(int x, int y, int z) {
        plan.gesamtsetzen();
        plan.blattsetzen(z);
        plan.verdecktsetzen(x, y);
        plan.spaltesetzen(z, y);
        plan.zeilesetzen(z, x);
        return kartenfarbzaehler();
    }
};

TEST_F(Kartendialog, ADoubleClickOpensItOnTheCellWithItsListsAndDescription) {
    plan.tafel.gibkzelle(3, 1, 0).obentext = 1;
    std::vector<std::string> bereiche, masken;
    int bereich = -2, maske_ = -2;
    std::string text;
    bool bearbeiten = false, drucken = false;
    doppelklick(3, 1, [&](OpenDialog& d) {
        bereiche = d.controls[2590].items;
        masken = d.controls[2500].items;
        bereich = d.selected(2590);
        maske_ = d.selected(2500);
        text = d.text(2300);
        bearbeiten = d.controls[2205].enabled;
        drucken = d.controls[2700].enabled;
        d.press(2202);
    });
    ASSERT_EQ(p.dialogs.opened.size(), 1u);
    // Sheet, row and column are counted from 1 and padded: cell 3, 1 on sheet 0 is Blatt 1, Zeile
    // 2, Spalte 4.
    EXPECT_EQ(p.dialogs.opened[0].caption,
              "Kartenbeschreibung von Blatt   1 Zeile   2 Spalte   4.");
    EXPECT_EQ(bereiche,
              (std::vector<std::string>{"Karte", "Spalte", "Zeile", "Hinter", "Blatt", "Alles"}));
    // ">" marks a mask with a description, "-" one without. Masks 1 and 4 are not touched by SetUp
    // and carry the names of the areas 1 and 4.
    EXPECT_EQ(masken,
              (std::vector<std::string>{"> Karte", "- Spalte", "- Leer", "> Blatt", "- Blatt"}));
    EXPECT_EQ(bereich, 0);
    EXPECT_EQ(maske_, 0);
    EXPECT_EQ(text, "Die Karte");
    EXPECT_TRUE(bearbeiten);
    EXPECT_TRUE(drucken);
    EXPECT_EQ(p.cursors.waiting, 0);
}

// "Maske bearbeiten" edits the mask chosen: its line and the description
// show the new text at once, and the mask keeps it after "Abbrechen".
TEST_F(Kartendialog, MaskeBearbeitenEditsTheChosenMaskWhichStaysAfterAbbrechen) {
    plan.tafel.gibkzelle(1, 1, 0).obentext = 1;
    std::vector<std::string> masken;
    int maske_ = -1;
    std::string text, editor;
    p.dialogs.expect("dialog_5", [&](OpenDialog& d) {
        d.choose(2500, 2);
        // Returns after "dialog_9" has closed, so the list and the description read next must
        // already show the edited mask.
        d.press(2205);
        masken = d.controls[2500].items;
        maske_ = d.selected(2500);
        text = d.text(2300);
        d.press(3);
    });
    p.dialogs.expect("dialog_9", [&](OpenDialog& d) {
        editor = d.caption;
        d.type(2201, "Jetzt voll");
        d.press(2202);
    });
    MoPoBeFeld(tafel.umfeld(), markierung, platform::feld, 150, 75);
    ASSERT_EQ(p.dialogs.opened.size(), 2u);
    EXPECT_EQ(editor, "     MASKE    3");
    EXPECT_EQ(masken[2], "> Leer");
    EXPECT_EQ(maske_, 2);
    EXPECT_EQ(text, "Jetzt voll");
    EXPECT_STREQ(plan.maskenkatalog.gibtextdipos(2), "Jetzt voll");
}

// Drucken prints the description shown, with its mask's title for &T and the
// dot commands on: ".PAGE" begins a new page and is not printed.
TEST_F(Kartendialog, DruckenPrintsTheDescriptionWithTheTitleOfItsMask) {
    maske(1, "Seiten", "eins\r\n.PAGE\r\nzwei");
    plan.tafel.gibkzelle(1, 1, 0).obentext = 1;
    tafel.seite = {2.0f, 2.0f, 2.0f, 2.0f, "&T", ""};
    doppelklick(1, 1, [&](OpenDialog& d) {
        d.choose(2500, 1);
        d.press(2700);
        d.press(3);
    });
    EXPECT_EQ(p.printer.dialogs, 1);
    EXPECT_EQ(p.printer.ejects, 2);
    // The head line, the text and the empty foot line of each page.
    EXPECT_EQ(p.printer.texts(1), (std::vector<std::string>{"Seiten", "eins", ""}));
    EXPECT_EQ(p.printer.texts(2), (std::vector<std::string>{"Seiten", "zwei", ""}));
}

TEST_F(Kartendialog, AnAreaSelectsItsDefaultMaskAndAMaskIsEvaluatedWhenChosen) {
    plan.tafel.gibkzelle(0, 0, 0).obentext = 1;
    std::vector<std::pair<int, std::string>> gesehen;
    doppelklick(0, 0, [&](OpenDialog& d) {
        d.choose(2590, 4);
        gesehen.push_back({d.selected(2500), d.text(2300)});
        d.choose(2500, 2);
        gesehen.push_back({d.selected(2500), d.text(2300)});
        d.choose(2500, 0);
        gesehen.push_back({d.selected(2500), d.text(2300)});
        d.press(3);
    });
    // Area 4 brings its default mask 3. Mask 2 has no description and empties the field, and mask
    // 0 is evaluated although area 4 stays chosen.
    EXPECT_EQ(gesehen, (std::vector<std::pair<int, std::string>>{
                           {3, "Das Blatt"}, {2, ""}, {0, "Die Karte"}}));
}

TEST_F(Kartendialog, AnEmptyCellOpensTooAndGetsItsCardThroughTheMarkButtons) {
    karte& k = plan.tafel.gibkzelle(2, 3, 0);
    int nachher = 0;
    std::string text;
    doppelklick(2, 3, [&](OpenDialog& d) {
        EXPECT_EQ(d.text(2300), "") << "no card, no description";
        // Queued here, just before button 2301 opens it. Choosing entry 4 gives the card the
        // colour number 5.
        p.dialogs.expect("dialog_12", [](OpenDialog& f) {
            f.choose(2203, 4);
            f.press(2412);
        });
        p.windows.invalidations.clear();
        d.press(2301);
        nachher = d.invalidations;
        text = d.text(2300);
        d.press(2202);
    });
    EXPECT_EQ(k.kartenfarbe, 5);
    EXPECT_EQ(nachher, 1) << "the card is drawn anew in the dialog";
    EXPECT_EQ(text, "Die Karte") << "and described anew";
    EXPECT_EQ(FZelle::eintrag(plan.kartenfarben.gibwurzel(), 4)->nutzung.anzalles, 1);
}

TEST_F(Kartendialog, AbbrechenAfterAColourChangeBringsTheOldColourBackAndTheCountsAgree) {
    karte& k = plan.tafel.gibkzelle(1, 2, 1);
    k.kartenfarbe = 2;
    plan.tafel.gibkzelle(1, 0, 1).kartenfarbe = 2;
    sicht.aktblatt = 1;
    plan.blattzaehlen(1);
    // The colours were written into the cells directly, past the counters, so these are set first;
    // otherwise the dialog would add to and take from wrong numbers.
    nachgezaehlt(1, 2, 1);
    int mitte = 0;
    doppelklick(1, 2, [&](OpenDialog& d) {
        p.dialogs.expect("dialog_12", [](OpenDialog& f) {
            f.choose(2203, 6);
            f.press(2412);
        });
        d.press(2301);
        mitte = k.kartenfarbe;
        d.press(3);
    });
    EXPECT_EQ(mitte, 7);
    EXPECT_EQ(k.kartenfarbe, 2);
    // Copied before the recount, which would otherwise replace the kept values and compare them
    // with themselves.
    const std::vector<Nutzung> gezaehlt = kartenfarbzaehler();
    EXPECT_EQ(gezaehlt, nachgezaehlt(1, 2, 1));
    // Colour number 2 is entry 1, and both cards stand in column 1 of sheet 1, in rows 0 and 2.
    EXPECT_EQ(gezaehlt[1].anzspalte, 2);
}

TEST_F(Kartendialog, OkWithoutAChangeMarksThePlanChangedAndRepaintsTheCell) {
    plan.tafel.gibkzelle(2, 1, 0).untentext = 2;
    doppelklick(2, 1, [&](OpenDialog& d) {
        // Drops what opening the dialog caused, so the one area left comes from button 2202.
        p.windows.invalidations.clear();
        d.press(2202);
    });
    EXPECT_EQ(plan.stand.altdatei, 0);
    ASSERT_EQ(p.windows.invalidations.size(), 1u);
    EXPECT_EQ(p.windows.invalidations[0].window, platform::feld);
    // Column 2 runs from 200 to 300 and row 1 from 55 to 110.
    EXPECT_EQ(p.windows.invalidations[0].rect, (platform::Rect{200, 55, 300, 110}));
}

TEST_F(Kartendialog, EveryPaintDrawsTheCardAtEightFiftyInTheSizeOfItsCell) {
    plan.spalten.setzbreite(1, 80);
    plan.tafel.gibkzelle(1, 0, 0).kartenfarbe = 1;
    doppelklick(1, 0, [&](OpenDialog& d) {
        d.paint(c);
        d.press(3);
    });
    const auto rechtecke = c.only(scripted::Drawn::rectangle);
    ASSERT_FALSE(rechtecke.empty());
    // The card starts at 8, 50 and is 80 wide and 55 high, so it reaches to 88, 105; the rectangle
    // lies 1 inside on each side.
    EXPECT_EQ(rechtecke[0].rect, (platform::Rect{9, 51, 87, 104}));
}

TEST_F(Kartendialog, ADialogThatCannotBeShownChangesNothing) {
    plan.tafel.gibkzelle(0, 0, 0).kartenfarbe = 3;
    p.dialogs.unavailable("dialog_5");
    markierung.cursorx = markierung.cursory = 0;
    // Called without the click, so that the result 0 can be checked; altdatei staying at 1 shows
    // that the plan does not count as changed.
    EXPECT_EQ(ReadDiaplaner(platform::feld, tafel.umfeld(), markierung.cursorx, markierung.cursory,
                            sicht.aktblatt),
              0);
    EXPECT_EQ(plan.stand.altdatei, 1);
    EXPECT_EQ(plan.tafel.gibkzelle(0, 0, 0).kartenfarbe, 3);
}

}  // namespace
