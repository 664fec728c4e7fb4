/*
 * Drives the main window with real Qt widgets and events and checks what comes of it: the places
 * of the child windows, painted pixels, the cursor cell, the first column and row in view, and the
 * question on closing. The fixture owns a whole program and holds references into its plan, view
 * and marking, so that an event sent to a widget can be checked at once in the state behind it. As
 * a rule a test builds a demo plan first and then sets the window size, which also paints the
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/start.h"
#include "demoplan.h"
#include "plan/planer.h"

using platform::qt::Flaeche;

namespace {

// programm has to be declared before the references below it, because they bind to parts of it and
// members are initialised in the order declared.
class FensterTest : public ::testing::Test {
protected:
    FensterTest() : programm("") {}
    // This runs before programm is destroyed. The 1 is the opposite of the 0 that brings up the
    // save question in the close box test, so the program goes down with a plan that counts as
    // saved.
    ~FensterTest() override { plan.stand.altdatei = 1; }

    // The main window with a client area of w x h (below its menu bar),
    // painted.
    void groesse(int w, int h) {
        platform::qt::Hauptfenster& haupt = programm.hauptfenster();
        haupt.resize(w, h);
        malen();
        // The first resize gives the whole window the height h, so h minus the central widget's
        // height is what the menu bar takes. Adding that to h gives 2 * h - height: with h = 400
        // and a central widget of 378, the window becomes 422 high and the client area 400.
        haupt.resize(w, 2 * h - haupt.centralWidget()->height());
        malen();
    }
    // repaint draws at once, while processEvents delivers what was queued, such as layout
    // requests, which may call for drawing again. Several rounds let the one follow from the other
    // before a test looks at the result.
    void malen() {
        for (int i = 0; i < 3; ++i) {
            programm.hauptfenster().repaint();
            QApplication::processEvents();
        }
    }
    QWidget* fenster(platform::WindowId w) { return programm.plattform.windows.widget(w); }
    Flaeche* flaeche(platform::WindowId w) { return programm.plattform.windows.flaeche(w); }
    QImage feldbild() {
        // The picture is taken after pending painting is done. RGB32 pixels read back with full
        // alpha, so they compare equal to values made by qRgb.
        malen();
        return flaeche(platform::feld)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    Programm programm;
    Planer& plan = programm.plan;
    Sicht& sicht = programm.tafel.sicht;
    Markierung& markierung = programm.tafel.markierung;
};

TEST_F(FensterTest, WithoutAPlanTheChildrenAreHiddenAndTheCornerStays) {
    groesse(600, 400);
    EXPECT_FALSE(fenster(platform::feld)->isVisible());
    EXPECT_FALSE(fenster(platform::randx)->isVisible());
    EXPECT_FALSE(fenster(platform::ecke2)->isVisible());
    EXPECT_TRUE(fenster(platform::ecke)->isVisible());
    EXPECT_TRUE(fenster(platform::blattscroll)->isVisible());
    EXPECT_EQ(programm.hauptfenster().windowTitle(), " KW36 ");
}

TEST_F(FensterTest, TheLayoutFollowsTheWindowSize) {
    demoplanbauen(plan, 10, 10, 3);
    // The board above the status line, 20 pixels high.
    struct Fall {
        // The rectangles are x, y, width, height. For 400 x 320 the status line leaves 300 for the
        // board; the field gets 400 - 100 = 300 by 300 - 55 = 245, its scroll bars included. The
        // strips stop 17 short of that, at 283 and 228, which is the room the scroll bars take.
        int w, h;
        QRect feld, randx, randy, ecke2, knopfM, statuszeile;
    };
    for (const Fall& f : {Fall{400,
                               320,
                               {100, 55, 300, 245},
                               {100, 0, 283, 55},
                               {0, 55, 100, 228},
                               {0, 283, 100, 17},
                               {383, 36, 17, 18},
                               {0, 300, 400, 20}},
                          Fall{900,
                               660,
                               {100, 55, 800, 585},
                               {100, 0, 783, 55},
                               {0, 55, 100, 568},
                               {0, 623, 100, 17},
                               {883, 36, 17, 18},
                               {0, 640, 900, 20}}}) {
        SCOPED_TRACE(f.w);
        groesse(f.w, f.h);
        ASSERT_EQ(programm.hauptfenster().centralWidget()->size(), QSize(f.w, f.h));
        EXPECT_EQ(fenster(platform::feld)->geometry(), f.feld);
        EXPECT_EQ(fenster(platform::randx)->geometry(), f.randx);
        EXPECT_EQ(fenster(platform::randy)->geometry(), f.randy);
        EXPECT_EQ(fenster(platform::ecke2)->geometry(), f.ecke2);
        EXPECT_EQ(fenster(platform::knopfM)->geometry(), f.knopfM);
        EXPECT_EQ(fenster(platform::statuszeile)->geometry(), f.statuszeile);
        EXPECT_TRUE(fenster(platform::statuszeile)->isVisible());
        EXPECT_EQ(fenster(platform::ecke)->geometry(), QRect(0, 0, 100, 55));
        EXPECT_EQ(fenster(platform::blattscroll)->geometry(), QRect(0, 36, 100, 19));
        EXPECT_TRUE(fenster(platform::knopfW)->isVisible());
        // The field's client area lines up with the strips' client areas.
        EXPECT_EQ(flaeche(platform::feld)->width(), flaeche(platform::randx)->width());
        EXPECT_EQ(flaeche(platform::feld)->height(), flaeche(platform::randy)->height());
        EXPECT_EQ(sicht.randbreite, flaeche(platform::randx)->width());
    }
}

TEST_F(FensterTest, TheFieldShowsACardAndAnEmptyMarkedCellAtTheirPlaces) {
    demoplanbauen(plan, 6, 6, 2);
    karte k{};
    // Colour numbers in a card count from 1 and the colour tables from 0, so card colour 3 is
    // looked up as farben[2] below, square colour 1 as farben[0] and triangle colour 2 as
    // farben[1].
    k.kartenfarbe = 3;
    k.viereckfarbe[0] = 1;
    k.dreieckfarbe[0] = 2;
    plan.tafel.gibkzelle(1, 0, 0) = k;  // no texts: clean pixels
    plan.tafel.gibkzelle(0, 1, 0) = karte{};
    plan.tafel.setzen(0, 1, 0);
    groesse(700, 500);
    const QImage b = feldbild();
    auto farbe = [](platform::Colour c) {
        return qRgb(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
    };

    // The card in the box 100..200 x 0..55: frame inside (101 .. 198,
    // 1 .. 53), white top third, card colour below it.
    EXPECT_EQ(b.pixel(101, 30), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(198, 30), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(150, 1), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(150, 53), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(199, 30), qRgb(255, 255, 255)) << "the gap between cells";
    EXPECT_EQ(b.pixel(148, 10), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(150, 40), farbe(plan.kartenfarben.farben[2]));
    EXPECT_EQ(b.pixel(102, 52), farbe(plan.kartenfarben.farben[2]));
    // Square 1 at 102 .. 109 x 4 .. 16 (side 8, gap 1), triangle 1 with its
    // right angle at (159, 4).
    EXPECT_EQ(b.pixel(105, 10), farbe(plan.viereckfarben.farben[0]));
    EXPECT_EQ(b.pixel(157, 6), farbe(plan.dreieckfarben.farben[1]));
    EXPECT_EQ(b.pixel(152, 13), qRgb(255, 255, 255)) << "below the triangle's slope";

    // The empty marked cell in the box 0..100 x 55..110: black with white
    // diagonals.
    EXPECT_EQ(b.pixel(10, 100), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(50, 60), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(1, 56), qRgb(255, 255, 255));
    // Looks at the pixel and its eight neighbours, so that a diagonal rounded one pixel to either
    // side still counts as hit.
    auto weissnah = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (b.pixel(x + dx, y + dy) == qRgb(255, 255, 255)) return true;
        return false;
    };
    // Samples both diagonals at nine places. The inside of the cell starts at (1, 56) and is about
    // 98 by 53, so the line falls by t * 53 / 98: for t = 45 that is 24, which gives (46, 80) on
    // the falling line and (46, 85) on the rising one.
    for (int t = 5; t < 95; t += 10) {
        EXPECT_TRUE(weissnah(1 + t, 56 + t * 53 / 98)) << t;
        EXPECT_TRUE(weissnah(1 + t, 109 - t * 53 / 98)) << t;
    }
}

// The field has the keys from when it shows; the cursor cell follows them,
// and the view follows the cursor cell.
TEST_F(FensterTest, KeysMoveTheCursorCellWithTheViewAndTheSheetBarChangesTheSheet) {
    demoplanbauen(plan, 30, 30, 12);
    groesse(500, 400);
    QWidget* feld = flaeche(platform::feld);
    ASSERT_TRUE(feld->hasFocus());
    // Three columns of 100 and five rows of 55 show whole.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(feld, k);
    // Column 3 is the fourth and does not fit beside columns 0 to 2, so the view moves on by one
    // column. Row 1 was in view already, so yerst stays 0.
    EXPECT_EQ(markierung.cursorx, 3);
    EXPECT_EQ(markierung.cursory, 1);
    EXPECT_EQ(sicht.xerst, 1);
    EXPECT_EQ(sicht.yerst, 0);
    QTest::keyClick(feld, Qt::Key_PageDown);
    // A page is the five rows that show whole: the cursor goes from 1 to 6 and the view from 0 to
    // 5, which keeps the cursor at the same height in the window.
    EXPECT_EQ(markierung.cursory, 6);
    EXPECT_EQ(sicht.yerst, 5);
    QTest::keyClick(feld, Qt::Key_Home);
    EXPECT_EQ(markierung.cursorx, 0);
    EXPECT_EQ(sicht.xerst, 0);
    QTest::keyClick(feld, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(markierung.cursorx, 29);
    EXPECT_EQ(markierung.cursory, 29);
    EXPECT_EQ(sicht.xerst, sicht.xmax);
    EXPECT_EQ(sicht.yerst, sicht.ymax);
    QTest::keyClick(feld, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(sicht.aktblatt, 1);
    QTest::keyClick(feld, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(sicht.aktblatt, 0);
    // Keys that reach the main window go to the field too.
    QTest::keyClick(&programm.hauptfenster().flaeche(), Qt::Key_Left);
    EXPECT_EQ(markierung.cursorx, 28);
    malen();
    const auto feldbalken = fenster(platform::feld)->findChildren<QScrollBar*>();
    ASSERT_EQ(feldbalken.size(), 2);
    // The step left to column 28 stays within the view, so both bars still stand at the end that
    // Ctrl+End brought them to.
    for (QScrollBar* b : feldbalken) EXPECT_EQ(b->value(), b->maximum()) << b->orientation();

    auto* blatt = static_cast<QScrollBar*>(fenster(platform::blattscroll));
    EXPECT_EQ(blatt->maximum(), 11);
    blatt->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(sicht.aktblatt, 1);
    EXPECT_EQ(blatt->value(), 1);
    // A page on the sheet bar is five sheets: 1 goes to 6 and 6 to 11. Twelve sheets count from 0,
    // so 11 is the last and a further page stays there.
    blatt->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(sicht.aktblatt, 6);
    blatt->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(sicht.aktblatt, 11);
    blatt->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(sicht.aktblatt, 11) << "fewer than five sheets after it";
    EXPECT_EQ(blatt->value(), 11);
    // A click on the bar's left arrow: one sheet back.
    QTest::mouseClick(blatt, Qt::LeftButton, {}, QPoint(4, blatt->height() / 2));
    EXPECT_EQ(sicht.aktblatt, 10);
    malen();
    EXPECT_EQ(programm.plattform.windows.widget(platform::ecke2)->isVisible(), true);
}

TEST_F(FensterTest, TheWheelScrollsRowsOverTheFieldAndOverTheStrips) {
    demoplanbauen(plan, 30, 30, 1);
    groesse(500, 400);
    // sendEvent delivers the event before it returns, so the view can be checked straight after.
    // An angle of 120 is one wheel step and moves one row, or one column with Shift; a negative
    // angle scrolls down or to the right.
    auto rad = [](QWidget* w, QPoint winkel, Qt::KeyboardModifiers tasten) {
        QWheelEvent e(QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), {}, winkel, Qt::NoButton,
                      tasten, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    rad(flaeche(platform::feld), {0, -240}, Qt::NoModifier);
    EXPECT_EQ(sicht.yerst, 2);
    rad(flaeche(platform::randy), {0, 120}, Qt::NoModifier);
    EXPECT_EQ(sicht.yerst, 1);
    rad(flaeche(platform::feld), {0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(sicht.xerst, 1);
    // Fine wheels send parts of a step. The first -60 moves nothing but has to be kept, so that
    // the second makes -120 and one row.
    rad(flaeche(platform::feld), {0, -60}, Qt::NoModifier);
    EXPECT_EQ(sicht.yerst, 1) << "half a step";
    rad(flaeche(platform::feld), {0, -60}, Qt::NoModifier);
    EXPECT_EQ(sicht.yerst, 2);
}

TEST_F(FensterTest, TheCloseBoxAsksAboutAnUnsavedPlanAndCancelKeepsTheProgram) {
    demoplanbauen(plan, 5, 5, 1);
    groesse(500, 400);
    plan.stand.altdatei = 0;
    QString frage;
    QStringList knoepfe;
    auto antworten = [&](const char* knopf) {
        // close does not return while the question is up, so the answer is queued beforehand and
        // runs in the event loop of the box. knopf is captured by value because antworten has
        // returned by then; frage and knoepfe belong to the test and are still there.
        QTimer::singleShot(0, [&, knopf] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            frage = box->windowTitle() + "|" + box->text();
            knoepfe.clear();
            for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(knopf)) b->click();
        });
    };
    antworten("Abbrechen");
    programm.hauptfenster().close();
    EXPECT_EQ(frage, "Planer: Abfrage sichern!!|soll der Plan gesichert werden");
    // The order of buttons in a message box depends on the platform's style, so the names are
    // sorted before comparing.
    knoepfe.sort();
    EXPECT_EQ(knoepfe, (QStringList{"Abbrechen", "Ja", "Nein"}));
    EXPECT_TRUE(programm.hauptfenster().isVisible());

    // The cancelled close left the plan unsaved, so the second one asks again; this time the
    // window closes.
    antworten("Nein");
    programm.hauptfenster().close();
    EXPECT_FALSE(programm.hauptfenster().isVisible());
}

TEST_F(FensterTest, ThePendingOperationShowsItsCursorOverTheField) {
    demoplanbauen(plan, 5, 5, 1);
    groesse(500, 400);
    markierung.auswahl = 1;
    markierung.feldmarkiert = 1;
    Flaeche* f = flaeche(platform::feld);
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(31, 31), f->mapToGlobal(QPointF(31, 31)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f, &bewegung);
    EXPECT_EQ(f->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f->cursor().hotSpot(), QPoint(0, 0));
    markierung.auswahl = 0;
    // The same move is sent again because the cursor shape is checked after a mouse move, not
    // straight after auswahl changes.
    QApplication::sendEvent(f, &bewegung);
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
