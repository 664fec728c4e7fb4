/*
 * Drives the editors for titles, texts and masks, the lists that open them, and the choice of
 * default masks. Scripts are queued by dialog name before the call that opens the dialog, and
 * several under one name are used in the order they were queued. OK writes the typed fields into
 * the record of the catalogue passed in and sets plan.stand.altdatei to 0, while cancelling leaves
 * both alone. Most tests therefore compare the records and that flag after the call. Records count
 * from 0, captions and list lines from 1.
 */
#include "dialogs/titelliste.h"

#include <gtest/gtest.h>

#include <cstring>

#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

constexpr platform::WindowId haupt = platform::mainWindow;

class Titelliste : public PlanFixture {
protected:
    void SetUp() override { anlegen(4, 3, 2); }
    ~Titelliste() override {
        // Tests here point areas at other masks; this gives each area the mask of its own number
        // again.
        for (int i = 0; i < ZellMask::bereichsanzahl; ++i) plan.maskenkatalog.setzpos(i, i);
    }
    // The order matters: setzpos selects the record that the calls after it work on, and neutext
    // must provide the buffer before the text is copied into it. The catalogue stays on record i
    // afterwards.
    static void beschreiben(TZelle& t, int i, const char* titel, const char* text) {
        t.setzpos(i);
        std::strcpy(t.gibtitel(), titel);
        ASSERT_TRUE(t.neutext(static_cast<int>(std::strlen(text))));
        std::strcpy(t.gibtext(), text);
    }
};

TEST_F(Titelliste, TheTitleEditorShowsTheRecordAndOkStoresBothLinesAndTheDescription) {
    beschreiben(plan.spalten, 2, "Mo", "alt");
    // Without an index this writes to the current record, which is 2 because beschreiben left the
    // catalogue there.
    std::strcpy(plan.spalten.gibtitel2(), "KW 1");
    std::string zeile1, zeile2, text, menu;
    p.dialogs.expect("dialog_2", [&](OpenDialog& d) {
        zeile1 = d.text(2200);
        zeile2 = d.text(2205);
        text = d.text(2201);
        menu = d.menu;
        d.type(2200, "Dienstag!");  // nine characters: the ninth is not taken
        d.type(2205, "");
        // The title is cut at eight characters, but a description of this length must come back
        // whole.
        d.type(2201, std::string(10000, 'x'));
        d.press(2202);
    });
    EXPECT_EQ(ReadDiatitelx(tafel.umfeld(), plan.spalten, haupt, 2), 1);
    EXPECT_EQ(p.dialogs.opened[0].caption, "    SPALTE    3");
    EXPECT_EQ(zeile1, "Mo");
    EXPECT_EQ(zeile2, "KW 1");
    EXPECT_EQ(text, "alt");
    EXPECT_EQ(menu, "menu_2");
    EXPECT_STREQ(plan.spalten.gibtitel(2), "Dienstag");
    EXPECT_STREQ(plan.spalten.gibtitel2(2), "");
    EXPECT_EQ(std::string(plan.spalten.gibtext(2)), std::string(10000, 'x'));
    // The editor was on the column titles, and on them only.
    EXPECT_EQ(plan.spalten.gibpos(), 2);
    EXPECT_STREQ(plan.zeilen.gibtitel(2), "");
    // 0 marks the plan as changed.
    EXPECT_EQ(plan.stand.altdatei, 0);
}

// The caption of each axis, and OK with an empty description: an empty
// text, which makes an empty record.
TEST_F(Titelliste, EachAxisHasItsCaptionAndAnEmptyDescriptionLeavesAnEmptyRecord) {
    beschreiben(plan.zeilen, 1, "Halle", "Text");
    beschreiben(plan.blaetter, 1, "Woche", "Text");
    // Two editors are opened below, and each uses up one script.
    for (int i = 0; i < 2; ++i)
        p.dialogs.expect("dialog_2", [](OpenDialog& d) {
            d.type(2200, "");
            d.type(2201, "");
            d.press(2202);
        });
    ReadDiatitely(tafel.umfeld(), plan.zeilen, haupt, 1);
    ReadDiatitelz(tafel.umfeld(), plan.blaetter, haupt, 1);
    EXPECT_EQ(p.dialogs.opened[0].caption, "     REIHE    2");
    EXPECT_EQ(p.dialogs.opened[1].caption, "     BLATT    2");
    for (const Achsentitel* a :
         {static_cast<Achsentitel*>(&plan.zeilen), static_cast<Achsentitel*>(&plan.blaetter)}) {
        // The cleared description is an empty string and not a null pointer, and the record still
        // counts as present.
        ASSERT_NE(a->gibtext(1), nullptr);
        EXPECT_STREQ(a->gibtext(1), "");
        EXPECT_TRUE(a->akzelle(1));
    }
}

