// The lock beside a plan file and the question before a plan changed by
// another program is overwritten: two plan objects, or two processes, on one
// plan file in the test's folder.
#include "plan/sperre.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plan/planer.h"
#include "shell/tafel.h"
#include "support/kind.h"
#include "support/scripted_platform.h"

namespace {

using platform::Answer;
using platform::mainWindow;

// User, host and pid, in the order in which they stand in the lock. The hosts differ, so bernd
// cannot check whether anna's process still runs and has to be asked.
const platform::ProcessIdentity anna{"anna", "pult1", 100}, bernd{"bernd", "pult2", 200};

class SperreTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.clock.stellen(24, 12, 2026, 9, 15);
        Planer neu;
        ASSERT_GT(neu.AnlegenSpeicher(3, 2, 1), 0);
        ASSERT_GT(neu.AnlegenSpeKen(4, 3, 11, 12), 0);
        neu.Zaehlersetzen();
        Fensterfrage frage(mainWindow);
        ASSERT_TRUE(neu.allesspeichern(frage, pfad));
        inhalt = p.files.get("plan.pla");
    }

    // The plan opened by the program of the user wer, which asks and shows
    // what it has to say in its main window.
    int oeffnen(Planer& plan, const platform::ProcessIdentity& wer,
                std::string_view name = "plan.pla") {
        p.files.self = wer;
        Fensterfrage frage(mainWindow);
        return zeigen(mainWindow, plan.laden(frage, p.files.path(name), std::string(name)))
                       .erledigt()
                   ? 1
                   : 0;
    }
    std::string sperrzeile() const {
        const std::vector<std::uint8_t> text = p.files.get(".plan.pla.kw36-lock");
        return {text.begin(), text.end()};
    }
    bool gesperrt(std::string_view name = "plan.pla") const {
        return std::filesystem::exists(p.files.folder / ("." + std::string(name) + ".kw36-lock"));
    }
    std::vector<std::string> texte() const {
        std::vector<std::string> t;
        for (const scripted::Message& m : p.messages.shown) t.push_back(m.text);
        return t;
    }

    scripted::Platform p;
    const std::string pfad = p.files.path("plan.pla");
    std::vector<std::uint8_t> inhalt;
    Planer a, b;
    // Their main windows.
    Tafel ta{a, ""}, tb{b, ""};
};

TEST_F(SperreTest, TheSecondPlanOpensOnlyForReadingAndSavesOnlyUnderAnotherName) {
    ASSERT_EQ(oeffnen(a, anna), 1);
    EXPECT_EQ(sperrzeile(), "anna pult1 100 24.12.2026 09:15\n");
    EXPECT_FALSE(a.dateizustand.nurlesen);
    EXPECT_TRUE(p.messages.shown.empty());

    p.messages.answer(Answer::yes);
    ASSERT_EQ(oeffnen(b, bernd), 1);
    EXPECT_EQ(texte(), std::vector<std::string>{"Der Plan wird seit 24.12.2026 09:15 von anna auf "
                                                "pult1 bearbeitet. Nur zum Lesen \xF6"
                                                "ffnen?"});
    EXPECT_TRUE(b.dateizustand.nurlesen);
    EXPECT_EQ(b.tafel.gibanzx(), 3);
    EXPECT_EQ(p.windows.captions[mainWindow], " KW36   Datei: " + pfad + " [schreibgesch\xFCtzt]");

    // Speichern to its name is refused and writes nothing.
    p.messages.shown.clear();
    b.tafel.gibkzelle(0, 0, 0).kartenfarbe = 2;
    EXPECT_FALSE(tb.nurspeichern(mainWindow));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].caption, "Speichern");
    EXPECT_EQ(p.files.get("plan.pla"), inhalt);

    // Speichern unter another name works and takes that file's lock.
    p.files.saveAnswers.push_back(platform::ChosenFile{p.files.path("kopie.pla"), "kopie.pla"});
    EXPECT_TRUE(tb.speichernunter(mainWindow));
    EXPECT_TRUE(gesperrt("kopie.pla"));
    EXPECT_FALSE(b.dateizustand.nurlesen);
    EXPECT_EQ(p.windows.captions[mainWindow], " KW36   Datei: " + p.files.path("kopie.pla"));
    EXPECT_EQ(sperrzeile(), "anna pult1 100 24.12.2026 09:15\n");
    EXPECT_TRUE(tb.nurspeichern(mainWindow));

    // Each lets go only of its own lock.
    b.dateifreigeben();
    EXPECT_FALSE(gesperrt("kopie.pla"));
    EXPECT_TRUE(gesperrt());
    a.dateifreigeben();
    EXPECT_FALSE(gesperrt());
}

