#pragma once
// Printing on the recording printer: a page of 2400 x 3300 units, lines 50
// high, each character 20 wide, margins of 2 cm, a plan saved as PLAN.PLA.
#include <gtest/gtest.h>

#include "plan/planer.h"
#include "print/drucken.h"
#include "support/scripted_platform.h"

class DruckFixture : public ::testing::Test {
protected:
    DruckFixture() : vorher_(Plan.seite), name_(Plan.planname) {
        Plan.seite = {2.0f, 2.0f, 2.0f, 2.0f, "", ""};
        Plan.planname = "PLAN.PLA";
    }
    ~DruckFixture() override {
        Plan.seite = vorher_;
        Plan.planname = name_;
    }
    // As the card dialog prints a description.
    void drucken(std::string_view text, bool punktbefehle = true,
                 Druckmodus modus = Druckmodus::karte) {
        druckenvorlauf(platform::mainWindow, punktbefehle, text, modus, "Karte");
    }

    scripted::Platform p;

private:
    Planer::Seite vorher_;
    std::string name_;
};
