// The main window's commands on shared plans, on the scripted platform.
#include <gtest/gtest.h>

#include "dokument.h"
#include "format/datei.h"
#include "plan/schritt.h"
#include "platform/profile.h"
#include "server.h"
#include "shell/idm.h"
#include "shell/zuletzt.h"

namespace geteilt {
namespace {

using platform::mainWindow;
using Zustand = gemeinsam::GemeinsamerPlan::Zustand;

// Runs the main window's commands as bernd on the shared plan werkstatt. A test queues what the
// dialog is to be told, sends the command, and then reads the caption, the messages and the plan.
// The other planners are Dokument objects that open the same plan under another role.
class Befehle : public GeteilterPlan {
protected:
    // The database as the dialogs take it: a URI with a password, which
    // the server of the tests does not ask for.
    std::string uri() const { return ohnepasswort() + "&password=geheim"; }
    // The form expected in the caption, the list of plans last used and the settings.
    std::string ohnepasswort() const { return adresse("bernd").uri; }

    // The script is queued before the command because the dialog runs inside CommandMsg. 2802
    // fills the list 2804 from the database typed into 2801, choosing an entry copies its name to
    // 2803, and 1 confirms.
    void oeffnen() {
        p.dialogs.expect("dialog_gemeinsam", [&](scripted::OpenDialog& d) {
            d.type(2801, uri());
            d.press(2802);
            EXPECT_EQ(std::vector<std::string>{"werkstatt"}, d.controls[2804].items);
            d.choose(2804, 0);
            EXPECT_EQ("werkstatt", d.text(2803));
            d.press(1);
        });
        tafel.CommandMsg(mainWindow, idm::gemeinsamoeffnen);
        // A failed ASSERT leaves this function, not the test that called it.
        ASSERT_TRUE(tafel.geteilt);
    }
    std::string titelzeile() { return p.windows.captions[mainWindow]; }
    // Hands over the messages shown so far and empties the list, so a second call sees just the
    // newer ones.
    std::vector<std::string> gezeigt() {
        std::vector<std::string> texte;
        for (const scripted::Message& m : p.messages.shown) texte.push_back(m.text);
        p.messages.shown.clear();
        return texte;
    }

    // Declared before tafel, which is constructed with it.
    Planer plan;
    Tafel tafel{plan, ""};
};

TEST_F(Befehle, OpenShowsThePlanNameDatabaseAndPlannersAndKeepsNoPassword) {
    oeffnen();
    EXPECT_TRUE(p.dialogs.scripts.empty());
    EXPECT_EQ(" KW36   Plan: werkstatt (" + ohnepasswort() + ")   1 Planer", titelzeile());
    // An entry joins address and plan name with #, which is enough to open the plan again.
    EXPECT_EQ(std::vector<std::string>{ohnepasswort() + "#werkstatt"}, zuletzt::liste());
    EXPECT_EQ(ohnepasswort(), platform::profile().read("kw36.ini", "SHARED", "Database", "", 999));
    // A second document read from the database must give the same bytes as the plan on show.
    Dokument frisch(adresse("leser"));
    EXPECT_EQ(planbytes(plan), planbytes(frisch.plan));
    EXPECT_TRUE(gezeigt().empty());

    // Opened again from the list of plans last used.
    tafel.gemeinsamende();
    // No dialog is queued: the entry names database and plan, and the test server asks for no
    // password.
    tafel.CommandMsg(mainWindow, idm::zuletzt1);
    ASSERT_TRUE(tafel.geteilt);
    EXPECT_EQ("werkstatt", tafel.geteilt->adresse().name);
}

TEST_F(Befehle, AnAddressWithoutANameIsRefusedInTheDialog) {
    p.dialogs.expect("dialog_gemeinsam", [&](scripted::OpenDialog& d) {
        d.type(2801, uri());
        // With the name left empty, 1 shows the message and keeps the dialog open, so 3 is needed
        // to end it.
        d.press(1);
        EXPECT_FALSE(d.ended);
        d.press(3);
    });
    tafel.CommandMsg(mainWindow, idm::gemeinsamoeffnen);
    EXPECT_FALSE(tafel.geteilt);
    EXPECT_EQ(std::vector<std::string>{"Der Name eines gemeinsamen Plans hat 1 bis 200 Zeichen, "
                                       "ohne Steuerzeichen."},
              gezeigt());
}

TEST_F(Befehle, ARefusedChangeIsShownAfterTheMessageAndTheLostConnectionInTheCaption) {
    oeffnen();
    Dokument anna(adresse("anna"));
    // anna moves the card first. This document has not listened since, so it still has the card at
    // (0, 0) and moves it from there.
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {3, 3, 0}));
    Markierung& m = tafel.markierung;
    m.cursorx = m.cursory = 0;
    m.setzfeldbeg();
    m.auswahlver();
    m.cursorx = 2;
    m.cursory = 2;
    // True means that the move was made in this document; the refusal is shown by mitteilen.
    EXPECT_TRUE(m.verschieben());
    tafel.mitteilen();
    ASSERT_EQ(1u, p.messages.shown.size());
    EXPECT_EQ("Die Karte wurde inzwischen von anna ge\xE4ndert.", p.messages.shown[0].text);
    EXPECT_EQ("Gemeinsamer Plan", p.messages.shown[0].caption);
    EXPECT_EQ(mainWindow, p.messages.shown[0].owner);
    // The refused move is gone and anna's is in its place.
    EXPECT_EQ(karten(anna.plan), karten(plan));

