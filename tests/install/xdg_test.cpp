/*
 * Checks what the installer writes for a desktop: the MIME type, the default application, the menu
 * folder and its three entries. The file tests get their folders from a Welt and collect the
 * messages in a Protokoll. They call damakop for the association, pakop for the menu or
 * installieren for the whole run, then read the files back and compare the contents and the
 * message list. The last tests run the system's own tools on the result and skip themselves where
 * a tool is missing.
 */
#include "install/xdg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "welt.h"

namespace {

using namespace testwelt;
using Meldung = Protokoll::Meldung;
// pakop ends with this message even when some of its steps failed, while damakop shows nothing on
// success. The tests compare complete message lists, so a second copy or a missing one fails them.
const Meldung fertig{"Die Installation ist fertig!", "Installmeldung"};
const std::string typ(install::mimeTyp);

TEST(Exec, ProgramPathComesBackUnchanged) {
    const Welt welt;
    const std::string datei = welt.wurzel + "/test.desktop";
    // After the plain first path, each one has characters that mean something in an Exec line, in
    // a shell or in the file's line format; 100%, for example, must not turn into a field code
    // like %f.
    for (const std::string pfad :
         {"/home/anna/kw36/kw36", "/home/anna maria/kw36/kw36", "/home/o'neil/kw36/kw36",
          "/home/\"zitat\"/kw36", "/home/$HOME/kw36", "/home/`id`/kw36", "/home/back\\slash/kw36",
          "/home/100%/kw36", "/home/a\tb/kw36", "/home/neue\nzeile/kw36",
          "/home/jürgen;&|<>~*?#()"}) {
        // As written into a desktop file, then read back the way a desktop reads it.
        const std::string wert = install::desktopWert(install::execArgument(pfad) + " %f");
        // A raw line end would split the entry into two lines, so it has to be written as an
        // escape; the same is asked of the tab.
        EXPECT_EQ(wert.find_first_of("\n\t"), std::string::npos) << wert;
        schreibe(datei, "[Desktop Entry]\nExec=" + wert + "\n");
        EXPECT_EQ(execArgumente(leseEintrag(datei)["Exec"]),
                  (std::vector<std::string>{pfad, "%f"}));
    }
}

// One case for mitStandardanwendung: the text of mimeapps.list before and the exact text expected
// after, with wozu naming the case when it fails.
struct Liste {
    const char* wozu;
    std::string vorher;
    std::string nachher;
};

TEST(Mimeapps, KW36BecomesTheDefaultAndEverythingElseStays) {
    const std::string unser = typ + "=kw36.desktop;\n";
    // The new line goes to the end of the Default Applications group, and an old line for the type
    // is dropped, not changed in place: with the old default first and text/plain second,
    // text/plain ends up first. Where another group follows, the new line stands before the blank
    // line that separates them. The same type under Added Associations is left alone.
    const Liste faelle[] = {
        {"no file yet", "", "[Default Applications]\n" + unser},
        {"other defaults stay", "[Default Applications]\ntext/plain=ed.desktop;\n",
         "[Default Applications]\ntext/plain=ed.desktop;\n" + unser},
        {"an old default is replaced",
         "[Default Applications]\n" + typ + "=alt.desktop;\ntext/plain=ed.desktop;\n",
         "[Default Applications]\ntext/plain=ed.desktop;\n" + unser},
        {"spaces around the key", "[Default Applications]\n" + typ + " = alt.desktop;\n",
         "[Default Applications]\n" + unser},
        {"groups before and after",
         "# Zuordnungen\n[Added Associations]\n" + typ +
             "=x.desktop;\n\n[Default Applications]\n"
             "a/b=c.desktop;\n\n[Removed Associations]\nd/e=f.desktop;\n",
         "# Zuordnungen\n[Added Associations]\n" + typ +
             "=x.desktop;\n\n[Default Applications]\n"
             "a/b=c.desktop;\n" +
             unser + "\n[Removed Associations]\nd/e=f.desktop;\n"},
        {"the group is missing", "[Added Associations]\na/b=c.desktop;\n",
         "[Added Associations]\na/b=c.desktop;\n\n[Default Applications]\n" + unser},
        {"no line end at the end", "[Default Applications]\na/b=c.desktop;",
         "[Default Applications]\na/b=c.desktop;\n" + unser},
        // Written by a desktop tool of another system: its line ends stay.
        {"CR LF line ends",
         "[Default Applications]\r\n" + typ + "=alt.desktop;\r\na/b=c.desktop;\r\n",
         "[Default Applications]\r\na/b=c.desktop;\r\n" + typ + "=kw36.desktop;\r\n"},
        {"CR LF, the group is missing", "[Added Associations]\r\na/b=c.desktop;\r\n",
         "[Added Associations]\r\na/b=c.desktop;\r\n\r\n[Default Applications]\r\n" + typ +
             "=kw36.desktop;\r\n"},
        {"CR LF, no line end at the end", "[Default Applications]\r\na/b=c.desktop;",
         "[Default Applications]\r\na/b=c.desktop;\r\n" + typ + "=kw36.desktop;\r\n"},
    };
    for (const Liste& fall : faelle) {
        EXPECT_EQ(install::mitStandardanwendung(fall.vorher, typ, "kw36.desktop"), fall.nachher)
            << fall.wozu;
    }
}

// The globs of the MIME type `typ` in a shared-mime-info package.
std::set<std::string> globs(const std::string& pfad) {
    QFile datei(QString::fromStdString(pfad));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    std::set<std::string> muster;
    // Set at each mime-type element and kept until the next one, so that globs belonging to
    // another type in the package are not collected.
    bool unser = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        EXPECT_EQ(xml.namespaceUri(), u"http://www.freedesktop.org/standards/shared-mime-info");
        if (xml.name() == u"mime-type")
            unser = xml.attributes().value("type") == QString::fromStdString(typ);
        if (xml.name() == u"glob" && unser)
            muster.insert(xml.attributes().value("pattern").toString().toStdString());
    }
    // A parse error also makes atEnd true, so a broken file leaves the loop like a complete one;
    // this check tells them apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return muster;
}

