// Recovery copies: a program killed with unsaved changes leaves a copy that
// the next start restores; saved plans, other programs' copies and damaged
// text files beside a copy are left as they must be.
#include "plan/rettung.h"

#include <fstream>

#include "brett.h"
#include "support/kind.h"
#include "support/scripted_timer.h"

namespace {

namespace fs = std::filesystem;

class RettungTest : public brett::Brett {
protected:
    void SetUp() override {
        Brett::SetUp();
        ordner = p.files.folder / "state";
        original = p.files.path("werkstatt.pla");
        ASSERT_EQ(plan.allesspeichern(platform::mainWindow, original), 1);
        plan.planpfad = original;
        p.clock.stellen(24, 12, 2026, 3, 30);
    }
    // A change of the plan, as the editing operations make it.
    void aendern() {
        legen(2, 3, 1, brett::karteMit(1, 2, 3));
        geaendert();
    }
    // The ticks of two minutes, and the copy written.
    void zweiMinuten(rettung::Rettung& r) {
        timer.fire(rettung::Rettung::taktejekopie);
        r.abwarten();
    }
    void info(const std::string& name, const std::string& text) {
        fs::create_directories(ordner);
        std::ofstream(ordner / (name + ".pla")) << "kein Plan";
        std::ofstream(ordner / (name + ".txt")) << text;
    }

    scripted::Timer timer;
    fs::path ordner;
    std::string original;
};

TEST_F(RettungTest, AProgramKilledWithUnsavedChangesIsRestoredAtTheNextStart) {
    const scripted::LaufendesKind kind =
        scripted::laufendesKind([&](const scripted::Warten& warten) {
            aendern();
            rettung::Rettung r(timer, plan, ordner);
            zweiMinuten(r);
            warten('1');
        });
    ASSERT_GE(kind.pid, 0);
    ASSERT_TRUE(kind.meldung);
    ASSERT_TRUE(scripted::toeten(kind));

    Planer zurueck;
    p.messages.answer(platform::Answer::yes);
    rettung::anbieten(zurueck, platform::mainWindow, ordner);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text,
              "F\xFCr den Plan werkstatt.pla gibt es eine Wiederherstellungskopie vom "
              "24.12.2026 03:30. Wiederherstellen?");
    EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::yesNo);
    ASSERT_TRUE(zurueck.AbfrageAngelegt());
    EXPECT_EQ(zurueck.tafel.gibkzelle(2, 3, 1), brett::karteMit(1, 2, 3));
    EXPECT_EQ(zurueck.planpfad, original);
    EXPECT_EQ(zurueck.planname, "werkstatt.pla");
    EXPECT_EQ(altdatei, 0);
    // The killed program's lock beside the plan is taken over, so the plan
    // saves under its name without a question.
    EXPECT_FALSE(zurueck.dateizustand.nurlesen);

    // Saved, the restored plan's copy goes with the next tick.
    rettung::Rettung r(timer, zurueck, ordner);
    ASSERT_EQ(zurueck.allesspeichern(platform::mainWindow, original), 1);
    timer.fire();
    EXPECT_TRUE(fs::is_empty(ordner));
}

TEST_F(RettungTest, NoDeletesTheCopy) {
    info("0123456789abcdef-999999999",
         "pfad=" + original + "\npid=999999999\nzeit=24.12.2026 03:30\n");
    fs::copy_file(original, ordner / "0123456789abcdef-999999999.pla",
                  fs::copy_options::overwrite_existing);
    Planer zurueck;
    p.messages.answer(platform::Answer::no);
    rettung::anbieten(zurueck, platform::mainWindow, ordner);
    EXPECT_EQ(p.messages.shown.size(), 1u);
    EXPECT_FALSE(zurueck.AbfrageAngelegt());
    EXPECT_TRUE(fs::is_empty(ordner));
}

TEST_F(RettungTest, ACopyIsWrittenOnlyAfterTwoMinutesOfUnsavedChanges) {
    rettung::Rettung r(timer, plan, ordner);
    EXPECT_EQ(timer.period, rettung::Rettung::takt);
    altdatei = 1;
    zweiMinuten(r);
    EXPECT_FALSE(fs::exists(r.datei()));
    aendern();
    timer.fire(rettung::Rettung::taktejekopie - 1);
    r.abwarten();
    EXPECT_FALSE(fs::exists(r.datei()));
    timer.fire();
    r.abwarten();
    ASSERT_TRUE(fs::exists(r.datei()));
    // The copy loads as the plan with the change.
    Planer kopie;
    ASSERT_EQ(kopie.laden(platform::mainWindow, r.datei().string(), "kopie.pla"), 1);
    EXPECT_EQ(kopie.tafel.gibkzelle(2, 3, 1), brett::karteMit(1, 2, 3));
}

TEST_F(RettungTest, APlanOpenedByARelativePathIsNamedWithItsFolder) {
    plan.planpfad = "relativ.pla";
    aendern();
    rettung::Rettung r(timer, plan, ordner);
    zweiMinuten(r);
    const std::vector<rettung::Kopie> kopien = rettung::verwaiste(ordner);
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(kopien[0].original, (fs::current_path() / "relativ.pla").string());
}