    // Ends bernd's connections at the server; anna uses another role. warten comes before horchen
    // so that the loss has reached this side when it is looked for.
    sql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'bernd'");
    warten(*tafel.geteilt);
    tafel.horchen();
    EXPECT_EQ(" KW36   Plan: werkstatt (" + ohnepasswort() + ")   Verbindung unterbrochen",
              titelzeile());
}

TEST_F(Befehle, AnUndoThatNoLongerHoldsSaysSoAndNothingElse) {
    oeffnen();
    Markierung& m = tafel.markierung;
    m.cursorx = m.cursory = 0;
    m.setzfeldbeg();
    m.auswahlver();
    m.cursorx = 4;
    m.cursory = 4;
    ASSERT_TRUE(m.verschieben());
    Dokument anna(adresse("anna"));
    ASSERT_TRUE(anna.verschieben({4, 4, 0}, {5, 4, 0}));
    // warten lets anna's change arrive, horchen takes it in. The card has then left (4, 4), so the
    // undo of the move to that cell no longer applies.
    warten(*tafel.geteilt);
    tafel.horchen();
    tafel.CommandMsg(mainWindow, idm::rueckgaengig);
    tafel.mitteilen();
    // The literal is split because c is a hex digit: written in one piece, the escape \xFC would
    // take it in as well.
    EXPECT_EQ(std::vector<std::string>{"Kann nicht zur\xFC"
                                       "ckgenommen werden: inzwischen ge\xE4ndert."},
              gezeigt());
    EXPECT_EQ(karten(anna.plan), karten(plan));
}

TEST_F(Befehle, APlanGoneFromTheDatabaseRefusesTheNextChangeAndIsReadOnly) {
    oeffnen();
    sql("DELETE FROM kw36_plaene");
    // A copy from before the move, since the refusal has to put the card back where it was.
    const std::vector<karte> vorher = karten(plan);
    Markierung& m = tafel.markierung;
    m.cursorx = m.cursory = 0;
    m.setzfeldbeg();
    m.auswahlver();
    m.cursorx = 4;
    ASSERT_TRUE(m.verschieben());
    tafel.mitteilen();
    EXPECT_EQ(std::vector<std::string>{"Den Plan \"werkstatt\" gibt es in der Datenbank nicht "
                                       "mehr: die \xC4nderung wurde nicht gespeichert."},
              gezeigt());
    EXPECT_EQ(vorher, karten(plan));
    // The document stays open without its plan in the database, but it is in the error state and
    // the caption marks it as read-only.
    EXPECT_EQ(Zustand::fehlerhaft, tafel.geteilt->zustand());
    EXPECT_NE(std::string::npos, titelzeile().find("[schreibgesch\xFCtzt]"));
}