TEST_F(SperreTest, NoOpensNothing) {
    ASSERT_EQ(oeffnen(a, anna), 1);
    p.messages.answer(Answer::no);
    // After No the plan stays empty and holds no lock, and anna's line is unchanged.
    EXPECT_EQ(oeffnen(b, bernd), 0);
    EXPECT_FALSE(b.AbfrageAngelegt());
    EXPECT_FALSE(b.dateizustand.sperre.gehalten());
    EXPECT_EQ(sperrzeile(), "anna pult1 100 24.12.2026 09:15\n");
}

// A lock whose process of this machine is gone is taken over without a
// question. One that no program holds a lock of the system on, but that
// names another machine or a process that runs (an older program, or an id
// taken by another process after a restart), or that does not parse, may be
// someone's still: the question warns and offers to edit the plan all the
// same. Fields that do not parse are shown as unknown; a number out of its
// range makes the whole lock unreadable, held by an unknown program.
TEST_F(SperreTest, ALockLeftByACrashIsTakenOverAnyOtherIsAskedAbout) {
    struct Fall {
        std::string zeile;
        bool uebernommen;
        std::string sperrtext;
    };
    const Fall faelle[] = {
        {"carl pult2 4711 01.12.2026 08:00\n", true, ""},
        {"carl pult3 4711 01.12.2026 08:00\n", false,
         "Der Plan wird seit 01.12.2026 08:00 von carl auf pult3 bearbeitet."},
        {"carl pult2 " + std::to_string(::getpid()) + " 01.12.2026 08:00\n", false,
         "Der Plan wird seit 01.12.2026 08:00 von carl auf pult2 bearbeitet."},
        {"carl pult2 x4711 gestern\n", false,
         "Der Plan wird seit ? von carl auf pult2 bearbeitet."},
        {"carl pult2 4711 01.12.2026 08:00", false, "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {std::string(600, 'x') + "\n", false, "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {"", false, "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {" u h 12345678901234567890 01.01.2027 10:00", false,
         "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {"u h 12345678901234567890 01.01.2027 10:00\n", false,
         "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {"carl pult2 2147483648 01.12.2026 08:00\n", false,
         "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {"carl pult2 0 01.12.2026 08:00\n", false, "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {"carl pult2 4711 32.12.2026 08:00\n", false,
         "Der Plan wird seit ? von ? auf ? bearbeitet."},
        {"carl pult2 4711 01.12.2026 08:60\n", false,
         "Der Plan wird seit ? von ? auf ? bearbeitet."},
    };
    p.files.gone = {4711};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        p.files.put(".plan.pla.kw36-lock", {f.zeile.begin(), f.zeile.end()});
        p.messages.shown.clear();
        Planer c;
        if (f.uebernommen) {
            EXPECT_EQ(oeffnen(c, bernd), 1);
            EXPECT_TRUE(p.messages.shown.empty());
            EXPECT_EQ(sperrzeile(), "bernd pult2 200 24.12.2026 09:15\n");
            continue;
        }
        p.messages.answer(Answer::cancel);
        EXPECT_EQ(oeffnen(c, bernd), 0);
        ASSERT_EQ(p.messages.shown.size(), 1u);
        EXPECT_EQ(p.messages.shown[0].text,
                  f.sperrtext +
                      "\nL\xE4uft das Programm dort nicht mehr, etwa nach einem Absturz oder "
                      "einem Neustart des Rechners, k\xF6nnen Sie den Plan trotzdem bearbeiten. "
                      "Arbeitet dort aber noch jemand an ihm, \xFC"
                      "berschreibt das sp\xE4tere Speichern die \xC4nderungen des anderen.");
        EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::editReadOnlyCancel);
        EXPECT_EQ(sperrzeile(), f.zeile);
    }
}

// "Trotzdem bearbeiten" takes a lock of another machine over; "Nur lesen"
// opens the plan for reading and leaves the lock to its owner.
TEST_F(SperreTest, ALockOfAnotherMachineCanBeTakenOverOrLeft) {
    const std::string zeile = "carl pult3 4711 01.12.2026 08:00\n";
    p.files.put(".plan.pla.kw36-lock", {zeile.begin(), zeile.end()});
    p.messages.answer(Answer::no);
    ASSERT_EQ(oeffnen(a, anna), 1);
    EXPECT_TRUE(a.dateizustand.nurlesen);
    EXPECT_EQ(sperrzeile(), zeile);
    a.dateifreigeben();
    EXPECT_EQ(sperrzeile(), zeile);

    p.messages.answer(Answer::yes);
    ASSERT_EQ(oeffnen(b, bernd), 1);
    EXPECT_FALSE(b.dateizustand.nurlesen);
    EXPECT_EQ(sperrzeile(), "bernd pult2 200 24.12.2026 09:15\n");
    EXPECT_TRUE(tb.nurspeichern(mainWindow));
    b.dateifreigeben();
    EXPECT_FALSE(gesperrt());
}

