/*
 * Sends menu commands and window messages to the Tafel on the scripted platform and checks the
 * plan, menus, messages, repaints, help calls and files that come of them. A test first queues
 * what the user will do (dialog scripts, answers to questions, chosen files) and then sends the
 * command, which takes these from their queues while it runs. The fixture's destructor reports
 * dialog scripts and question answers left over, so an expectation that no command took up fails
 * the test. Many tests turn on plan.stand.altdatei: 0 stands for unsaved changes and brings the
 * save question, 1 keeps it away. The second fixture adds commands that write and read plan files
 * and keep the list of the plans last used.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "screen/planfixture.h"
#include "shell/idm.h"
#include "shell/zuletzt.h"
#include "support/zaehler.h"

using platform::Answer;
using platform::Message;
using platform::WindowId;
using scripted::OpenDialog;

namespace {

constexpr WindowId haupt = platform::mainWindow;

// The program with its main window made, on the scripted platform.
class Befehle : public PlanFixture {
protected:
    // The create message goes through WINPROC as in the running program, so each test starts with
    // the menu taken over. The assertion stops a test at once when making the window put up a
    // message, since later checks of the menu would then mean little.
    void SetUp() override {
        p.windows.sizes[haupt] = {600, 400};
        tafel.WINPROC(haupt, Message(Message::create));
        ASSERT_TRUE(p.messages.shown.empty()) << "the menu has Bearbeiten and Karteninhalt";
    }
    // Runs after the test body, so a queued dialog or answer that no command used up is found even
    // when the body does not look for it. File answers are not checked here. Setting altdatei to 1
    // leaves no unsaved state behind.
    ~Befehle() override {
        EXPECT_TRUE(p.dialogs.scripts.empty()) << "a dialog did not open";
        EXPECT_TRUE(p.messages.script.empty()) << "a question was not asked";
        plan.stand.altdatei = 1;
    }
    // Goes straight to CommandMsg, past WINPROC. Leaving the program is tested with a command
    // message to WINPROC instead, because the end of the window and of the help belongs to that
    // path.
    void befehl(int id) { tafel.CommandMsg(haupt, id); }
    // Painting the main window also brings the menu items in line with the plan, so tests that
    // look at enabled items after a plan appeared or went away paint first.
    void malen() {
        Message m(Message::paint);
        m.canvas = &c;
        tafel.WINPROC(haupt, m);
    }
    // The new-plan dialogs filled in as the user does it.
    static scripted::Dialogs::Script groesse(const char* x, const char* y, const char* z) {
        // The script runs later, when the command opens the dialog, so the three pointers are
        // captured by value. The texts themselves are not copied and must live until then, as the
        // string literals passed here do. Button 1 is OK.
        return [=](OpenDialog& d) {
            d.type(2010, x);
            d.type(2020, y);
            d.type(2030, z);
            d.press(1);
        };
    }
    // Types only the number of top texts into field 2040; the other fields keep what the dialog
    // offers. A "7" here is read back as texteoben.gibanz() == 7.
    static scripted::Dialogs::Script kataloge(const char* oben) {
        return [=](OpenDialog& d) {
            d.type(2040, oben);
            d.press(1);
        };
    }
    // Button 3 is "Abbrechen" in the sizes and catalogue dialogs; it fits expect() directly,
    // without a lambda around it.
    static void abbrechen(OpenDialog& d) { d.press(3); }
    // The plan-wide items that are usable, as far as they are switched.
    bool mitplan() {
        // True needs all ten items usable, while one gray item is enough for false. A false result
        // therefore does not say which item is gray.
        for (int id : {idm::groesseaendern, idm::vorgabenaendern, idm::speichernunter,
                       idm::speichern, idm::suchen, idm::position, idm::alleloeschen,
                       idm::kartenfarbe, idm::planerdaten, idm::loeschsperre})
            if (!p.menus.enabled(id)) return false;
        return true;
    }
    // Without arguments this reads the sizes back from the plan as columns, rows and sheets; the
    // overload with three texts makes the script that types them in.
    std::array<int, 3> groesse() {
        std::array<int, 3> g{};
        plan.AbfrageVorgaben(g[0], g[1], g[2]);
        return g;
    }
};

// One continuous story: each step starts from the menu and marking the step before left. The text
// from bearbeiten() has one place for each of six items, a letter where the item is usable and a
// dash where it is gray.
TEST_F(Befehle, TheMenuFollowsAShortEditingStory) {
    malen();
    EXPECT_FALSE(mitplan());
    EXPECT_FALSE(p.menus.enabled(idm::groesseaendern));
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter));
    EXPECT_TRUE(p.menus.enabled(idm::neuerplaner) && p.menus.enabled(idm::titeldatum) &&
                p.menus.enabled(idm::hilfeindex));
    EXPECT_EQ(p.menus.bearbeiten(), "------");

    // Without a plan there are no marks to keep, so the sizes dialog is followed by the catalogue
    // dialog with no question between them. Both scripts must be queued before the command, which
    // opens the two dialogs in one go.
    p.dialogs.expect("dialog_1", groesse("6", "5", "2"));
    p.dialogs.expect("dialog_6", kataloge("20"));
    befehl(idm::neuerplaner);
    malen();
    EXPECT_TRUE(mitplan());
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter)) << "only a search enables it";
    EXPECT_EQ(p.menus.bearbeiten(), "------");

    // A card is marked by a click on its cell.
    plan.tafel.gibkzelle(1, 1, 0).obentext = 1;
    // Set by hand to the last column and row of the 6 x 5 plan, 6 - 1 = 5 and 5 - 1 = 4, before
    // the click has to be turned into a cell.
    sicht.xletzt = 5;
    sicht.yletzt = 4;
    // The column and row in the remark count from 1, so the click meets the card put at index (1,
    // 1). On an empty cell the menu would have no card to offer its operations for.
    Message klick(Message::leftDown);
    klick.point = {150, 80};  // column 2, row 2
    tafel.WINPROCFELD(platform::feld, klick);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");
    // Moving needs a target, so the command only notes the choice: beauswahl() becomes 1 and
    // cancelling is the one thing left in the menu. Cancelling drops the choice but keeps the card
    // marked, which is why duplicating can follow without another click.
    befehl(idm::verschieben);
    EXPECT_EQ(p.menus.bearbeiten(), "--A---");
    EXPECT_EQ(markierung.beauswahl(), 1);
    befehl(idm::abbrechen);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK") << "the single card's menu again";
    EXPECT_EQ(markierung.beauswahl(), 0);
    befehl(idm::duplizieren);
    EXPECT_EQ(p.menus.bearbeiten(), "--A---");
    befehl(idm::abbrechen);
    // Removing needs no target and acts at once. With the card gone its marking goes too, and all
    // six places turn gray.
    befehl(idm::entfernen);  // the marking goes
    EXPECT_EQ(p.menus.bearbeiten(), "------");
}

TEST_F(Befehle, ANewPlanIsCountedShownAndUnsaved) {
    // Starts at 1 so that the 0 checked at the end can come only from the command: a plan just
    // made counts as unsaved.
    plan.stand.altdatei = 1;
    p.dialogs.expect("dialog_1", groesse("4", "3", "2"));
    p.dialogs.expect("dialog_6", kataloge("7"));
    befehl(idm::neuerplaner);
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(groesse(), (std::array{4, 3, 2}));
    EXPECT_EQ(plan.texteoben.gibanz(), 7);
    EXPECT_EQ(plan.blatt(), sicht.aktblatt);
    // The counters must agree with the new, empty board; a leftover count would weigh on the
    // maxima of a plan that has no cards yet.
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    for (WindowId w :
         {platform::ecke, platform::ecke2, platform::randx, platform::randy, platform::feld, haupt})
        EXPECT_TRUE(p.windows.invalidated(w)) << w;
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_EQ(p.dialogs.opened.at(0).owner, haupt);
}

TEST_F(Befehle, CancelInTheSizesDialogChangesNothing) {
    anlegen(5, 5, 1);
    plan.tafel.gibkzelle(1, 1, 0).obentext = 2;
    // With 0 the save question comes first and is answered No, with 1 it does not come, so an
    // answer is queued only in the first round. Either way the flag must come out as it went in:
    // No alone does not make the changes saved when no new plan follows.
    for (int wert : {0, 1}) {
        plan.stand.altdatei = static_cast<std::int16_t>(wert);
        if (wert == 0) p.messages.answer(Answer::no);
        p.dialogs.expect("dialog_1", abbrechen);
        befehl(idm::neuerplaner);
        EXPECT_EQ(groesse(), (std::array{5, 5, 1}));
        EXPECT_EQ(plan.tafel.gibkzelle(1, 1, 0).obentext, 2);
        EXPECT_EQ(plan.stand.altdatei, wert);
    }
    EXPECT_TRUE(p.dialogs.scripts.empty());
}

TEST_F(Befehle, ANewPlanKeepsTheMarksOnNoAndMakesThemNewOnYes) {
    anlegen(5, 5, 1);
    // The title shows which way the marks went: it survives No and is empty after Yes, although
    // both rounds make a board of the same 8 x 8 x 1 size.
    plan.texteoben.setztitel(0, "Drehen");
    plan.stand.altdatei = 1;
    p.dialogs.expect("dialog_1", groesse("8", "8", "1"));
    p.messages.answer(Answer::no);
    befehl(idm::neuerplaner);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "sollen die Kennzeichen neu gesetzt werden ?");
    EXPECT_EQ(p.messages.shown[0].caption, "Planer: Neue Kennzeichen !");
    EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::yesNo);
    EXPECT_EQ(p.messages.shown[0].icon, platform::Icon::stop);
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(groesse(), (std::array{8, 8, 1}));
    EXPECT_EQ(std::string(plan.texteoben.gibtitel(0)), "Drehen");
    EXPECT_TRUE(p.windows.invalidated(platform::feld));
    EXPECT_EQ(plan.stand.altdatei, 0);

    plan.stand.altdatei = 1;
    p.dialogs.expect("dialog_1", groesse("8", "8", "1"));
    p.messages.answer(Answer::yes);
    // After Yes the catalogue dialog opens already filled with the present numbers, here 5 top
    // texts. Typing 9 replaces that, and the new catalogue has 9 entries without titles.
    p.dialogs.expect("dialog_6", [](OpenDialog& d) {
        EXPECT_EQ(d.text(2040), "5") << "the sizes there are";
        d.type(2040, "9");
        d.press(1);
    });
    befehl(idm::neuerplaner);
    EXPECT_EQ(plan.texteoben.gibanz(), 9);
    EXPECT_EQ(std::string(plan.texteoben.gibtitel(0)), "");
}

// A plan cannot do without its catalogues, so cancelling the second dialog also takes back the
// sizes from the first. The flag then stands at 1, since with no plan there is nothing to save.
TEST_F(Befehle, WithoutMarksCancellingTheCatalogueDialogLeavesNoPlan) {
    p.dialogs.expect("dialog_1", groesse("3", "3", "1"));
    p.dialogs.expect("dialog_6", abbrechen);
    befehl(idm::neuerplaner);
    EXPECT_FALSE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.stand.altdatei, 1);
    malen();
    EXPECT_FALSE(mitplan());
}

// The question stands before the first dialog, so both refusals must leave dialogs.opened empty.
// Two messages in all means one question for each command and no further message for the cancelled
// save.
TEST_F(Befehle, TheSaveQuestionBeforeANewPlan) {
    anlegen(3, 3, 1);
    plan.stand.altdatei = 0;
    p.messages.answer(Answer::cancel);
    befehl(idm::neuerplaner);
    EXPECT_TRUE(p.dialogs.opened.empty()) << "Cancel ends the command";

    // Yes, but the plan is not saved: the command stops, the plan stays.
    p.messages.answer(Answer::yes);
    // An empty answer is the save dialog cancelled. The plan has no file name yet, so Yes leads to
    // that dialog.
    p.files.saveAnswers.push_back(std::nullopt);
    befehl(idm::neuerplaner);
    EXPECT_TRUE(p.dialogs.opened.empty());
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_EQ(p.messages.shown.size(), 2u);
}

// The first two commands have no script queued and must open nothing. With a plan each opens its
// own dialog, and cancelling is enough to show that.
TEST_F(Befehle, TheSizeAndPresetChangesNeedAPlanAndMarks) {
    befehl(idm::groesseaendern);
    befehl(idm::vorgabenaendern);
    EXPECT_TRUE(p.dialogs.opened.empty());
    anlegen(3, 3, 1);
    p.dialogs.expect("dialog_1", abbrechen);
    befehl(idm::groesseaendern);
    p.dialogs.expect("dialog_6", abbrechen);
    befehl(idm::vorgabenaendern);
    EXPECT_EQ(p.dialogs.opened.size(), 2u);
}

TEST_F(Befehle, TheDeletionLockTogglesItsCheckAndTheTray) {
    anlegen(3, 3, 1);
    // The lock and the tray setting are opposites: a checked item goes with gibautoab() 0, an
    // unchecked one with 1. The start value is asserted because the toggling below is checked
    // against fixed numbers.
    const int vorher = plan.gibautoab();
    ASSERT_EQ(vorher, 1);
    befehl(idm::loeschsperre);
    EXPECT_TRUE(p.menus.checked(idm::loeschsperre));
    EXPECT_EQ(plan.gibautoab(), 0);
    befehl(idm::loeschsperre);
    EXPECT_FALSE(p.menus.checked(idm::loeschsperre));
    EXPECT_EQ(plan.gibautoab(), 1);
}

TEST_F(Befehle, TheHelpItemsShowTheHelpFileBesideTheProgram) {
    // The path must end in a slash, because the expected file name is this text with kw36.hlp put
    // directly behind it.
    tafel.programmpfad = "/opt/kw36/";
    for (int id : {idm::hilfeindex, idm::hilfeverwenden, idm::hilfegrundlagen, idm::hilfeplaner,
                   idm::hilfemenues, idm::hilfefunktionen, idm::hilfetastatur})
        befehl(id);
    // The calls stand in the order of the ids in the loop, and the topic numbers do not rise with
    // it: hilfegrundlagen is 300, hilfeplaner 400, hilfemenues 100, hilfefunktionen 200 and
    // hilfetastatur 500. hilfeverwenden opens the help on help, which needs no file of the
    // program.
    EXPECT_EQ(p.help.calls,
              (std::vector<std::string>{
                  "index /opt/kw36/kw36.hlp", "hilfe", "context /opt/kw36/kw36.hlp 300",
                  "context /opt/kw36/kw36.hlp 400", "context /opt/kw36/kw36.hlp 100",
                  "context /opt/kw36/kw36.hlp 200", "context /opt/kw36/kw36.hlp 500"}));
    // The help window goes with the program.
    Message beenden(Message::command);
    beenden.id = idm::beenden;
    tafel.WINPROC(haupt, beenden);
    EXPECT_EQ(p.help.calls.back(), "quit /opt/kw36/kw36.hlp");
}

TEST_F(Befehle, TheAboutBoxOpensOnTheMainWindow) {
    p.dialogs.expect("dialog_7", [](OpenDialog& d) { d.press(2202); });
    befehl(idm::info);
    ASSERT_EQ(p.dialogs.opened.size(), 1u);
    EXPECT_EQ(p.dialogs.opened[0].owner, haupt);
}

// A command whose dialog cannot be shown behaves as cancelled: the plan
// stays as it was, unchanged, no step is recorded and no message appears.
TEST_F(Befehle, CommandsWhoseDialogCannotBeShownBehaveAsCancelled) {
    anlegen(3, 3, 1);
    // With 1 the command for a new plan goes to its dialog without a save question, and a change
    // made by any command in the table would show as 0.
    plan.stand.altdatei = 1;
    // Each command with the first dialog it opens. Several share a resource, such as dialog_4 for
    // the colours and dialog_3 for the lists, so the loop takes them one at a time.
    const std::pair<int, const char*> faelle[] = {
        {idm::neuerplaner, "dialog_1"},
        {idm::groesseaendern, "dialog_1"},
        {idm::vorgabenaendern, "dialog_6"},
        {idm::blattrand, "dialog_22"},
        {idm::tafeldrucken, "dialog_tafeldruck"},
        {idm::inhaltduplizieren, "dialog_20"},
        {idm::inhalttauschen, "dialog_20"},
        {idm::suchen, "dialog_21"},
        {idm::position, "dialog_19"},
        {idm::kartenfarbe, "dialog_4"},
        {idm::viereckfarbe, "dialog_4"},
        {idm::dreieckfarbe, "dialog_4"},
        {idm::textoben, "dialog_3"},
        {idm::textunten, "dialog_3"},
        {idm::titeldatum, "dialog_18"},
        {idm::masken, "dialog_3"},
        {idm::maskeauswaehlen, "dialog_11"},
        {idm::ablage, "dialog_16"},
        {idm::planerdaten, "dialog_17"},
        {idm::kennfarbekarte, "dialog_4"},
        {idm::kennfarbeviereck, "dialog_4"},
        {idm::kennfarbedreieck, "dialog_4"},
        {idm::vieroderzahl, "dialog_14"},
        {idm::dreioderzahl, "dialog_14"},
        {idm::info, "dialog_7"},
    };
    for (auto [id, dialog] : faelle) {
        // Queues a refusal in place of a script. An empty queue afterwards proves that the command
        // did ask for this dialog and did not simply do nothing; the attempts also count in
        // opened, hence the comparison with the size of the table.
        p.dialogs.unavailable(dialog);
        befehl(id);
        EXPECT_TRUE(p.dialogs.scripts.empty()) << id << " did not open " << dialog;
        EXPECT_TRUE(plan.AbfrageAngelegt()) << id;
        EXPECT_EQ(plan.stand.altdatei, 1) << id;
        EXPECT_EQ(plan.verlauf.rueckschritt(), nullptr) << id << ": no step to undo";
    }
    EXPECT_EQ(p.dialogs.opened.size(), std::size(faelle));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(Befehle, TheSearchPositionContentAndPlanDataCommandsOpenTheirDialogs) {
    anlegen(3, 3, 1);
    struct Fall {
        int id;
        const char* dialog;
        int wahl;  // the content transfer: copy 6, swap 7
    };
    // Copying and swapping the content share dialog_20, so the resource alone cannot tell them
    // apart; uebertragwahl must hold 6 or 7 when the dialog has been opened. A 0 means there is no
    // such choice to check.
    const Fall faelle[] = {{idm::inhaltduplizieren, "dialog_20", 6},
                           {idm::inhalttauschen, "dialog_20", 7},
                           {idm::suchen, "dialog_21", 0},
                           {idm::position, "dialog_19", 0},
                           {idm::planerdaten, "dialog_17", 0}};
    for (const Fall& f : faelle) {
        p.dialogs.expect(f.dialog, [](OpenDialog& d) { d.press(3); });
        befehl(f.id);
        ASSERT_FALSE(p.dialogs.opened.empty()) << f.id;
        EXPECT_EQ(p.dialogs.opened.back().resource, f.dialog) << f.id;
        EXPECT_EQ(p.dialogs.opened.back().owner, haupt) << f.id;
        if (f.wahl) {
            EXPECT_EQ(markierung.suche.uebertragwahl, f.wahl) << f.id;
        }
    }
    EXPECT_TRUE(p.dialogs.scripts.empty());
}

// The lists of the texts and the masks and the default masks: the text
// lists show their changes in the field.
TEST_F(Befehle, TheTextAndMaskCommandsOpenTheirLists) {
    anlegen(3, 3, 1);
    const std::tuple<int, const char*, const char*, bool> faelle[] = {
        {idm::textoben, "dialog_3", "TEXT OBEN", true},
        {idm::textunten, "dialog_3", "TEXT UNTEN", true},
        {idm::masken, "dialog_3", "MASKE", false},
        {idm::maskeauswaehlen, "dialog_11", "MASKEN AUSWAHL", false}};
    for (auto [id, dialog, titel, feldneu] : faelle) {
        p.dialogs.expect(dialog, [](OpenDialog& d) { d.press(3); });
        // Cleared in every round, or the repaint from a text list would still be on record when
        // the mask commands, which must not repaint the field, are checked.
        p.windows.invalidations.clear();
        befehl(id);
        ASSERT_FALSE(p.dialogs.opened.empty()) << id;
        EXPECT_EQ(p.dialogs.opened.back().caption, titel) << id;
        EXPECT_EQ(p.windows.invalidated(platform::feld), feldneu) << id;
    }
}

// After OK in the date dialog the strips and the corner show the date titles
// of the sheet on show; after "Abbrechen" nothing is repainted.
TEST_F(Befehle, DateTitlesRepaintTheStripsAndTheCornerAfterOk) {
    // Four sheets, so that the sheet on show can be one in the middle. The weeks run on from sheet
    // to sheet: with 1 typed as the start, index 2 gets 1 + 2 = 3.
    anlegen(3, 3, 4);
    sicht.aktblatt = 2;
    // Button 3 comes first, while no date has been taken over, so a repaint in that round could
    // only be wrong. The same entries confirmed with 1 must then repaint all three windows.
    for (int taste : {3, 1}) {
        p.dialogs.expect("dialog_18", [taste](OpenDialog& d) {
            d.type(2523, "1990");
            d.type(2520, "1");
            d.press(taste);
        });
        p.windows.invalidations.clear();
        befehl(idm::titeldatum);
        for (platform::WindowId w : {platform::randx, platform::randy, platform::ecke})
            EXPECT_EQ(p.windows.invalidated(w), taste == 1) << taste << " " << w;
    }
    // Sheet 2 holds week 3 of 1990.
    EXPECT_EQ(plan.blaetter.gibwoche().woeckwe(sicht.aktblatt).num(), "3");
}

TEST_F(Befehle, TheCatalogueAndTrayCommandsOpenTheirDialogsAndTheFieldShowsTheChange) {
    anlegen(3, 3, 1);
    // The bare ids are those behind the menu items. The title tells commands apart that use the
    // same resource, such as 1310 and 1320, both dialog_4.
    const std::pair<int, const char*> faelle[] = {{1310, "FARBE KARTE Gruppe 1"},
                                                  {1320, "FARBE VIERECK Gruppe 1"},
                                                  {1330, "FARBE DREIECK Gruppe 1"},
                                                  {1410, "Farbeinstellung"},
                                                  {1420, "Farbeinstellung"},
                                                  {1430, "Farbeinstellung"},
                                                  {1450, "FARBE VIERECK  oder Zahl?"},
                                                  {1460, "FARBE DREIECK  oder Zahl?"},
                                                  {1380, "Kartenablage"}};
    for (auto [id, titel] : faelle) {
        // 1380 is the tray; from 1450 on come the questions "oder Zahl?" with dialog_14, and the
        // rest use dialog_4. So 1430 gives dialog_4 and 1460 gives dialog_14.
        const char* dialog = id == 1380 ? "dialog_16" : id >= 1450 ? "dialog_14" : "dialog_4";
        const int schliessen = id >= 1450 ? 1 : 3;
        // The dialog runs inside befehl(id) in the same round, so the script may hold schliessen
        // by reference.
        p.dialogs.expect(dialog, [&](OpenDialog& d) { d.press(schliessen); });
        p.windows.invalidations.clear();
        befehl(id);
        ASSERT_FALSE(p.dialogs.opened.empty()) << id;
        EXPECT_EQ(p.dialogs.opened.back().caption, titel) << id;
        EXPECT_EQ(p.dialogs.opened.back().owner, haupt) << id;
        // The field is repainted even though the colour dialogs were closed with button 3. The
        // tray is left out, as this test makes no claim about a repaint for it.
        if (id != 1380) {
            EXPECT_TRUE(p.windows.invalidated(platform::feld)) << id;
        }
    }
    EXPECT_TRUE(p.dialogs.scripts.empty());
}

TEST_F(Befehle, F3SearchesOnAndShowsTheCardFound) {
    anlegen(4, 4, 2);
    // Lets the view begin as far as column and row 3 of the 4 x 4 board; the card found at (2, 3)
    // on sheet 1 then becomes the upper left cell of the view.
    sicht.xmax = sicht.ymax = 3;
    plan.tafel.gibkzelle(2, 3, 1).untentext = 4;
    markierung.suche.suchkarte.untentext = 4;
    // The search goes on behind this place. Column -1 lies just before the first cell, so the
    // search covers the board from its beginning.
    markierung.suche.zielpos = {-1, 0, 0};
    befehl(idm::suchenweiter);
    EXPECT_EQ((std::array{sicht.xerst, sicht.yerst, sicht.aktblatt}), (std::array{2, 3, 1}));
    EXPECT_TRUE(p.menus.enabled(idm::suchenweiter));
    // The second search starts behind the only matching card and finds nothing: it says so and
    // grays its own item.
    befehl(idm::suchenweiter);
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Keine Karte gefunden.");
    // Without a plan the paint grays it again.
    plan.init();
    // The failed search has already grayed the item, so it is enabled by hand; only then does the
    // gray after painting show that the paint did it.
    p.menus.enable(tafel.menue.hmenu, idm::suchenweiter, true);
    malen();
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter));
}

TEST_F(Befehle, TheButtonsWSAndM) {
    anlegen(9, 9, 3);
    sicht.xmax = sicht.ymax = 8;
    sicht.xerst = 3;
    // The place remembered is the start of the view with its sheet, here column 3, row 0, sheet 0.
    // "S" goes back to it after the view has been moved to column 0.
    befehl(idm::merk);  // "M"
    EXPECT_EQ(markierung.suche.merkpos, (std::array{3, 0, 0}));
    sicht.xerst = 0;
    befehl(idm::spring);  // "S"
    EXPECT_EQ(sicht.xerst, 3);
    // A place different from the view in all three values makes the exchange visible: "W" goes to
    // (1, 1, 1) and remembers (3, 0, 0), where the view was.
    markierung.suche.merkpos = {1, 1, 1};
    befehl(idm::merkundspring);  // "W"
    EXPECT_EQ((std::array{sicht.xerst, sicht.yerst, sicht.aktblatt}), (std::array{1, 1, 1}));
    EXPECT_EQ(markierung.suche.merkpos, (std::array{3, 0, 0}));
}

TEST_F(Befehle, DeletingAllCardsFromTheMenu) {
    anlegen(3, 3, 1);
    plan.tafel.gibkzelle(0, 0, 0).obentext = 1;
    // The command asks before it deletes; without a Yes the cards would stay.
    p.messages.answer(Answer::yes);
    befehl(idm::alleloeschen);
    EXPECT_FALSE(plan.tafel.gibkzelle(0, 0, 0).aktiv());
}

// Nothing is left to move, swap, copy or remove: a marked card, and an
// operation chosen for it that waits for its target, end with the cards.
TEST_F(Befehle, DeletingAllCardsEndsTheMarking) {
    anlegen(3, 3, 1);
    // The first round has just a marked card, the second also a move that waits for its target.
    // Both must end the same way, as a target click after the deletion would have no card to work
    // on.
    for (const bool gewaehlt : {false, true}) {
        SCOPED_TRACE(gewaehlt);
        plan.tafel.gibkzelle(1, 1, 0).obentext = 1;
        // The card was written straight into its cell, past the counters, so they are counted anew
        // before a command relies on them.
        plan.Zaehlersetzen();
        markierung.cursorx = markierung.cursory = 1;
        markierung.setzfeldbeg();
        ASSERT_EQ(p.menus.bearbeiten(), "VD-TEK");
        if (gewaehlt) {
            befehl(idm::verschieben);
            ASSERT_EQ(p.menus.bearbeiten(), "--A---");
        }
        p.messages.answer(Answer::yes);
        befehl(idm::alleloeschen);
        EXPECT_EQ(p.menus.bearbeiten(), "------");
        EXPECT_EQ(markierung.feldan(), 0);
        EXPECT_EQ(markierung.beauswahl(), 0);
    }
}

TEST_F(Befehle, AnIdThatIsNoCommandDoesNothing) {
    anlegen(3, 3, 1);
    plan.stand.altdatei = 1;
    p.windows.invalidations.clear();
    // ausschneiden has a name in idm, yet CommandMsg does nothing for it, so it belongs with the
    // numbers that name no command. The step count shows that undo gets no empty step either.
    for (int id : {0, 1111, idm::beenden + 1, idm::ausschneiden, 9999}) {
        tafel.CommandMsg(haupt, id);
        EXPECT_EQ(plan.stand.altdatei, 1) << id;
        EXPECT_EQ(plan.verlauf.schritte(), 0u) << id;
    }
    EXPECT_TRUE(p.windows.invalidations.empty());
    EXPECT_TRUE(p.dialogs.opened.empty());
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_TRUE(p.help.calls.empty());
}

TEST_F(Befehle, TheRightButtonOpensBearbeitenAtTheClickPoint) {
    // Each window is paired with its own procedure, called through a member pointer. All four open
    // the same popup, and the point is handed on as it came, together with the window it refers
    // to.
    for (auto [w, proc] : {std::pair{platform::feld, &Tafel::WINPROCFELD},
                           std::pair{platform::randx, &Tafel::WINPROCRANDX},
                           std::pair{platform::randy, &Tafel::WINPROCRANDY},
                           std::pair{platform::ecke, &Tafel::WINPROCECKE}}) {
        Message m(Message::rightDown);
        m.point = {33, 44};
        (tafel.*proc)(w, m);
        ASSERT_FALSE(p.menus.tracked.empty());
        EXPECT_EQ(p.menus.tracked.back().popup, tafel.menue.hbearbeiten);
        EXPECT_EQ(p.menus.tracked.back().window, w);
        EXPECT_EQ(p.menus.tracked.back().point, (platform::Point{33, 44}));
    }
    EXPECT_EQ(p.menus.tracked.size(), 4u);
}

// ---- The file commands

class Dateibefehle : public Befehle {
protected:
    // A saved plan of 4 x 3 x 2 with a card at (1, 2, 1).
    std::string gespeichert(const char* name) {
        // Saves through the plan itself and not through a menu command. Tests that depend on the
        // plan's name or on the list of last plans set planpfad or call zuletzt::merken
        // themselves.
        anlegen(4, 3, 2);
        plan.tafel.gibkzelle(1, 2, 1).obentext = 3;
        const std::string pfad = p.files.path(name);
        Fensterfrage frage(haupt);
        EXPECT_TRUE(plan.allesspeichern(frage, pfad).erledigt());
        return pfad;
    }
    static platform::ChosenFile datei(const std::string& pfad, const char* name) {
        return {pfad, name};
    }
};

// The first save has to ask for a name and offers both file types, the second writes under the
// name it got. The number of filter lists shown counts the file dialogs, so it staying at 1 means
// that no second dialog came.
TEST_F(Dateibefehle, SaveAsNamesThePlanAndSaveUsesItsName) {
    anlegen(3, 3, 1);
    plan.stand.altdatei = 0;
    const std::string pfad = p.files.path("neu.pla");
    p.files.saveAnswers.push_back(datei(pfad, "neu.pla"));
    befehl(idm::speichernunter);
    ASSERT_EQ(p.files.filtersShown.size(), 1u);
    EXPECT_EQ(p.files.filtersShown[0],
              (std::vector<platform::FileFilter>{{"Plandatei (*.pla)", "*.pla"},
                                                 {"Teilplandatei(*.tpl)", "*.tpl"}}));
    EXPECT_FALSE(p.files.get("neu.pla").empty());
    EXPECT_EQ(p.windows.captions[haupt], " KW36   Datei: " + pfad);
    EXPECT_EQ(plan.stand.altdatei, 1);

    plan.stand.altdatei = 0;
    befehl(idm::speichern);  // no dialog: the plan has its name
    EXPECT_EQ(p.files.filtersShown.size(), 1u);
    EXPECT_EQ(plan.stand.altdatei, 1);
}

// The file dialogs open where the plan's file is, else in the working folder.
TEST_F(Dateibefehle, TheFileDialogsOpenInTheFolderOfThePlan) {
    const std::string hier = std::filesystem::current_path().string();
    const std::pair<std::string, std::string> faelle[] = {
        {"", hier},
        {p.files.path("lager.pla"), p.files.folder.string()},
        {"lager.pla", hier},  // named on the command line without a folder
    };
    for (const auto& [planpfad, ordner] : faelle) {
        SCOPED_TRACE(planpfad);
        anlegen(3, 3, 1);
        plan.planpfad = planpfad;
        // Both dialogs are cancelled, since only the folder they open in matters. One folder is
        // recorded for each dialog, which is why the expected list holds the same folder twice.
        p.files.saveAnswers.push_back(std::nullopt);
        p.files.openAnswers.push_back(std::nullopt);
        befehl(idm::speichernunter);
        befehl(idm::oeffnen);
        EXPECT_EQ(p.files.foldersShown, (std::vector{ordner, ordner}));
        p.files.foldersShown.clear();
    }
}

// A name without an extension gets that of the type chosen.
TEST_F(Dateibefehle, SaveAsAddsTheExtensionOfTheTypeChosen) {
    struct Fall {
        const char* eingabe;
        std::size_t typ;
        const char* datei;
    };
    // The type is an index into the filters, 0 for .pla and 1 for .tpl, and counts only for a name
    // without an extension: "teil" with 1 becomes teil.tpl, but "lager.pla" with 1 stays as typed,
    // and so does the unknown .txt.
    const Fall faelle[] = {
        {"werk", 0, "werk.pla"},
        {"teil", 1, "teil.tpl"},
        {"lager.pla", 1, "lager.pla"},
        {"notiz.txt", 0, "notiz.txt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        anlegen(3, 3, 1);
        p.files.saveAnswers.push_back(
            platform::ChosenFile{p.files.path(f.eingabe), f.eingabe, f.typ});
        befehl(idm::speichernunter);
        EXPECT_EQ(plan.planpfad, p.files.path(f.datei));
        EXPECT_EQ(plan.planname, f.datei);
        EXPECT_FALSE(p.files.get(f.datei).empty());
    }
    // The bare name must not exist as a file beside werk.pla: the extension is added before
    // anything is written.
    EXPECT_FALSE(std::filesystem::exists(p.files.path("werk")));
    EXPECT_TRUE(p.messages.shown.empty());
}

// The question comes for the name completed: No shows the dialog again.
TEST_F(Dateibefehle, SaveAsAsksBeforeItReplacesAFile) {
    const std::string pfad = gespeichert("werk.pla");
    const std::vector<std::uint8_t> vorher = p.files.get("werk.pla");
    // Changes the plan so that a replaced file differs from the bytes kept in vorher.
    plan.tafel.gibkzelle(0, 0, 0).obentext = 1;
    // Another folder than that of the file, so that the two dialogs can be told apart: the first
    // opens in the plan's folder, the second in the folder of the name just refused.
    plan.planpfad = p.files.path("anders/lager.pla");
    const platform::ChosenFile werk{p.files.path("werk"), "werk", 0};
    // Two dialogs for one command: the first answer meets the existing file, No brings the dialog
    // back, and the empty second answer ends the command. Without that last one the dialog would
    // have no answer to take.
    p.files.saveAnswers = {werk, std::nullopt};
    p.messages.answer(Answer::no);
    befehl(idm::speichernunter);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text,
              "werk.pla ist bereits vorhanden.\nSoll die Datei ersetzt werden?");
    EXPECT_EQ(p.messages.shown[0].caption, "Speichern unter");
    EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::yesNo);
    EXPECT_EQ(p.files.foldersShown, (std::vector{p.files.path("anders"), p.files.folder.string()}))
        << "again where the user was";
    EXPECT_EQ(p.files.get("werk.pla"), vorher);

    p.files.saveAnswers = {werk};
    p.messages.answer(Answer::yes);
    befehl(idm::speichernunter);
    EXPECT_NE(p.files.get("werk.pla"), vorher);
    EXPECT_EQ(plan.planpfad, pfad);
}

// Save falls back to the dialog of "save as" when the plan has no name. Cancelling it must leave
// the name empty, so that the next save asks again.
TEST_F(Dateibefehle, SaveWithoutANameAsksForOne) {
    anlegen(3, 3, 1);
    p.files.saveAnswers.push_back(std::nullopt);
    befehl(idm::speichern);
    EXPECT_EQ(p.files.filtersShown.size(), 1u);
    EXPECT_TRUE(plan.planpfad.empty());
}

// No to the save question, then no plan opened: the changes are still
// unsaved, and leaving the program asks for them.
TEST_F(Dateibefehle, OpenAfterNoThatOpensNothingKeepsThePlanUnsaved) {
    // Two ways to end up without a new plan: the dialog is cancelled, or the file chosen does not
    // exist.
    const std::optional<platform::ChosenFile> nichts[] = {
        std::nullopt, datei(p.files.path("fehlt.pla"), "fehlt.pla")};
    for (const std::optional<platform::ChosenFile>& wahl : nichts) {
        SCOPED_TRACE(wahl ? wahl->title : "cancelled");
        anlegen(5, 5, 1);
        plan.stand.altdatei = 0;
        p.messages.answer(Answer::no);
        p.files.openAnswers.push_back(wahl);
        befehl(idm::oeffnen);
        // The first message is looked at by its place and not by the count, because the missing
        // file may add a message of its own behind it.
        EXPECT_EQ(p.messages.shown.at(0).text, "soll der Plan gesichert werden");
        EXPECT_TRUE(plan.AbfrageAngelegt());
        EXPECT_EQ(plan.tafel.gibanzx(), 5);
        EXPECT_EQ(plan.stand.altdatei, 0);

        p.messages.shown.clear();
        p.messages.answer(Answer::cancel);
        // Leaving the program is the proof that the changes still count as unsaved: the question
        // comes again, and Cancel keeps the main window.
        Message beenden(Message::command);
        beenden.id = idm::beenden;
        tafel.WINPROC(haupt, beenden);
        ASSERT_EQ(p.messages.shown.size(), 1u);
        EXPECT_EQ(p.messages.shown[0].text, "soll der Plan gesichert werden");
        EXPECT_TRUE(p.windows.destroyed.empty());
        p.messages.shown.clear();
    }
}

TEST_F(Dateibefehle, OpenLoadsTheFileChosenAndCancelEndsTheCommand) {
    const std::string pfad = gespeichert("alt.pla");
    // A smaller plan takes the place of the saved one in memory, so 4 columns later can come only
    // from the file.
    anlegen(2, 2, 1);
    plan.stand.altdatei = 0;
    p.messages.answer(Answer::cancel);
    befehl(idm::oeffnen);
    EXPECT_TRUE(p.files.filtersShown.empty()) << "Cancel: no dialog";

    p.messages.answer(Answer::no);
    p.files.openAnswers.push_back(datei(pfad, "alt.pla"));
    befehl(idm::oeffnen);
    EXPECT_EQ(plan.tafel.gibanzx(), 4);
    EXPECT_EQ(plan.tafel.gibkzelle(1, 2, 1).obentext, 3);
    EXPECT_EQ(plan.planname, "alt.pla");
    EXPECT_EQ(p.windows.captions[haupt], " KW36   Datei: " + pfad);
    EXPECT_EQ(plan.stand.altdatei, 1);
}

// Yes to the save question and then no save: the plan the user wanted to
// keep is never dropped.
TEST_F(Dateibefehle, YesWithoutASaveStopsOpenAndNewPlan) {
    for (int id : {idm::oeffnen, idm::neuerplaner}) {
        SCOPED_TRACE(id);
        anlegen(5, 5, 1);
        plan.tafel.gibkzelle(0, 0, 0).obentext = 1;
        plan.stand.altdatei = 0;
        p.messages.answer(Answer::yes);
        p.files.saveAnswers.push_back(std::nullopt);  // the save dialog cancelled
        befehl(id);
        p.messages.answer(Answer::yes);
        // The folder x does not exist, so this save fails after a file was chosen, whereas the one
        // before failed because none was. Both must stop the command before its own dialog.
        p.files.saveAnswers.push_back(datei(p.files.path("x/kein.pla"), "kein.pla"));
        befehl(id);  // the file cannot be made
        EXPECT_EQ(p.files.filtersShown.size(), 2u) << "only the save dialogs";
        EXPECT_TRUE(p.dialogs.opened.empty());
        EXPECT_EQ(plan.tafel.gibkzelle(0, 0, 0).obentext, 1);
        EXPECT_EQ(plan.stand.altdatei, 0);
        p.files.filtersShown.clear();
    }
}

TEST_F(Dateibefehle, YesAndASaveGoOnToTheNewPlan) {
    anlegen(5, 5, 1);
    plan.stand.altdatei = 0;
    // The answers are taken in the order queued: Yes goes to the save question, and No, added
    // below, to the question about new marks that comes with the sizes.
    p.messages.answer(Answer::yes);
    p.files.saveAnswers.push_back(datei(p.files.path("vorher.pla"), "vorher.pla"));
    p.dialogs.expect("dialog_1", groesse("2", "2", "1"));
    p.messages.answer(Answer::no);  // keep the marks
    befehl(idm::neuerplaner);
    EXPECT_FALSE(p.files.get("vorher.pla").empty());
    EXPECT_EQ(groesse(), (std::array{2, 2, 1}));
}

TEST_F(Dateibefehle, TheFileOnTheCommandLineOpensWhileTheMainWindowIsMade) {
    const std::string pfad = gespeichert("start.pla");
    plan.init();
    struct Fall {
        std::string befehlszeile, name;
    };
    // The full path comes first and loads the plan. The bare name is looked for in the working
    // folder, where the test has put no such file, so that round ends with the error message.
    for (const Fall& f : {Fall{pfad, "start.pla"}, Fall{"start.pla", "start.pla"}}) {
        SCOPED_TRACE(f.befehlszeile);
        tafel.befehlszeile = f.befehlszeile;
        p.windows.placed.clear();
        p.messages.shown.clear();
        tafel.WINPROC(haupt, Message(Message::create));
        // Emptied straight after use, so that a create message sent later does not open this file
        // again.
        tafel.befehlszeile.clear();
        if (f.befehlszeile != pfad) {
            // A name alone is looked for where the program runs.
            EXPECT_EQ(p.messages.shown.at(0).caption, "open fehler");
            continue;
        }
        EXPECT_TRUE(plan.AbfrageAngelegt());
        EXPECT_EQ(plan.planpfad, pfad);
        EXPECT_EQ(plan.planname, f.name);
        EXPECT_TRUE(p.windows.placed.empty()) << "the children are placed at the first paint";
        EXPECT_EQ(plan.stand.altdatei, 1);
    }
}

TEST_F(Dateibefehle, YesAtTheEndSavesUnderThePlansNameAndEnds) {
    const std::string pfad = gespeichert("ende.pla");
    // gespeichert leaves the name to the test. With it set, Yes can save without a dialog; the
    // changed card below makes the new bytes differ from the old ones.
    plan.planpfad = pfad;
    plan.tafel.gibkzelle(0, 0, 0).obentext = 2;
    plan.stand.altdatei = 0;
    const auto vorher = p.files.get("ende.pla");
    p.messages.answer(Answer::yes);
    Message beenden(Message::command);
    beenden.id = idm::beenden;
    tafel.WINPROC(haupt, beenden);
    EXPECT_NE(p.files.get("ende.pla"), vorher);
    EXPECT_TRUE(p.files.filtersShown.empty()) << "no dialog";
    EXPECT_EQ(p.windows.destroyed, std::vector<WindowId>{haupt});
}

TEST_F(Dateibefehle, ALoadedPlanShowsTheDeletionLockOfItsTray) {
    const std::string offen = gespeichert("offen.pla");
    befehl(idm::loeschsperre);  // locked
    const std::string pfad = p.files.path("gesperrt.pla");
    Fensterfrage frage(haupt);
    ASSERT_TRUE(plan.allesspeichern(frage, pfad).erledigt());
    // The unlocked plan comes twice, so the check mark must go off again as well as on: it follows
    // the tray of the plan loaded and not the last use of the command.
    for (auto [datei, gesperrt] : {std::pair{offen, false}, {pfad, true}, {offen, false}}) {
        // The file name bound in the loop hides the helper of the same name, so the helper is
        // called with its class.
        p.files.openAnswers.push_back(Dateibefehle::datei(datei, "plan.pla"));
        befehl(idm::oeffnen);
        EXPECT_EQ(p.menus.checked(idm::loeschsperre), gesperrt) << datei;
        EXPECT_EQ(plan.gibautoab(), gesperrt ? 0 : 1);
    }
}

// ---- The plans last used, in the menu "Datei"

TEST_F(Dateibefehle, OpeningAndSavingPutThePlanAtTheTopOfTheList) {
    const std::string alt = gespeichert("alt.pla");
    p.files.openAnswers.push_back(datei(alt, "alt.pla"));
    befehl(idm::oeffnen);
    const std::string neu = p.files.path("neu.pla");
    p.files.saveAnswers.push_back(datei(neu, "neu.pla"));
    befehl(idm::speichernunter);
    EXPECT_EQ(zuletzt::liste(), (std::vector{neu, alt}));
    EXPECT_EQ(p.menus.item(idm::zuletzt1).text, "&1 neu.pla");

    // Cancel in the open dialog and a failed save leave the list as it is.
    plan.stand.altdatei = 0;
    p.messages.answer(Answer::no);
    p.files.openAnswers.push_back(std::nullopt);
    befehl(idm::oeffnen);
    // Makes the next write fail. A plan enters the list only after a save that worked, so the list
    // and its order must be as before.
    p.files.failWrite = platform::FileResult::notCreated;
    befehl(idm::speichern);
    p.files.failWrite.reset();
    EXPECT_EQ(zuletzt::liste(), (std::vector{neu, alt}));
    p.messages.shown.clear();

    // This save works and clears the unsaved state, so opening the second entry below asks
    // nothing. That plan then moves to the top and is not entered twice: {neu, alt} becomes {alt,
    // neu}.
    befehl(idm::speichern);
    befehl(idm::zuletzt1 + 1);
    EXPECT_EQ(plan.planpfad, alt);
    EXPECT_EQ(plan.planname, "alt.pla");
    EXPECT_EQ(p.windows.captions[haupt], " KW36   Datei: " + alt);
    EXPECT_EQ(zuletzt::liste(), (std::vector{alt, neu}));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(Dateibefehle, APlanOfTheListAsksTheSaveQuestionFirst) {
    const std::string alt = gespeichert("alt.pla");
    zuletzt::merken(alt);
    // Two columns against the four of the saved plan tell whether the entry was opened.
    anlegen(2, 2, 1);
    plan.stand.altdatei = 0;
    p.messages.answer(Answer::cancel);
    befehl(idm::zuletzt1);
    EXPECT_EQ(plan.tafel.gibanzx(), 2) << "Cancel keeps the plan";
    p.messages.answer(Answer::no);
    befehl(idm::zuletzt1);
    EXPECT_EQ(plan.tafel.gibanzx(), 4);
    EXPECT_EQ(plan.stand.altdatei, 1);
    befehl(idm::zuletzt4);  // no fourth plan: nothing happens
    EXPECT_EQ(plan.planpfad, alt);
}

TEST_F(Dateibefehle, AMissingPlanLeavesTheListWithAMessageAndThePlanStays) {
    const std::string weg = gespeichert("weg.pla");
    const std::string bleibt = gespeichert("bleibt.pla");
    // The plan remembered last stands first, so weg is the second entry and is reached with
    // zuletzt1 + 1.
    zuletzt::merken(weg);
    zuletzt::merken(bleibt);
    std::filesystem::remove(weg);
    plan.stand.altdatei = 0;  // no save question for a file that is not there
    befehl(idm::zuletzt1 + 1);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].caption, "open fehler");
    // The literal is split behind the last escape because the f that follows is a hexadecimal
    // digit and would be read as part of it.
    EXPECT_EQ(p.messages.shown[0].text,
              weg +
                  "\nDie Datei l\xE4sst sich nicht \xF6"
                  "ffnen und wird aus der Liste der letzten Pl\xE4ne entfernt.");
    EXPECT_EQ(zuletzt::liste(), std::vector{bleibt});
    EXPECT_EQ(p.menus.item(idm::zuletzt1).text, "&1 bleibt.pla");
    EXPECT_EQ(plan.tafel.gibanzx(), 4);
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Dateibefehle, ThePlanOnTheCommandLineJoinsTheList) {
    const std::string pfad = gespeichert("start.pla");
    plan.init();
    tafel.befehlszeile = pfad;
    // SetUp has already sent one create message. Making the window again must build the list
    // entries anew and not add a second set behind the first, or the count below would exceed 21.
    tafel.WINPROC(haupt, Message(Message::create));
    tafel.befehlszeile.clear();
    EXPECT_EQ(zuletzt::liste(), std::vector{pfad});
    EXPECT_EQ(p.menus.item(idm::zuletzt1).text, "&1 start.pla") << "shown once";
    EXPECT_EQ(p.menus.itemCount(p.menus.popup(1, 0)), 19 + 2)
        << "the items of the resource, the plan and its separator, after the window was made twice";
}

}  // namespace
