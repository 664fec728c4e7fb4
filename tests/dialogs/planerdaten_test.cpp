/*
 * Checks that the plan data dialog shows its figures for a very large plan and leaves the plan
 * marked as unchanged.
 */
#include <gtest/gtest.h>

#include "dialogs/planerdaten.h"
#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

class Planerdaten : public PlanFixture {
protected:
};

TEST_F(Planerdaten, ABigPlanShowsAllItsFieldsWithoutOverflowAndNothingChanges) {
    // 200 * 200 * 10 is 400000 cells, more than a 16-bit number can hold, and the very last cell
    // is in use too.
    anlegen(200, 200, 10);
    plan.tafel.gibkzelle(199, 199, 9).kartenfarbe = 1;
    plan.tafel.gibkzelle(0, 0, 0).obentext = 1;
    karte weg{};
    weg.untentext = 1;
    plan.ablage.karteablegen(weg);
    plan.stand.altdatei = 1;
    std::vector<std::string> werte;
    p.dialogs.expect("dialog_17", [&](OpenDialog& d) {
        // Reads the fourteen fields in the order of their ids.
        for (int id = 2520; id <= 2533; ++id) werte.push_back(d.text(id));
        d.press(3);
    });
    EXPECT_EQ(ReadDiaplanerdaten(plan, platform::mainWindow), 1);
    const std::string frei = std::to_string(platform::memory().freeSpace() / 1024);
    EXPECT_EQ(werte, (std::vector<std::string>{"200", "200", "10", "10", "__", "__", "5", "5", "5",
                                               "5", "1", "400000", "2", frei}));
    EXPECT_EQ(plan.stand.altdatei, 1);
}

}  // namespace
