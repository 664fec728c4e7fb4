// kw36-tool, run as its own program on plan files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "plan/planer.h"
#include "support/bytes.h"
#include "support/programm.h"
#include "support/scripted_platform.h"

namespace {

using scripted::Lauf;

// Each test builds its plan in this process, saves it to a file and then runs the real program on
// that file, judging it by exit code, standard output, standard error and the files it leaves. The
// scripted platform p supplies the folder for these files.
class ToolTest : public ::testing::Test {
protected:
    // Runs kw36-tool with the arguments, under a file size limit in bytes
    // when one is given; its output goes through files. The code is -1 when
    // the program did not end by itself.
    Lauf tool(std::vector<std::string> args, rlim_t dateigrenze = RLIM_INFINITY) {
        // The program's path goes in front as its own argument zero, so callers pass just the
        // command and its arguments.
        args.insert(args.begin(), KW36_TOOL);
        return scripted::ausfuehren(std::move(args), p.files.path("stdout"), p.files.path("stderr"),
                                    dateigrenze);
    }

    // A 3 x 2 x 1 plan with two cards on the board and one in the tray.
    std::string plandatei() {
        Planer plan;
        // EXPECT is used here and below because the ASSERT macros return without a value and so
        // cannot stand in a function that returns a string.
        EXPECT_GT(plan.AnlegenSpeicher(3, 2, 1), 0);
        // The info test shows the order of these sizes: 4 top texts, 3 bottom texts, 11 masks and
        // 12 tray places.
        EXPECT_GT(plan.AnlegenSpeKen(4, 3, 11, 12), 0);
        plan.zeilen.setztitel(0, "B\xFChne 1");
        // Column titles become weekday names; the card list later shows MO for column 1 and MI for
        // column 3.
        plan.spalten.setztize1(WDAYNAME);
        plan.texteoben.setztitel(1, "Jens");
        plan.texteoben.setztext(1, NNZelle::textkopie("Meister"));
        // Top text 2, Jens, may be used once per column. The import test relies on this limit to
        // have a row refused.
        plan.texteoben.gibnutzung(1)->maxspalte = 1;
        // The third square colour gets a subgroup whose fifth entry is Elektro. Counted from 1,
        // that is the path 3, 5 that the card below uses.
        plan.viereckfarben.gibwurzel()[2].unter = FZelle::neub2();
        plan.viereckfarben.gibwurzel()[2].unter[4].setztitel("Elektro");
        plan.maskenkatalog.setztext(0, NNZelle::textkopie("{TITLE(TU)}"));
        plan.maskenkatalog.setzpos(5, 10);
        karte& k = plan.tafel.gibkzelle(2, 1, 0);
        // Cards number their texts and colours from 1 while the lists are indexed from 0, so 2
        // means the text set at index 1.
        k.obentext = 2;
        k.viereckfarbe[0] = 3;
        k.viereckfarbe[1] = 5;
        plan.tafel.gibkzelle(0, 0, 0).kartenfarbe = 1;
        karte weg{};
        weg.untentext = 3;
        plan.ablage.karteablegen(weg);
        // The cards were written straight into their cells, so the use counts are brought up to
        // date before saving; dump expects 1 for Jens and 1 for Elektro.
        plan.Zaehlersetzen();  // as the editing keeps them
        const std::string pfad = p.files.path("plan.pla");
        Fensterfrage frage(platform::noWindow);
        EXPECT_TRUE(plan.allesspeichern(frage, pfad));
        return pfad;
    }

