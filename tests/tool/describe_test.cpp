/*
 * Runs the describe command of kw36-tool inside the test process, on plans built by hand and with
 * a scripted platform that records the messages shown. The fixture's tests parse options into a
 * Beschreibung and evaluate it on a plan in memory; the later tests save a plan to a file and call
 * describe() with its path, so loading, printing and exit codes are covered too. Code 0 stands for
 * a description, 1 for a plan, card, mask or evaluation that failed, 2 for wrong arguments.
 */
#include "tool/describe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "beispielplan.h"
#include "support/scripted_platform.h"

namespace {

// Members are destroyed in reverse order, so the plan goes before the platform p that was set up
// ahead of it.
class DescribeTest : public ::testing::Test {
protected:
    void SetUp() override {
        beispiel::anlegen(plan);
        // Indices count from 0 and --mask from 1: these are masks 1, 3 and 8. Texts in the plan
        // hold one byte per character, here \xFC for the u umlaut.
        plan.maskenkatalog.setztext(0, NNZelle::textkopie("{TITLE(CC)} f\xFCr\r\n{INDEX(CO)}"));
        plan.maskenkatalog.setztext(2, NNZelle::textkopie("{INDEX(CO)};"));
        plan.maskenkatalog.setztext(7, NNZelle::textkopie("Datum: {DATX()}"));
    }
    // A new Beschreibung for each call keeps options of one call out of the next. The :: is needed
    // because this method hides the function of the same name.
    int beschreiben(const Argumente& optionen) {
        Beschreibung b;
        if (!describeOptionen(optionen, b, fehler)) return 2;
        return ::beschreiben(plan, b, text, fehler);
    }

