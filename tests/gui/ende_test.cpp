// kw36 ended from outside: by a signal, or by an end of the session that
// allows no question. Its unsaved changes wait in its recovery copy for the
// next start, and its lock is gone.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "app/start.h"
#include "demoplan.h"
#include "plan/planer.h"
#include "plan/rettung.h"

namespace {

// Each test starts from a fresh temporary folder with one saved plan in it. Members are
// initialised in the order declared, so ordner has to stand before pfad and sperre, which are
// built from it.
class Ende : public ::testing::Test {
protected:
    void SetUp() override {
        Programm programm("");
        demoplanbauen(programm.plan, 4, 3, 1);
        Fensterfrage frage(platform::mainWindow);
        ASSERT_TRUE(programm.plan.allesspeichern(frage, pfad.toStdString()));
        programm.plan.init();
    }

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("werk.pla");
    const QString sperre = ordner.filePath(".werk.pla.kw36-lock");
};

TEST_F(Ende, AProgramEndedFromOutsideKeepsItsChangesInTheCopyAndLetsGoOfTheLock) {
    {
        // The program has a block of its own and the lock is checked inside it, so that notende,
        // not the destructor, has to have removed the lock.
        Programm programm(pfad.toStdString());
        Planer& plan = programm.plan;
        ASSERT_TRUE(plan.AbfrageAngelegt());
        ASSERT_TRUE(QFileInfo::exists(sperre));
        plan.tafel.gibkzelle(3, 2, 0).obentext = 2;
        plan.geaendert();
        programm.notende();
        EXPECT_FALSE(QFileInfo::exists(sperre));
    }
    const std::vector<rettung::Kopie> kopien = rettung::verwaiste(rettung::ordner());
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(kopien[0].original, pfad.toStdString());
    Planer kopie;
    kopie.dateizustand.sperren = false;
    Fensterfrage frage(platform::mainWindow);
    EXPECT_TRUE(kopie.laden(frage, kopien[0].plan.string(), "werk.pla"));
    // The 2 went into the cell after the plan was opened and the test never saved it under pfad,
    // so reading it back shows that the copy was written with the change.
    EXPECT_EQ(kopie.tafel.gibkzelle(3, 2, 0).obentext, 2);
    for (const rettung::Kopie& k : kopien) rettung::entfernen(k);
}

// kw36 itself: it lets go of the lock before it ends by the signal.
TEST_F(Ende, SigtermAndSighupEndKw36WithoutItsLock) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess kw36;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        umgebung.insert("XDG_CONFIG_HOME", ordner.filePath("einstellungen"));
        umgebung.insert("XDG_STATE_HOME", ordner.filePath("zustand"));
        kw36.setProcessEnvironment(umgebung);
        kw36.start(KW36_PROGRAMM, {pfad});
        ASSERT_TRUE(kw36.waitForStarted(10000));
        QElapsedTimer uhr;
        // The lock appearing is taken as the sign that the plan is open. A lock left behind by the
        // SIGTERM round would end this wait at once in the SIGHUP round.
        uhr.start();
        while (!QFileInfo::exists(sperre) && uhr.elapsed() < 20000) QThread::msleep(20);
        ASSERT_TRUE(QFileInfo::exists(sperre)) << "the plan is open";
        ::kill(static_cast<pid_t>(kw36.processId()), signal);
        ASSERT_TRUE(kw36.waitForFinished(20000));
        // QProcess reports CrashExit for a process killed by a signal; a handler that tidied up
        // and then called exit would give NormalExit.
        EXPECT_EQ(kw36.exitStatus(), QProcess::CrashExit) << "ended by the signal";
        EXPECT_FALSE(QFileInfo::exists(sperre));
    }
}

}  // namespace