TEST_F(SperreTest, TheLockGoesWhenThePlanIsClosedReplacedOrGone) {
    ASSERT_EQ(oeffnen(a, anna), 1);
    a.dateifreigeben();
    EXPECT_FALSE(gesperrt());

    p.files.put("zwei.pla", inhalt);
    ASSERT_EQ(oeffnen(a, anna), 1);
    // Loading another file into the same plan gives up the lock of the first and takes that of the
    // second.
    ASSERT_EQ(oeffnen(a, anna, "zwei.pla"), 1);
    EXPECT_FALSE(gesperrt());
    EXPECT_TRUE(gesperrt("zwei.pla"));

    // Opened again, it keeps its lock.
    ASSERT_EQ(oeffnen(a, anna, "zwei.pla"), 1);
    EXPECT_TRUE(gesperrt("zwei.pla"));
    EXPECT_TRUE(p.messages.shown.empty());

    // A new board no longer belongs to the file, so its lock goes too.
    ASSERT_GT(a.AnlegenSpeicher(2, 2, 1), 0);
    EXPECT_FALSE(gesperrt("zwei.pla"));

    {
        // Nothing is released by hand in this block: the destructor of c has to do it.
        Planer c;
        ASSERT_EQ(oeffnen(c, anna), 1);
        EXPECT_TRUE(gesperrt());
    }
    EXPECT_FALSE(gesperrt());
}

TEST_F(SperreTest, ALockThatIsNoLongerOursStays) {
    ASSERT_EQ(oeffnen(a, anna), 1);
    const std::string fremd = "carl pult3 1 01.12.2026 08:00\n";
    // Another program's line now stands where a had its own. Releasing has to compare before it
    // deletes, or carl's plan would lose its lock.
    p.files.put(".plan.pla.kw36-lock", {fremd.begin(), fremd.end()});
    a.dateifreigeben();
    EXPECT_EQ(sperrzeile(), fremd);
}

TEST_F(SperreTest, AFolderWithoutLocksOpensThePlanForReading) {
    p.files.noLocks = true;
    ASSERT_EQ(oeffnen(a, anna), 1);
    EXPECT_TRUE(a.dateizustand.nurlesen);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::ok);
    EXPECT_FALSE(ta.nurspeichern(mainWindow));
    EXPECT_EQ(p.files.get("plan.pla"), inhalt);
}

// Another writer changes the file after it was loaded: its size, or only
// its bytes with size and time as they were.
const std::string ueberschreiben =
    "Die Datei wurde inzwischen von einem anderen Programm ge\xE4ndert. Trotzdem \xFC"
    "berschreiben?\n\xBBNeu laden\xAB \xF6"
    "ffnet die Datei, wie sie jetzt ist; Ihre \xC4nderungen seit dem letzten Speichern gehen "
    "dabei verloren.";

TEST_F(SperreTest, APlanChangedOnDiskIsOverwrittenOnlyAfterTheQuestion) {
    const std::string& frage = ueberschreiben;
    for (const bool gleichgross : {false, true}) {
        SCOPED_TRACE(gleichgross);
        p.files.put("plan.pla", inhalt);
        Planer c;
        Tafel tc{c, ""};
        ASSERT_EQ(oeffnen(c, anna), 1);
        std::vector<std::uint8_t> anders = inhalt;
        if (gleichgross)
            anders[anders.size() / 2] ^= 0x55;
        else
            anders.push_back(0);
        const auto zeit = std::filesystem::last_write_time(pfad);
        p.files.put("plan.pla", anders);
        if (gleichgross) std::filesystem::last_write_time(pfad, zeit);

        p.messages.shown.clear();
        p.messages.answer(Answer::no);
        EXPECT_FALSE(tc.nurspeichern(mainWindow));
        EXPECT_EQ(texte(), std::vector<std::string>{frage});
        EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::yesReloadNo);
        EXPECT_EQ(p.files.get("plan.pla"), anders);

        p.messages.answer(Answer::yes);
        EXPECT_TRUE(tc.nurspeichern(mainWindow));
        EXPECT_EQ(p.files.get("plan.pla"), inhalt);

        // Its own save is no change by another program.
        p.messages.shown.clear();
        EXPECT_TRUE(tc.nurspeichern(mainWindow));
        EXPECT_TRUE(p.messages.shown.empty());
    }
}

