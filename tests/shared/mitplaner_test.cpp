// Several documents on one shared plan in one test program, each with its
// own connection to the private server.
#include <gtest/gtest.h>

#include <ostream>

#include "dokument.h"
#include "shared/anweisungen.h"

namespace geteilt {
namespace {

using Zustand = gemeinsam::GemeinsamerPlan::Zustand;

class MitPlanern : public GeteilterPlan {};

TEST_F(MitPlanern, AMoveInOneDocumentReachesTheOtherWithoutMovingItsView) {
    Dokument anna(adresse("anna")), bernd(adresse("bernd"));
    ASSERT_TRUE(anna.geteilt && bernd.geteilt);
    EXPECT_EQ(Zustand::verbunden, bernd.geteilt->zustand());
    bernd.tafel.sicht.ansicht(0, 0, 0);
    const int xerst = bernd.tafel.sicht.xerst;

    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {4, 3, 0}));
    EXPECT_EQ(1, bernd.plan.tafel.gibkzelle(0, 0, 0).obentext);
    bernd.horchen();
    EXPECT_EQ(0, bernd.plan.tafel.gibkzelle(0, 0, 0).obentext);
    EXPECT_EQ(1, bernd.plan.tafel.gibkzelle(4, 3, 0).obentext);
    EXPECT_EQ(karten(anna.plan), karten(bernd.plan));
    EXPECT_EQ(xerst, bernd.tafel.sicht.xerst);
    EXPECT_EQ(0, bernd.tafel.sicht.aktblatt);
    // Only anna has a step to undo; bernd's plan never needs saving.
    EXPECT_TRUE(anna.plan.verlauf.rueckschritt());
    EXPECT_FALSE(bernd.plan.verlauf.rueckschritt());
    EXPECT_EQ(1, bernd.plan.stand.altdatei);
    EXPECT_EQ(1, anna.plan.stand.altdatei);
}

TEST_F(MitPlanern, TheSecondMoveOntoTheSameCellIsRefusedNamingWhoWasFirst) {
    Dokument anna(adresse("anna")), bernd(adresse("bernd"));
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {3, 2, 0}));
    // bernd has not heard of it yet: his own move is made, then refused.
    EXPECT_TRUE(bernd.verschieben({1, 0, 0}, {3, 2, 0}));
    EXPECT_EQ(std::vector<std::string>{"Die Karte wurde inzwischen von anna ge\xE4ndert."},
              bernd.mitteilungen());
    EXPECT_EQ(1, bernd.plan.tafel.gibkzelle(3, 2, 0).obentext);
    EXPECT_EQ(2, bernd.plan.tafel.gibkzelle(1, 0, 0).obentext);
    EXPECT_FALSE(bernd.plan.verlauf.rueckschritt());
    anna.horchen();
    EXPECT_EQ(karten(anna.plan), karten(bernd.plan));
    EXPECT_EQ("1", sql("SELECT count(*) FROM kw36_log")[0][0]);
}

// Each change keeps the maxima on its own; only together do they break one.
struct Zusammen {
    const char* name;
    Ort von, anna, bernd;
    bool kopieren;
};

void PrintTo(const Zusammen& f, std::ostream* os) {
    *os << f.name;
}

class MaximaZusammen : public GeteilterPlan, public ::testing::WithParamInterface<Zusammen> {};

TEST_P(MaximaZusammen, TheLaterChangeIsRefusedWithTheMaximumsMessage) {
    const Zusammen& f = GetParam();
    Dokument anna(adresse("anna")), bernd(adresse("bernd"));
    // The second text-1 card of the plan, in a row of its own.
    if (f.kopieren) {
        ASSERT_TRUE(anna.duplizieren(f.von, f.anna));
        EXPECT_TRUE(bernd.duplizieren(f.von, f.bernd));
    } else {
        ASSERT_TRUE(anna.duplizieren({0, 0, 0}, {5, 4, 1}));
        bernd.horchen();
        ASSERT_TRUE(anna.verschieben(f.von, f.anna));
        EXPECT_TRUE(bernd.verschieben({5, 4, 1}, f.bernd));
    }
    const std::vector<std::string> m = bernd.mitteilungen();
    ASSERT_EQ(1u, m.size());
    EXPECT_NE(std::string::npos, m[0].find("Maximum \xFC"
                                           "berschritten bei:"))
        << m[0];
    anna.horchen();
    EXPECT_EQ(karten(anna.plan), karten(bernd.plan));
    EXPECT_TRUE(maximagehalten(bernd.plan));
}

