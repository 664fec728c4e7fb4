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
        ASSERT_TRUE(plan.allesspeichern(fenster, original));
        // As loaded from that file.
        plan.planpfad = original;
        plan.dateizustand.stand = dateistand(original);
        p.clock.stellen(24, 12, 2026, 3, 30);
    }
    // A change of the plan, as the editing operations make it.
    void aendern() {
        legen(2, 3, 1, brett::karteMit(1, 2, 3));
        plan.geaendert();
    }
    // The ticks of the pause after a burst of changes, and the copy written.
    void pause(rettung::Rettung& r) {
        timer.fire(rettung::Rettung::ruhetakte);
        r.abwarten();
    }
    // The question about a copy of the plan file original of 03:30.
    std::string frage() const {
        return "F\xFCr den Plan " + original +
               " gibt es eine Wiederherstellungskopie vom 24.12.2026 03:30.\nWiederherstellen "
               "\xF6"
               "ffnet sie mit den \xC4nderungen, die nicht gespeichert wurden; Sp\xE4ter "
               "l\xE4sst sie liegen und fragt beim n\xE4"
               "chsten Start wieder; Verwerfen l\xF6scht sie.";
    }
    // A copy of a program that is gone, of the plan file original.
    void verwaist() {
        info("0123456789abcdef-999999999",
             "pfad=" + original + "\npid=999999999\nzeit=24.12.2026 03:30\n");
        fs::copy_file(original, ordner / "0123456789abcdef-999999999.pla",
                      fs::copy_options::overwrite_existing);
    }
    // What the copies tell the program, which shows it once.
    rettung::Rettung::Melden melden() {
        return [this](const Ergebnis& e) { gemeldet.push_back(e); };
    }
    void info(const std::string& name, const std::string& text) {
        fs::create_directories(ordner);
        std::ofstream(ordner / (name + ".pla")) << "kein Plan";
        std::ofstream(ordner / (name + ".txt")) << text;
    }

    // Questions asked in message boxes of the main window, as the program
    // asks them at its start.
    Fensterfrage fenster{platform::mainWindow};
    std::vector<Ergebnis> gemeldet;
    scripted::Timer timer;
    fs::path ordner;
    std::string original;
};

TEST_F(RettungTest, AProgramKilledWithUnsavedChangesIsRestoredAtTheNextStart) {
    const scripted::LaufendesKind kind =
        scripted::laufendesKind([&](const scripted::Warten& warten) {
            aendern();
            rettung::Rettung r(timer, plan, ordner, melden());
            pause(r);
            warten('1');
        });
    ASSERT_GE(kind.pid, 0);
    ASSERT_TRUE(kind.meldung);
    ASSERT_TRUE(scripted::toeten(kind));

    Planer zurueck;
    p.messages.answer(platform::Answer::yes);
    zeigen(platform::mainWindow, rettung::anbieten(zurueck, fenster, ordner));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, frage());
    EXPECT_EQ(p.messages.shown[0].caption, "Wiederherstellung");
    EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::restoreLaterDiscard);
    ASSERT_TRUE(zurueck.AbfrageAngelegt());
    EXPECT_EQ(zurueck.tafel.gibkzelle(2, 3, 1), brett::karteMit(1, 2, 3));
    EXPECT_EQ(zurueck.planpfad, original);
    EXPECT_EQ(zurueck.planname, "werkstatt.pla");
    EXPECT_EQ(zurueck.stand.altdatei, 0);
    // The killed program's lock beside the plan is taken over, so the plan
    // saves under its name without a question.
    EXPECT_FALSE(zurueck.dateizustand.nurlesen);

    // Saved, the restored plan's copy goes with the next tick.
    rettung::Rettung r(timer, zurueck, ordner, melden());
    ASSERT_TRUE(zurueck.allesspeichern(fenster, original));
    timer.fire();
    EXPECT_TRUE(fs::is_empty(ordner));
    EXPECT_TRUE(gemeldet.empty());
}