// "Neu laden" opens the file as another program left it, in place of the
// plan with its changes; a file that does not load leaves the plan as it was.
TEST_F(SperreTest, NeuLadenOpensTheFileAsItIsNow) {
    ASSERT_EQ(oeffnen(a, anna), 1);
    Planer anderer;
    anderer.dateizustand.sperren = false;
    Fensterfrage frage(mainWindow);
    ASSERT_TRUE(anderer.laden(frage, pfad, "plan.pla"));
    anderer.tafel.gibkzelle(2, 1, 0).kartenfarbe = 3;
    ASSERT_TRUE(anderer.allesspeichern(frage, pfad));
    const std::vector<std::uint8_t> jetzt = p.files.get("plan.pla");

    a.tafel.gibkzelle(0, 0, 0).kartenfarbe = 1;
    a.geaendert();
    p.messages.answer(Answer::reload);
    EXPECT_FALSE(ta.nurspeichern(mainWindow));
    EXPECT_EQ(texte(), std::vector<std::string>{ueberschreiben});
    EXPECT_EQ(p.files.get("plan.pla"), jetzt);
    EXPECT_EQ(a.tafel.gibkzelle(2, 1, 0).kartenfarbe, 3);
    EXPECT_FALSE(a.tafel.kzelleaktiv(0, 0, 0));
    EXPECT_EQ(a.stand.altdatei, 1);
    EXPECT_EQ(sperrzeile(), "anna pult1 100 24.12.2026 09:15\n") << "the lock stays";
    p.messages.shown.clear();
    a.tafel.gibkzelle(0, 0, 0).kartenfarbe = 1;
    a.geaendert();
    EXPECT_TRUE(ta.nurspeichern(mainWindow)) << "the file is the plan's own again";
    EXPECT_TRUE(p.messages.shown.empty());

    const std::vector<std::uint8_t> kaputt(jetzt.begin(), jetzt.begin() + 40);
    p.files.put("plan.pla", kaputt);
    a.tafel.gibkzelle(1, 0, 0).kartenfarbe = 2;
    a.geaendert();
    p.messages.shown.clear();
    p.messages.answer(Answer::reload);
    EXPECT_FALSE(ta.nurspeichern(mainWindow));
    // The question, the refusal, and what the reader found.
    ASSERT_GE(p.messages.shown.size(), 2u);
    EXPECT_EQ(p.messages.shown[1].text,
              "Die Datei l\xE4sst sich nicht laden; der Plan bleibt, wie er ist.");
    EXPECT_TRUE(a.AbfrageAngelegt());
    EXPECT_EQ(a.tafel.gibkzelle(1, 0, 0).kartenfarbe, 2);
    EXPECT_EQ(a.stand.altdatei, 0);
    EXPECT_EQ(p.files.get("plan.pla"), kaputt);
}

// Before a save under its own name, a file that nothing touched since it
// was loaded or saved is not read again; one whose rights changed, or into
// which the same bytes were copied back with its time, is read and saved
// without a question.
TEST_F(SperreTest, AnUntouchedPlanIsNotReadAgainBeforeItIsSaved) {
    const struct {
        const char* fall;
        void (*anfassen)(const std::string& datei, const std::vector<std::uint8_t>& bytes,
                         scripted::Files& dateien);
        int gelesen;
    } faelle[] = {
        {"untouched", [](const std::string&, const std::vector<std::uint8_t>&, scripted::Files&) {},
         0},
        {"rights",
         [](const std::string& datei, const std::vector<std::uint8_t>&, scripted::Files&) {
             std::filesystem::permissions(datei, std::filesystem::perms::others_read,
                                          std::filesystem::perm_options::remove);
         },
         1},
        {"copied back",
         [](const std::string& datei, const std::vector<std::uint8_t>& bytes,
            scripted::Files& dateien) {
             const auto zeit = std::filesystem::last_write_time(datei);
             dateien.put("plan.pla", bytes);
             std::filesystem::last_write_time(datei, zeit);
         },
         1},
    };
    ASSERT_EQ(oeffnen(a, anna), 1);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Saved once, so that the file holds what the plan writes.
        ASSERT_TRUE(ta.nurspeichern(mainWindow));
        const std::vector<std::uint8_t> gespeichert = p.files.get("plan.pla");
        f.anfassen(pfad, gespeichert, p.files);
        p.messages.shown.clear();
        const int vorher = p.files.opened;
        EXPECT_TRUE(ta.nurspeichern(mainWindow));
        EXPECT_EQ(p.files.opened - vorher, f.gelesen);
        EXPECT_TRUE(p.messages.shown.empty());
    }
}