TEST_F(Titelliste, AbbrechenAfterEditingLeavesTheRecordAndTheChangedStateAsTheyWere) {
    beschreiben(plan.zeilen, 0, "Halle", "Text");
    // Set to the unchanged state, so that a wrongly marked change would show.
    plan.stand.altdatei = 1;
    p.dialogs.expect("dialog_2", [](OpenDialog& d) {
        d.type(2200, "neu");
        d.type(2205, "auch");
        d.type(2201, "anders");
        d.press(3);
    });
    // Cancelling returns 0, OK returns 1.
    EXPECT_EQ(ReadDiatitely(tafel.umfeld(), plan.zeilen, haupt, 0), 0);
    EXPECT_STREQ(plan.zeilen.gibtitel(0), "Halle");
    EXPECT_STREQ(plan.zeilen.gibtitel2(0), "");
    EXPECT_STREQ(plan.zeilen.gibtext(0), "Text");
    EXPECT_EQ(plan.stand.altdatei, 1);
}

// The menu edits the description; "Einfügen" is grayed while the clipboard
// holds no text.
TEST_F(Titelliste, TheMenuEditsTheDescriptionAndPasteNeedsTextInTheClipboard) {
    // Both flags start with the opposite of what is expected, so they are right only if the script
    // set them.
    bool vorher = true, nachher = false;
    std::string text;
    p.dialogs.expect("dialog_2", [&](OpenDialog& d) {
        // The state of the paste item is read after the menu opens, so the menu has to be opened
        // again after the clipboard has changed.
        d.openMenu();
        vorher = d.menuEnabled[2630];
        d.type(2201, "Rad");
        d.chooseMenu(2620);
        d.chooseMenu(2640);
        d.openMenu();
        nachher = d.menuEnabled[2630];
        d.chooseMenu(2630);
        d.chooseMenu(2630);
        text = d.text(2201);
        d.press(2202);
    });
    ReadDiatitelx(tafel.umfeld(), plan.spalten, haupt, 0);
    EXPECT_FALSE(vorher);
    EXPECT_TRUE(nachher);
    // Two pastes leave the word there once, not twice.
    EXPECT_EQ(text, "Rad");
    EXPECT_STREQ(plan.spalten.gibtext(0), "Rad");
}

// Drucken prints the description as it stands, with title line 1 for &T:
// a title as a title, a mask as a mask; dot commands are text. Printing
// keeps nothing.
TEST_F(Titelliste, DruckenPrintsTheDescriptionAsItStandsWithItsTitle) {
    tafel.seite = {2.0f, 2.0f, 2.0f, 2.0f, "&T", ""};
    p.dialogs.expect("dialog_2", [](OpenDialog& d) {
        d.type(2200, "Montag");
        d.type(2201, ".PAGE");
        // Printing happens while the dialog is open and nothing is stored yet, so the page can
        // only come from the typed fields. Button 3 then drops them.
        d.chooseMenu(2700);
        d.press(3);
    });
    ReadDiatitelx(tafel.umfeld(), plan.spalten, haupt, 0);
    EXPECT_EQ(p.printer.dialogs, 1);
    // Head line, description, and the empty foot line. ".PAGE" is printed as text and starts no
    // new page.
    EXPECT_EQ(p.printer.texts(1), (std::vector<std::string>{"TITEL: Montag", ".PAGE", ""}));
    EXPECT_STREQ(plan.spalten.gibtitel(0), "");
}

TEST_F(Titelliste, DruckenPrintsAMaskAsAMask) {
    tafel.seite = {2.0f, 2.0f, 2.0f, 2.0f, "&T", ""};
    beschreiben(plan.maskenkatalog, 4, "Woche", "&COUNT");
    p.dialogs.expect("dialog_9", [](OpenDialog& d) {
        d.chooseMenu(2700);
        d.press(3);
    });
    beardipos(tafel.umfeld(), plan.maskenkatalog, haupt, 4);
    // "&COUNT" is printed as written and not replaced by a number.
    EXPECT_EQ(p.printer.texts(1), (std::vector<std::string>{"MASKE: Woche", "&COUNT", ""}));
}

