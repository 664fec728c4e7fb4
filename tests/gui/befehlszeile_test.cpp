// kw36 itself on the command line: what goes to which stream, and the exit
// status, before any window opens.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

TEST(Befehlszeile, TheProgramAnswersOnItsStreamsWithItsExitStatus) {
    struct Fall {
        QStringList argumente;
        int status;
        const char* ausgabe;  // the start of standard output
        const char* fehler;   // standard error
    };
    const Fall faelle[] = {
        {{"--help"}, 0, "Usage: kw36 [OPTION] [PLAN]\n", ""},
        {{"--version"}, 0, "kw36 1.0\n", ""},
        {{"--x"},
         2,
         "",
         "kw36: unrecognized option '--x'\nTry 'kw36 --help' for more information.\n"},
        {{"a.pla", "b.pla"},
         2,
         "",
         "kw36: extra operand 'b.pla'\nTry 'kw36 --help' for more information.\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        QProcess kw36;
        // No display is needed for these answers.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QT_QPA_PLATFORM", "none");
        kw36.setProcessEnvironment(umgebung);
        kw36.start(KW36_PROGRAMM, f.argumente);
        ASSERT_TRUE(kw36.waitForFinished(10000));
        EXPECT_EQ(kw36.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(kw36.exitCode(), f.status);
        EXPECT_TRUE(kw36.readAllStandardOutput().startsWith(f.ausgabe));
        EXPECT_EQ(kw36.readAllStandardError().toStdString(), f.fehler);
    }
}

}  // namespace