// Two processes: while the first holds the plan, the second opens it only
// for reading; once the first is killed, its lock is taken over.
TEST_F(SperreTest, TwoProcessesAndAKilledOne) {
    const scripted::LaufendesKind kind = scripted::laufendesKind(
        [&](const scripted::Warten& warten) {
            Planer c;
            p.files.self.reset();
            Fensterfrage frage(mainWindow);
            warten(c.laden(frage, pfad, "plan.pla") ? '1' : '0');
        },
        10);
    ASSERT_GE(kind.pid, 0);
    ASSERT_TRUE(kind.meldung);
    EXPECT_EQ(*kind.meldung, '1');

    const platform::ProcessIdentity ich = p.files.SystemFiles::identity();
    p.messages.answer(Answer::yes);
    EXPECT_EQ(oeffnen(a, ich), 1);
    EXPECT_TRUE(a.dateizustand.nurlesen);
    EXPECT_EQ(p.messages.shown.size(), 1u);

    ASSERT_TRUE(scripted::toeten(kind));
    p.messages.shown.clear();
    EXPECT_EQ(oeffnen(b, ich), 1);
    EXPECT_FALSE(b.dateizustand.nurlesen);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(sperrzeile().substr(0, ich.user.size() + ich.host.size() + 2),
              ich.user + " " + ich.host + " ");
}

// Programs started at the same moment on a plan whose lock a crash left:
// one of them takes it, every time, and the others find it held.
TEST_F(SperreTest, OfProgramsStartedTogetherOneTakesAStaleLock) {
    p.files.self.reset();
    p.files.gone = {4711};
    const std::string alt =
        "carl " + p.files.SystemFiles::identity().host + " 4711 01.12.2026 08:00\n";
    constexpr int kinder = 4, runden = 30;
    for (int runde = 0; runde < runden; ++runde) {
        p.files.put(".plan.pla.kw36-lock", {alt.begin(), alt.end()});
        int los[2], fertig[2], ende[2];
        ASSERT_EQ(::pipe(los) | ::pipe(fertig) | ::pipe(ende), 0);
        std::vector<pid_t> pids;
        for (int k = 0; k < kinder; ++k) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::alarm(10);
                ::close(los[1]);
                ::close(fertig[0]);
                ::close(ende[1]);
                char c;
                [[maybe_unused]] ssize_t n = ::read(los[0], &c, 1);  // the start
                Sperre sperre;
                Sperrinhaber inhaber;
                const char r = sperre.nehmen(pfad, inhaber) == Sperrlage::genommen ? '1' : '0';
                n = ::write(fertig[1], &r, 1);
                n = ::read(ende[0], &c, 1);  // holding it until every one has tried
                ::_exit(0);
            }
            pids.push_back(pid);
        }
        ::close(los[0]);
        ::close(fertig[1]);
        ::close(ende[0]);
        ::close(los[1]);
        int genommen = 0;
        char r;
        for (int k = 0; k < kinder; ++k)
            if (::read(fertig[0], &r, 1) == 1 && r == '1') ++genommen;
        ::close(ende[1]);
        ::close(fertig[0]);
        for (pid_t pid : pids) ::waitpid(pid, nullptr, 0);
        ASSERT_EQ(genommen, 1) << "round " << runde;
    }
}

// A plan opened through a link is the file the link names: its lock is the
// file's, and a second program finds it held.
TEST_F(SperreTest, APlanOpenedThroughALinkIsLockedAsItsFile) {
    std::filesystem::create_directory(p.files.folder / "ablage");
    std::filesystem::create_symlink(pfad, p.files.folder / "ablage" / "verweis.pla");
    ASSERT_EQ(oeffnen(a, anna), 1);
    p.messages.answer(Answer::no);
    EXPECT_EQ(oeffnen(b, bernd, "ablage/verweis.pla"), 0);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(
        p.messages.shown[0].text,
        "Der Plan wird seit 24.12.2026 09:15 von anna auf pult1 bearbeitet. Nur zum Lesen \xF6"
        "ffnen?");
    EXPECT_FALSE(std::filesystem::exists(p.files.folder / "ablage" / ".verweis.pla.kw36-lock"));
}

}  // namespace