TEST_F(RettungTest, TwentyChangesMakeACopyAtTheNextTick) {
    rettung::Rettung r(timer, plan, ordner);
    timer.fire();
    for (std::uint32_t i = 1; i < rettung::Rettung::aenderungenjekopie; ++i) aendern();
    timer.fire();
    r.abwarten();
    EXPECT_FALSE(fs::exists(r.datei()));
    aendern();
    timer.fire();
    r.abwarten();
    EXPECT_TRUE(fs::exists(r.datei()));
}

TEST_F(RettungTest, TheCopyGoesWhenThePlanIsSavedOrAnotherOneOrTheProgramEnds) {
    const std::string anderer = p.files.path("anderer.pla");
    const auto geschrieben = [&](rettung::Rettung& r) {
        aendern();
        zweiMinuten(r);
        return fs::exists(r.datei());
    };
    rettung::Rettung r(timer, plan, ordner);
    ASSERT_TRUE(geschrieben(r));
    altdatei = 1;
    timer.fire();
    EXPECT_TRUE(fs::is_empty(ordner)) << "saved";

    ASSERT_TRUE(geschrieben(r));
    const fs::path alt = r.datei();
    plan.planpfad = anderer;
    timer.fire();
    EXPECT_FALSE(fs::exists(alt)) << "another plan";
    {
        rettung::Rettung ende(timer, plan, ordner);
        ASSERT_TRUE(geschrieben(ende));
    }
    EXPECT_TRUE(fs::is_empty(ordner)) << "the program ended";
}

TEST_F(RettungTest, TwoProgramsOnOnePlanKeepACopyEach) {
    rettung::Rettung r(timer, plan, ordner);
    // The other one's, named by the same plan and its own process.
    std::string name = r.datei().stem().string();
    name = name.substr(0, name.find('-') + 1) + std::to_string(::getppid());
    info(name,
         "pfad=" + original + "\npid=" + std::to_string(::getppid()) + "\nzeit=24.12.2026 03:30\n");
    aendern();
    zweiMinuten(r);
    EXPECT_TRUE(fs::exists(r.datei()));
    altdatei = 1;
    timer.fire();
    EXPECT_FALSE(fs::exists(r.datei()));
    std::ifstream andere(ordner / (name + ".pla"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(andere), {}), "kein Plan");
    // Its program is running: no question.
    rettung::anbieten(plan, platform::mainWindow, ordner);
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(RettungTest, ACopyThatDoesNotLoadIsDeleted) {
    info("0123456789abcdef-12", "pfad=" + original + "\npid=999999999\nzeit=24.12.2026 03:30\n");
    Planer zurueck;
    p.messages.answer(platform::Answer::yes);
    rettung::anbieten(zurueck, platform::mainWindow, ordner);
    EXPECT_FALSE(zurueck.AbfrageAngelegt());
    EXPECT_EQ(zurueck.planpfad, "");
    EXPECT_TRUE(fs::is_empty(ordner));
}

TEST_F(RettungTest, DamagedTextFilesBesideACopyAreNotOffered) {
    const std::string gut = "pfad=/a.pla\npid=999999999\nzeit=24.12.2026 03:30\n";
    const std::string faelle[] = {
        "",
        "pfad=/a.pla\nzeit=24.12.2026 03:30\n",                           // no pid
        "pfad=/a.pla\npid=999999999\npid=999999999\nzeit=24.12.2026\n",   // pid twice
        "pfad=/a.pla\npid=12x\nzeit=24.12.2026 03:30\n",                  // not a number
        "pfad=/a.pla\npid=0\nzeit=24.12.2026 03:30\n",                    // no process
        "pfad=/a.pla\npid=9999999999999\nzeit=24.12.2026 03:30\n",        // too long
        "pfad=/a.pla\npid=2147483648\nzeit=24.12.2026 03:30\n",           // out of range
        "pfad=/a.pla\npid=999999999\nzeit=32.12.2026 03:30\n",            // no such day
        "pfad=/a.pla\npid=999999999\nzeit=24.13.2026 03:30\n",            // no such month
        "pfad=/a.pla\npid=999999999\nzeit=24.12.2026 24:00\n",            // no such hour
        "pfad=/a.pla\npid=999999999\nzeit=24.12.2026 3:30\n",             // not the form
        "pfad=a.pla\npid=999999999\nzeit=24.12.2026 03:30\n",             // relative
        "pfad=/a\x1b.pla\npid=999999999\nzeit=24.12.2026 03:30\n",        // control character
        "pfad=/a.pla\npid=999999999\nzeit=<b>\n",                         // not a time
        "pfad=/a.pla\npid=999999999\nzeit=24.12.2026 03:30\nrm -rf /\n",  // no field
        gut + std::string(8192, '#'),                                     // too long
    };
    for (const std::string& text : faelle) {
        info("0123456789abcdef-12", text);
        EXPECT_TRUE(rettung::verwaiste(ordner).empty()) << text;
    }
    info("0123456789abcdef-12", gut);
    EXPECT_EQ(rettung::verwaiste(ordner).size(), 1u);
    for (const char* name : {"0123456789abcdef", "0123456789abcdef-", "0123456789ABCDEF-12",
                             "0123456789abcdef-1x", "../0123456789abcdef-12"}) {
        info(name, gut);
        EXPECT_EQ(rettung::verwaiste(ordner).size(), 1u) << name;
    }
}

}  // namespace