// The mask editor: no maxima, the help on the mask functions, the focus in
// the description; beardipos and bearpos open it on a mask by number or by
// area.
TEST_F(Titelliste, TheMaskEditorHasNoMaximaButTheHelpOnTheFunctions) {
    // Area 2 is given mask 4. bearpos takes the area and looks the mask up, so the caption below
    // must say 5; beardipos takes the mask number directly.
    plan.maskenkatalog.setzpos(2, 4);
    bool maximal = true;
    int fokus = 0;
    std::string menu;
    p.dialogs.expect("dialog_9", [&](OpenDialog& d) {
        maximal = d.controls[2415].visible;
        fokus = d.focused;
        menu = d.menu;
        d.chooseMenu(1970);
        d.type(2200, "Tag");
        d.type(2201, "&COUNT Karten");
        d.press(2202);
    });
    EXPECT_EQ(bearpos(tafel.umfeld(), plan.maskenkatalog, haupt, 2), 1);
    EXPECT_EQ(p.dialogs.opened[0].caption, "     MASKE    5");
    EXPECT_FALSE(maximal);
    EXPECT_EQ(fokus, 2201);
    EXPECT_EQ(menu, "menu_3");
    ASSERT_EQ(p.help.calls.size(), 1u);
    // The start and the end of the help call are checked, and the part between them is left open.
    EXPECT_EQ(p.help.calls[0].substr(0, 8), "context ");
    EXPECT_EQ(p.help.calls[0].substr(p.help.calls[0].size() - 4), " 200");
    EXPECT_STREQ(plan.maskenkatalog.gibtiteldipos(4), "Tag");
    EXPECT_STREQ(plan.maskenkatalog.gibtextdipos(4), "&COUNT Karten");
    // gibanz() is one past the last valid number, since masks count from 0.
    EXPECT_EQ(beardipos(tafel.umfeld(), plan.maskenkatalog, haupt, plan.maskenkatalog.gibanz()), 0)
        << "a number that names no mask opens nothing";
    EXPECT_EQ(p.dialogs.opened.size(), 1u);
}

// The list of the top texts: numbered lines, the first selected; "Zeigen"
// opens the editor with "Maximal", whose maxima are checked on the board;
// the line shows the new title after OK and stays as it was after
// "Abbrechen"; "Ausgang" ends the list with 1.
TEST_F(Titelliste, TheTextListOpensTheEditorWithTheMaximaAndShowsTheNewTitle) {
    beschreiben(plan.texteoben, 1, "Anna", "");
    std::vector<std::string> vorher, nachher;
    int erste = -1, gewaehlt = -1;
    p.dialogs.expect("dialog_3", [&](OpenDialog& d) {
        vorher = d.controls[2203].items;
        erste = d.selected(2203);
        d.choose(2203, 1);
        d.press(1);
        d.doubleClick(2203, 2);
        nachher = d.controls[2203].items;
        gewaehlt = d.selected(2203);
        d.press(3);
    });
    p.dialogs.expect("dialog_9", [](OpenDialog& d) {
        EXPECT_TRUE(d.controls[2415].visible);
        EXPECT_EQ(d.menu, "menu_2");
        d.type(2200, "Berta");
        // Opens the maxima dialog from within the editor, so dialog_13 runs between the two
        // dialog_9 scripts.
        d.press(2415);
        d.press(2202);
    });
    p.dialogs.expect("dialog_13", [](OpenDialog& d) {
        d.type(3040, "2");
        d.press(1);
    });
    p.dialogs.expect("dialog_9", [](OpenDialog& d) {
        d.type(2200, "Carl");
        d.press(3);
    });
    EXPECT_EQ(ReadDiaktext(tafel.umfeld(), plan.texteoben, haupt), 1);
    // The list was opened first but is recorded after the editors it enclosed, hence back() and
    // not the first entry.
    EXPECT_EQ(p.dialogs.opened.back().caption, "TEXT OBEN");
    ASSERT_EQ(vorher.size(), 5u);
    EXPECT_EQ(vorher[0], "T-Nr.:001 -> ");
    EXPECT_EQ(vorher[1], "T-Nr.:002 -> Anna");
    EXPECT_EQ(erste, 0);
    EXPECT_EQ(nachher[1], "T-Nr.:002 -> Berta");
    EXPECT_EQ(nachher[2], "T-Nr.:003 -> ");
    // The selection stays on the line last edited, although that edit was cancelled.
    EXPECT_EQ(gewaehlt, 2);
    // The 2 typed in the maxima dialog is stored with record 1, the one being edited when it was
    // opened.
    EXPECT_EQ(plan.texteoben.gibnutzung(1)->maxzeile, 2);
    EXPECT_STREQ(plan.texteoben.gibtitel(2), "");
}

