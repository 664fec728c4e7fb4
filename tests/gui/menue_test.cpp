/*
 * Drives the application's real main window and checks its menu bar: that the Qt menus match the
 * resource, that items are enabled and checked as the plan changes, and that commands, the F3 key
 * and the right mouse button take effect. The fixture gives each test its own window, already
 * shown and painted. A test that builds a plan directly calls malen() before it looks further,
 * because painting brings the items up to date. Dialogs are answered by a Benutzer holding one
 * step per dialog, set up before the command that opens the first of them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/start.h"
#include "benutzer.h"
#include "demoplan.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "platform/resources.h"
#include "shell/idm.h"
#include "shell/zuletzt.h"

namespace {

// kw36's main window with its menu bar, offscreen; the plans last used by
// the tests before are forgotten, so that the menus are the resource's.
class Menueleiste : public ::testing::Test {
protected:
    Menueleiste() : programm("") {
        for (const std::string& alt : zuletzt::liste()) zuletzt::vergessen(alt);
        // The tests count on this size: the field must be wider than 450 and higher than 200
        // pixels for the sampled points, and hold six columns of 100 pixels but not nine.
        haupt().resize(700, 500);
        haupt().show();
        haupt().activateWindow();
        // EXPECT, not ASSERT: the fatal form contains a return statement, which a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&haupt()));
        malen();
    }
    ~Menueleiste() override {
        // The body runs before the members are destroyed, so plan, a reference into programm, is
        // still valid. The tests find 0 in altdatei after a plan was made or edited; it is put
        // back to 1 before init().
        plan.stand.altdatei = 1;
        plan.init();
    }
    platform::qt::Hauptfenster& haupt() { return programm.hauptfenster(); }
    void malen() {
        // repaint() paints at once, but events posted while painting wait for processEvents() and
        // may ask for more painting, hence several rounds.
        for (int i = 0; i < 3; ++i) {
            haupt().flaeche().repaint();
            QApplication::processEvents();
        }
    }
    QAction* punkt(int id) { return platform::qt::menuepunkt(haupt().menuBar(), id); }
    // Chooses the item as the mouse does; its command arrives after the menu.
    void waehlen(int id) {
        QAction* a = punkt(id);
        // A fatal check leaves only this helper. The calling test goes on without the command, so
        // its later checks may fail too.
        ASSERT_NE(a, nullptr) << id;
        ASSERT_TRUE(a->isEnabled()) << id;
        a->trigger();
        QApplication::processEvents();
    }
    // Puts a whole menu into one string, so that a single comparison covers texts, order and
    // separators: two items with a separator between them give "A|-|B".
    QString texte(const QWidget* m) {
        QStringList t;
        for (const QAction* a : m->actions()) t << (a->isSeparator() ? "-" : a->text());
        return t.join('|');
    }
    // Must stay the first member: the references below are bound into it, and members are
    // initialised in the order of their declaration.
    Programm programm;
    Planer& plan = programm.plan;
    Sicht& sicht = programm.tafel.sicht;
    Markierung& markierung = programm.tafel.markierung;
};

// The Qt menus hold what the resource says, item by item.
void vergleichen(const QWidget* menue, const std::vector<platform::MenuItem>& punkte) {
    const QList<QAction*> aktionen = menue->actions();
    // Fatal because the loop indexes aktionen by the positions of punkte; with fewer actions it
    // would read past the end.
    ASSERT_EQ(aktionen.size(), static_cast<qsizetype>(punkte.size()));
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const platform::MenuItem& p = punkte[i];
        const QAction* a = aktionen[static_cast<qsizetype>(i)];
        // The traces of nested calls add up, so a failure deep in a popup is reported with the
        // texts of the menus leading to it.
        SCOPED_TRACE(codepage::toUtf8(p.text));
        EXPECT_EQ(a->isSeparator(), p.kind == platform::MenuItem::separator);
        if (p.kind == platform::MenuItem::separator) continue;
        EXPECT_EQ(a->text().toStdString(), codepage::toUtf8(p.text));
        EXPECT_EQ(a->isEnabled(), !p.grayed);
        EXPECT_EQ(a->menu() != nullptr, p.kind == platform::MenuItem::popup);
        if (a->menu())
            vergleichen(a->menu(), p.items);
        else
            EXPECT_EQ(a->data().toInt(), p.id);
    }
}

TEST_F(Menueleiste, TheMenuBarHoldsThePopupsAndItemsOfTheResource) {
    // Without a plan the paint grays what the resource grays.
    const QMenuBar* bar = haupt().menuBar();
    EXPECT_EQ(texte(bar), "Datei|Bearbeiten|Kennzeichen|Anzeigen|Optionen|Hilfe");
    // The bar is compared as the top level, and the recursion then walks down each popup.
    vergleichen(bar, *platform::resources().menu("menu_1"));
    const QAction* weiter = platform::qt::menuepunkt(bar, idm::suchenweiter);
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(weiter->text(), "Suchen &weiter\tF3");
    // The "\tF3" in the text is only what the menu displays; the key works through the shortcut,
    // so both are checked.
    EXPECT_EQ(weiter->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(texte(bar->actions()[1]->menu()),
              "&R\u00FCckg\u00E4ngig\tStrg+Z|Wieder&holen\tStrg+Y|-|&Verschieben|&Tauschen|&"
              "Duplizieren|&Arbeitsgang abbrechen|&Entfernen|"
              "Karteninhalt|-|&Position...|&Suchen|Suchen &weiter\tF3");
}

TEST_F(Menueleiste, ThePlanItemsFollowWhetherAPlanExists) {
    for (int id : {idm::groesseaendern, idm::vorgabenaendern, idm::speichernunter, idm::speichern,
                   idm::suchen, idm::position, idm::alleloeschen, idm::kartenfarbe,
                   idm::planerdaten, idm::loeschsperre, idm::suchenweiter})
        EXPECT_FALSE(punkt(id)->isEnabled()) << id;
    for (int id : {idm::neuerplaner, idm::oeffnen, idm::blattrand, idm::beenden, idm::titeldatum,
                   idm::hilfeindex, idm::info})
        EXPECT_TRUE(punkt(id)->isEnabled()) << id;
    demoplanbauen(plan, 6, 6, 2);
    malen();
    for (int id : {idm::groesseaendern, idm::vorgabenaendern, idm::speichernunter, idm::speichern,
                   idm::suchen, idm::position, idm::alleloeschen, idm::kartenfarbe,
                   idm::planerdaten, idm::loeschsperre})
        EXPECT_TRUE(punkt(id)->isEnabled()) << id;
    // A plan alone does not enable this item, which is why it is missing from the list above.
    EXPECT_FALSE(punkt(idm::suchenweiter)->isEnabled());

    // "&Löschsperre" shows its check mark as the program sets it.
    waehlen(idm::loeschsperre);
    EXPECT_TRUE(punkt(idm::loeschsperre)->isChecked());
    // The check mark and gibautoab() run opposite ways: checked goes with 0, unchecked with 1.
    EXPECT_EQ(plan.gibautoab(), 0);
    waehlen(idm::loeschsperre);
    EXPECT_FALSE(punkt(idm::loeschsperre)->isChecked());
    EXPECT_EQ(plan.gibautoab(), 1);
}

TEST_F(Menueleiste, F3SearchesOnOnlyWhileItsItemIsEnabled) {
    demoplanbauen(plan, 12, 12, 1);
    malen();
    markierung.suche.suchkarte = karte{};
    // The search card is blank except for the top text of the card in column 8. Starting from
    // column 7, the next hit is then expected at 8.
    markierung.suche.suchkarte.obentext = plan.tafel.gibkzelle(8, 0, 0).obentext;
    ASSERT_NE(markierung.suche.suchkarte.obentext, 0);
    markierung.suche.zielpos = {7, 0, 0};
    QWidget* ziel = &haupt().flaeche();
    QTest::keyClick(ziel, Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(sicht.xerst, 0) << "grayed: the key does nothing";
    // Enabled through the program's own menu handle, not on the QAction, so the test also covers
    // the way from there to the Qt shortcut.
    platform::menus().enable(programm.tafel.menue.hmenu, idm::suchenweiter, true);
    QString meldung;  // the card cannot come to the top left
    Benutzer benutzer({[&](QDialog& d) {
        meldung = d.windowTitle();
        Benutzer::taste(d, Qt::Key_Return);
    }});
    QTest::keyClick(ziel, Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(meldung, "Suchen von Karten");
    EXPECT_EQ(markierung.suche.zielpos[0], 8);
    // The first visible column stops at xmax. With six of twelve columns on show, a first column
    // of 6 already reaches the end, so column 8 cannot move to the left edge and the message
    // appears.
    EXPECT_LT(sicht.xmax, 8) << "six of twelve columns on show";
    EXPECT_EQ(sicht.xerst, sicht.xmax);
}

TEST_F(Menueleiste, TheRightButtonOpensBearbeitenWhereItWasPressed) {
    demoplanbauen(plan, 6, 6, 1);
    malen();
    QWidget* feld = programm.plattform.windows.flaeche(platform::feld);
    QTest::mouseClick(feld, Qt::RightButton, {}, QPoint(40, 30));
    auto* bearbeiten = haupt().menuBar()->actions()[1]->menu();
    ASSERT_TRUE(bearbeiten->isVisible());
    const QPoint soll = feld->mapToGlobal(QPoint(40, 30));
    // Compared in screen coordinates, as a popup is a window of its own; two pixels of difference
    // in all are allowed.
    EXPECT_LE((bearbeiten->pos() - soll).manhattanLength(), 2);
    bearbeiten->hide();
}

TEST_F(Menueleiste, TheDialogsOfANewPlanFilledByKeysMakeAPlanThatTheFieldPaints) {
    std::string titel1, titel2;
    QString erstesfeld;
    Benutzer benutzer({
        [&](QDialog& d) {
            // Titles are only noted here and compared after the command, when both dialogs are
            // done.
            titel1 = d.windowTitle().toStdString();
            auto* e = qobject_cast<QLineEdit*>(Benutzer::fokus(d));
            ASSERT_NE(e, nullptr);
            erstesfeld = e->selectedText();  // "10", selected, so typing replaces it
            Benutzer::tippen(d, "4");
            Benutzer::taste(d, Qt::Key_Tab);
            Benutzer::tippen(d, "3");
            Benutzer::taste(d, Qt::Key_Tab);
            Benutzer::tippen(d, "2");
            Benutzer::taste(d, Qt::Key_Return);
        },
        [&](QDialog& d) {
            titel2 = d.windowTitle().toStdString();
            Benutzer::taste(d, Qt::Key_Return);  // the sizes offered
        },
    });
    waehlen(idm::neuerplaner);
    EXPECT_EQ(benutzer.gelaufen(), 2);
    EXPECT_EQ(titel1, "Planer Vorgaben");
    EXPECT_EQ(titel2, "Vorgaben Text- und Maskenanzahl");
    EXPECT_EQ(erstesfeld, "10");
    ASSERT_TRUE(plan.AbfrageAngelegt());
    // The keys typed above come back as 4 columns, 3 rows and 2 sheets, in the order of the
    // fields.
    EXPECT_EQ(plan.tafel.gibanzx(), 4);
    EXPECT_EQ(plan.tafel.gibanzy(), 3);
    EXPECT_EQ(plan.tafel.gibanzz(), 2);
    EXPECT_EQ(plan.texteoben.gibanz(), 20);
    EXPECT_EQ(plan.stand.altdatei, 0);

    // The repaints the command asks for show the plan.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QWidget* feld = programm.plattform.windows.flaeche(platform::feld);
    ASSERT_TRUE(feld->isVisible());
    // In this format pixel() returns opaque values that compare directly with qRgb().
    const QImage b = feld->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Fatal, so that the pixels read below lie inside the picture.
    ASSERT_GT(b.width(), 450);
    ASSERT_GT(b.height(), 200);
    // Four columns of 100 and three rows of 55 pixels of empty (black) cells.
    EXPECT_EQ(b.pixel(50, 27), qRgb(0, 0, 0));
    // x 350 is the middle of the fourth column (300 to 399) and y 137 that of the third row (110
    // to 164). The white points at x 450 and y 190 would lie in a fifth column and a fourth row.
    EXPECT_EQ(b.pixel(350, 137), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(450, 27), qRgb(255, 255, 255)) << "no fifth column";
    EXPECT_EQ(b.pixel(50, 190), qRgb(255, 255, 255)) << "no fourth row";
    EXPECT_TRUE(punkt(idm::speichernunter)->isEnabled());
}

TEST_F(Menueleiste, EscapeCancelsTheSizesDialogAndTheAboutBoxClosesWithEnter) {
    bool mittig = false;
    int breite = 0;
    Benutzer benutzer({
        [](QDialog& d) { Benutzer::taste(d, Qt::Key_Escape); },
        [&](QDialog& d) {
            // The three lines stand centred in the band from 10 to 380.
            breite = d.width();
            const QImage b = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // A corner pixel serves as the background; a pixel more than 100 grey steps darker
            // counts as text.
            const QRgb grund = b.pixel(2, 2);
            // Start values that any text pixel replaces. Without text rechts stays below links,
            // and mittig becomes false.
            int links = b.width(), rechts = -1;
            for (int y = 10; y < 70; ++y)
                for (int x = 0; x < b.width(); ++x)
                    if (qGray(b.pixel(x, y)) < qGray(grund) - 100) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            // The middle of 10 to 380 is 195, so the two edges should add up to 390. A sum off by
            // 6 means a centre off by 3 pixels: text from 95 to 297 gives 392 and passes.
            mittig = rechts > links && std::abs((links + rechts) - 390) <= 6;
            Benutzer::taste(d, Qt::Key_Return);
        },
    });
    waehlen(idm::neuerplaner);
    EXPECT_FALSE(plan.AbfrageAngelegt());
    waehlen(idm::info);
    // One dialog for each command: after Escape the second dialog of a new plan does not open.
    EXPECT_EQ(benutzer.gelaufen(), 2);
    EXPECT_GE(breite, 390);
    EXPECT_TRUE(mittig);
}

TEST_F(Menueleiste, ThePlanMadeLargerInTheSizeDialogIsPaintedAtOnce) {
    demoplanbauen(plan, 4, 3, 1);
    malen();
    // Columns count from 0, so four columns end at 3 and the six made below end at 5.
    ASSERT_EQ(sicht.xletzt, 3);
    Benutzer benutzer({[](QDialog& d) {
        Benutzer::tippen(d, "6");
        Benutzer::taste(d, Qt::Key_Return);
    }});
    waehlen(idm::groesseaendern);
    EXPECT_EQ(plan.tafel.gibanzx(), 6);
    // No paint of the test's own: the strip paints itself, as it was asked.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(sicht.xletzt, 5) << "the column strip shows the six columns";
}

}  // namespace
