// Saving and opening plans through the file dialogs, and the plan named on
// the command line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/start.h"
#include "benutzer.h"
#include "demoplan.h"
#include "plan/planer.h"
#include "platform/qt/menues.h"
#include "shell/idm.h"
#include "shell/zuletzt.h"

namespace {

// Each test gets a fixture of its own and with it an empty temporary folder, which Qt deletes
// together with the fixture. The helpers are static and work on whichever Programm the test has
// built. A Benutzer has to exist before the action that opens a dialog, because its steps run
// while that dialog is open and the action returns only afterwards.
class Dateien : public ::testing::Test {
protected:
    // The item as the user chooses it, once the window is painted.
    static void waehlen(Programm& p, int id) {
        malen(p);
        QAction* a = platform::qt::menuepunkt(p.hauptfenster().menuBar(), id);
        // A failed ASSERT leaves only this helper, so the calling test goes on and its own
        // expectations then fail as well.
        ASSERT_TRUE(a->isEnabled()) << id;
        a->trigger();
        // Delivers what the command has posted, so title, menu and windows are up to date when the
        // test looks at them.
        QApplication::processEvents();
    }
    static void malen(Programm& p) {
        p.hauptfenster().show();
        // repaint paints at once and processEvents then handles what that painting has posted.
        // Repeating it lets the follow-up events of one round take effect in the next.
        for (int i = 0; i < 3; ++i) {
            p.hauptfenster().flaeche().repaint();
            QApplication::processEvents();
        }
    }
    // The file dialog takes the path as the user types it, and Enter.
    static void eingeben(QDialog& d, const QString& pfad) {
        // This is the object name inside Qt's own file dialog. A native dialog of the desktop has
        // no such child and would end here.
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->setText(pfad);
        QTest::keyClick(name, Qt::Key_Return);
    }
    static void knopf(QDialog& d, const char* text) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text)) return b->click();
        // Reached only when no button matched, since the loop returns on the first click. The
        // dialog is then still open.
        ADD_FAILURE() << "no button " << text;
    }
    QTemporaryDir ordner;
};

TEST_F(Dateien, SaveAsAsksForTheNameWithThePlanFileTypesAndBeforeReplacingAFile) {
    Programm programm("");
    Planer& plan = programm.plan;
    demoplanbauen(plan, 5, 4, 2);
    // Starts as unsaved, so the 1 expected further down can only come from the save.
    plan.stand.altdatei = 0;
    const QString pfad = ordner.filePath("werk.pla");
    QStringList typen;
    QString titel, knoepfe, start;
    // The step only collects what the dialog shows. The values are compared after waehlen has
    // returned, when the dialog is already closed.
    Benutzer erst({[&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        titel = f.windowTitle();
        typen = f.nameFilters();
        knoepfe = f.labelText(QFileDialog::Accept) + "|" + f.labelText(QFileDialog::Reject);
        start = f.directory().absolutePath();
        eingeben(d, ordner.filePath("werk"));  // the type's extension is added
    }});
    waehlen(programm, idm::speichernunter);
    EXPECT_EQ(titel, "Speichern unter");
    EXPECT_EQ(typen, (QStringList{"Plandatei (*.pla)", "Teilplandatei(*.tpl)"}));
    EXPECT_EQ(knoepfe, "Speichern|Abbrechen");
    EXPECT_EQ(start, QDir::currentPath()) << "without a plan file: the working folder";
    EXPECT_TRUE(QFileInfo::exists(pfad));
    EXPECT_EQ(programm.hauptfenster().windowTitle(), " KW36   Datei: " + pfad);
    EXPECT_EQ(plan.planpfad, pfad.toStdString());
    EXPECT_EQ(plan.planname, "werk.pla");
    EXPECT_EQ(plan.stand.altdatei, 1);

    // The dialog opens in the plan's folder; the same name again: No shows
    // the dialog once more, which is cancelled.
    QString frage;
    // The time stamp is the evidence that the refused save left the file alone.
    const auto vorher = QFileInfo(pfad).lastModified();
    // One step for each dialog in the order they appear: the name, the question about replacing,
    // and the name again.
    Benutzer zweit({
        [&](QDialog& d) {
            start = static_cast<QFileDialog&>(d).directory().absolutePath();
            eingeben(d, QStringLiteral("werk"));
        },
        [&](QDialog& d) {
            frage = static_cast<QMessageBox&>(d).text();
            knopf(d, "Nein");
        },
        [&](QDialog& d) { d.reject(); },
    });
    // Unsaved again, so a cancelled save that wrongly counted as done would show up as 1.
    plan.stand.altdatei = 0;
    waehlen(programm, idm::speichernunter);
    // Three steps prove that "Nein" led back to the file dialog. If it had ended the command, the
    // count would be 2.
    EXPECT_EQ(zweit.gelaufen(), 3);
    EXPECT_EQ(start, QDir(ordner.path()).absolutePath());
    EXPECT_EQ(frage, "werk.pla ist bereits vorhanden.\nSoll die Datei ersetzt werden?");
    EXPECT_EQ(QFileInfo(pfad).lastModified(), vorher);
    EXPECT_EQ(plan.stand.altdatei, 0);

    // "&Speichern" writes under the plan's name without asking.
    waehlen(programm, idm::speichern);
    // No Benutzer step is left at this point, so a dialog would find nobody to answer it.
    EXPECT_EQ(plan.stand.altdatei, 1);
}

