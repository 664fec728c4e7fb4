#pragma once
// Printing on the recording printer: a page of 2400 x 3300 units, lines 50
// high, each character 20 wide, margins of 2 cm, a plan saved as PLAN.PLA.
#include <gtest/gtest.h>

#include "print/drucken.h"
#include "support/scripted_platform.h"

class DruckFixture : public ::testing::Test {
protected:
    // As the card dialog prints a description; what it reports is shown.
    void drucken(std::string_view text, bool punktbefehle = true,
                 Druckmodus modus = Druckmodus::karte) {
        zeigen(platform::mainWindow,
               druckenvorlauf(platform::mainWindow, bezug, punktbefehle, text, modus, "Karte"));
    }

    scripted::Platform p;
    Druckbezug bezug{{2.0f, 2.0f, 2.0f, 2.0f, "", ""}, "PLAN.PLA"};
};
