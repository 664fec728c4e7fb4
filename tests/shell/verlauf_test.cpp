// Undo and redo of the changes made through the dialogs and the commands of
// the main window: each change is one step named in "Bearbeiten", undoing it
// gives back the plan as it was, redoing it the plan as the change left it,
// and the view goes to what changed.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/doppelklick.h"
#include "dialogs/suchen.h"
#include "format/datei.h"
#include "platform/resources.h"
#include "screen/planfixture.h"
#include "shell/idm.h"
#include "support/zaehler.h"

using platform::Answer;
using platform::Message;
using platform::WindowId;
using scripted::OpenDialog;

namespace {

constexpr WindowId haupt = platform::mainWindow;

// The literal is split after \xFC because the c that follows is itself a hex digit and would be
// read as part of the escape. After \xE4 comes an n, which ends the escape by itself. The
// ampersand marks the mnemonic letter, so it belongs to the text that the menu item is compared
// with.
const std::string rueckgaengig =
    "&R\xFC"
    "ckg\xE4ngig";
const std::string wiederholen = "Wieder&holen";

// The main window made, with a plan of 8 x 6 x 3 cells, cards on two sheets,
// two named top texts and a named card colour, three cards in the tray, as
// saved.
class Verlauf : public PlanFixture {
protected:
    void SetUp() override {
        p.windows.sizes[haupt] = {600, 400};
        // The strips and the field as the main window places them: of the
        // columns of 100 and the rows of 55, four and a half are in view.
        p.windows.sizes[platform::randx] = {450, 40};
        p.windows.sizes[platform::randy] = {80, 250};
        p.windows.sizes[platform::feld] = {450, 250};
        tafel.WINPROC(haupt, Message(Message::create));
        planmachen(8, 6, 3);
    }
    // The destructor runs after the test body, also when an ASSERT has left the body early. A
    // script still queued here means that an expected dialog or question never came. These have to
    // be EXPECT checks, as the fatal ASSERT macros cannot be used in a destructor.
    ~Verlauf() override {
        EXPECT_TRUE(p.dialogs.scripts.empty()) << "a dialog did not open";
        EXPECT_TRUE(p.messages.script.empty()) << "a question was not asked";
    }

    // SetUp calls this, and so do the tests that loop over cases, once for each case. It has to
    // leave an empty history, because the loops count steps from 0. The cards below need at least
    // 5 columns, 4 rows and 2 sheets: the outermost ones are at column 4, row 3 and on sheet 1.
    void planmachen(int x, int y, int z) {
        anlegen(x, y, z);
        plan.texteoben.setztitel(0, "Bremse");
        plan.texteoben.setztitel(1, "Motor");
        plan.kartenfarben.gibwurzel()[1].setztitel("fertig");
        // Each triple is column, row and sheet, counted from 0. The cards are written straight
        // into the cells, past the dialogs and commands, so they add no step to the history.
        for (auto [sx, sy, sz] : {std::array{1, 1, 0}, {2, 1, 0}, {4, 3, 0}, {1, 2, 1}}) {
            karte& k = plan.tafel.gibkzelle(sx, sy, sz);
            // Tests choose entry 1 of the list of top texts for such a card and count on the plan
            // being different afterwards. That works only as long as entry 1 gives the card
            // another value than the 1 set here.
            k.obentext = 1;
            k.kartenfarbe = 2;
        }
        for (int t : {1, 2, 2}) {
            karte k{};
            k.obentext = static_cast<std::int16_t>(t);
            // ASSERT_EQ needs a function that returns void. When it fails it leaves planmachen
            // alone, not the test, and the counters, the painting and the saved mark below are
            // then skipped.
            ASSERT_EQ(plan.ablage.karteablegen(k), 1);
        }
        // The cells were filled directly, so the counters are set here, before anything is painted
        // or undone. The tests later compare them through zaehlerFrisch after undo and redo.
        plan.Zaehlersetzen();
        malen();
        // Here altdatei 1 stands for an unchanged plan, and a change sets it to 0. It is set
        // together with the saved mark in the history: undo and redo turn the flag back to 1 when
        // they reach that mark, so the two must agree from the start.
        plan.stand.altdatei = 1;
        plan.verlauf.gespeichert();
    }