INSTANTIATE_TEST_SUITE_P(Faelle, MaximaZusammen,
                         ::testing::Values(
                             // Text 1 twice in the plan at most: two copies are one too many.
                             Zusammen{"CopiesInThePlan", {0, 0, 0}, {1, 2, 0}, {2, 3, 1}, true},
                             // Once per row: two cards moved into row 4 of sheet 1.
                             Zusammen{"MovesIntoOneRow", {0, 0, 0}, {1, 4, 0}, {3, 4, 0}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MitPlanern, ATitleChangedWhileACardMovesKeepsBoth) {
    Dokument anna(adresse("anna")), bernd(adresse("bernd"));
    anna.spaltentitel(2, "Mittwoch");
    ASSERT_TRUE(anna.mitteilungen().empty());
    ASSERT_TRUE(bernd.verschieben({2, 0, 0}, {2, 4, 0}));
    EXPECT_TRUE(bernd.mitteilungen().empty());
    EXPECT_STREQ("Mittwoch", bernd.plan.spalten.gibtitel(2));
    anna.horchen();
    EXPECT_EQ(planbytes(anna.plan), planbytes(bernd.plan));
    // The same title changed by both: the later one is refused.
    anna.spaltentitel(2, "Mi");
    bernd.spaltentitel(2, "Mitte");
    EXPECT_EQ(std::vector<std::string>{"Die Angabe \"Spaltentitel\" wurde inzwischen von anna "
                                       "ge\xE4ndert."},
              bernd.mitteilungen());
    EXPECT_STREQ("Mi", bernd.plan.spalten.gibtitel(2));
}

TEST_F(MitPlanern, UndoTakesBackOnlyOwnStepsAndOnlyWhileTheirCellsAreUnchanged) {
    Dokument anna(adresse("anna")), bernd(adresse("bernd"));
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {0, 4, 0}));
    bernd.horchen();
    ASSERT_TRUE(bernd.verschieben({1, 0, 0}, {1, 4, 0}));
    anna.horchen();
    // anna's undo is a change of its own, which bernd takes in; bernd's
    // step stays his.
    ASSERT_TRUE(anna.zurueck());
    EXPECT_EQ(1, anna.plan.tafel.gibkzelle(0, 0, 0).obentext);
    EXPECT_EQ(2, anna.plan.tafel.gibkzelle(1, 4, 0).obentext);
    bernd.horchen();
    EXPECT_EQ(karten(anna.plan), karten(bernd.plan));
    EXPECT_TRUE(bernd.plan.verlauf.rueckschritt());
    ASSERT_TRUE(anna.vor());
    bernd.horchen();
    EXPECT_EQ(karten(anna.plan), karten(bernd.plan));

    // bernd moves anna's card on: anna's step no longer holds.
    ASSERT_TRUE(bernd.verschieben({0, 4, 0}, {5, 4, 0}));
    anna.horchen();
    const std::vector<karte> vorher = karten(anna.plan);
    EXPECT_FALSE(anna.zurueck());
    EXPECT_EQ(std::vector<std::string>{"Kann nicht zur\xFC"
                                       "ckgenommen werden: inzwischen "
                                       "ge\xE4ndert."},
              anna.mitteilungen());
    EXPECT_EQ(vorher, karten(anna.plan));
    EXPECT_TRUE(anna.plan.verlauf.rueckschritt());
    EXPECT_EQ("5", sql("SELECT count(*) FROM kw36_log")[0][0]);
}

TEST_F(MitPlanern, AFreshOpenEqualsTheDocumentsAfterTheirChanges) {
    Dokument anna(adresse("anna")), bernd(adresse("bernd"));
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {0, 2, 1}));
    ASSERT_TRUE(anna.entfernen({1, 0, 0}));
    anna.spaltentitel(1, "Dienstag");
    bernd.horchen();
    ASSERT_TRUE(bernd.duplizieren({2, 0, 0}, {2, 2, 0}));
    anna.horchen();
    Dokument frisch(adresse("leser"));
    EXPECT_EQ(planbytes(anna.plan), planbytes(bernd.plan));
    EXPECT_EQ(planbytes(anna.plan), planbytes(frisch.plan));
    EXPECT_EQ(1, frisch.plan.ablage.gibletztepos() + 1);
}

}  // namespace
}  // namespace geteilt
