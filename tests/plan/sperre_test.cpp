// The lock beside a plan file and the question before a plan changed by
// another program is overwritten: two plan objects, or two processes, on one
// plan file in the test's folder.
#include "plan/sperre.h"

#include <gtest/gtest.h>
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
    EXPECT_EQ(oeffnen(b, bernd), 0);
    EXPECT_FALSE(b.AbfrageAngelegt());
    EXPECT_FALSE(b.dateizustand.sperre.gehalten());
    EXPECT_EQ(sperrzeile(), "anna pult1 100 24.12.2026 09:15\n");
}

// A lock whose process of this machine is gone is taken over without a
// question; one that cannot be checked is someone's still, and fields that
// do not parse are shown as unknown.
TEST_F(SperreTest, ALockLeftByACrashIsTakenOverAnyOtherIsAsked) {
    struct Fall {
        std::string zeile;
        bool uebernommen;
        std::string frage;
    };
    const std::string frage =
        " Nur zum Lesen \xF6"
        "ffnen?";
    const Fall faelle[] = {
        {"carl pult2 4711 01.12.2026 08:00\n", true, ""},
        {"carl pult3 4711 01.12.2026 08:00\n", false,
         "Der Plan wird seit 01.12.2026 08:00 von carl auf pult3 bearbeitet." + frage},
        {"carl pult2 " + std::to_string(::getpid()) + " 01.12.2026 08:00\n", false,
         "Der Plan wird seit 01.12.2026 08:00 von carl auf pult2 bearbeitet." + frage},
        {"carl pult2 x4711 gestern\n", false,
         "Der Plan wird seit ? von carl auf pult2 bearbeitet." + frage},
        {"carl pult2 4711 01.12.2026 08:00", false,
         "Der Plan wird seit ? von ? auf ? bearbeitet." + frage},
        {std::string(600, 'x') + "\n", false,
         "Der Plan wird seit ? von ? auf ? bearbeitet." + frage},
        {"", false, "Der Plan wird seit ? von ? auf ? bearbeitet." + frage},
    };
    p.files.gone = {4711};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        p.files.put(".plan.pla.kw36-lock", {f.zeile.begin(), f.zeile.end()});
        p.messages.shown.clear();
        p.messages.answer(Answer::no);
        Planer c;
        EXPECT_EQ(oeffnen(c, bernd), f.uebernommen ? 1 : 0);
        if (f.uebernommen) {
            EXPECT_TRUE(p.messages.shown.empty());
            EXPECT_EQ(sperrzeile(), "bernd pult2 200 24.12.2026 09:15\n");
            p.messages.script.clear();
        } else {
            EXPECT_EQ(texte(), std::vector<std::string>{f.frage});
            EXPECT_EQ(sperrzeile(), f.zeile);
        }
    }
}

TEST_F(SperreTest, TheLockGoesWhenThePlanIsClosedReplacedOrGone) {
    ASSERT_EQ(oeffnen(a, anna), 1);
    a.dateifreigeben();
    EXPECT_FALSE(gesperrt());

    p.files.put("zwei.pla", inhalt);
    ASSERT_EQ(oeffnen(a, anna), 1);
    ASSERT_EQ(oeffnen(a, anna, "zwei.pla"), 1);
    EXPECT_FALSE(gesperrt());
    EXPECT_TRUE(gesperrt("zwei.pla"));

    // Opened again, it keeps its lock.
    ASSERT_EQ(oeffnen(a, anna, "zwei.pla"), 1);
    EXPECT_TRUE(gesperrt("zwei.pla"));
    EXPECT_TRUE(p.messages.shown.empty());

    ASSERT_GT(a.AnlegenSpeicher(2, 2, 1), 0);
    EXPECT_FALSE(gesperrt("zwei.pla"));

    {
        Planer c;
        ASSERT_EQ(oeffnen(c, anna), 1);
        EXPECT_TRUE(gesperrt());
    }
    EXPECT_FALSE(gesperrt());
}

TEST_F(SperreTest, ALockThatIsNoLongerOursStays) {
    ASSERT_EQ(oeffnen(a, anna), 1);
    const std::string fremd = "carl pult3 1 01.12.2026 08:00\n";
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
TEST_F(SperreTest, APlanChangedOnDiskIsOverwrittenOnlyAfterTheQuestion) {
    const std::string frage =
        "Die Datei wurde inzwischen von einem anderen Programm ge\xE4ndert. Trotzdem \xFC"
        "berschreiben?";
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

}  // namespace
