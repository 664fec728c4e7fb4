#pragma once
// A plan document of its own with its main window's behaviour, as the window
// procedures see it, built on the scripted platform.
#include <gtest/gtest.h>

#include "plan/planer.h"
#include "shell/tafel.h"
#include "support/recording_canvas.h"
#include "support/scripted_platform.h"

class PlanFixture : public ::testing::Test {
protected:
    // A board of x * y * z cells with default sizes (columns 100, rows 55).
    void anlegen(int x, int y, int z) {
        ASSERT_GT(plan.AnlegenSpeicher(x, y, z), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 5, 5), 0);
    }

    scripted::Platform p;
    scripted::RecordingCanvas c;
    Planer plan;
    Tafel tafel{plan, ""};
    Sicht& sicht = tafel.sicht;
    Markierung& markierung = tafel.markierung;
};