// Escape, or "Später", keeps the copy, and the next start asks again.
TEST_F(RettungTest, LaterKeepsTheCopyForTheNextStart) {
    verwaist();
    for (int start = 0; start < 2; ++start) {
        p.messages.shown.clear();
        Planer zurueck;
        p.messages.answer(platform::Answer::cancel);
        zeigen(platform::mainWindow, rettung::anbieten(zurueck, fenster, ordner));
        ASSERT_EQ(p.messages.shown.size(), 1u);
        EXPECT_EQ(p.messages.shown[0].text, frage());
        EXPECT_FALSE(zurueck.AbfrageAngelegt());
        EXPECT_EQ(rettung::verwaiste(ordner).size(), 1u);
    }
}

// "Verwerfen" asks once more; only Yes deletes the copy.
TEST_F(RettungTest, DiscardDeletesTheCopyOnlyAfterASecondYes) {
    verwaist();
    const std::string nochmal =
        "Die Wiederherstellungskopie vom 24.12.2026 03:30 wird gel\xF6scht, und mit ihr die "
        "\xC4nderungen, die nur sie enth\xE4lt. Wirklich verwerfen?";
    for (const platform::Answer a : {platform::Answer::no, platform::Answer::yes}) {
        p.messages.shown.clear();
        Planer zurueck;
        p.messages.answer(platform::Answer::no);
        p.messages.answer(a);
        zeigen(platform::mainWindow, rettung::anbieten(zurueck, fenster, ordner));
        ASSERT_EQ(p.messages.shown.size(), 2u);
        EXPECT_EQ(p.messages.shown[1].text, nochmal);
        EXPECT_EQ(p.messages.shown[1].buttons, platform::Buttons::yesNoDefaultNo);
        EXPECT_FALSE(zurueck.AbfrageAngelegt());
        EXPECT_EQ(rettung::verwaiste(ordner).size(), a == platform::Answer::yes ? 0u : 1u);
    }
    EXPECT_TRUE(fs::is_empty(ordner));
}

// Two copies of plans of one name in different folders: each question names
// its plan's whole path; a plan never saved is named as such.
TEST_F(RettungTest, TheQuestionNamesThePlansPath) {
    info("0123456789abcdef-999999998", "pfad=\npid=999999998\nzeit=24.12.2026 03:30\n");
    p.messages.answer(platform::Answer::cancel);
    Planer zurueck;
    zeigen(platform::mainWindow, rettung::anbieten(zurueck, fenster, ordner));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_TRUE(p.messages.shown[0].text.starts_with(
        "F\xFCr einen neuen, nie gespeicherten Plan gibt es eine Wiederherstellungskopie vom "))
        << p.messages.shown[0].text;
}

// The copy knows the plan file as the program knew it: another program
// changes the file after the crash, and the restored plan asks before it
// overwrites that. A copy that does not tell asks whenever the file is there.
TEST_F(RettungTest, ARestoredPlanAsksBeforeItOverwritesAFileChangedSinceTheCopy) {
    aendern();
    {
        rettung::Rettung r(timer, plan, ordner, melden());
        ASSERT_TRUE(r.sichern());
    }
    const std::vector<std::uint8_t> fremd = {'f', 'r', 'e', 'm', 'd'};
    const std::string ueberschreiben =
        "Die Datei wurde inzwischen von einem anderen Programm ge\xE4ndert. Trotzdem \xFC"
        "berschreiben?";
    const std::vector<std::uint8_t> gespeichert = p.files.get("werkstatt.pla");
    for (const bool angabe : {true, false}) {
        SCOPED_TRACE(angabe);
        if (!angabe) {
            p.files.put("werkstatt.pla", gespeichert);
            verwaist();
        }
        p.files.put("werkstatt.pla", fremd);
        p.messages.shown.clear();
        Planer zurueck;
        p.messages.answer(platform::Answer::yes);
        zeigen(platform::mainWindow, rettung::anbieten(zurueck, fenster, ordner));
        ASSERT_TRUE(zurueck.AbfrageAngelegt());
        p.messages.answer(platform::Answer::no);
        EXPECT_EQ(zurueck.allesspeichern(fenster, original).art, Ergebnis::Art::abgebrochen);
        ASSERT_EQ(p.messages.shown.size(), 2u);
        EXPECT_EQ(p.messages.shown[1].text.substr(0, ueberschreiben.size()), ueberschreiben);
        EXPECT_EQ(p.files.get("werkstatt.pla"), fremd);
        zurueck.dateifreigeben();
        for (const rettung::Kopie& k : rettung::verwaiste(ordner)) rettung::entfernen(k);
    }
}