TEST_F(Befehle, SavingASharedPlanWritesACopyAndTheDocumentStaysShared) {
    oeffnen();
    tafel.CommandMsg(mainWindow, idm::speichern);
    // Plain saving of a shared plan makes no temporary file.
    EXPECT_EQ(0, p.files.temporaries);
    p.files.saveAnswers.push_back(platform::ChosenFile{p.files.path("kopie.pla"), "kopie.pla"});
    tafel.CommandMsg(mainWindow, idm::speichernunter);
    EXPECT_EQ(planbytes(plan), p.files.get("kopie.pla"));
    ASSERT_TRUE(tafel.geteilt);
    // The path of the copy is not taken over: the document still belongs to the database, not to
    // the file.
    EXPECT_TRUE(plan.planpfad.empty());
    EXPECT_EQ(platform::Answer::no, tafel.sicherungsfrage(mainWindow));
}

TEST_F(Befehle, APlanPutIntoTheDatabaseIsOpenedThereAndReplacesOneOfItsNameOnlyAfterYes) {
    Planer datei;
    testplan(datei);
    datei.spalten.setztitel(0, "Sonntag");
    const std::string pfad = p.files.put("lager.pla", [&] {
        Schreiber d;
        datei.plansp(d);
        return d.bytes();
    }());
    Fensterfrage frage(mainWindow);
    ASSERT_TRUE(plan.laden(frage, pfad, "lager.pla"));
    p.dialogs.expect("dialog_freigeben", [&](scripted::OpenDialog& d) {
        // The name offered is the file name without its ending: lager.pla gives lager.
        EXPECT_EQ("lager", d.text(2803));
        d.type(2801, uri());
        d.press(1);
    });
    tafel.CommandMsg(mainWindow, idm::freigeben);
    ASSERT_TRUE(tafel.geteilt);
    EXPECT_EQ("lager", tafel.geteilt->adresse().name);
    // The lock on the file the plan was loaded from is given up once the plan is opened in the
    // database.
    EXPECT_FALSE(plan.dateizustand.sperre.gehalten());

    // Under the name of a plan there: only after the question.
    Dokument anna(adresse("anna"));
    // First no, then yes, both under the name of a plan that exists. Both runs ask, which makes
    // the two messages counted below.
    for (platform::Answer antwort : {platform::Answer::no, platform::Answer::yes}) {
        p.dialogs.expect("dialog_freigeben", [&](scripted::OpenDialog& d) {
            d.type(2801, uri());
            d.type(2803, "werkstatt");
            d.press(1);
        });
        p.messages.answer(antwort);
        tafel.CommandMsg(mainWindow, idm::freigeben);
    }
    EXPECT_EQ("werkstatt", tafel.geteilt->adresse().name);
    ASSERT_EQ(2u, p.messages.shown.size());
    EXPECT_EQ("Plan freigeben", p.messages.shown[0].caption);
    anna.horchen();
    // anna had the old werkstatt open, and listening brings her the title from the file: a
    // replacement reaches open documents too.
    EXPECT_STREQ("Sonntag", anna.plan.spalten.gibtitel(0));
}

