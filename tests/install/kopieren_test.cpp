/*
 * Runs install::dakop against a temporary installation set and a recording display. Each test
 * writes source files and usually a load list, calls the copy, then compares the messages, the
 * panel's state and the target folder. The result is 1 when the list was worked through, even if
 * single files could not be read, and 0 when the load list, the target folder or a target file
 * stopped it. The panel is hidden again after a result of 1; after a stop it is not.
 */
#include "install/kopieren.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "welt.h"

namespace {

using namespace testwelt;
using Meldung = Protokoll::Meldung;

// The message for a source that cannot be opened or read; the blanks and line feeds are part of
// the expected text.
std::string geoeffnet(const std::string& pfad) {
    return "Die Datei \n" + pfad + " \nkann nicht geöffnet werden!";
}
std::string angelegt(const std::string& pfad) {
    return "Die Datei \n" + pfad + " \nkann nicht angelegt werden!";
}

// The fixed seed gives the same bytes in every run. They cover zero bytes and line ends too, so a
// copy that treated the data as text would be noticed.
std::string zufall(std::size_t n) {
    std::mt19937 zahlen(36);
    std::string text(n, '\0');
    for (char& c : text) c = static_cast<char>(zahlen());
    return text;
}

// Each test gets its own folders and its own empty record, so nothing carries over from one copy
// to the next.
class Dakop : public ::testing::Test {
protected:
    Welt welt;
    Protokoll anzeige;

