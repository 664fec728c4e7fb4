#pragma once
// The main window on the demo plan for the window tests: shown, active and
// painted at 760 x 520. When a test ends, the plan counts as saved and its
// state starts afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/start.h"
#include "demoplan.h"
#include "plan/planer.h"

class Demofenster : public ::testing::Test {
protected:
    Demofenster(int spalten, int zeilen, int blaetter) : programm("") {
        demoplanbauen(plan, spalten, zeilen, blaetter);
        haupt().resize(760, 520);
        haupt().show();
        haupt().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&haupt()));
        malen();
    }
    ~Demofenster() override {
        plan.stand.altdatei = 1;
        plan.init();
    }
    platform::qt::Hauptfenster& haupt() { return programm.hauptfenster(); }
    QWidget* fenster(platform::WindowId w) { return programm.plattform.windows.flaeche(w); }
    QWidget* feld() { return fenster(platform::feld); }
    void malen() {
        for (int i = 0; i < 3; ++i) {
            haupt().repaint();
            QApplication::processEvents();
        }
    }
    // The middle of cell (x, y) while the first column and row are in view:
    // columns are 100 pixels wide, rows 55 high.
    static QPoint mitte(int x, int y) { return {100 * x + 50, 55 * y + 27}; }
    // A pixel of the field as it is painted now.
    QRgb pixel(QPoint p) {
        malen();
        return feld()->grab().toImage().pixel(p);
    }

    Programm programm;
    Planer& plan = programm.plan;
    Tafel& tafel = programm.tafel;
    Sicht& sicht = tafel.sicht;
    Markierung& markierung = tafel.markierung;
};