// A copy is written a few ticks after the last change of a burst; changes
// without a pause are copied after a minute.
TEST_F(RettungTest, ACopyIsWrittenAFewSecondsAfterABurstOfChanges) {
    rettung::Rettung r(timer, plan, ordner, melden());
    EXPECT_EQ(timer.period, rettung::Rettung::takt);
    plan.stand.altdatei = 1;
    pause(r);
    EXPECT_FALSE(fs::exists(r.datei())) << "nothing unsaved";
    aendern();
    timer.fire(rettung::Rettung::ruhetakte - 1);
    r.abwarten();
    EXPECT_FALSE(fs::exists(r.datei()));
    aendern();  // the burst goes on
    timer.fire(rettung::Rettung::ruhetakte - 1);
    r.abwarten();
    EXPECT_FALSE(fs::exists(r.datei()));
    timer.fire();
    r.abwarten();
    ASSERT_TRUE(fs::exists(r.datei()));
    // The copy loads as the plan with the change.
    Planer kopie;
    ASSERT_TRUE(kopie.laden(fenster, r.datei().string(), "kopie.pla"));
    EXPECT_EQ(kopie.tafel.gibkzelle(2, 3, 1), brett::karteMit(1, 2, 3));

    fs::remove(r.datei());
    pause(r);
    EXPECT_FALSE(fs::exists(r.datei())) << "no change since the copy";
    for (int i = 1; i < rettung::Rettung::laengstens; ++i) {
        aendern();
        timer.fire();
    }
    r.abwarten();
    EXPECT_FALSE(fs::exists(r.datei()));
    aendern();
    timer.fire();
    r.abwarten();
    EXPECT_TRUE(fs::exists(r.datei())) << "a minute of changes without a pause";
}

// The program ends from outside: the copy is written at once and stays.
TEST_F(RettungTest, AProgramEndedFromOutsideWritesItsCopyAndKeepsIt) {
    fs::path kopie;
    {
        rettung::Rettung r(timer, plan, ordner, melden());
        aendern();
        EXPECT_TRUE(r.sichern());
        kopie = r.datei();
        EXPECT_TRUE(fs::exists(kopie));
    }
    EXPECT_TRUE(fs::exists(kopie));
    ASSERT_EQ(rettung::verwaiste(ordner).size(), 1u);
    EXPECT_EQ(rettung::verwaiste(ordner)[0].original, original);
}

// XDG_STATE_HOME names a file: the first copy that cannot be written is told
// once.
TEST_F(RettungTest, AFolderThatCannotBeMadeIsToldOnce) {
    p.files.put("keinordner", {});
    const fs::path falsch = p.files.folder / "keinordner" / "kw36";
    rettung::Rettung r(timer, plan, falsch, melden());
    for (int i = 0; i < 3; ++i) {
        aendern();
        pause(r);
        timer.fire();
    }
    ASSERT_EQ(gemeldet.size(), 1u);
    ASSERT_EQ(gemeldet[0].meldungen.size(), 1u);
    EXPECT_EQ(gemeldet[0].meldungen[0].titel, "Wiederherstellung");
    EXPECT_EQ(gemeldet[0].meldungen[0].text,
              "Wiederherstellungskopien lassen sich nicht in den Ordner " + falsch.string() +
                  " schreiben. Endet KW36 unerwartet, sind die \xC4nderungen seit dem letzten "
                  "Speichern verloren; speichern Sie den Plan darum \xF6"
                  "fter.");
}