TEST_F(Dateien, OpenLoadsThePlanChosenAndTheCommandLineOpensItAtStart) {
    const QString pfad = ordner.filePath("lager.pla");
    {
        // The inner block ends the first program before the second one is built on the same file.
        Programm programm("");
        Planer& plan = programm.plan;
        demoplanbauen(plan, 7, 6, 3);
        // Replaces the demo title "Halle 1", so that finding "Regal" later proves the titles were
        // read from the file.
        plan.spalten.setztitel(0, "Regal");
        Fensterfrage frage(platform::mainWindow);
        ASSERT_TRUE(plan.allesspeichern(frage, pfad.toStdString()));
        // Empties the plan after saving. Without this the checks after opening would pass on the
        // plan still in memory.
        plan.init();
        Benutzer benutzer({[&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Öffnen"));
            eingeben(d, pfad);
        }});
        waehlen(programm, idm::oeffnen);
        EXPECT_TRUE(plan.AbfrageAngelegt());
        // 7 is the number of columns given to demoplanbauen above and has come back through the
        // file.
        EXPECT_EQ(plan.tafel.gibanzx(), 7);
        EXPECT_EQ(plan.stand.altdatei, 1);
        // Dropped once more, so the plan found in the second program comes from its command line
        // argument.
        plan.init();
    }
    Programm programm(pfad.toStdString());
    Planer& plan = programm.plan;
    programm.hauptfenster().resize(800, 600);
    programm.hauptfenster().show();
    malen(programm);
    ASSERT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.planname, "lager.pla");
    EXPECT_EQ(std::string(plan.spalten.gibtitel(0)), "Regal");
    EXPECT_EQ(programm.hauptfenster().windowTitle(), " KW36   Datei: " + pfad);
    // The field is a window of its own inside the main window, so a visible main window alone
    // would not show that the plan is on screen.
    QWidget* feld = programm.plattform.windows.flaeche(platform::feld);
    EXPECT_TRUE(feld->isVisible()) << "the plan is shown";
    EXPECT_TRUE(
        platform::qt::menuepunkt(programm.hauptfenster().menuBar(), idm::speichern)->isEnabled());
}

TEST_F(Dateien, APlanNamedAtStartThatIsNotThereGivesTheOpenMessageAndNoPlan) {
    const QString pfad = ordner.filePath("fehlt.pla");
    QString titel, text;
    // Set up before the program, because the message can come as early as the constructor, which
    // is given the path.
    Benutzer benutzer({[&](QDialog& d) {
        titel = d.windowTitle();
        text = static_cast<QMessageBox&>(d).text();
        d.accept();
    }});
    Programm programm(pfad.toStdString());
    malen(programm);
    const Planer& plan = programm.plan;
    EXPECT_EQ(benutzer.gelaufen(), 1);
    EXPECT_EQ(titel, "open fehler");
    // The message consists of the path alone; what went wrong stands in the caption.
    EXPECT_EQ(text, pfad);
    EXPECT_FALSE(plan.AbfrageAngelegt());
}

TEST_F(Dateien, ThePlansLastUsedStandAboveBeendenAndOpenWhenChosen) {
    const QString pfad = ordner.filePath("lager.pla");
    Programm programm("");
    Planer& plan = programm.plan;
    demoplanbauen(plan, 7, 6, 3);
    Fensterfrage frage(platform::mainWindow);
    ASSERT_TRUE(plan.allesspeichern(frage, pfad.toStdString()));
    // The plans of the tests before are forgotten.
    for (const std::string& alt : zuletzt::liste()) zuletzt::vergessen(alt);
    // This file is never written, so choosing its entry has to fail. It is remembered first and
    // therefore stands second, as the newest entry goes on top.
    zuletzt::merken(ordner.filePath("weg.pla").toStdString());
    zuletzt::merken(pfad.toStdString());
    // As in the opening test, the plan is emptied so that the 7 columns below must have been
    // loaded.
    plan.init();
    QMenu* datei = programm.hauptfenster().menuBar()->actions().at(0)->menu();
    QStringList texte;
    // Separators have no text of their own to compare, so they are entered as "---" and their
    // places are checked too.
    for (const QAction* a : datei->actions()) texte << (a->isSeparator() ? "---" : a->text());
    // Only the last six entries are compared, so changes higher up in the menu do not disturb this
    // test.
    EXPECT_EQ(texte.mid(texte.size() - 6),
              (QStringList{"Karten &importieren...", "---", "&1 lager.pla", "&2 weg.pla", "---",
                           "&Beenden"}));
    waehlen(programm, idm::zuletzt1);
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.tafel.gibanzx(), 7);
    EXPECT_EQ(programm.hauptfenster().windowTitle(), " KW36   Datei: " + pfad);

    // Accepts the message that the missing file brings up.
    Benutzer benutzer({[](QDialog& d) { d.accept(); }});
    // The entries have consecutive ids from zuletzt1 on, so + 1 is the second one, "&2 weg.pla".
    waehlen(programm, idm::zuletzt1 + 1);
    EXPECT_EQ(benutzer.gelaufen(), 1);
    EXPECT_EQ(platform::qt::menuepunkt(programm.hauptfenster().menuBar(), idm::zuletzt1 + 1),
              nullptr);
    // Exactly one entry is gone. The separators stay because lager.pla is still listed between
    // them.
    EXPECT_EQ(datei->actions().size(), texte.size() - 1);
}

}  // namespace
