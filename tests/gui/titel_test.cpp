// The title editor and the date titles with the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/start.h"
#include "benutzer.h"
#include "demofenster.h"
#include "demoplan.h"
#include "plan/planer.h"
#include "platform/qt/menues.h"
#include "titles/woche.h"

namespace {

class Titelfenster : public Demofenster {
protected:
    Titelfenster() : Demofenster(6, 6, 3) {}
    // Paints first, so that the picture shows the present state; the common format lets two
    // pictures be compared with ==.
    QImage bild(platform::WindowId w) {
        malen();
        return fenster(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static void druecken(QDialog& d, const QString& text) {
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            // The mnemonic mark is taken out of a copy of the text, so "&OK" matches "OK" and the
            // button keeps its label.
            if (b->text().remove('&') != text) continue;
            b->click();
            // Leaves the loop at once, since the click may have closed the dialog whose buttons
            // are being walked.
            return;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    static void tippen(QWidget* w, const QString& text) {
        w->setFocus();
        // Ctrl+A selects the old text, so the first key typed replaces it.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
    }
};

// A double click on the title of column 2 opens its editor; the title typed
// (a ninth character is not taken) is in the strip after OK.
TEST_F(Titelfenster, ADoubleClickOnAColumnTitleEditsItAndTheStripShowsIt) {
    const QImage vorher = bild(platform::randx);
    QString titel;
    Benutzer benutzer({[&](QDialog& d) {
        titel = d.windowTitle();
        const auto zeilen = d.findChildren<QLineEdit*>();
        // Ends only this step, not the test, but keeps the indexes below within the list.
        ASSERT_EQ(zeilen.size(), 2);
        EXPECT_EQ(zeilen[0]->text(), "Werkbank");
        tippen(zeilen[0], "Schmiede1");
        tippen(d.findChild<QPlainTextEdit*>(), "Esse und Amboss");
        druecken(d, "OK");
    }});
    // With columns 100 pixels wide, x 250 falls into column 2 (200 to 299). The editor's title
    // counts from 1 and so says 3.
    QTest::mouseDClick(fenster(platform::randx), Qt::LeftButton, {}, {250, 10});
    QApplication::processEvents();
    EXPECT_EQ(benutzer.gelaufen(), 1);
    EXPECT_EQ(titel, "    SPALTE    3");
    EXPECT_STREQ(plan.spalten.gibtitel(2), "Schmiede");
    EXPECT_STREQ(plan.spalten.gibtext(2), "Esse und Amboss");
    EXPECT_EQ(plan.stand.altdatei, 0);
    const QImage nachher = bild(platform::randx);
    // The first 200 pixels are columns 0 and 1, which must be the same pixel for pixel.
    EXPECT_EQ(nachher.copy(0, 0, 200, nachher.height()), vorher.copy(0, 0, 200, vorher.height()))
        << "the other columns stay";
    EXPECT_NE(nachher.copy(200, 0, 100, nachher.height()),
              vorher.copy(200, 0, 100, vorher.height()))
        << "the column shows its new title";
}

// Week numbers for the sheets and weekdays for the rows: the corner and the
// row strip show them after OK; the columns keep their own titles.
TEST_F(Titelfenster, TheDateDialogPutsDateTitlesIntoTheStripsAndTheCorner) {
    // Emptied before the pictures are taken, so that a difference afterwards comes from the date
    // titles and not from titles removed here.
    for (int z = 0; z < 3; ++z) plan.blaetter.setztitel(z, "");
    for (int y = 0; y < 6; ++y) plan.zeilen.setztitel2(y, "");
    const QImage ecke = bild(platform::ecke), zeilen = bild(platform::randy),
                 spalten = bild(platform::randx);
    Benutzer benutzer({[&](QDialog& d) {
        const auto listen = d.findChildren<QComboBox*>();
        ASSERT_EQ(listen.size(), 6);
        // The boxes are found by position, so another order of creation in the dialog would break
        // these indexes.
        listen[0]->setCurrentIndex(5);  // sheets, line 1: WEEKNUM
        listen[3]->setCurrentIndex(7);  // rows, line 2: WDAYNAME
        const auto felder = d.findChildren<QLineEdit*>();
        ASSERT_EQ(felder.size(), 3);
        // The first field is the year and the second the week, as the checks for 2027 and "10"
        // show.
        tippen(felder[0], "2027");
        tippen(felder[1], "10");
        druecken(d, "OK");
    }});
    platform::qt::menuepunkt(haupt().menuBar(), 1352)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(benutzer.gelaufen(), 1);
    EXPECT_EQ(plan.blaetter.gibtize1(), WEEKNUM);
    EXPECT_EQ(plan.zeilen.gibtize2(), WDAYNAME);
    EXPECT_EQ(plan.blaetter.gibvorgabejahr(), 2027);
    EXPECT_EQ(plan.blaetter.datumsbezug(sicht.aktblatt).wochen.num(), "10")
        << "the weeks of the sheet on show";
    EXPECT_NE(bild(platform::ecke), ecke);
    EXPECT_NE(bild(platform::randy), zeilen);
    // No date title was chosen for the columns, so their strip must not change at all.
    EXPECT_EQ(bild(platform::randx), spalten);
}

}  // namespace