    scripted::Platform p;
};

TEST_F(ToolTest, InfoShowsTheFiguresOfThePlanDataDialog) {
    const Lauf l = tool({"info", plandatei()});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.err, "");
    // The free memory is the tool's own, whatever it is.
    const std::string speicher = "Freier Speicher  ";
    const auto frei = l.out.find(speicher);
    ASSERT_NE(frei, std::string::npos) << l.out;
    // regex_match must cover the whole rest of the output, so this also checks that the free
    // memory is the last line.
    EXPECT_TRUE(std::regex_match(l.out.substr(frei + speicher.size()), std::regex("[0-9]+ kB\n")))
        << l.out;
    // Felder is 3 x 2 x 1 = 6. Karten counts the two cards on the board; the one in the tray
    // appears under abgelegt instead.
    EXPECT_EQ(l.out.substr(0, frei),
              "Spalten          3\n"
              "Zeilen           2\n"
              "Bl\xC3\xA4tter          1\n"
              "Farbe Karte      10\n"
              "Farbe Viereck    __\n"
              "Farbe Dreieck    __\n"
              "Text oben        4\n"
              "Text unten       3\n"
              "Masken           11\n"
              "Ablagebereich    12\n"
              "abgelegt         1\n"
              "Felder           6\n"
              "Karten           2\n");
}

// kw36-tool reads a plan that is open in kw36 elsewhere, and leaves no lock.
TEST_F(ToolTest, APlanLockedByAnotherProgramIsReadAndNoLockIsLeft) {
    const std::string plan = plandatei();
    // The lock lies beside the plan, named after it with a dot in front and .kw36-lock behind. It
    // names another holder, so the tool must neither obey nor remove it.
    p.files.put(".plan.pla.kw36-lock", {'j', 'e', 'm', 'a', 'n', 'd', ' ', 'a', 'n', 'd', 'e', 'r',
                                        's', ' ', '4', '2', ' ', '2', '4', '.', '1', '2', '.', '2',
                                        '0', '2', '6', ' ', '0', '3', ':', '0', '0', '\n'});
    const Lauf l = tool({"check", plan});
    EXPECT_EQ(l.code, 0) << l.err;
    EXPECT_EQ(l.out, "ok\n");
    EXPECT_EQ(tool({"resave", plan, p.files.path("kopie.pla")}).code, 0);
    // The output file is checked for a lock of its own, since resave writes there as well as
    // reading the locked plan.
    EXPECT_FALSE(std::filesystem::exists(p.files.path(".kopie.pla.kw36-lock")));
    EXPECT_TRUE(std::filesystem::exists(p.files.path(".plan.pla.kw36-lock"))) << "not the tool's";
}

TEST_F(ToolTest, DumpWritesTheWholePlanAsJson) {
    const Lauf l = tool({"dump", plandatei()});
    ASSERT_EQ(l.code, 0) << l.err;
    const nlohmann::json j = nlohmann::json::parse(l.out);
    EXPECT_EQ(j["size"], (nlohmann::json{{"columns", 3}, {"rows", 2}, {"sheets", 1}}));
    EXPECT_EQ(j["columns"]["kind1"], "WDAYNAME");
    // The fixture sets neither this width nor the year below: both are what a newly created plan
    // starts with.
    EXPECT_EQ(j["columns"]["titles"][1]["width"], 100);
    EXPECT_EQ(j["rows"]["titles"][0]["title"], "B\xC3\xBChne 1");
    EXPECT_EQ(j["sheets"]["year"], 1971);
    ASSERT_EQ(j["cards"].size(), 2u);
    // Empty cells are left out, so the second entry is the card at cell (2, 1, 0), given as column
    // 3, row 2.
    const nlohmann::json& k = j["cards"][1];
    EXPECT_EQ(k["column"], 3);
    EXPECT_EQ(k["row"], 2);
    EXPECT_EQ(k["topText"], (nlohmann::json{{"number", 2}, {"title", "Jens"}}));
    EXPECT_EQ(k["squareColour"]["path"], (nlohmann::json{3, 5}));
    EXPECT_EQ(k["squareColour"]["title"], "Elektro");
    // A text the card does not have is omitted from its object, whereas a list entry without a
    // description is kept as null further down.
    EXPECT_FALSE(k.contains("bottomText"));
    EXPECT_EQ(j["topTexts"][1]["description"], "Meister");
    EXPECT_EQ(j["topTexts"][1]["maxima"]["spalte"], 1);
    EXPECT_EQ(j["topTexts"][1]["uses"], 1);
    EXPECT_EQ(j["topTexts"][0]["description"], nullptr);
    const nlohmann::json& vier = j["squareColours"]["entries"];
    // Ten main colours and the ten of the one subgroup.
    ASSERT_EQ(vier.size(), 20u);
    EXPECT_EQ(vier[2]["subGroup"], true);
    // Subgroups are listed after the whole main level: path 3, 5 is index 10 + 4 = 14, not a place
    // right behind entry 2.
    EXPECT_EQ(vier[14]["path"], (nlohmann::json{3, 5}));
    EXPECT_EQ(vier[14]["uses"], 1);
    EXPECT_EQ(j["squareColours"]["palette"][0], "#FF00FF");
    EXPECT_EQ(j["squareColours"]["display"], "colours");
    // setzpos(5, 10) in the fixture moved the sixth area to mask index 10; the others keep the
    // mask of their own index.
    EXPECT_EQ(j["masks"]["bereichsmasken"], (nlohmann::json{0, 1, 2, 3, 4, 10, 6, 7, 8, 9}));
    EXPECT_EQ(j["masks"]["entries"][0]["text"], "{TITLE(TU)}");
    EXPECT_EQ(j["tray"]["places"], 12);
    EXPECT_EQ(j["tray"]["automaticRemoval"], true);
    // json::array makes the outer list an array; with plain braces the library would choose
    // between object and array from the contents.
    EXPECT_EQ(j["tray"]["cards"],
              (nlohmann::json::array({{{"bottomText", {{"number", 3}, {"title", ""}}}}})));
}