// The merged menu file as the path of each element with its text, e.g.
// "Menu/Menu/Name=KW36".
std::vector<std::string> menue(const std::string& pfad) {
    QFile datei(QString::fromStdString(pfad));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    std::vector<std::string> zeilen;
    // The names of the elements open at this point, outermost first. A name is pushed before the
    // element's text arrives and popped at its end, so text in a Name within two Menu elements
    // yields Menu/Menu/Name.
    std::vector<std::string> weg;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD()) zeilen.push_back("DTD " + xml.dtdPublicId().toString().toStdString());
        if (xml.isStartElement()) weg.push_back(xml.name().toString().toStdString());
        if (xml.isEndElement()) weg.pop_back();
        if (xml.isCharacters() && !xml.isWhitespace()) {
            std::string z;
            for (const auto& w : weg) z += (z.empty() ? "" : "/") + w;
            zeilen.push_back(z + "=" + xml.text().toString().toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return zeilen;
}

TEST(Orte, OwnFolderHoldsTheRunningProgram) {
    const std::string ordner = install::eigenerOrdner();
    ASSERT_FALSE(ordner.empty());
    EXPECT_EQ(ordner.back(), '/');
    EXPECT_TRUE(gibt(ordner + "kw36_install_tests")) << ordner;
}

// The fixture is built anew for each test, so no messages carry over. The home folder's name is a
// constructor argument so that a derived fixture can run the same steps under a harder name.
class Xdg : public ::testing::Test {
protected:
    explicit Xdg(const std::string& homeName = "home") : welt(homeName) {}
    Welt welt;
    Protokoll anzeige;

    std::string anwendungen() const { return welt.daten + "/applications/"; }
    // The association runs before the menu, and expected message lists rely on it: with the config
    // folder blocked, the mimeapps.list message comes first and the menu message second.
    void beides() {
        install::damakop(anzeige, welt.orte());
        install::pakop(anzeige, welt.orte());
    }
};

TEST_F(Xdg, PlaceFilesFollowTheBaseDirectoryRules) {
    const auto orte = install::orteAus(welt.set);
    EXPECT_EQ(orte.quelle, welt.set);
    EXPECT_EQ(orte.ziel, welt.home + "/kw36");
    EXPECT_EQ(orte.daten, welt.daten);
    EXPECT_EQ(orte.konfig, welt.konfig);
    // The base directory rules want absolute paths, so an empty or relative value counts as unset
    // and the defaults below HOME apply.
    for (const char* ungueltig : {"", "relativ/ordner"}) {
        setenv("XDG_DATA_HOME", ungueltig, 1);
        setenv("XDG_CONFIG_HOME", ungueltig, 1);
        EXPECT_EQ(install::orteAus(welt.set).daten, welt.home + "/.local/share") << ungueltig;
        EXPECT_EQ(install::orteAus(welt.set).konfig, welt.home + "/.config") << ungueltig;
    }
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", (welt.home + "/").c_str(), 1);
    EXPECT_EQ(install::orteAus(welt.set).daten, welt.home + "/.local/share");
    EXPECT_EQ(install::orteAus(welt.set).ziel, welt.home + "/kw36");
}

TEST_F(Xdg, AssociationWritesTheMimeTypeAndKW36AsDefault) {
    schreibe(welt.konfig + "/mimeapps.list", "[Default Applications]\ntext/plain=ed.desktop;\n");
    install::damakop(anzeige, welt.orte());

    EXPECT_TRUE(anzeige.meldungen.empty());
    EXPECT_EQ(globs(welt.daten + "/mime/packages/kw36.xml"),
              (std::set<std::string>{"*.pla", "*.tpl"}));
    auto liste = leseMimeapps(welt.konfig + "/mimeapps.list");
    EXPECT_EQ(liste["Default Applications"][typ], "kw36.desktop;");
    EXPECT_EQ(liste["Default Applications"]["text/plain"], "ed.desktop;");
    EXPECT_EQ(welt.werkzeugaufrufe(), "update-mime-database " + welt.daten + "/mime\n");
}

TEST_F(Xdg, MenuFolderWithItsThreeItems) {
    install::pakop(anzeige, welt.orte());

    EXPECT_EQ(anzeige.meldungen, std::vector<Meldung>{fertig});
    EXPECT_EQ(
        menue(welt.konfig + "/menus/applications-merged/kw36.menu"),
        (std::vector<std::string>{"DTD -//freedesktop//DTD Menu 1.0//EN", "Menu/Name=Applications",
                                  "Menu/Menu/Name=KW36", "Menu/Menu/Directory=kw36.directory",
                                  "Menu/Menu/Include/Filename=kw36.desktop",
                                  "Menu/Menu/Include/Filename=kw36-hilfe.desktop",
                                  "Menu/Menu/Include/Filename=kw36-liesmich.desktop"}));
    auto ordner = leseEintrag(welt.daten + "/desktop-directories/kw36.directory");
    EXPECT_EQ(ordner["Type"], "Directory");
    EXPECT_EQ(ordner["Name"], "KW36");
    EXPECT_EQ(ordner["Icon"], welt.ziel + "/kw36.svg");
    EXPECT_EQ(
        namen(anwendungen()),
        (std::vector<std::string>{"kw36-hilfe.desktop", "kw36-liesmich.desktop", "kw36.desktop"}));
    EXPECT_EQ(welt.werkzeugaufrufe(), "update-desktop-database " + welt.daten + "/applications\n");
}

// The desktop entries of the program and its files, with a home folder whose name
// needs every kind of quoting.
class XdgSchwererName : public Xdg {
protected:
    // The name mixes an apostrophe, double quotes, a dollar sign, backquotes, a percent sign, a
    // backslash, a semicolon and blanks. Because ziel lies below home, it reaches the Exec, Icon
    // and TryExec values.
    XdgSchwererName() : Xdg("Anna's \"Heim\" $HOME `x` 100% \\ ;") {}
};

TEST_F(XdgSchwererName, DesktopEntriesStartTheInstalledFiles) {
    beides();
    ASSERT_EQ(anzeige.meldungen, std::vector<Meldung>{fertig});

    auto programm = leseEintrag(anwendungen() + "kw36.desktop");
    EXPECT_EQ(programm["Type"], "Application");
    EXPECT_EQ(programm["Name"], "KW36");
    EXPECT_EQ(execArgumente(programm["Exec"]),
              (std::vector<std::string>{welt.ziel + "/kw36", "%f"}));
    // Icon is a plain value, not a command line: it is compared as it was read, without splitting,
    // so quotes as in Exec would be wrong here. TryExec below is held to the same rule.
    EXPECT_EQ(programm["Icon"], welt.ziel + "/kw36.svg");
    EXPECT_EQ(programm["MimeType"], typ + ";");

    // The help in kw36's own help window; the read-me with the desktop's opener.
    auto hilfe = leseEintrag(anwendungen() + "kw36-hilfe.desktop");
    EXPECT_EQ(hilfe["Type"], "Application");
    EXPECT_EQ(execArgumente(hilfe["Exec"]),
              (std::vector<std::string>{welt.ziel + "/kw36", "--hilfe"}));
    EXPECT_EQ(hilfe["TryExec"], welt.ziel + "/kw36");
    auto liesmich = leseEintrag(anwendungen() + "kw36-liesmich.desktop");
    EXPECT_EQ(liesmich["Type"], "Application");
    EXPECT_EQ(execArgumente(liesmich["Exec"]),
              (std::vector<std::string>{"xdg-open", welt.ziel + "/readme.txt"}));
    // The association names the program's desktop entry.
    EXPECT_EQ(leseMimeapps(welt.konfig + "/mimeapps.list")["Default Applications"][typ],
              "kw36.desktop;");
}

TEST_F(Xdg, WorksWithoutTheRefreshTools) {
    welt.ohneWerkzeuge();
    beides();
    EXPECT_EQ(anzeige.meldungen, std::vector<Meldung>{fertig});
    EXPECT_TRUE(gibt(welt.daten + "/mime/packages/kw36.xml"));
    EXPECT_TRUE(gibt(anwendungen() + "kw36.desktop"));
}

struct Sperre {
    const char* wozu;
    std::string pfad;  // made a file, so nothing can be written below it
    std::vector<Meldung> meldungen;
    std::vector<std::string> geschrieben;
};

TEST_F(Xdg, FilesThatCannotBeWrittenAreReported) {
    const Meldung keinFenster{"Kein KW36-Fenster möglich!", "Install"};
    const Meldung keinSymbol{"Symbol anlegen nicht möglich!", "Install"};
    const std::string paket = welt.daten + "/mime/packages/kw36.xml";
    const std::string liste = welt.konfig + "/mimeapps.list";
    const std::string ordner = welt.daten + "/desktop-directories/kw36.directory";
    const std::string menuedatei = welt.konfig + "/menus/applications-merged/kw36.menu";
    const std::string programm = anwendungen() + "kw36.desktop";
    // pakop writes the directory entry, then the menu file, then the three desktop entries. If one
    // of the first two fails, it shows keinFenster once and leaves out what follows, so a blocked
    // desktop-directories folder also means no menu file, though that file's own folder is free. A
    // failing desktop entry does not stop the next, hence keinSymbol three times. The final
    // message comes in each case.
    const Sperre faelle[] = {
        {"MIME packages",
         welt.daten + "/mime/packages",
         {{"Die Datei \n" + paket + " \nkann nicht angelegt werden!", "Install"}, fertig},
         {ordner, menuedatei, programm}},
        {"config folder",
         welt.konfig,
         {{"Die Datei \n" + liste + " \nkann nicht angelegt werden!", "Install"},
          keinFenster,
          fertig},
         {paket, ordner}},
        {"directory entries",
         welt.daten + "/desktop-directories",
         {keinFenster, fertig},
         {paket, liste}},
        {"merged menus",
         welt.konfig + "/menus/applications-merged",
         {keinFenster, fertig},
         {paket, liste, ordner}},
        {"applications",
         welt.daten + "/applications",
         {keinSymbol, keinSymbol, keinSymbol, fertig},
         {paket, liste, ordner, menuedatei}},
    };
    for (const Sperre& fall : faelle) {
        SCOPED_TRACE(fall.wozu);
        // The cases share one Welt, so the files of the case before and its blocking file must go
        // first. Only then can the new blocking file be written, as it lies at or below these
        // folders.
        std::filesystem::remove_all(welt.daten);
        std::filesystem::remove_all(welt.konfig);
        schreibe(fall.pfad, "im Weg");
        anzeige.meldungen.clear();
        beides();
        EXPECT_EQ(anzeige.meldungen, fall.meldungen);
        std::set<std::string> da;
        for (const std::string& p : {paket, liste, ordner, menuedatei, programm})
            if (gibt(p)) da.insert(p);
        EXPECT_EQ(da, std::set<std::string>(fall.geschrieben.begin(), fall.geschrieben.end()));
    }
}

TEST_F(Xdg, UnreadableDefaultsAreNotOverwritten) {
    // A folder in place of the file cannot be read as a list, whatever rights the user has.
    // damakop must then report it and leave it alone, since writing without the old content would
    // lose the user's other defaults.
    std::filesystem::create_directories(welt.konfig + "/mimeapps.list");
    install::damakop(anzeige, welt.orte());
    EXPECT_EQ(anzeige.meldungen,
              (std::vector<Meldung>{
                  {"Die Datei \n" + welt.konfig + "/mimeapps.list \nkann nicht geöffnet werden!",
                   "Install"}}));
    EXPECT_TRUE(std::filesystem::is_directory(welt.konfig + "/mimeapps.list"));
}

TEST_F(Xdg, InstallationStopsAfterAFailedCopy) {
    install::installieren(anzeige, welt.orte());  // the set has no load list
    ASSERT_EQ(anzeige.meldungen.size(), 1u);
    // Neither folder exists, so the association and the menu were not even begun after the copy
    // failed.
    EXPECT_FALSE(gibt(welt.daten));
    EXPECT_FALSE(gibt(welt.konfig));
}

TEST_F(Xdg, WholeInstallation) {
    // set ends with a slash and ziel does not, hence the two ways of joining the name. The mode is
    // given because the copy has to keep the program executable.
    schreibe(welt.set + "kw36", "#!/bin/sh\n", 0755);
    welt.ladeliste("kw36\n");
    install::installieren(anzeige, welt.orte());
    EXPECT_EQ(anzeige.meldungen, std::vector<Meldung>{fertig});
    EXPECT_EQ(modus(welt.ziel + "/kw36"), 0755u);
    EXPECT_TRUE(gibt(welt.daten + "/mime/packages/kw36.xml"));
    EXPECT_TRUE(gibt(anwendungen() + "kw36.desktop"));
}

// The system's own tools accept what was written; ./test installs them, and where one
// is missing its test shows as skipped.
TEST_F(Xdg, TheMimeDatabaseKnowsBothPatterns) {
    if (finde("update-mime-database").empty()) GTEST_SKIP() << "no update-mime-database";
    welt.echteWerkzeuge();
    install::damakop(anzeige, welt.orte());
    const std::string globs2 = lies(welt.daten + "/mime/globs2");
    // A line in globs2 has a weight in front of the type, as in 50:type:*.pla; the search leaves
    // the weight out.
    EXPECT_NE(globs2.find(typ + ":*.pla"), std::string::npos) << globs2;
    EXPECT_NE(globs2.find(typ + ":*.tpl"), std::string::npos) << globs2;
}

// Every desktop entry the installer writes, with a home folder whose name needs
// quoting, and the one the install rules use.
TEST_F(XdgSchwererName, TheValidatorAcceptsEveryDesktopEntry) {
    const std::string pruefer = finde("desktop-file-validate");
    if (pruefer.empty()) GTEST_SKIP() << "no desktop-file-validate";
    welt.echteWerkzeuge();
    beides();
    for (const std::string& datei :
         {anwendungen() + "kw36.desktop", anwendungen() + "kw36-hilfe.desktop",
          anwendungen() + "kw36-liesmich.desktop",
          welt.daten + "/desktop-directories/kw36.directory", std::string(KW36_DESKTOP_ENTRY)}) {
        // Exit status 0 and not even a hint.
        EXPECT_EQ(ausfuehren({pruefer, datei}), (std::pair<int, std::string>{0, ""}));
    }
}

}  // namespace
