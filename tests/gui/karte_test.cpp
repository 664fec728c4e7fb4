// The card dialog, the colour choice, the tray and the card search with the
// real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/start.h"
#include "benutzer.h"
#include "demofenster.h"
#include "demoplan.h"
#include "plan/planer.h"
#include "platform/qt/menues.h"

namespace {

// The window shows a demo plan of six columns, six rows and one sheet. The helpers use gtest's
// ASSERT macros, which return from the function on failure and therefore need it to be void; the
// dialog step that called them goes on.
class Kartenfenster : public Demofenster {
protected:
    Kartenfenster() : Demofenster(6, 6, 1) {}
    static void druecken(QDialog& d, const QString& text) {
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            // text() gives a copy, so taking out the access key marks leaves the button itself
            // unchanged.
            if (b->text().remove('&') != text) continue;
            // click() does nothing on a disabled button, so that case is reported here rather than
            // showing up later as a dialog left open.
            ASSERT_TRUE(b->isEnabled()) << text.toStdString();
            b->click();
            return;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    static void waehlen(QDialog& d, int zeile) {
        auto* l = d.findChild<QListWidget*>();
        ASSERT_NE(l, nullptr);
        l->setCurrentRow(zeile);
    }
    static QRgb rgb(platform::Colour c) {
        return qRgb(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
    }
};

TEST_F(Kartenfenster, ADoubleClickOnACellOpensTheCardDialogWithItsCaption) {
    QString titel;
    Benutzer benutzer({[&](QDialog& d) {
        titel = d.windowTitle();
        Benutzer::taste(d, Qt::Key_Escape);
    }});
    QTest::mouseDClick(feld(), Qt::LeftButton, {}, mitte(3, 1));
    QApplication::processEvents();
    // Cells count from 0 and the caption from 1: column 3 and row 1 are shown as Spalte 4 and
    // Zeile 2. The numbers are padded to three places.
    EXPECT_EQ(titel, "Kartenbeschreibung von Blatt   1 Zeile   2 Spalte   4.");
}

// The keyboard alone: the arrows to a cell, Return opens its card dialog.
TEST_F(Kartenfenster, ArrowsAndReturnOpenTheCardDialogOfTheCellReached) {
    QString titel;
    Benutzer benutzer({[&](QDialog& d) {
        titel = d.windowTitle();
        Benutzer::taste(d, Qt::Key_Escape);
    }});
    // Three steps right, one down and one left lead from the first cell to column 2, row 1, which
    // the caption calls Spalte 3, Zeile 2.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(feld(), k);
    QTest::keyClick(feld(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(benutzer.gelaufen(), 1);
    EXPECT_EQ(titel, "Kartenbeschreibung von Blatt   1 Zeile   2 Spalte   3.");
    // The main window active again, as the desktop makes it: the keys go on
    // to the field.
    haupt().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt()));
    EXPECT_TRUE(feld()->hasFocus());
}

TEST_F(Kartenfenster, TheColourChoiceThroughTwoLevelsToOkShowsTheNewMarkOnTheBoard) {
    farbe* e = FZelle::eintrag(plan.viereckfarben.gibwurzel(), 2);
    // Gives the entry at index 2 a second level, which the test enters by choosing row 2 and
    // pressing the button for the next group.
    e->unter = FZelle::neub2();
    ASSERT_FALSE(plan.tafel.kzelleaktiv(2, 0, 0)) << "an empty cell of the demo plan";
    QString ebene2;
    // The steps stand in the order in which the dialogs come up, and they nest: the first is still
    // inside its press of Viereckfarbe while the other two run, and presses OK in the card dialog
    // once the colour choice has closed.
    Benutzer benutzer({
        [](QDialog& d) {
            druecken(d, "Viereckfarbe");  // through both levels
            druecken(d, "OK");
        },
        [](QDialog& d) {
            waehlen(d, 2);
            druecken(d, QString::fromUtf8("nächste Gruppe"));
        },
        [&](QDialog& d) {
            ebene2 = d.windowTitle();
            waehlen(d, 3);
            druecken(d, "OK");
        },
    });
    QTest::mouseDClick(feld(), Qt::LeftButton, {}, mitte(2, 0));
    QApplication::processEvents();
    EXPECT_EQ(benutzer.gelaufen(), 3);
    EXPECT_EQ(ebene2, "FARBE VIERECK Gruppe 2");
    const karte& k = plan.tafel.gibkzelle(2, 0, 0);
    // The card keeps the row chosen plus one for each level: row 2 gives 3 and row 3 gives 4.
    EXPECT_EQ(k.viereckfarbe[0], 3);
    EXPECT_EQ(k.viereckfarbe[1], 4);
    // The squares of levels 1 and 2 in the cell at 200 .. 300.
    EXPECT_EQ(pixel({205, 10}), rgb(plan.viereckfarben.farben[2]));
    // Squares are 8 wide with a gap of 1, so the one for level 2 lies 9 pixels to the right of the
    // first: 205 + 9 = 214.
    EXPECT_EQ(pixel({214, 10}), rgb(plan.viereckfarben.farben[3]));
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Kartenfenster, TheTrayPutsACardBack) {
    karte k{};
    k.kartenfarbe = 4;
    ASSERT_EQ(plan.ablage.karteablegen(k), 1);
    int zeilen = 0;
    Benutzer benutzer({[&](QDialog& d) {
        zeilen = d.findChild<QListWidget*>()->count();
        waehlen(d, 0);
        druecken(d, QString::fromUtf8("Übertragen"));
    }});
    // The dialog is answered while trigger runs. Taking the card from the list does not yet place
    // it; the click on the field that follows does.
    platform::qt::menuepunkt(haupt().menuBar(), 1380)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(zeilen, 1);
    QTest::mouseClick(feld(), Qt::LeftButton, {}, mitte(2, 0));
    QApplication::processEvents();
    EXPECT_EQ(plan.tafel.gibkzelle(2, 0, 0).kartenfarbe, 4);
    // Putting the card down has also taken it out of the tray, where -1 as the last position means
    // empty.
    EXPECT_EQ(plan.ablage.gibletztepos(), -1);
    EXPECT_EQ(pixel({250, 45}), rgb(plan.kartenfarben.farben[3]));
}

TEST_F(Kartenfenster, TheSearchFromTheMenuShowsTheFirstCardAndF3TheNext) {
    // The demo plan has the top text 1 in row 1 on the cards of columns 1, 2
    // and 4 to 6.
    QRgb muster = 0;
    Benutzer benutzer({
        [&](QDialog& d) {
            druecken(d, "Text oben");                   // the text choice comes up and goes
            muster = d.grab().toImage().pixel(20, 80);  // inside the pattern card
            druecken(d, "Start suche");
        },
        [](QDialog& d) {
            waehlen(d, 0);
            druecken(d, "Auswahl OK");
        },
    });
    platform::qt::menuepunkt(haupt().menuBar(), 1250)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(muster, qRgb(255, 255, 255));
    EXPECT_EQ(markierung.suche.zielpos, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(platform::qt::menuepunkt(haupt().menuBar(), 1255)->isEnabled());
    // Columns count from 0 here. The first hit was column 0; the next cards with that text are in
    // columns 1 and 3, and column 2 is passed over.
    for (int spalte : {1, 3}) {
        haupt().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt()));
        // A card that cannot come to the top left is named in a message.
        const bool meldung = spalte > sicht.xmax;
        QString text;
        std::vector<Benutzer::Schritt> schritte;
        if (meldung)
            schritte.push_back([&](QDialog& d) {
                text = static_cast<QMessageBox&>(d).text();
                Benutzer::taste(d, Qt::Key_Return);
            });
        // With no message expected the list of steps is empty, so a step is never left waiting for
        // a box that does not come.
        Benutzer weiter(schritte);
        QTest::keyClick(&haupt(), Qt::Key_F3);
        QApplication::processEvents();
        EXPECT_EQ(markierung.suche.zielpos, (std::array<int, 3>{spalte, 0, 0}));
        EXPECT_EQ(sicht.xerst, std::min(spalte, sicht.xmax));
        if (meldung) {
            // The message counts columns from 1, so a hit in column 3 is named as Spalte : 4.
            EXPECT_TRUE(text.endsWith(QString("Spalte : %1").arg(spalte + 1)))
                << text.toStdString();
        }
    }
}

}  // namespace