TEST_F(ToolTest, CheckSaysOkOrShowsTheProgramsMessage) {
    const std::string gut = plandatei();
    Lauf l = tool({"check", gut});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.out, "ok\n");
    EXPECT_EQ(l.err, "");

    std::vector<std::uint8_t> bytes = p.files.get("plan.pla");
    // Overwriting the first six bytes changes the type the file claims to be and leaves its length
    // alone, so this tests the type check and not the check for a short file.
    std::copy_n("@QZXXX", 6, bytes.begin());
    l = tool({"check", p.files.put("fremd.pla", bytes)});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.out, "");
    EXPECT_EQ(l.err, "Datei typenfehler: Dateityp oder Dateiabschnitt nicht bekannt!\n");

    const std::string fehlt = p.files.path("fehlt.pla");
    l = tool({"check", fehlt});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.err, "open fehler: " + fehlt + "\n");

    // Without the end tag the program says nothing: the tool does.
    bytes = p.files.get("plan.pla");
    bytes.resize(bytes.size() - 10);
    const std::string kurz = p.files.put("kurz.pla", bytes);
    l = tool({"check", kurz});
    EXPECT_EQ(l.code, 1);
    // The prefix kw36-tool: sets the tool's own message apart from those of the program, which are
    // passed on as they are.
    EXPECT_EQ(l.err, "kw36-tool: " + kurz + ": the file ends early or lacks a part of the plan\n");
}

TEST_F(ToolTest, ResaveWritesWhatTheProgramWouldSave) {
    const std::string ein = plandatei();
    const std::string aus = p.files.path("neu.pla");
    Lauf l = tool({"resave", ein, aus});
    EXPECT_EQ(l.code, 0) << l.err;
    // Loading and saving again must give the same bytes, so a field lost or changed on either way
    // shows up here.
    EXPECT_EQ(p.files.get("neu.pla"), p.files.get("plan.pla"));

    const std::string ohneordner = p.files.path("nichtda/neu.pla");
    l = tool({"resave", ein, ohneordner});
    EXPECT_EQ(l.code, 1);
    // The literal is split after \xB6 because the following f is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(l.err, "DATEI OPENFEHLER: Die Datei " + ohneordner +
                         " kann nicht ge\xC3\xB6"
                         "ffnet werden!\n");
}

