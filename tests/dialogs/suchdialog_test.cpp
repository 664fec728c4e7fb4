/*
 * Runs the position dialog and the search dialog from scripts on a small plan and checks what they
 * leave behind. A script is queued under a dialog's resource name and runs inside the ReadDia call
 * that opens it, so it has to be queued first. Typed cells count from 1, stored positions from 0.
 * Results are read from the state shared by both dialogs: the target and pattern in
 * markierung.suche, the view in sicht, and the messages, menus and redraws recorded by the
 * fixture.
 */
#include <gtest/gtest.h>

#include "dialogs/suchen.h"
#include "screen/planfixture.h"
#include "shell/idm.h"

using scripted::OpenDialog;

namespace {

using Pos = std::array<int, 3>;

class Suchdialog : public PlanFixture {
protected:
    void SetUp() override {
        // Eight columns, six rows and three sheets: the refused cells further down lie just
        // outside these sizes.
        anlegen(8, 6, 3);
        tafel.menue.Menuevor(platform::mainWindow);
        // These are the largest first column and first row the view can scroll to. They are
        // smaller than the last cell, (7, 5), so a jump to the far end is cut off.
        sicht.xmax = 5;
        sicht.ymax = 3;
    }
    void legen(int x, int y, int z, int oben) {
        plan.tafel.gibkzelle(x, y, z).obentext = static_cast<std::int16_t>(oben);
    }
    Pos ansicht() const { return {sicht.xerst, sicht.yerst, sicht.aktblatt}; }
    // The order is column, row, sheet, each counted from 1 as the user sees it.
    static void eingeben(OpenDialog& d, const char* spalte, const char* zeile, const char* blatt) {
        d.type(3050, spalte);
        d.type(3040, zeile);
        d.type(3020, blatt);
    }
    // The search dialog: the top text oben chosen as the pattern, the start
    // typed and the search started; it is closed when it stays open.
    int suchen(int oben, const char* spalte, const char* zeile, const char* blatt) {
        // The script for the text list is queued inside the outer one, right before button 2303
        // opens that list. List lines count from 0 and texts from 1, so text oben is line oben -
        // 1.
        p.dialogs.expect("dialog_21", [=, this](OpenDialog& d) {
            p.dialogs.expect("dialog_8", [=](OpenDialog& t) {
                t.choose(2203, oben - 1);
                t.press(1);
            });
            d.press(2303);
            eingeben(d, spalte, zeile, blatt);
            d.press(2202);
            // A hit ends the dialog by itself. After a failed search it stays open, and the script
            // must close it.
            if (!d.ended) d.press(3);
        });
        return ReadDiasuchen(markierung, sicht, platform::mainWindow);
    }
};

TEST_F(Suchdialog, ThePositionDialogShowsTheViewAndTheRememberedPositionAndJumps) {
    sicht.xerst = 1;
    sicht.yerst = 2;
    markierung.suche.merkpos = {3, 0, 1};
    markierung.suche.zielpos = {4, 5, 2};
    std::vector<std::string> texte;
    p.dialogs.expect("dialog_19", [&](OpenDialog& d) {
        // The nine fields are read as three triples: the view, the remembered position and the
        // target. Each shows the stored value plus 1, so the view (1, 2, 0) appears as 2, 3, 1.
        for (int id : {2520, 2521, 2522, 2523, 2524, 2525, 3050, 3040, 3020})
            texte.push_back(d.text(id));
        // The blanks around 6 are accepted.
        eingeben(d, "8", " 6 ", "2");
        d.press(3100);
    });
    EXPECT_EQ(ReadDiaposition(markierung, sicht, platform::mainWindow), 1);
    EXPECT_EQ(texte, (std::vector<std::string>{"2", "3", "1", "4", "1", "2", "5", "6", "3"}));
    // The target keeps the cell typed, 8, 6, 2 less 1 each; only the view below is cut to the
    // scroll limits 5 and 3.
    EXPECT_EQ(markierung.suche.zielpos, (Pos{7, 5, 1}));
    EXPECT_EQ(ansicht(), (Pos{5, 3, 1})) << "as far as the scroll ranges allow";
    EXPECT_TRUE(p.windows.invalidated(platform::feld));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(Suchdialog, SchliessenEndsThePositionDialogWithOneAndChangesNothing) {
    markierung.suche.zielpos = {2, 1, 0};
    p.dialogs.expect("dialog_19", [](OpenDialog& d) {
        // A valid cell, so it is the closing button and not a refusal that leaves the target
        // alone.
        eingeben(d, "4", "4", "3");
        d.press(3);
    });
    // The result is 1 as after a jump, so it does not tell the two apart; the search dialog
    // returns 0 here.
    EXPECT_EQ(ReadDiaposition(markierung, sicht, platform::mainWindow), 1);
    EXPECT_EQ(markierung.suche.zielpos, (Pos{2, 1, 0}));
    EXPECT_EQ(ansicht(), (Pos{0, 0, 0}));
    EXPECT_TRUE(p.windows.invalidations.empty());
}

// Both dialogs check the cell typed alike and stay open with it as typed.
TEST_F(Suchdialog, ACellOutsideThePlanIsRefusedAndTheDialogStays) {
    // A card matching the pattern stands in the first cell, so a search that ran in spite of the
    // refusal would find it and enable the menu item checked below.
    legen(0, 0, 0, 1);
    markierung.suche.suchkarte.obentext = 1;
    // Each case has one bad field: zero, one past the size of the plan, no number, nothing, a
    // negative, two numbers in one field, or a value beyond sixteen bits.
    const std::array<const char*, 3> faelle[] = {
        {"0", "1", "1"}, {"9", "1", "1"}, {"1", "7", "1"},  {"1", "1", "0"},   {"1", "1", "4"},
        {"x", "1", "1"}, {"", "1", "1"},  {"1", "-1", "1"}, {"1", "1", "1 2"}, {"1", "1", "65536"}};
    for (auto [dialog, knopf] : {std::pair{"dialog_19", 3100}, {"dialog_21", 2202}}) {
        for (const auto& f : faelle) {
            p.messages.shown.clear();
            p.windows.invalidations.clear();
            std::vector<std::string> danach;
            bool offen = false;
            p.dialogs.expect(dialog, [&](OpenDialog& d) {
                eingeben(d, f[0], f[1], f[2]);
                d.press(knopf);
                // State and texts have to be taken before button 3 ends the dialog.
                offen = !d.ended;
                danach = {d.text(3050), d.text(3040), d.text(3020)};
                d.press(3);
            });
            markierung.suche.zielpos = {1, 1, 1};
            // The names are compared as strings, since comparing two char pointers would compare
            // addresses.
            dialog == std::string("dialog_19")
                ? ReadDiaposition(markierung, sicht, platform::mainWindow)
                : ReadDiasuchen(markierung, sicht, platform::mainWindow);
            const std::string fall = std::string(dialog) + " " + f[0] + "," + f[1] + "," + f[2];
            EXPECT_TRUE(offen) << fall;
            EXPECT_EQ(danach, (std::vector<std::string>{f[0], f[1], f[2]})) << fall;
            ASSERT_EQ(p.messages.shown.size(), 1u) << fall;
            EXPECT_EQ(p.messages.shown[0].text, "Zahl zu gro\xDF oder zu klein!");
            EXPECT_EQ(p.messages.shown[0].caption, "Sprungziel fehler!");
            EXPECT_EQ(ansicht(), (Pos{0, 0, 0})) << fall;
            EXPECT_FALSE(p.windows.invalidated(platform::feld)) << fall;
            EXPECT_FALSE(p.menus.enabled(idm::suchenweiter)) << fall;
        }
    }
}

TEST_F(Suchdialog, TheSearchFromOneOneOneLooksAtTheFirstCellFirst) {
    legen(0, 0, 0, 2);
    legen(3, 0, 0, 2);
    legen(1, 0, 0, 1);
    std::vector<std::string> start;
    p.dialogs.expect("dialog_21", [&](OpenDialog& d) {
        // The fields start at 1, 1, 1 although the last target was (4, 4, 2); the search dialog
        // does not take it over.
        start = {d.text(3050), d.text(3040), d.text(3020)};
        d.press(3);
    });
    markierung.suche.zielpos = {4, 4, 2};
    // The literal is split because the e after \xDF is a hex digit and would be read as part of
    // the escape.
    EXPECT_EQ(ReadDiasuchen(markierung, sicht, platform::mainWindow), 0) << "Schlie\xDF"
                                                                            "en";
    EXPECT_EQ(start, (std::vector<std::string>{"1", "1", "1"}));

    EXPECT_EQ(suchen(2, "1", "1", "1"), 1);
    EXPECT_EQ(markierung.suche.zielpos, (Pos{0, 0, 0}));
    EXPECT_TRUE(p.menus.enabled(idm::suchenweiter));
    // The fixture has its own suchen, which hides the global function; the :: is needed. The card
    // at (1, 0, 0) bears text 1 and is passed over, so the next hit is (3, 0, 0).
    const Ergebnis weiter = ::suchen(markierung);
    EXPECT_TRUE(weiter.erledigt()) << "F3 goes on behind it";
    EXPECT_TRUE(weiter.meldungen.empty());
    EXPECT_EQ(markierung.suche.zielpos, (Pos{3, 0, 0}));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(Suchdialog, TheSearchStartsAtTheCellTypedAndShowsTheCardFound) {
    // One match lies before the start and one behind it. Typed 3, 5, 2 means cell (2, 4, 1), which
    // must win over both.
    legen(0, 0, 0, 3);
    legen(2, 4, 1, 3);
    legen(7, 4, 1, 3);
    EXPECT_EQ(suchen(3, "3", "5", "2"), 1) << "the start cell itself";
    EXPECT_EQ(markierung.suche.zielpos, (Pos{2, 4, 1}));
    // Column 2 fits, but row 4 is cut to the limit 3.
    EXPECT_EQ(ansicht(), (Pos{2, 3, 1}));
    ASSERT_EQ(p.messages.shown.size(), 1u) << "its row is beyond the scroll range";
    EXPECT_EQ(p.messages.shown[0].text,
              "Die gesuchte Karte ist in\nBlatt  : 2\nZeile  : 5\nSpalte : 3");
    EXPECT_EQ(plan.tafel.gibkzelle(2, 4, 1).zustand, 0) << "not selected";
    EXPECT_EQ(markierung.cursorx, 2) << "the cursor cell";
    EXPECT_EQ(markierung.cursory, 4);
}

TEST_F(Suchdialog, NoCardFoundKeepsTheDialogOpenAndThePatternForTheNextSearch) {
    legen(0, 0, 0, 4);
    int versuche = 0;
    p.dialogs.expect("dialog_21", [&](OpenDialog& d) {
        p.dialogs.expect("dialog_8", [](OpenDialog& t) {
            t.choose(2203, 3);
            t.press(1);
        });
        d.press(2303);
        // The start is one cell behind the only match at (0, 0, 0). Finding nothing shows that the
        // search does not go round to the beginning.
        eingeben(d, "2", "1", "1");
        d.press(2202);
        if (!d.ended) ++versuche;
        d.press(3);
    });
    EXPECT_EQ(ReadDiasuchen(markierung, sicht, platform::mainWindow), 0);
    EXPECT_EQ(versuche, 1);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Keine Karte gefunden.");
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter));
    // The pattern is kept even though the dialog ended with 0.
    EXPECT_EQ(markierung.suche.suchkarte.obentext, 4);

    // An empty pattern searches nothing and says nothing.
    markierung.suche.suchkarte = {};
    p.dialogs.expect("dialog_21", [&](OpenDialog& d) {
        d.press(2202);
        EXPECT_FALSE(d.ended);
        d.press(3);
    });
    EXPECT_EQ(ReadDiasuchen(markierung, sicht, platform::mainWindow), 0);
    // Still the one message of the first search.
    EXPECT_EQ(p.messages.shown.size(), 1u);
}

TEST_F(Suchdialog, ThePatternButtonsSetTheirPartOfThePatternAndRedrawIt) {
    struct Fall {
        int knopf;
        const char* dialog;
        // The colour dialog and the text list have different OK buttons, 2412 and 1.
        int ok;
        std::function<int(const karte&)> teil;
    };
    const Fall faelle[] = {
        {2301, "dialog_12", 2412, [](const karte& k) { return int{k.kartenfarbe}; }},
        {2302, "dialog_12", 2412, [](const karte& k) { return int{k.viereckfarbe[0]}; }},
        {2310, "dialog_12", 2412, [](const karte& k) { return int{k.dreieckfarbe[0]}; }},
        {2303, "dialog_8", 1, [](const karte& k) { return int{k.obentext}; }},
        {2311, "dialog_8", 1, [](const karte& k) { return int{k.untentext}; }},
    };
    for (const Fall& f : faelle) {
        markierung.suche.suchkarte = {};
        // Starting at -1, the counts can match 0 and 1 only if the script ran.
        int gezeichnet = -1, abgebrochen = -1;
        p.dialogs.expect("dialog_21", [&](OpenDialog& d) {
            p.dialogs.expect(f.dialog, [](OpenDialog& w) { w.press(3); });
            d.press(f.knopf);
            abgebrochen = d.invalidations;
            p.dialogs.expect(f.dialog, [&](OpenDialog& w) {
                w.choose(2203, 2);
                w.press(f.ok);
            });
            d.press(f.knopf);
            gezeichnet = d.invalidations;
            d.press(3);
        });
        ReadDiasuchen(markierung, sicht, platform::mainWindow);
        EXPECT_EQ(abgebrochen, 0) << f.knopf;
        EXPECT_EQ(gezeichnet, 1) << f.knopf;
        EXPECT_EQ(f.teil(markierung.suche.suchkarte), 3) << f.knopf;
    }
    // An unused script would still stand here, so an empty queue proves that each button opened
    // its dialog.
    EXPECT_TRUE(p.dialogs.scripts.empty());
}

TEST_F(Suchdialog, EveryPaintDrawsThePatternAtEightFiftyInTheSizeOfTheFirstCell) {
    plan.spalten.setzbreite(0, 80);
    markierung.suche.suchkarte.kartenfarbe = 1;
    p.dialogs.expect("dialog_21", [&](OpenDialog& d) {
        d.paint(c);
        d.press(3);
    });
    ReadDiasuchen(markierung, sicht, platform::mainWindow);
    const auto rechtecke = c.only(scripted::Drawn::rectangle);
    ASSERT_FALSE(rechtecke.empty());
    // The cell starts at (8, 50) and the rectangle lies one pixel inside it: left 8 + 1 = 9, right
    // 8 + 80 - 1 = 87, top 50 + 1 = 51, bottom 50 + 55 - 1 = 104 for a row 55 high.
    EXPECT_EQ(rechtecke[0].rect, (platform::Rect{9, 51, 87, 104}));
}

}  // namespace
