// The change of the plan's size through "&Planer Größe ändern...".
#include <gtest/gtest.h>

#include "dialogs/readdialog.h"
#include "dialogs/vorgaben.h"
#include "screen/planfixture.h"
#include "support/zaehler.h"

using platform::Answer;
using scripted::OpenDialog;

namespace {

class Umbau : public PlanFixture {
protected:
    void SetUp() override {
        anlegen(10, 4, 3);
        for (int x = 0; x < 10; ++x) {
            plan.spalten.setztitel(x, ("S" + std::to_string(x + 1)).c_str());
            karte& k = plan.tafel.gibkzelle(x, x % 4, x % 3);
            k.obentext = static_cast<std::int16_t>(1 + x % 5);
            k.kartenfarbe = static_cast<std::uint8_t>(1 + x % 9);
        }
        plan.zeilen.setztitel(3, "Anna");
        plan.blaetter.setztitel(2, "KW 3");
        plan.texteoben.setztitel(0, "Drehen");
        plan.Zaehlersetzen();
        plan.stand.altdatei = 1;
    }
    int aendern(const char* x, const char* y, const char* z) {
        diavorgabenaendern proc(plan);
        p.dialogs.expect("dialog_1", [=](OpenDialog& d) {
            EXPECT_EQ(d.text(2010), "10");
            EXPECT_EQ(d.text(2020), "4");
            EXPECT_EQ(d.text(2030), "3");
            d.type(2010, x);
            d.type(2020, y);
            d.type(2030, z);
            d.press(1);
        });
        return ReadDialog(platform::mainWindow, "dialog_1", proc);
    }
    std::array<int, 3> groesse() {
        std::array<int, 3> g{};
        plan.AbfrageVorgaben(g[0], g[1], g[2]);
        return g;
    }
    // The cards of SetUp that lie inside x columns, y rows and z sheets are
    // where they were, and every other cell is empty.
    ::testing::AssertionResult kartenda(int x, int y, int z) {
        for (int k = 0; k < z; ++k)
            for (int j = 0; j < y; ++j)
                for (int i = 0; i < x; ++i) {
                    const karte& kz = plan.tafel.gibkzelle(i, j, k);
                    const bool soll = i < 10 && j == i % 4 && k == i % 3;
                    if (kz.aktiv() != soll || (soll && kz.obentext != 1 + i % 5))
                        return ::testing::AssertionFailure()
                               << "cell " << i << " " << j << " " << k;
                }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(Umbau, GrowingKeepsEveryCardAndTitleAndAddsEmptyColumns) {
    EXPECT_EQ(aendern("12", "4", "3"), 1);
    EXPECT_EQ(groesse(), (std::array{12, 4, 3}));
    EXPECT_TRUE(kartenda(12, 4, 3));
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(std::string(plan.spalten.gibtitel(x)), "S" + std::to_string(x + 1));
    EXPECT_EQ(std::string(plan.spalten.gibtitel(11)), "");
    EXPECT_EQ(std::string(plan.zeilen.gibtitel(3)), "Anna");
    EXPECT_EQ(std::string(plan.blaetter.gibtitel(2)), "KW 3");
    EXPECT_EQ(std::string(plan.texteoben.gibtitel(0)), "Drehen") << "catalogues untouched";
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.blatt(), sicht.aktblatt);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_TRUE(p.messages.shown.empty()) << "growing asks nothing";
    EXPECT_EQ(p.cursors.waiting, 0);
}

TEST_F(Umbau, MoreSheetsKeepColumnsAndRows) {
    EXPECT_EQ(aendern("10", "4", "5"), 1);
    EXPECT_EQ(groesse(), (std::array{10, 4, 5}));
    EXPECT_TRUE(kartenda(10, 4, 5));
}

TEST_F(Umbau, ShrinkingWarnsAndCancelLeavesThePlan) {
    p.messages.answer(Answer::cancel);
    EXPECT_EQ(aendern("8", "4", "3"), 0);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text,
              "Der Planer wird an einer Seite kleiner.\nEs gehen daher beim Neuaufbau\n"
              "Daten verloren!!");
    EXPECT_EQ(p.messages.shown[0].caption, "Planer \xC4nderung");
    EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::okCancel);
    EXPECT_EQ(groesse(), (std::array{10, 4, 3}));
    EXPECT_TRUE(kartenda(10, 4, 3));
    EXPECT_EQ(plan.stand.altdatei, 1);
}

TEST_F(Umbau, ShrinkingAfterOkDropsTheLastColumns) {
    p.messages.answer(Answer::ok);
    EXPECT_EQ(aendern("8", "4", "3"), 1);
    EXPECT_EQ(groesse(), (std::array{8, 4, 3}));
    EXPECT_TRUE(kartenda(8, 4, 3));
    EXPECT_EQ(std::string(plan.spalten.gibtitel(7)), "S8");
    EXPECT_EQ(plan.blatt(), sicht.aktblatt);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Umbau, OkWithoutChangeRebuildsWithoutLoss) {
    EXPECT_EQ(aendern("10", "4", "3"), 1);
    EXPECT_EQ(groesse(), (std::array{10, 4, 3}));
    EXPECT_TRUE(kartenda(10, 4, 3));
    EXPECT_EQ(std::string(plan.spalten.gibtitel(9)), "S10");
    EXPECT_EQ(p.files.temporaries, 1) << "through the temporary file";
    EXPECT_EQ(plan.stand.altdatei, 0);
}

}  // namespace