// A file size limit (ulimit -f) below the plan's size: the save fails as on
// a full disk, with the program's message, and the file it would replace
// stays as it was.
TEST_F(ToolTest, AFileSizeLimitIsAWriteError) {
    const std::string ein = plandatei();
    const std::string aus = p.files.put("neu.pla", {'a', 'l', 't'});
    const std::uintmax_t groesse = std::filesystem::file_size(ein);
    // The limit holds for the files that catch the tool's output too. Above 600 bytes, half the
    // size still leaves more than 300 for the error message.
    ASSERT_GT(groesse, 600u) << "room for the message on standard error";
    const Lauf l = tool({"resave", ein, aus}, groesse / 2);
    // A write beyond the limit raises SIGXFSZ, which by default ends the process, and tool() would
    // then report -1. Code 1 shows that the tool lived on to report the failed write.
    EXPECT_EQ(l.code, 1) << "not ended by SIGXFSZ";
    EXPECT_EQ(l.err, "DATEI SCHREIBFEHLER: Die Datei " + aus +
                         " kann nicht vollst\xC3\xA4ndig geschrieben werden!\n");
    EXPECT_EQ(p.files.get("neu.pla"), (std::vector<std::uint8_t>{'a', 'l', 't'}));
}

TEST_F(ToolTest, ExportCsvWritesTheCardListToStandardOutputOrAFile) {
    const std::string plan = plandatei();
    const Lauf l = tool({"export-csv", plan});
    ASSERT_EQ(l.code, 0) << l.err;
    // The three bytes in front are the UTF-8 byte order mark. They stand in a literal of their own
    // because the B of Blatt would otherwise extend the last escape.
    EXPECT_TRUE(
        l.out.starts_with("\xEF\xBB\xBF"
                          "Blatt;Zeile;Spalte;Blatttitel;"));
    // Entries are named by their title or, without one, by # and an index from 0: card colour 1 is
    // #0, and path 3, 5 is #2 > Elektro. Once unquoted, the row title field reads ="Bühne 1". The
    // card in the tray is not listed.
    EXPECT_TRUE(
        l.out.ends_with("Text unten\r\n"
                        "1;1;1;;\"=\"\"B\xC3\xBChne 1\"\"\";MO;#0;;;;\r\n"
                        "1;2;3;;;MI;;#2 > Elektro;;Jens;\r\n"))
        << l.out;
    const Lauf f = tool({"export-csv", plan, p.files.path("karten.csv")});
    EXPECT_EQ(f.code, 0) << f.err;
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(scripted::dateitext(p.files.path("karten.csv")), l.out);
}

std::vector<std::uint8_t> textbytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST_F(ToolTest, ImportCsvWritesANewPlanAndLeavesThePlanAsItIs) {
    const std::string plan = plandatei();
    const std::vector<std::uint8_t> vorher = p.files.get("plan.pla");
    // This header has no byte order mark and ends in a bare LF, unlike the exported list, and must
    // be accepted all the same.
    const std::string kopf =
        "Blatt;Zeile;Spalte;Blatttitel;Zeilentitel;Spaltentitel;Kartenfarbe;Viereckfarbe;"
        "Dreieckfarbe;Text oben;Text unten\n";
    const std::string neu = p.files.path("neu.pla");
    p.files.put("gut.csv", textbytes(kopf + "1;1;2;;;;;;;Jens;\n"));
    Lauf l = tool({"import-csv", plan, p.files.path("gut.csv"), neu});
    ASSERT_EQ(l.code, 0) << l.err;
    const std::string info = tool({"info", neu}).out;
    // Two cards from the plan and one from the list: the import adds to the board and does not
    // replace it.
    EXPECT_NE(info.find("\nKarten           3\n"), std::string::npos) << info;
    EXPECT_EQ(p.files.get("plan.pla"), vorher);

    // Jens may work once in a column, and column 3 has him already.
    p.files.put("schlecht.csv", textbytes(kopf + "1;1;3;;;;;;;Jens;\n1;9;1;;;;;;;Jens;\n"));
    const std::string nichtda = p.files.path("nichtda.pla");
    l = tool({"import-csv", plan, p.files.path("schlecht.csv"), nichtda});
    EXPECT_EQ(l.code, 1);
    const std::string csv = p.files.path("schlecht.csv");
    EXPECT_EQ(l.err, csv +
                         ": Zeile 2: Maximum \xC3\xBC"
                         "berschritten bei Text oben: Spalte -\n" +
                         csv +
                         ": Zeile 3: Das Feld Blatt 1 Zeile 9 Spalte 1 liegt au\xC3\x9F"
                         "erhalb des Plans\n");
    // A refused row means that no plan is written, not one with just the good rows.
    EXPECT_FALSE(std::filesystem::exists(nichtda));

    l = tool({"import-csv", plan, p.files.path("gut.csv"), plan});
    EXPECT_EQ(l.code, 1);
    EXPECT_NE(l.err.find("OUT must not be the plan file itself"), std::string::npos);
    EXPECT_EQ(p.files.get("plan.pla"), vorher);
}