TEST_F(Titelliste, TheMaskListListsTheMasksAndEditsThem) {
    std::vector<std::string> zeilen;
    p.dialogs.expect("dialog_3", [&](OpenDialog& d) {
        d.doubleClick(2203, 3);
        zeilen = d.controls[2203].items;
        d.press(3);
    });
    p.dialogs.expect("dialog_9", [](OpenDialog& d) {
        d.type(2200, "Woche");
        d.press(2202);
    });
    EXPECT_EQ(ReadDiak2text(tafel.umfeld(), plan.maskenkatalog, haupt), 1);
    EXPECT_EQ(p.dialogs.opened.back().caption, "MASKE");
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], "T-Nr.:001 -> Karte");
    EXPECT_EQ(zeilen[3], "T-Nr.:004 -> Woche");
    // The editor was on the masks.
    EXPECT_STREQ(plan.maskenkatalog.gibtiteldipos(3), "Woche");
}

// The default masks: six lists of every mask, each on its area's default;
// OK stores the positions chosen, also unchanged ones mark the plan changed.
TEST_F(Titelliste, TheMaskChoiceSetsTheDefaultMaskOfEachArea) {
    // Area 3 gets mask 0, so two areas share one mask and an area's number cannot pass for its
    // mask number.
    for (int i = 0; i < 6; ++i) plan.maskenkatalog.setzpos(i, i == 3 ? 0 : i);
    std::vector<std::string> namen, masken;
    std::vector<int> gewaehlt;
    // The first script cancels and the second presses OK. The button is captured by value, because
    // the scripts run only after this loop has ended.
    for (int taste : {3, 1})
        p.dialogs.expect("dialog_11", [&, taste](OpenDialog& d) {
            // Both runs fill the same vectors, so they are emptied first and hold the values of
            // the second run at the end.
            namen.clear();
            gewaehlt.clear();
            for (int i = 0; i < 6; ++i) {
                namen.push_back(d.text(2520 + i));
                gewaehlt.push_back(d.selected(2500 + i));
            }
            masken = d.controls[2502].items;
            EXPECT_EQ(d.focused, 2500);
            d.choose(2502, 4);
            d.press(taste);
        });
    plan.stand.altdatei = 1;
    EXPECT_EQ(ReadDiamask(tafel.umfeld(), haupt, plan.maskenkatalog), 0);
    EXPECT_EQ(plan.maskenkatalog.gibpos(2), 2);
    EXPECT_EQ(plan.stand.altdatei, 1);
    EXPECT_EQ(ReadDiamask(tafel.umfeld(), haupt, plan.maskenkatalog), 1);
    EXPECT_EQ(p.dialogs.opened[1].caption, "MASKEN AUSWAHL");
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Karte", "Spalte", "Reihe", "Hinter", "Blatt", "Alles"}));
    // Seen in the second run: area 2 still stands on 2, so the choice of 4 that was cancelled
    // before has left no trace.
    EXPECT_EQ(gewaehlt, (std::vector<int>{0, 1, 2, 0, 4, 5}));
    EXPECT_EQ(masken, (std::vector<std::string>{"Karte", "Spalte", "Zeile", "Hinter", "Blatt"}));
    EXPECT_EQ(plan.maskenkatalog.gibpos(2), 4);
    // The shared mask of area 3 is stored again as it was.
    EXPECT_EQ(plan.maskenkatalog.gibpos(3), 0);
    EXPECT_EQ(plan.stand.altdatei, 0);
}

}  // namespace