    scripted::Platform p;
    Planer plan;
    std::string text, fehler;
};

TEST_F(DescribeTest, ShowsTheDefaultMaskOfTheAreaInUtf8) {
    EXPECT_EQ(beschreiben({"--cell", "3,1,1"}), 0);
    // The single byte \xFC comes out as the two bytes C3 BC, and the mask's CR LF as a plain LF.
    EXPECT_EQ(text, "Rot f\xC3\xBCr\n  3");
    EXPECT_EQ(beschreiben({"--cell", "3,1,1", "--area", "Zeile"}), 0);
    // The mask text is repeated for each card of row 1; column 5 yields no number because the row
    // has no card there.
    EXPECT_EQ(text, "  1;  2;  3;  4;  6;");
    EXPECT_EQ(beschreiben({"--area", "Spalte", "--cell", "3,1,1", "--mask", "3"}), 0);
    EXPECT_EQ(text, "  3;  3;");
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(DescribeTest, AnEvaluationErrorGivesTheReportAndItsMessage) {
    EXPECT_EQ(beschreiben({"--cell", "3,1,1", "--mask", "8"}), 1);
    // The report stops at the unknown function, marks it with arrows and appends the message. Part
    // of a text is therefore still returned with code 1.
    EXPECT_EQ(text, "Datum: { ->DATX(<- Funktion unbekannt.");
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Funktion unbekannt.");
    EXPECT_EQ(p.messages.shown[0].caption, "+ Funktionsname +");
}

TEST_F(DescribeTest, AMaskWithoutTextShowsNothing) {
    // Mask 2 is within the plan's 10 masks but has no text, which counts as an empty description
    // and not as an error.
    EXPECT_EQ(beschreiben({"--cell", "3,1,1", "--mask", "2"}), 0);
    EXPECT_EQ(text, "");
}

// Code 2 means the options could not be read; code 1 means they were read but the plan has no such
// card, cell or mask.
TEST_F(DescribeTest, RefusesWhatNamesNoCardOrMask) {
    struct Fall {
        Argumente optionen;
        int code;
        const char* fehler;
    } faelle[] = {
        {{"--cell", "2,2,1"}, 1, "no card at column 2, row 2, sheet 1"},
        {{"--cell", "7,1,1"},
         1,
         "no cell at column 7, row 1, sheet 1: the plan has 6 columns, 4 rows and 2 sheets"},
        {{"--cell", "3,1,1", "--mask", "11"}, 1, "no mask 11: the plan has 10 masks"},
        {{"--cell", "3,1"}, 2, "--cell wants COLUMN,ROW,SHEET counted from 1, not 3,1"},
        {{"--cell", "0,1,1"}, 2, "--cell wants COLUMN,ROW,SHEET counted from 1, not 0,1,1"},
        {{"--cell", "3,1,1x"}, 2, "--cell wants COLUMN,ROW,SHEET counted from 1, not 3,1,1x"},
        {{"--cell", "3,1,1", "--area", "Reihe"},
         2,
         "--area wants Karte, Spalte, Zeile, Hinter, Blatt or Alles, not Reihe"},
        {{"--cell", "3,1,1", "--mask", "-1"},
         2,
         "--mask wants a mask number counted from 1, not -1"},
        {{"--cell"}, 2, "--cell needs a value"},
        {{"--area", "Karte"}, 2, "--cell COLUMN,ROW,SHEET is missing"},
        {{"--cell", "3,1,1", "-x"}, 2, "unknown option -x"},
        {{"--cell", "3,1,1", "--time-limit", "0"},
         2,
         "--time-limit wants whole seconds from 1 on, not 0"},
        {{"--cell", "3,1,1", "--time-limit", "1.5"},
         2,
         "--time-limit wants whole seconds from 1 on, not 1.5"},
        {{"--cell", "3,1,1", "--time-limit"}, 2, "--time-limit needs a value"},
    };
    for (const Fall& f : faelle) {
        fehler.clear();
        EXPECT_EQ(beschreiben(f.optionen), f.code) << f.fehler;
        EXPECT_EQ(fehler, f.fehler);
    }
}

// The plan that the command loads lives only while the command runs: all
// that it held is given back when it ends.
void planfreigeben(scripted::Platform& p) {
    // The caller's own Planer must be gone by now, which is why the tests build theirs in an inner
    // block.
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

// The command around it, on the example plan saved as a file.
TEST(Describe, PrintsTheDescriptionWithALineEnd) {
    scripted::Platform p;
    {
        Planer plan;
        beispiel::anlegen(plan);
        plan.maskenkatalog.setztext(0, NNZelle::textkopie("{TITLE(CC)}\r\n{DATX()}"));
        Fensterfrage frage(platform::noWindow);
        ASSERT_TRUE(plan.allesspeichern(frage, p.files.path("plan.pla")));
    }
    const std::string datei = p.files.path("plan.pla");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(describe({datei, "--cell", "3,1,1"}), 1);
    // An error report quotes the mask's source, so the valid {TITLE(CC)} before the error appears
    // unevaluated.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "{TITLE(CC)}\n{ ->DATX(<- Funktion unbekannt.\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(p.messages.shown.size(), 1u);

    // A file that cannot be opened describes nothing, also not the plan
    // loaded before.
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(describe({datei, "--cell", "2,2,1"}), 1);
    EXPECT_EQ(describe({p.files.path("anders.pla"), "--cell", "3,1,1"}), 1);
    EXPECT_EQ(describe({datei}), 2);
    EXPECT_EQ(describe({}), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    // The captured text holds the errors of all four calls, so each message is searched for and
    // not compared as a whole.
    EXPECT_NE(fehler.find("kw36-tool describe: no card at column 2, row 2, sheet 1\n"),
              std::string::npos);
    EXPECT_NE(fehler.find("usage: kw36-tool describe FILE"), std::string::npos);

    planfreigeben(p);
}

// Five sections for every card of a 10 x 10 plan, one inside the other,
// would take hours; the time limit cancels the evaluation.
TEST(Describe, AnEvaluationEndsAtTheTimeLimit) {
    scripted::Platform p;
    {
        Planer plan;
        ASSERT_GT(plan.AnlegenSpeicher(10, 10, 1), 0);
        ASSERT_GT(plan.AnlegenSpeKen(1, 1, 10, 1), 0);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) plan.tafel.gibkzelle(x, y, 0).kartenfarbe = 1;
        // The mask becomes {FIND(**,S1)}[S1]{FIND(**,S2)} and so on up to [S5]. With 100 cards at
        // each of five levels that makes 100^5, or 10,000,000,000, passes.
        std::string maske = "{ADJUST(ALL)}{FIND(**,S1)}";
        for (int i = 1; i < 5; ++i)
            maske += "[S" + std::to_string(i) + "]{FIND(**,S" + std::to_string(i + 1) + ")}";
        plan.maskenkatalog.setztext(0, NNZelle::textkopie((maske + "[S5]").c_str()));
        Fensterfrage frage(platform::noWindow);
        ASSERT_TRUE(plan.allesspeichern(frage, p.files.path("plan.pla")));
    }
    ::testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(describe({p.files.path("plan.pla"), "--cell", "1,1,1", "--time-limit", "1"}), 1);
    // A guard against the hang, not a measure of speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Unlike an evaluation error, a cancelled evaluation prints no partial report.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Auswertung abgebrochen.");
    EXPECT_EQ(p.messages.shown[0].caption, "+ Abbruch +");
    planfreigeben(p);
}

}  // namespace