    int dakop() { return install::dakop(anzeige, welt.orte()); }
};

TEST_F(Dakop, CopiesEveryListedFileWithItsPermissionBits) {
    const std::string programm = zufall(70001);  // three blocks
    schreibe(welt.set + "kw36", programm, 0755);
    schreibe(welt.set + "kw36.hlp", "Hilfe", 0640);
    // An empty file has to be created in the target as well, though there is nothing to write.
    schreibe(welt.set + "leer.pla", "", 0644);
    welt.ladeliste("kw36\nkw36.hlp\nleer.pla\n");

    ASSERT_EQ(dakop(), 1);

    EXPECT_TRUE(anzeige.meldungen.empty());
    EXPECT_TRUE(anzeige.panel);
    EXPECT_TRUE(anzeige.verborgen);
    EXPECT_EQ(anzeige.quellen, (std::vector<std::string>{welt.set + "kw36", welt.set + "kw36.hlp",
                                                         welt.set + "leer.pla"}));
    EXPECT_EQ(anzeige.ziele, (std::vector<std::string>{welt.ziel + "/kw36", welt.ziel + "/kw36.hlp",
                                                       welt.ziel + "/leer.pla"}));
    // The complete listing also shows that no helper file stays behind.
    EXPECT_EQ(namen(welt.ziel), (std::vector<std::string>{"kw36", "kw36.hlp", "leer.pla"}));
    EXPECT_EQ(lies(welt.ziel + "/kw36"), programm);
    EXPECT_EQ(lies(welt.ziel + "/kw36.hlp"), "Hilfe");
    EXPECT_EQ(lies(welt.ziel + "/leer.pla"), "");
    EXPECT_EQ(modus(welt.ziel + "/kw36"), 0755u);
    EXPECT_EQ(modus(welt.ziel + "/kw36.hlp"), 0640u);
}

TEST_F(Dakop, LoadListWithWindowsLineEndsAndNoLastLineEnd) {
    schreibe(welt.set + "a", "A");
    schreibe(welt.set + "b", "B");
    // The carriage return must not become part of the name "a", and "b" counts although no line
    // feed follows it.
    welt.ladeliste("a\r\nb");
    ASSERT_EQ(dakop(), 1);
    EXPECT_EQ(namen(welt.ziel), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Dakop, LongLineNamesItsFirst200Characters) {
    const std::string name(200, 'n');
    schreibe(welt.set + name, "lang");
    // The line has 250 characters: the first 200 name the file and the other 50 are dropped, not
    // read as a second name.
    welt.ladeliste(name + std::string(50, 'x') + "\n");
    ASSERT_EQ(dakop(), 1);
    EXPECT_TRUE(anzeige.meldungen.empty());
    EXPECT_EQ(lies(welt.ziel + "/" + name), "lang");
}

TEST_F(Dakop, MissingLoadListEndsTheCopy) {
    EXPECT_EQ(dakop(), 0);
    EXPECT_EQ(anzeige.meldungen, (std::vector<Meldung>{{"Die Ladeliste-Datei \n" + welt.set +
                                                            "kw36.ll \nkann nicht geöffnet werden!",
                                                        "Install"}}));
    // The panel is not shown until the load list is open, so there is nothing to hide either.
    EXPECT_FALSE(anzeige.panel);
    EXPECT_FALSE(anzeige.verborgen);
}

TEST_F(Dakop, UnreadableLinesAreReportedAndTheCopyGoesOn) {
    // This file really exists at set/../draussen, so the message for it shows that the name is
    // refused and not that the file is missing. The same goes for unter/datei.
    schreibe(welt.wurzel + "/draussen", "geheim");
    schreibe(welt.set + "unter/datei", "tief");
    schreibe(welt.set + "b", "B");
    // An empty line names the set's folder itself, "unter" is a folder too; the others
    // would reach outside.
    welt.ladeliste("\nfehlt\nunter\n../draussen\nunter/datei\n/etc/hostname\n.\n..\nb\n");

    ASSERT_EQ(dakop(), 1);

    // One message per refused line, in the order of the list; the last line, b, is still copied.
    std::vector<Meldung> erwartet;
    for (const char* name :
         {"", "fehlt", "unter", "../draussen", "unter/datei", "/etc/hostname", ".", ".."})
        erwartet.emplace_back(geoeffnet(welt.set + name), "Install");
    EXPECT_EQ(anzeige.meldungen, erwartet);
    EXPECT_EQ(namen(welt.ziel), std::vector<std::string>{"b"});
    // Joined to the target folder home/kw36, the name ../draussen would have ended up here.
    EXPECT_FALSE(gibt(welt.home + "/draussen"));
    EXPECT_TRUE(anzeige.verborgen);
}

TEST_F(Dakop, ReadErrorSkipsTheFile) {
    // Reading the process's own memory at offset 0 fails.
    const int fd = open("/proc/self/mem", O_RDONLY);
    char c = 0;
    // Probes whether the read really fails on this system; if not, the test is skipped, as it
    // would prove nothing.
    const bool liesFehler = fd >= 0 && read(fd, &c, 1) < 0;
    if (fd >= 0) close(fd);
    if (!liesFehler) GTEST_SKIP() << "no file here that fails when read";
    // The link can be opened and fails at the first read, so the error comes after the open. It is
    // reported with the same text as a failed open.
    ASSERT_EQ(symlink("/proc/self/mem", (welt.set + "kaputt").c_str()), 0);
    schreibe(welt.set + "b", "B");
    // An older copy in the target must survive the failed read; the target may not be emptied
    // before the source has been read.
    schreibe(welt.ziel + "/kaputt", "alt");
    welt.ladeliste("kaputt\nb\n");

    ASSERT_EQ(dakop(), 1);

    EXPECT_EQ(anzeige.meldungen,
              (std::vector<Meldung>{{geoeffnet(welt.set + "kaputt"), "Install"}}));
    EXPECT_EQ(lies(welt.ziel + "/kaputt"), "alt");
    EXPECT_EQ(namen(welt.ziel), (std::vector<std::string>{"b", "kaputt"}));
}

TEST_F(Dakop, TargetThatCannotBeCreatedStopsTheCopy) {
    for (const char* name : {"a", "b", "c"}) schreibe(welt.set + name, name);
    // A folder already bears the name of the second file, so that file cannot be put there. The
    // copy stops at b: a has arrived and c is not tried.
    std::filesystem::create_directories(welt.ziel + "/b");
    welt.ladeliste("a\nb\nc\n");

    EXPECT_EQ(dakop(), 0);

    EXPECT_EQ(anzeige.meldungen, (std::vector<Meldung>{{angelegt(welt.ziel + "/b"), "Install"}}));
    EXPECT_EQ(namen(welt.ziel), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(anzeige.verborgen);
}

TEST_F(Dakop, TargetFolderThatCannotBeCreated) {
    // A plain file sits where the target folder should be. This fails before the list's files are
    // touched, so it does not matter that the set has no file a.
    schreibe(welt.ziel, "eine Datei, kein Ordner");
    welt.ladeliste("a\n");
    EXPECT_EQ(dakop(), 0);
    EXPECT_EQ(anzeige.meldungen,
              (std::vector<Meldung>{{"Ein Verzeichnis kann nicht angelegt werden!", "Install"}}));
    EXPECT_FALSE(anzeige.panel);
}

TEST_F(Dakop, ExistingTargetFolderIsUsedAndItsFilesOverwritten) {
    // Content and mode both differ from the new file, so the test sees whether 0600 gives way to
    // 0755. The plan beside it is not in the load list and must stay untouched.
    schreibe(welt.ziel + "/kw36", "alte Fassung", 0600);
    schreibe(welt.ziel + "/eigen.pla", "Plan des Benutzers");
    schreibe(welt.set + "kw36", "neue Fassung", 0755);
    welt.ladeliste("kw36\n");

    ASSERT_EQ(dakop(), 1);

    EXPECT_EQ(lies(welt.ziel + "/kw36"), "neue Fassung");
    EXPECT_EQ(modus(welt.ziel + "/kw36"), 0755u);
    EXPECT_EQ(lies(welt.ziel + "/eigen.pla"), "Plan des Benutzers");
}

// A full disk: the process may write no more than 50 000 bytes into a file.
class Dateigrenze {
public:
    Dateigrenze() {
        // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt);
        rlimit neu = alt;
        // Lowers just the soft limit; the hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        neu.rlim_cur = 50000;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit alt{};
};

TEST_F(Dakop, FailedWriteStopsTheCopyAndKeepsTheOldFile) {
    // 100 000 bytes are twice the limit, so the write fails after part of the file is out.
    schreibe(welt.set + "gross", zufall(100000));
    schreibe(welt.set + "b", "B");
    schreibe(welt.ziel + "/gross", "alt");
    welt.ladeliste("gross\nb\n");

    int ergebnis = 0;
    {
        // The inner block lifts the limit before the checks, so that it covers the copy and not
        // the test's own output.
        Dateigrenze grenze;
        ergebnis = dakop();
    }

    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(anzeige.meldungen,
              (std::vector<Meldung>{{angelegt(welt.ziel + "/gross"), "Install"}}));
    EXPECT_EQ(lies(welt.ziel + "/gross"), "alt");
    EXPECT_EQ(namen(welt.ziel), std::vector<std::string>{"gross"});  // no half file left
    EXPECT_FALSE(anzeige.verborgen);
}

}  // namespace