    void befehl(int id) { tafel.CommandMsg(haupt, id); }
    // The main window and then its strips and field painted, as the strips
    // find the last column and row in view.
    void malen() {
        Message m(Message::paint);
        m.canvas = &c;
        tafel.WINPROC(haupt, m);
        tafel.WINPROCRANDX(platform::randx, m);
        tafel.WINPROCRANDY(platform::randy, m);
        tafel.WINPROCFELD(platform::feld, m);
    }
    // The plan in the form of its file.
    std::vector<std::uint8_t> planbytes() {
        // Title, board and catalogues are written one after the other into one buffer in memory,
        // so two plans can be compared byte by byte. Nothing of the view may get into these bytes:
        // UndoAndRedoShowTheCellsThatChanged compares plans that were taken at different scroll
        // positions.
        const KZelle& t = plan.tafel;
        Schreiber d;
        plan.titelsp(d, t.gibanzx(), t.gibanzy(), t.gibanzz());
        t.tafsp(d, t.gibanzx(), t.gibanzy(), t.gibanzz());
        plan.katalogsp(d);
        return d.bytes();
    }
    // The item of "Bearbeiten" as it reads, or "grayed: ..." when grayed.
    std::string punkt(int id) const {
        const auto& i = p.menus.item(id);
        return (i.enabled ? "" : "grayed: ") + i.text;
    }
    static std::string zurueckpunkt(const std::string& schritt) {
        // For "Karte \xE4ndern" this gives the menu word, a colon, the step's name, and after the
        // tab the key. With nothing to undo, the item has neither colon nor name, so the tests put
        // that text together themselves.
        return rueckgaengig + ": " + schritt + "\tStrg+Z";
    }
    static std::string vorpunkt(const std::string& schritt) {
        return wiederholen + ": " + schritt + "\tStrg+Y";
    }
    // The cell (x, y) of the field's view, as the pointer hits it.
    int px(int x) const { return 100 * (x - sicht.xerst) + 50; }
    // Both functions read the view at the moment of the call, so the view has to be set first.
    // With the view at the first cell, px(3) is 350, in the middle of column 3 (300 to 399), and
    // py(2) is 130, within row 2 (110 to 164). A cell left of or above the view would give a
    // negative position.
    int py(int y) const { return 55 * (y - sicht.yerst) + 20; }
    // A double click on a cell and the card dialog played by its script.
    void karteaendern(int x, int y, std::function<void(OpenDialog&)> s) {
        // The script is queued first because the dialog opens, is played and ends within
        // MoPoBeFeld. The same order holds for the nested dialogs: a script has to be waiting
        // before the press or command that opens its dialog.
        p.dialogs.expect("dialog_5", std::move(s));
        MoPoBeFeld(tafel.umfeld(), markierung, platform::feld, px(x), py(y));
    }
    // In the card dialog: the top text chosen from its list.
    void obentext(OpenDialog& d, int index) {
        p.dialogs.expect("dialog_8", [index](OpenDialog& t) {
            t.choose(2203, index);
            t.press(1);
        });
        d.press(2303);
    }
    // In a list of titles: the entry opened and its editor played by s.
    void eintrag(OpenDialog& d, int index, const char* editor, std::function<void(OpenDialog&)> s) {
        // The list stays open when the editor is done, so the caller still has to close it with
        // press(3). Closing the list that way does not take back what the editor took over with
        // 2202; whether the plan changes is decided in the editor.
        p.dialogs.expect(editor, std::move(s));
        d.choose(2203, index);
        d.press(1);
    }
    std::string csvdatei() {
        // Sheet, row and column count from 1. In the plan of 8 x 6 x 3 cells the first line means
        // cell (5, 4) of sheet 0, and the second the very last cell, (7, 5) of sheet 2. Both are
        // empty in planmachen's plan, and "Motor", "Bremse" and "fertig" are the titles set there,
        // so the import finds its names.
        const std::string text =
            "Blatt;Zeile;Spalte;Blatttitel;Zeilentitel;Spaltentitel;Kartenfarbe;Viereckfarbe;"
            "Dreieckfarbe;Text oben;Text unten\r\n"
            "1;5;6;;;;;;;Motor;\r\n"
            "3;6;8;;;;fertig;;;Bremse;\r\n";
        return p.files.put("karten.csv", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

// Each kind of dialog that changes the plan: what the user does there, to
// the end and cancelled.
struct Fall {
    const char* schritt;  // as "Bearbeiten" names the step
    // Both run on the same plan, abbrechen first. It must leave the plan and its scripted answers
    // as they were, since aendern follows without a new plan. aendern must change the bytes of the
    // plan and make exactly one step.
    std::function<void()> aendern, abbrechen;
};

// Each case is cancelled, carried out, undone and redone on one plan, and the bytes taken before
// and after the change are the measure for all four. Besides the bytes, the test follows the
// number of steps, the text and graying of both menu items, the unchanged flag, the sheet and the
// counters.
TEST_F(Verlauf, EachDialogIsOneStepThatUndoAndRedoTakeBackAndForth) {
    // The table stands in the test body because its lambdas use members of the fixture, which a
    // table outside could not reach. They capture by reference and run in the loop below, while
    // everything they refer to is still alive.
    const Fall faelle[] = {
        {"Karte \xE4ndern",
         [&] {
             karteaendern(2, 1, [&](OpenDialog& d) {
                 obentext(d, 1);
                 d.press(2202);
             });
         },
         [&] {
             karteaendern(2, 1, [&](OpenDialog& d) {
                 obentext(d, 1);
                 d.press(3);
             });
         }},
        {"Text oben \xE4ndern",
         [&] {
             p.dialogs.expect("dialog_3", [&](OpenDialog& d) {
                 eintrag(d, 1, "dialog_9", [](OpenDialog& e) {
                     e.type(2200, "Getriebe");
                     e.type(2201, "Schalten\r\nund Kuppeln");
                     e.press(2202);
                 });
                 d.press(3);
             });
             befehl(idm::textoben);
         },
         [&] {
             p.dialogs.expect("dialog_3", [&](OpenDialog& d) {
                 eintrag(d, 1, "dialog_9", [](OpenDialog& e) {
                     e.type(2200, "Getriebe");
                     e.press(3);
                 });
                 d.press(3);
             });
             befehl(idm::textoben);
         }},
        {"Kartenfarben \xE4ndern",
         [&] {
             p.dialogs.expect("dialog_4", [&](OpenDialog& d) {
                 // Three dialogs are nested here: the list, the editor of entry 2, and dialog_13
                 // opened from that editor. The cancelled case types into the inner two as well
                 // and leaves both with 3, so a value that reached the plan before its dialog was
                 // confirmed would show up in the bytes.
                 eintrag(d, 2, "dialog_10", [&](OpenDialog& e) {
                     p.dialogs.expect("dialog_13", [](OpenDialog& m) {
                         m.type(3010, "9");
                         m.type(3020, "4");
                         m.press(1);
                     });
                     e.press(2415);
                     e.type(2200, "offen");
                     e.press(2202);
                 });
                 d.press(3);
             });
             befehl(idm::kartenfarbe);
         },
         [&] {
             p.dialogs.expect("dialog_4", [&](OpenDialog& d) {
                 eintrag(d, 2, "dialog_10", [&](OpenDialog& e) {
                     p.dialogs.expect("dialog_13", [](OpenDialog& m) {
                         m.type(3010, "9");
                         m.press(3);
                     });
                     e.press(2415);
                     e.type(2200, "offen");
                     e.press(3);
                 });
                 d.press(3);
             });
             befehl(idm::kartenfarbe);
         }},
        {"Kennfarbe Karte",
         [&] {
             // The colour chooser takes its answer from this queue. The cancelled case queues
             // none, which counts as cancelling the chooser, and it runs first, so it cannot pick
             // up this colour.
             p.dialogs.colours.push_back(platform::rgb(10, 200, 30));
             p.dialogs.expect("dialog_4", [](OpenDialog& d) {
                 d.choose(2203, 4);
                 d.press(1);
                 d.press(3);
             });
             befehl(idm::kennfarbekarte);
         },
         [&] {
             p.dialogs.expect("dialog_4", [](OpenDialog& d) {
                 d.choose(2203, 4);
                 d.press(1);  // the colour chooser cancelled
                 d.press(3);
             });
             befehl(idm::kennfarbekarte);
         }},
        {"Vier oder Zahl",
         [&] {
             p.dialogs.expect("dialog_14", [](OpenDialog& d) {
                 // The option that is not checked is pressed, so the plan changes whichever of the
                 // two is set at the start. Pressing the checked one would leave the bytes equal
                 // and fail the test.
                 d.press(d.checked(2800) ? 2810 : 2800);
                 d.press(1);
             });
             befehl(idm::vieroderzahl);
         },
         [&] {
             // This dialog is confirmed, not cancelled, but with nothing altered. Confirming
             // without a change must not make a step either.
             p.dialogs.expect("dialog_14", [](OpenDialog& d) { d.press(1); });
             befehl(idm::vieroderzahl);
         }},
        {"Spaltentitel \xE4ndern",
         [&] {
             p.dialogs.expect("dialog_2", [](OpenDialog& d) {
                 d.type(2200, "Montag");
                 d.type(2205, "Halle 2");
                 d.press(2202);
             });
             MoPoBeX(tafel.umfeld(), sicht, platform::randx, px(3));
         },
         [&] {
             p.dialogs.expect("dialog_2", [](OpenDialog& d) {
                 d.type(2200, "Montag");
                 d.press(3);
             });
             MoPoBeX(tafel.umfeld(), sicht, platform::randx, px(3));
         }},
        {"Zeilentitel \xE4ndern",
         [&] {
             p.dialogs.expect("dialog_2", [](OpenDialog& d) {
                 d.type(2200, "Halle 4");
                 d.press(2202);
             });
             MoPoBeY(tafel.umfeld(), sicht, platform::randy, py(2));
         },
         [&] {
             p.dialogs.expect("dialog_2", [](OpenDialog& d) {
                 d.type(2200, "Halle 4");
                 d.press(3);
             });
             MoPoBeY(tafel.umfeld(), sicht, platform::randy, py(2));
         }},
        {"Blatttitel \xE4ndern",
         [&] {
             p.dialogs.expect("dialog_2", [](OpenDialog& d) {
                 d.type(2205, "Inventur");
                 d.press(2202);
             });
             MoPoBeZ(tafel.umfeld(), sicht, platform::ecke);
         },
         [&] {
             p.dialogs.expect("dialog_2", [](OpenDialog& d) { d.press(3); });
             MoPoBeZ(tafel.umfeld(), sicht, platform::ecke);
         }},
        {"Maske ausw\xE4hlen",
         [&] {
             p.dialogs.expect("dialog_11", [](OpenDialog& d) {
                 d.choose(2501, 3);
                 d.press(1);
             });
             befehl(idm::maskeauswaehlen);
         },
         [&] {
             p.dialogs.expect("dialog_11", [](OpenDialog& d) {
                 d.choose(2501, 3);
                 d.press(3);
             });
             befehl(idm::maskeauswaehlen);
         }},
        {"Titelzeilen Datum",
         [&] {
             p.dialogs.expect("dialog_18", [](OpenDialog& d) {
                 d.choose(2500, 5);  // the sheets: WEEKNUM
                 d.choose(2504, 1);  // the columns: DAYNAME
                 d.type(2523, "1999");
                 d.type(2520, "7");
                 d.press(1);
             });
             befehl(idm::titeldatum);
         },
         [&] {
             p.dialogs.expect("dialog_18", [](OpenDialog& d) {
                 d.choose(2500, 5);
                 d.type(2523, "1999");
                 d.press(3);
             });
             befehl(idm::titeldatum);
         }},
        {"Masken \xE4ndern",
         [&] {
             p.dialogs.expect("dialog_3", [&](OpenDialog& d) {
                 eintrag(d, 3, "dialog_9", [](OpenDialog& e) {
                     e.type(2200, "Woche");
                     e.type(2201, "Die Woche &T");
                     e.press(2202);
                 });
                 d.press(3);
             });
             befehl(idm::masken);
         },
         [&] {
             p.dialogs.expect("dialog_3", [&](OpenDialog& d) {
                 eintrag(d, 3, "dialog_9", [](OpenDialog& e) {
                     e.type(2201, "Die Woche &T");
                     e.press(3);
                 });
                 d.press(3);
             });
             befehl(idm::masken);
         }},
        {"Ablage \xE4ndern",
         [&] {
             // The card goes when 2770 is pressed, and leaving the dialog with 3 does not bring it
             // back. The cancelled case selects the same entry without deleting it, so a mere
             // selection must not count as a change.
             p.dialogs.expect("dialog_16", [](OpenDialog& d) {
                 d.choose(2780, 1);
                 d.press(2770);  // "Löschen !"
                 d.press(3);
             });
             befehl(idm::ablage);
         },
         [&] {
             p.dialogs.expect("dialog_16", [](OpenDialog& d) {
                 d.choose(2780, 1);
                 d.press(3);
             });
             befehl(idm::ablage);
         }},
        {"Alle Karten l\xF6schen",
         [&] {
             p.messages.answer(Answer::yes);
             befehl(idm::alleloeschen);
         },
         [&] {
             p.messages.answer(Answer::no);
             befehl(idm::alleloeschen);
         }},
        {"Karten importieren",
         [&] {
             p.files.openAnswers.push_back(platform::ChosenFile{csvdatei(), "karten.csv"});
             befehl(idm::kartenimport);
         },
         [&] {
             // An empty optional stands for the file chooser being cancelled. It has to be queued
             // all the same, as the command asks for a file in both cases.
             p.files.openAnswers.push_back(std::nullopt);
             befehl(idm::kartenimport);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schritt);
        planmachen(8, 6, 3);
        const std::vector<std::uint8_t> vorher = planbytes();

        f.abbrechen();
        EXPECT_EQ(plan.verlauf.schritte(), 0u) << "cancelled: no step";
        EXPECT_EQ(punkt(idm::rueckgaengig), "grayed: " + rueckgaengig + "\tStrg+Z");
        EXPECT_TRUE(planbytes() == vorher);

        f.aendern();
        const std::vector<std::uint8_t> nachher = planbytes();
        ASSERT_FALSE(nachher == vorher) << "the dialog changed nothing";
        EXPECT_EQ(plan.verlauf.schritte(), 1u);
        EXPECT_EQ(punkt(idm::rueckgaengig), zurueckpunkt(f.schritt));
        EXPECT_EQ(punkt(idm::wiederholen), "grayed: " + wiederholen + "\tStrg+Y");
        EXPECT_EQ(plan.stand.altdatei, 0);

        befehl(idm::rueckgaengig);
        EXPECT_TRUE(planbytes() == vorher) << "undo";
        // Undo may take the view to another sheet. The sheet the plan holds as current has to
        // follow the one on show, or the counters would belong to the wrong sheet.
        EXPECT_EQ(plan.blatt(), sicht.aktblatt);
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
        EXPECT_EQ(punkt(idm::rueckgaengig), "grayed: " + rueckgaengig + "\tStrg+Z");
        EXPECT_EQ(punkt(idm::wiederholen), vorpunkt(f.schritt));
        EXPECT_EQ(plan.stand.altdatei, 1) << "back at the saved state";

        befehl(idm::wiederholen);
        EXPECT_TRUE(planbytes() == nachher) << "redo";
        EXPECT_EQ(plan.blatt(), sicht.aktblatt);
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
        EXPECT_EQ(punkt(idm::rueckgaengig), zurueckpunkt(f.schritt));
        EXPECT_EQ(plan.stand.altdatei, 0);
        p.messages.shown.clear();
    }
}

// "Maske bearbeiten" in the card dialog changes the mask also when the
// dialog is cancelled: that too is a step, and its undo gives the mask back.
TEST_F(Verlauf, AMaskEditedInTheCardDialogIsUndoneWithTheCard) {
    const std::vector<std::uint8_t> vorher = planbytes();
    karteaendern(2, 1, [&](OpenDialog& d) {
        p.dialogs.expect("dialog_9", [](OpenDialog& e) {
            e.type(2201, "Die Karte &T");
            e.press(2202);
        });
        d.press(2205);
        d.press(3);
    });
    ASSERT_FALSE(planbytes() == vorher);
    // The step bears the name of the card dialog in which the mask was edited, not "Masken
    // \xE4ndern", the name used for the command with the list of masks.
    EXPECT_EQ(punkt(idm::rueckgaengig), zurueckpunkt("Karte \xE4ndern"));
    befehl(idm::rueckgaengig);
    EXPECT_TRUE(planbytes() == vorher);
    EXPECT_EQ(plan.stand.altdatei, 1);
}

// The view goes to the first cells that changed when none of them is in
// view: to their sheet, with them at its top left as far as the scroll
// ranges allow; it stays when they are in view.
TEST_F(Verlauf, UndoAndRedoShowTheCellsThatChanged) {
    struct Ansicht {
        const char* wo;
        std::array<int, 3> zelle, sicht;  // column, row, sheet
        std::array<int, 3> danach;        // the view after the undo
    };
    // In the second case the cell's column and row would lie within the view, but on another
    // sheet. It therefore counts as out of view and becomes the top left cell, where a mere change
    // of sheet would give {1, 1, 0}. With four whole columns and rows in view of 30 x 25 cells,
    // the view can start at column 22 and row 17, so no scroll limit shifts the expected values.
    const Ansicht faelle[] = {
        {"in view", {3, 2, 0}, {1, 1, 0}, {1, 1, 0}},
        {"on another sheet", {3, 2, 0}, {1, 1, 2}, {3, 2, 0}},
        {"to the right and below", {22, 17, 1}, {0, 0, 1}, {22, 17, 1}},
        {"to the left and above", {2, 1, 1}, {20, 15, 1}, {2, 1, 1}},
    };
    for (const Ansicht& f : faelle) {
        SCOPED_TRACE(f.wo);
        planmachen(30, 25, 3);
        const auto ansehen = [&](std::array<int, 3> ort) {
            // The target position of the search is borrowed to place the view: stellen puts this
            // cell at the top left. The caller has to paint afterwards, because painting the
            // strips finds the last column and row in view.
            markierung.suche.zielpos = ort;
            stellen(markierung, sicht);
        };
        ansehen({f.zelle[0], f.zelle[1], f.zelle[2]});
        malen();
        const std::vector<std::uint8_t> vorher = planbytes();
        // None of the four cells holds a card in planmachen's plan. The change makes a card there
        // and undo empties the cell again, so the view has to find the place even when no card is
        // left in it. The cell was brought into view before, as px and py need.
        karteaendern(f.zelle[0], f.zelle[1], [&](OpenDialog& d) {
            obentext(d, 1);
            d.press(2202);
        });
        const std::vector<std::uint8_t> nachher = planbytes();
        for (bool zurueck : {true, false}) {
            // Undo and redo both start from the same view, so the redo is tested by itself and
            // does not profit from the undo having already moved the view there.
            ansehen(f.sicht);
            malen();
            befehl(zurueck ? idm::rueckgaengig : idm::wiederholen);
            malen();
            const Sicht& s = sicht;
            EXPECT_EQ((std::array{s.xerst, s.yerst, s.aktblatt}), f.danach) << zurueck;
            // xletzt and yletzt are those found by the painting just before. Without it they would
            // still belong to the view from before the command.
            EXPECT_TRUE(s.xerst <= f.zelle[0] && f.zelle[0] <= s.xletzt && s.yerst <= f.zelle[1] &&
                        f.zelle[1] <= s.yletzt)
                << zurueck;
            EXPECT_TRUE(planbytes() == (zurueck ? vorher : nachher)) << zurueck;
            EXPECT_EQ(plan.blatt(), sicht.aktblatt) << zurueck;
            EXPECT_TRUE(scripted::zaehlerFrisch(plan)) << zurueck;
        }
    }
}

// Undo shows where the card of a move comes back to, redo where it goes.
TEST_F(Verlauf, UndoShowsWhereAMovedCardCameFromAndRedoWhereItWent) {
    planmachen(30, 25, 2);  // with a card at column 2, row 1
    Markierung& m = markierung;
    m.begx = m.endx = 2;
    m.begy = m.endy = 1;
    m.begz = 0;
    m.feldmarkiert = 1;
    m.cursorx = 22;
    m.cursory = 17;
    // The marking is set by hand to the one cell (2, 1), and the cursor cell (22, 17) is the
    // target. The move changes both cells, one emptied and one filled. Going to the first changed
    // cell would show (2, 1) both times; what is expected is the cell that holds the card
    // afterwards.
    zeigen(platform::feld, m.verschieben());
    ASSERT_TRUE(plan.tafel.kzelleaktiv(22, 17, 0));
    for (const auto& [id, ort] : {std::pair{idm::rueckgaengig, std::array{2, 1}},
                                  std::pair{idm::wiederholen, std::array{22, 17}}}) {
        // From column 10 and row 10, four and a half columns and rows reach neither (2, 1) nor
        // (22, 17), so the view has to move for the undo and again for the redo.
        markierung.suche.zielpos = {10, 10, 0};
        stellen(markierung, sicht);
        malen();
        befehl(id);
        EXPECT_EQ((std::array{sicht.xerst, sicht.yerst}), ort) << id;
    }
}

TEST_F(Verlauf, UndoAndRedoWithNothingToTakeDoNothing) {
    const std::vector<std::uint8_t> vorher = planbytes();
    // The view is moved off the first column so that a command which wrongly set it back to the
    // start would be noticed.
    sicht.xerst = 2;
    for (int id : {idm::rueckgaengig, idm::wiederholen}) {
        p.windows.invalidations.clear();
        befehl(id);
        EXPECT_TRUE(planbytes() == vorher) << id;
        EXPECT_EQ(sicht.xerst, 2) << id;
        EXPECT_FALSE(p.windows.invalidated(platform::feld)) << id;
        EXPECT_EQ(plan.stand.altdatei, 1) << id;
    }
    EXPECT_TRUE(p.messages.shown.empty());
    // Nor without a plan.
    plan.tafel.null();
    plan.init();
    befehl(idm::rueckgaengig);
    befehl(idm::wiederholen);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_FALSE(plan.AbfrageAngelegt());
}

// A new plan, an opened plan and the changes of the plan's size and of its
// catalogues' sizes end the history; cancelled, they leave it, and so does
// saving.
TEST_F(Verlauf, ANewOrOpenedPlanAndTheSizeChangesEndTheHistory) {
    struct Ende {
        const char* befehl;
        bool endet;
        std::function<void()> tun;
    };
    // By the time a case runs, "alleloeschen" has changed the plan, so a new plan and opening one
    // first ask about saving. Answers are taken in the order they were queued, so this one has to
    // come before that of any later question, and it is needed in the cancelled cases too.
    const auto nichtsichern = [&] { p.messages.answer(Answer::no); };
    const auto oeffnen = [&](std::optional<std::string> pfad) {
        nichtsichern();
        if (pfad)
            p.files.openAnswers.push_back(platform::ChosenFile{*pfad, "plan.pla"});
        else
            p.files.openAnswers.push_back(std::nullopt);
        befehl(idm::oeffnen);
    };
    const auto dialog = [&](int id, const char* name, std::function<void(OpenDialog&)> s) {
        p.dialogs.expect(name, std::move(s));
        befehl(id);
    };
    // Only the path is fixed here. The file is written in the loop below before each case runs, so
    // opening it finds a complete plan.
    const std::string datei = p.files.path("plan.pla");
    const Ende faelle[] = {
        {"Neuer Planer", true,
         [&] {
             nichtsichern();
             p.dialogs.expect("dialog_1", [](OpenDialog& d) { d.press(1); });
             p.messages.answer(Answer::no);  // the marks are kept
             befehl(idm::neuerplaner);
         }},
        {"Neuer Planer cancelled", false,
         [&] {
             nichtsichern();
             p.dialogs.expect("dialog_1", [](OpenDialog& d) { d.press(3); });
             befehl(idm::neuerplaner);
         }},
        {"Oeffne Planer", true, [&] { oeffnen(datei); }},
        {"Oeffne Planer cancelled", false, [&] { oeffnen(std::nullopt); }},
        {"Planer Groesse aendern", true,
         [&] {
             dialog(idm::groesseaendern, "dialog_1", [](OpenDialog& d) {
                 d.type(2010, "9");
                 d.press(1);
             });
         }},
        {"Planer Groesse aendern cancelled", false,
         [&] { dialog(idm::groesseaendern, "dialog_1", [](OpenDialog& d) { d.press(3); }); }},
        {"Planer Vorgaben aendern", true,
         [&] {
             dialog(idm::vorgabenaendern, "dialog_6", [](OpenDialog& d) {
                 d.type(2040, "9");
                 d.press(1);
             });
         }},
        {"Planer Vorgaben aendern cancelled", false,
         [&] { dialog(idm::vorgabenaendern, "dialog_6", [](OpenDialog& d) { d.press(3); }); }},
        {"Speichern unter", false,
         [&] {
             p.files.saveAnswers.push_back(
                 platform::ChosenFile{p.files.path("neu.pla"), "neu.pla"});
             befehl(idm::speichernunter);
         }},
    };
    for (const Ende& f : faelle) {
        SCOPED_TRACE(f.befehl);
        planmachen(8, 6, 3);
        Fensterfrage frage(haupt);
        ASSERT_TRUE(plan.allesspeichern(frage, datei).erledigt());
        p.messages.answer(Answer::yes);
        // This gives each case exactly one step to lose or to keep. It comes after the save, so
        // the file still holds the cards and the plan counts as changed.
        befehl(idm::alleloeschen);
        ASSERT_EQ(plan.verlauf.schritte(), 1u);
        f.tun();
        EXPECT_EQ(plan.verlauf.schritte(), f.endet ? 0u : 1u);
        EXPECT_EQ(punkt(idm::rueckgaengig), f.endet ? "grayed: " + rueckgaengig + "\tStrg+Z"
                                                    : zurueckpunkt("Alle Karten l\xF6schen"));
        p.messages.shown.clear();
    }
}

// "OK" in "Planer Vorgaben \xE4ndern" with the catalogue sizes as they were
// changes no size: the history stays.
TEST_F(Verlauf, TheCatalogueSizesAsTheyWereKeepTheHistory) {
    ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);  // the smallest the dialog accepts
    plan.Zaehlersetzen();
    p.messages.answer(Answer::yes);
    befehl(idm::alleloeschen);
    ASSERT_EQ(plan.verlauf.schritte(), 1u);
    // Nothing is typed, so the dialog hands back the sizes it was filled with. They have to be
    // sizes it accepts, or "OK" would not get as far as comparing them.
    p.dialogs.expect("dialog_6", [](OpenDialog& d) { d.press(1); });
    befehl(idm::vorgabenaendern);
    EXPECT_EQ(plan.verlauf.schritte(), 1u);
    EXPECT_EQ(punkt(idm::rueckgaengig), zurueckpunkt("Alle Karten l\xF6schen"));
}

// The plan is unchanged exactly at the state it was saved in, whichever way
// undo and redo reach it.
TEST_F(Verlauf, UndoAndRedoAroundASaveMakeThePlanUnchangedOnlyAtTheSavedState) {
    p.messages.answer(Answer::yes);
    befehl(idm::alleloeschen);
    p.files.saveAnswers.push_back(platform::ChosenFile{p.files.path("neu.pla"), "neu.pla"});
    befehl(idm::speichernunter);
    ASSERT_EQ(plan.stand.altdatei, 1);
    p.dialogs.expect("dialog_2", [](OpenDialog& d) {
        d.type(2200, "Montag");
        d.press(2202);
    });
    MoPoBeX(tafel.umfeld(), sicht, platform::randx, px(3));
    EXPECT_EQ(plan.stand.altdatei, 0);
    // The save lies after the first of the two steps. From two steps the sequence goes to 1, 0, 1,
    // 2 and 1, and the plan is unchanged exactly at 1. At 0 it counts as changed, although
    // planmachen had marked that state as saved: the later save moved the mark. The last undo
    // stops at the saved state, which the question at the end relies on.
    for (auto [id, unveraendert] : {std::pair{idm::rueckgaengig, true},
                                    {idm::rueckgaengig, false},
                                    {idm::wiederholen, true},
                                    {idm::wiederholen, false},
                                    {idm::rueckgaengig, true}}) {
        befehl(id);
        EXPECT_EQ(plan.stand.altdatei, unveraendert ? 1 : 0) << id;
    }
    // The question at the end comes only for a changed plan.
    p.messages.shown.clear();
    Message beenden(Message::command);
    beenden.id = idm::beenden;
    tafel.WINPROC(haupt, beenden);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(p.windows.destroyed, std::vector<WindowId>{haupt});
}

// The keys of the main window's accelerator table reach undo and redo as
// commands of the main window.
TEST_F(Verlauf, StrgZUndoesAndStrgYAndStrgUmschaltZRedo) {
    const auto* tasten = platform::resources().accelerators("accelerators_1");
    ASSERT_NE(tasten, nullptr);
    std::map<std::string, int> befehle;
    for (const platform::Accelerator& t : *tasten) befehle[t.key] = t.id;
    const std::vector<std::uint8_t> vorher = planbytes();
    p.messages.answer(Answer::yes);
    befehl(idm::alleloeschen);
    const std::vector<std::uint8_t> nachher = planbytes();
    // The second Ctrl+Z is there to give Ctrl+Shift+Z something to redo. The pointers name the
    // state of the plan expected after each key.
    for (auto [taste, danach] : {std::pair{"Ctrl+Z", &vorher},
                                 {"Ctrl+Y", &nachher},
                                 {"Ctrl+Z", &vorher},
                                 {"Ctrl+Shift+Z", &nachher}}) {
        // The key is looked up with contains first because operator[] would insert a missing key
        // with the id 0, and the test would then send a command that no key stands for.
        ASSERT_TRUE(befehle.contains(taste)) << taste;
        Message m(Message::command);
        m.id = befehle[taste];
        tafel.WINPROC(haupt, m);
        EXPECT_TRUE(planbytes() == *danach) << taste;
    }
}

}  // namespace