// Succeeds if the shell finds both programs; tests that read PDF files are skipped otherwise.
bool mitpoppler() {
    return std::system("command -v pdftotext > /dev/null && command -v pdfinfo > /dev/null") == 0;
}

// The output of a command of the shell.
std::string ausgabe(const std::string& befehl) {
    // Stays empty if the command cannot be started, and its exit status is not looked at: a
    // failure shows up as expected text that is not found.
    std::string text;
    if (FILE* f = ::popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;)
            text.append(puffer, n);
        ::pclose(f);
    }
    return text;
}

TEST_F(ToolTest, PrintMakesAPdfOfTheDescriptionWithThePageSetupAndNoDisplay) {
    if (!mitpoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    Planer plan;
    ASSERT_GT(plan.AnlegenSpeicher(2, 1, 1), 0);
    ASSERT_GT(plan.AnlegenSpeKen(2, 2, 2, 2), 0);
    // A line holding just .PAGE starts a new page, so this description takes two.
    plan.maskenkatalog.setztext(0, NNZelle::textkopie("Erste\r\n.PAGE\r\nZweite\tSpalte"));
    // Cell 1,1,1 gets a card and 2,1,1 stays empty for the refusal further down.
    plan.tafel.gibkzelle(0, 0, 0).kartenfarbe = 1;
    const std::string pfad = p.files.path("druck.pla");
    Fensterfrage frage(platform::noWindow);
    ASSERT_TRUE(plan.allesspeichern(frage, pfad));
    std::filesystem::create_directories(p.files.folder / "kw36");
    // The pages below show what the codes yield: &S the page number and &N the name of the plan
    // file.
    std::ofstream(p.files.path("kw36/kw36.ini"))
        << "[PAGE]\nHeadline=Kopf &S &N\nFootline=Fuss &S&R\n";

    ::setenv("XDG_CONFIG_HOME", p.files.folder.c_str(), 1);
    // With no display and no Qt platform named in the environment, the tool has to manage without
    // a screen by itself.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(v);
    const std::string pdf = p.files.path("druck.pdf");
    Lauf l = tool({"print", pfad, "--cell", "1,1,1", "--pdf", pdf});
    EXPECT_EQ(l.code, 0) << l.err;
    // The line end in the pattern keeps a count such as 20 from passing as 2.
    EXPECT_NE(ausgabe("pdfinfo '" + pdf + "'").find("Pages:           2\n"), std::string::npos);
    const std::string eins = ausgabe("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
    const std::string zwei = ausgabe("pdftotext -layout -f 2 -l 2 '" + pdf + "' -");
    for (const char* t : {"Kopf 1 druck.pla", "Erste", "Fuss 1"})
        EXPECT_NE(eins.find(t), std::string::npos) << t << "\n" << eins;
    for (const char* t : {"Kopf 2 druck.pla", "Zweite", "Spalte", "Fuss 2"})
        EXPECT_NE(zwei.find(t), std::string::npos) << t << "\n" << zwei;

    l = tool({"print", pfad, "--cell", "1,1,1", "--pdf", p.files.path("nichtda/druck.pdf")});
    EXPECT_EQ(l.code, 1);
    EXPECT_NE(l.err.find("Drucken: Druck starten nicht m\xC3\xB6glich.\n"), std::string::npos)
        << l.err;
    l = tool({"print", pfad, "--cell", "2,1,1", "--pdf", pdf});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.err, "kw36-tool print: no card at column 2, row 1, sheet 1\n");
    l = tool({"print", pfad, "--cell", "1,1,1"});
    EXPECT_EQ(l.code, 2);
    // Position 0 means the error stands at the very start of standard error, directly followed by
    // the usage.
    EXPECT_EQ(l.err.find("kw36-tool print: --pdf OUT is missing\nusage: kw36-tool print FILE"), 0u)
        << l.err;
}

// "Left=20", meant as 2.0, leaves no line on A4: print and board say so and
// write no file.
TEST_F(ToolTest, MarginsThatLeaveNoRoomWriteNoFile) {
    const std::string pfad = plandatei();
    std::filesystem::create_directories(p.files.folder / "kw36");
    // 20 cm on the left and the 2 cm that apply on the right already exceed the 21 cm page. The
    // other settings are left out and keep their defaults.
    std::ofstream(p.files.path("kw36/kw36.ini")) << "[PAGE]\nLeft=20\n";
    ::setenv("XDG_CONFIG_HOME", p.files.folder.c_str(), 1);
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(v);
    const std::string pdf = p.files.path("eng.pdf");
    // The first list is typed in full so that the compiler can tell the element type of the outer
    // braces.
    for (const std::vector<std::string>& aufruf :
         {std::vector<std::string>{"print", pfad, "--cell", "1,1,1", "--pdf", pdf},
          {"board", pfad, "--sheet", "1", "--pdf", pdf}}) {
        const Lauf l = tool(aufruf);
        EXPECT_EQ(l.code, 1) << aufruf[0];
        EXPECT_NE(l.err.find("Seite einrichten: Die R\xC3\xA4nder links (20.00 cm) und rechts "
                             "(2.00 cm) lassen von der 21.0 cm breiten Seite weniger als 2 cm "
                             "f\xC3\xBCr die Zeilen.\n"),
                  std::string::npos)
            << l.err;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << aufruf[0];
    }
}

// A sheet of three columns, the middle one 900 pixels wide, and two rows: 1200
// x 165 pixels, on A4 without margins three pages across.
TEST_F(ToolTest, BoardPrintsASheetIntoAPdfOrSavesItsPictureWithoutADisplay) {
    if (!mitpoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    Planer plan;
    ASSERT_GT(plan.AnlegenSpeicher(3, 2, 2), 0);
    ASSERT_GT(plan.AnlegenSpeKen(2, 2, 2, 2), 0);
    plan.spalten.setzbreite(1, 900);
    // Titles for the last column and the second sheet, so that the text on page 3 proves both the
    // split across pages and the choice of sheet.
    plan.spalten.setztitel(2, "Freitag");
    plan.blaetter.setztitel(1, "Woche 2");
    const std::string pfad = p.files.path("tafel.pla");
    Fensterfrage frage(platform::noWindow);
    ASSERT_TRUE(plan.allesspeichern(frage, pfad));
    std::filesystem::create_directories(p.files.folder / "kw36");
    std::ofstream(p.files.path("kw36/kw36.ini"))
        << "[PAGE]\nHeadline=Kopf &S &T\nFootline=Fuss &S\nLeft=0\nRight=0\nTop=0\nBottom=0\n";
    ::setenv("XDG_CONFIG_HOME", p.files.folder.c_str(), 1);
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(v);

    const std::string pdf = p.files.path("tafel.pdf");
    Lauf l = tool({"board", pfad, "--sheet", "2", "--pdf", pdf});
    EXPECT_EQ(l.code, 0) << l.err;
    EXPECT_NE(ausgabe("pdfinfo '" + pdf + "'").find("Pages:           3\n"), std::string::npos);
    const std::string drei = ausgabe("pdftotext -layout -f 3 -l 3 '" + pdf + "' -");
    for (const char* t : {"Kopf 3 Woche 2", "Freitag", "Fuss 3"})
        EXPECT_NE(drei.find(t), std::string::npos) << t << "\n" << drei;

    const std::string png = p.files.path("tafel.png");
    l = tool({"board", pfad, "--sheet", "1", "--png", png});
    EXPECT_EQ(l.code, 0) << l.err;
    std::ifstream bild(png, std::ios::binary);
    // A PNG file starts with 8 signature bytes, then 4 for the length and 4 for the name of the
    // header chunk. Width and height follow at 16 and 20, so 24 bytes are enough.
    std::vector<unsigned char> kopf(24);
    bild.read(reinterpret_cast<char*>(kopf.data()), 24);
    ASSERT_TRUE(bild) << "no PNG";
    // PNG stores numbers with the highest byte first: 1200 is 0, 0, 4, 176, and 4 * 256 + 176
    // gives 1200 again.
    const auto zahl = [&](int i) {
        return kopf[i] << 24 | kopf[i + 1] << 16 | kopf[i + 2] << 8 | kopf[i + 3];
    };
    EXPECT_EQ(std::string(kopf.begin() + 1, kopf.begin() + 4), "PNG");
    EXPECT_EQ(zahl(16), 1200);
    EXPECT_EQ(zahl(20), 165);

    l = tool({"board", pfad, "--sheet", "3", "--png", png});
    // A sheet number that is well formed but beyond the plan's two sheets gives code 1; the
    // malformed calls below give 2.
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.err, "kw36-tool board: the plan has sheets 1 to 2\n");
    l = tool({"board", pfad, "--sheet", "1", "--png", p.files.path("nichtda/tafel.png")});
    EXPECT_EQ(l.code, 1);
    EXPECT_NE(l.err.find("Blatt als Bild speichern: Das Bild "), std::string::npos) << l.err;
    // Neither output, a sheet that is no number, and both outputs at once: board wants exactly one
    // of --pdf and --png.
    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{"board", pfad, "--sheet", "1"},
          {"board", pfad, "--sheet", "x", "--pdf", pdf},
          {"board", pfad, "--sheet", "1", "--pdf", pdf, "--png", png}}) {
        l = tool(falsch);
        EXPECT_EQ(l.code, 2);
        EXPECT_NE(l.err.find("usage: kw36-tool board FILE --sheet N"), std::string::npos) << l.err;
    }
}

TEST_F(ToolTest, WrongArgumentsShowTheUsage) {
    EXPECT_EQ(tool({"info"}).code, 2);
    EXPECT_EQ(tool({"resave", "a"}).code, 2);
    // Too many arguments are refused like too few, and before the file is opened: a does not
    // exist, yet just the usage of dump is shown.
    const Lauf l = tool({"dump", "a", "b"});
    EXPECT_EQ(l.code, 2);
    EXPECT_EQ(l.err, "usage: kw36-tool dump FILE\n");
    EXPECT_NE(tool({"help"}).out.find("kw36-tool resave IN OUT"), std::string::npos);
}

TEST_F(ToolTest, HelpAndVersionAnswerOnStandardOutputAsGnuProgramsDo) {
    // Help that was asked for is a success on standard output, while the usage after a mistake
    // goes to standard error with code 2.
    const Lauf hilfe = tool({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_EQ(hilfe.err, "");
    EXPECT_EQ(hilfe.out, tool({"help"}).out);
    const Lauf version = tool({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "kw36-tool 1.0\n");
}

}  // namespace