TEST_F(Befehle, ANewSizeGoesToTheOthersWholeUnlessAnotherChangeCameFirst) {
    oeffnen();
    Dokument anna(adresse("anna"));
    // Types a new number of columns and confirms; the other inputs stay as the dialog offers them.
    const auto groesse = [&](const char* spalten) {
        p.dialogs.expect("dialog_1", [&, spalten](scripted::OpenDialog& d) {
            d.type(2010, spalten);
            d.press(1);
        });
        tafel.CommandMsg(mainWindow, idm::groesseaendern);
    };
    groesse("8");
    EXPECT_TRUE(gezeigt().empty());
    EXPECT_EQ(8, plan.tafel.gibanzx());
    // The new version ends the history: there is no step of the size to undo.
    EXPECT_EQ(nullptr, plan.verlauf.rueckschritt());
    anna.horchen();
    EXPECT_EQ(8, anna.plan.tafel.gibanzx());
    EXPECT_EQ(planbytes(plan), planbytes(anna.plan));

    // anna was first: the size of this document goes, the plan is read anew.
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {7, 4, 0}));
    // anna's move into column 7 is possible because of the 8 columns. This document has not
    // listened yet, so its 9 columns rest on an older state and are refused whole.
    groesse("9");
    const std::vector<std::string> m = gezeigt();
    ASSERT_EQ(1u, m.size());
    EXPECT_NE(std::string::npos, m[0].find("inzwischen ge\xE4ndert")) << m[0];
    // Reading anew ends with 8 columns again and with anna's move in the plan.
    warten(*tafel.geteilt);
    tafel.horchen();
    EXPECT_EQ(8, plan.tafel.gibanzx());
    EXPECT_EQ(planbytes(anna.plan), planbytes(plan));
}

TEST_F(Befehle, TheChangesListShowsWhoChangedWhatNewestFirst) {
    oeffnen();
    Dokument anna(adresse("anna"));
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {0, 3, 0}));
    warten(*tafel.geteilt);
    tafel.horchen();
    {
        // The step lasts as long as this object, so the inner block has to close before the change
        // counts as finished. satz names what the step touches before the title is set.
        Aufzeichnung schritt(plan, "Spaltentitel \xE4ndern");
        schritt.satz(Satz::spalten);
        plan.spalten.setztitel(1, "Dienstag");
        plan.geaendert();
    }
    // Nothing was refused, so the change of title is in the list read below.
    EXPECT_TRUE(plan.mitteilungen.empty());
    p.dialogs.expect("dialog_aenderungen", [&](scripted::OpenDialog& d) {
        const std::vector<std::string>& zeilen = d.controls[2810].items;
        ASSERT_EQ(2u, zeilen.size());
        // bernd's change came second and stands on top, anna's first one below it.
        EXPECT_EQ(0u, zeilen[0].find("2   ")) << zeilen[0];
        EXPECT_NE(std::string::npos,
                  zeilen[0].find("   bernd   Spaltentitel \xE4ndern: Spaltentitel"))
            << zeilen[0];
        // The list counts from 1 and names the sheet first: column 0, row 3, sheet 0 reads as
        // Blatt 1 Zeile 4 Spalte 1.
        EXPECT_NE(std::string::npos,
                  zeilen[1].find("   anna   Verschieben: Blatt 1 Zeile 1 Spalte 1; Blatt 1 "
                                 "Zeile 4 Spalte 1"))
            << zeilen[1];
        d.press(3);
    });
    tafel.CommandMsg(mainWindow, idm::aenderungen);
    EXPECT_TRUE(p.dialogs.scripts.empty());
}

TEST_F(Befehle, OpeningAPlanFileEndsTheSharing) {
    oeffnen();
    Planer datei;
    testplan(datei);
    const std::string pfad = p.files.put("plan.pla", planbytes(datei));
    p.files.openAnswers.push_back(platform::ChosenFile{pfad, "plan.pla"});
    tafel.CommandMsg(mainWindow, idm::oeffnen);
    EXPECT_FALSE(tafel.geteilt);
    // The sharing shows in two places, tafel.geteilt and plan.mitplaner, and both have to be
    // empty. Path and caption then name the file, without a count of planners.
    EXPECT_FALSE(plan.mitplaner);
    EXPECT_EQ(pfad, plan.planpfad);
    EXPECT_EQ(" KW36   Datei: " + pfad, titelzeile());
}

}  // namespace
}  // namespace geteilt