TEST_F(RettungTest, APlanOpenedByARelativePathIsNamedWithItsFolder) {
    plan.planpfad = "relativ.pla";
    aendern();
    rettung::Rettung r(timer, plan, ordner, melden());
    pause(r);
    const std::vector<rettung::Kopie> kopien = rettung::verwaiste(ordner);
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(kopien[0].original, (fs::current_path() / "relativ.pla").string());
}

TEST_F(RettungTest, TheCopyGoesWhenThePlanIsSavedOrAnotherOneOrTheProgramEnds) {
    const std::string anderer = p.files.path("anderer.pla");
    const auto geschrieben = [&](rettung::Rettung& r) {
        aendern();
        pause(r);
        return fs::exists(r.datei());
    };
    rettung::Rettung r(timer, plan, ordner, melden());
    ASSERT_TRUE(geschrieben(r));
    plan.stand.altdatei = 1;
    timer.fire();
    EXPECT_TRUE(fs::is_empty(ordner)) << "saved";

    ASSERT_TRUE(geschrieben(r));
    const fs::path alt = r.datei();
    plan.planpfad = anderer;
    timer.fire();
    EXPECT_FALSE(fs::exists(alt)) << "another plan";
    {
        rettung::Rettung ende(timer, plan, ordner, melden());
        ASSERT_TRUE(geschrieben(ende));
    }
    EXPECT_TRUE(fs::is_empty(ordner)) << "the program ended";
}

TEST_F(RettungTest, TwoProgramsOnOnePlanKeepACopyEach) {
    rettung::Rettung r(timer, plan, ordner, melden());
    // The other one's, named by the same plan and its own process.
    std::string name = r.datei().stem().string();
    name = name.substr(0, name.find('-') + 1) + std::to_string(::getppid());
    info(name,
         "pfad=" + original + "\npid=" + std::to_string(::getppid()) + "\nzeit=24.12.2026 03:30\n");
    aendern();
    pause(r);
    EXPECT_TRUE(fs::exists(r.datei()));
    plan.stand.altdatei = 1;
    timer.fire();
    EXPECT_FALSE(fs::exists(r.datei()));
    std::ifstream andere(ordner / (name + ".pla"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(andere), {}), "kein Plan");
    // Its program is running: no question.
    zeigen(platform::mainWindow, rettung::anbieten(plan, fenster, ordner));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(RettungTest, ACopyThatDoesNotLoadIsDeleted) {
    info("0123456789abcdef-12", "pfad=" + original + "\npid=999999999\nzeit=24.12.2026 03:30\n");
    Planer zurueck;
    p.messages.answer(platform::Answer::yes);
    zeigen(platform::mainWindow, rettung::anbieten(zurueck, fenster, ordner));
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
        gut + "stand=12 x 3\n",                                           // not a state
        gut + "stand=12 3\n",                                             // a part missing
        gut + "stand=1 2 3\nstand=1 2 3\n",                               // state twice
    };
    for (const std::string& text : faelle) {
        info("0123456789abcdef-12", text);
        EXPECT_TRUE(rettung::verwaiste(ordner).empty()) << text;
    }
    info("0123456789abcdef-12", gut + "stand=1234 -5 18446744073709551615\n");
    ASSERT_EQ(rettung::verwaiste(ordner).size(), 1u);
    const std::optional<Dateistand> stand = rettung::verwaiste(ordner)[0].stand;
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->marke.size, 1234u);
    EXPECT_EQ(stand->marke.modified, -5);
    // No entry stamp: the file is always read before a save over it.
    EXPECT_EQ(stand->marke.entryChanged, 0);
    EXPECT_EQ(stand->pruefsumme, 18446744073709551615u);
    info("0123456789abcdef-12", gut);
    EXPECT_EQ(rettung::verwaiste(ordner).size(), 1u);
    for (const char* name : {"0123456789abcdef", "0123456789abcdef-", "0123456789ABCDEF-12",
                             "0123456789abcdef-1x", "../0123456789abcdef-12"}) {
        info(name, gut);
        EXPECT_EQ(rettung::verwaiste(ordner).size(), 1u) << name;
    }
}

}  // namespace
