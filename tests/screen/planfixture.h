#pragma once
// The global plan as the window procedures see it, built on the scripted
// platform and taken down again before the platform goes.
#include <gtest/gtest.h>

#include "board/altdatei.h"
#include "plan/planer.h"
#include "support/recording_canvas.h"
#include "support/scripted_platform.h"

class PlanFixture : public ::testing::Test {
protected:
    // A board of x * y * z cells with default sizes (columns 100, rows 55).
    void anlegen(int x, int y, int z) {
        Plan.init();
        ASSERT_GT(Plan.AnlegenSpeicher(x, y, z), 0);
        ASSERT_GT(Plan.AnlegenSpeKen(5, 5, 5, 5), 0);
    }
    ~PlanFixture() override {
        Plan.tafel.null();
        Plan.spalten.null();
        Plan.zeilen.null();
        Plan.blaetter.null();
        Plan.texteoben.null();
        Plan.texteunten.null();
        Plan.kartenfarben.null();
        Plan.dreieckfarben.null();
        Plan.viereckfarben.null();
        Plan.maskenkatalog.null();
        Plan.ablage.null();
        Plan.init();
        Plan.sicht.xerst = Plan.sicht.yerst = Plan.sicht.aktblatt = Plan.sicht.xletzt =
            Plan.sicht.yletzt = 0;
        Plan.sicht.xmax = Plan.sicht.ymax = Plan.sicht.randbreite = Plan.sicht.randhoehe = 0;
        altdatei = 1;
    }

    scripted::Platform p;
    scripted::RecordingCanvas c;
};
