// The card list: the round trip through the example plan, the lines the
// reader refuses, the quoting and the files in code page 1252.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv/felder.h"
#include "csv/karten.h"
#include "dialogs/kartenliste.h"
#include "format/datei.h"
#include "plan/planer.h"
#include "screen/planfixture.h"
#include "support/scripted_platform.h"
#include "support/zaehler.h"

namespace {

const std::string kopf =
    "Blatt;Zeile;Spalte;Blatttitel;Zeilentitel;Spaltentitel;Kartenfarbe;Viereckfarbe;"
    "Dreieckfarbe;Text oben;Text unten\r\n";

// The board as its file section, used to compare two boards. Marks on cells are not part of the
// stored form and make no difference here.
std::vector<std::uint8_t> tafelbytes(const Planer& p) {
    Schreiber d;
    p.tafel.tafsp(d, p.tafel.gibanzx(), p.tafel.gibanzy(), p.tafel.gibanzz());
    return d.bytes();
}

void leeren(Planer& p) {
    p.tafel.grund();
    p.gesamtsetzen();
    p.blattsetzen(p.blatt());
}

// Loads the plan file as the open command does; it loads without a word.
::testing::AssertionResult laden(Planer& p, const std::string& pfad, const std::string& name) {
    Fensterfrage frage(platform::mainWindow);
    const Ergebnis e = p.laden(frage, pfad, name);
    if (!e) return ::testing::AssertionFailure() << "not loaded";
    if (!e.meldungen.empty()) return ::testing::AssertionFailure() << e.meldungen[0].text;
    return ::testing::AssertionSuccess();
}

TEST(Beispielplan, AnExportImportedIntoAnEmptiedCopyGivesTheSameBoard) {
    scripted::Platform pf;
    Planer original, kopie;
    const std::string beispiel = pf.files.copy(KW36_BEISPIEL);
    ASSERT_TRUE(laden(original, beispiel, "werkstatt.pla"));
    ASSERT_TRUE(laden(kopie, beispiel, "werkstatt.pla"));
    const std::string liste = csv::kartenliste(original);
    EXPECT_TRUE(liste.starts_with("\xEF\xBB\xBF" + kopf));
    EXPECT_NE(liste.find(";\"=\"\"B\xC3\xBChne 1 3,5 t\"\"\";"), std::string::npos) << liste;
    leeren(kopie);
    const csv::Einlesung e = csv::karteneinlesen(kopie, liste);
    EXPECT_TRUE(e.fehler.empty()) << e.fehler.front();
    EXPECT_GT(e.karten, 30);
    EXPECT_TRUE(tafelbytes(kopie) == tafelbytes(original));
    EXPECT_TRUE(scripted::zaehlerFrisch(kopie));
    EXPECT_EQ(csv::kartenliste(kopie), liste);
    EXPECT_TRUE(pf.messages.shown.empty());
}

// A plan of 3 columns, 2 rows and 2 sheets with titles that need quoting or
// numbers, and one card.
class Karten : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(plan.AnlegenSpeicher(3, 2, 2), 0);
        ASSERT_GT(plan.AnlegenSpeKen(4, 3, 10, 5), 0);
        plan.texteoben.setztitel(0, "Jens");
        plan.texteoben.setztitel(1, "a;b\"c");
        plan.texteoben.setztitel(2, "Jens");  // shared: by number
        plan.texteoben.setztitel(3, "zwei\nZl");
        plan.texteunten.setztitel(0, "\xD6l");
        plan.texteunten.gibnutzung(0)->maxzeile = 1;
        farbe* vier = plan.viereckfarben.gibwurzel();
        vier[2].setztitel("PKW");
        vier[2].unter = FZelle::neub2();
        vier[2].unter[4].setztitel("Elektro");
        vier[2].unter[5].setztitel("a > b");  // holds the separator: by number
        plan.kartenfarben.gibwurzel()[1].setztitel("fertig");
        plan.dreieckfarben.gibwurzel()[0].setztitel("#1");  // looks like a number
        plan.tafel.gibkzelle(0, 0, 0).obentext = 1;
        plan.Zaehlersetzen();
        plan.stand.altdatei = 1;  // as saved
    }
    // Imports the lines after the header; the board must stay as it was
    // when any fails.
    csv::Einlesung einlesen(const std::string& zeilen) {
        const std::vector<std::uint8_t> vorher = tafelbytes(plan);
        csv::Einlesung e = csv::karteneinlesen(plan, kopf + zeilen);
        if (!e.fehler.empty()) {
            EXPECT_TRUE(tafelbytes(plan) == vorher);
            EXPECT_EQ(plan.stand.altdatei, 1);
        }
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
        return e;
    }

    scripted::Platform pf;
    Planer plan;
};

TEST_F(Karten, MarksAreNamedByTitleOrByNumberAndComeBackExactly) {
    std::vector<karte> karten(5);
    karten[0].obentext = 2;
    karten[0].viereckfarbe[0] = 3;
    karten[0].viereckfarbe[1] = 5;
    karten[1].obentext = 3;
    karten[1].viereckfarbe[0] = 3;
    karten[1].viereckfarbe[1] = 6;
    karten[2].obentext = 4;
    karten[2].kartenfarbe = 2;
    karten[2].untentext = 1;
    karten[3].dreieckfarbe[0] = 1;
    karten[4].kartenfarbe = 5;
    for (int i = 0; i < 5; ++i) plan.tafel.gibkzelle(1 + i % 2, i / 2 % 2, i / 4) = karten[i];
    const std::string liste = csv::kartenliste(plan);
    for (const char* teil : {"\"a;b\"\"c\";", ";PKW > Elektro;", ";#1;", ";#3;", ";PKW > #5;",
                             "\"zwei\nZl\";\xC3\x96l\r\n", ";fertig;", ";#0;", ";#4;"})
        EXPECT_NE(liste.find(teil), std::string::npos) << teil << "\n" << liste;
    const std::vector<std::uint8_t> voll = tafelbytes(plan);
    leeren(plan);
    plan.stand.altdatei = 1;
    const csv::Einlesung f = einlesen(liste.substr(csv::bom.size() + kopf.size()));
    EXPECT_TRUE(f.fehler.empty()) << f.fehler.front();
    EXPECT_EQ(f.karten, 6);
    EXPECT_TRUE(tafelbytes(plan) == voll);
    EXPECT_EQ(plan.stand.altdatei, 0);
}

// Titles that a spreadsheet would take for a number, a date, a time, a truth
// value or a formula are written as the formula ="title", which it shows as
// the title and writes back as the title; the import reads either form, and
// a line break that comes back as LF alone. A title that has that form
// itself is written by its number.
TEST(Tabellenkalkulation, TitlesItWouldChangeAreWrittenAsTextAndComeBackAsTheyWere) {
    struct Fall {
        const char* titel;  // code page 1252
        const char* geschrieben;
        std::vector<const char*> zurueck;  // as a spreadsheet or an editor gives it back
    };
    const Fall faelle[] = {
        {"0815", "\"=\"\"0815\"\"\"", {"0815", "\"=\"\"0815\"\"\""}},
        {"1/2", "\"=\"\"1/2\"\"\"", {"1/2"}},
        {"12:30", "\"=\"\"12:30\"\"\"", {"12:30"}},
        {"+49", "\"=\"\"+49\"\"\"", {"+49"}},
        {"Mai 25", "\"=\"\"Mai 25\"\"\"", {"Mai 25"}},
        {"WAHR", "\"=\"\"WAHR\"\"\"", {"WAHR"}},
        {"-", "\"=\"\"-\"\"\"", {"-"}},
        {"\"7\"",
         "\"=\"\"\"\"\"\"7\"\"\"\"\"\"\"",
         {"\"\"\"7\"\"\"", "\"=\"\"\"\"\"\"7\"\"\"\"\"\"\""}},
        {"a\r\nb", "\"a\r\nb\"", {"\"a\nb\"", "\"a\r\nb\""}},
        {"=\"x\"", "#10", {"#10"}},
        {"Jens", "Jens", {"Jens", "\"=\"\"Jens\"\"\""}},
    };
    constexpr int n = std::size(faelle);
    scripted::Platform pf;
    Planer plan;
    ASSERT_GT(plan.AnlegenSpeicher(n, 1, 1), 0);
    ASSERT_GT(plan.AnlegenSpeKen(n, 1, 10, 5), 0);
    for (int i = 0; i < n; ++i) {
        plan.texteoben.setztitel(i, faelle[i].titel);
        plan.tafel.gibkzelle(i, 0, 0).obentext = static_cast<std::int16_t>(i + 1);
    }
    plan.Zaehlersetzen();
    const std::string liste = csv::kartenliste(plan);
    const std::vector<std::uint8_t> voll = tafelbytes(plan);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(faelle[i].titel);
        const std::string zeile = "1;1;" + std::to_string(i + 1) + ";;;;;;;";
        EXPECT_NE(liste.find("\n" + zeile + faelle[i].geschrieben + ";\r\n"), std::string::npos)
            << liste;
        for (const char* form : faelle[i].zurueck) {
            leeren(plan);
            const csv::Einlesung e = csv::karteneinlesen(plan, kopf + zeile + form + ";\r\n");
            ASSERT_EQ(e.fehler, std::vector<std::string>{}) << form;
            EXPECT_EQ(plan.tafel.gibkzelle(i, 0, 0).obentext, i + 1) << form;
        }
    }
    leeren(plan);
    EXPECT_EQ(csv::karteneinlesen(plan, liste).fehler, std::vector<std::string>{});
    EXPECT_TRUE(tafelbytes(plan) == voll);
}

TEST_F(Karten, EveryFailingLineIsNamedWithItsNumberAndNothingChanges) {
    // grund is the part of the message to look for, in code page 1252. Some literals are split
    // after an escape such as \xDF because the next letter, an e or a c, is a hex digit and would
    // be read as part of it. The long number does not fit 64 bits and counts as outside the plan,
    // not as no number. The unknown title of 60 characters is cut to 40 and an ellipsis, \x85.
    struct Fall {
        std::string zeile, grund;
    } faelle[] = {
        {"1;1;9;;;;;;;Jens;",
         "Das Feld Blatt 1 Zeile 1 Spalte 9 liegt au\xDF"
         "erhalb des Plans"},
        {"0;1;1;;;;;;;Jens;",
         "au\xDF"
         "erhalb des Plans"},
        {"1;x;1;;;;;;;Jens;", "Zeile \"x\" ist keine Zahl"},
        {"1;-1;1;;;;;;;Jens;", "ist keine Zahl"},
        {"1;99999999999999999999;1;;;;;;;Jens;",
         "au\xDF"
         "erhalb des Plans"},
        {"1;1;2;;;;;;;" + std::string(60, 'x') + ";",
         "Text oben \"" + std::string(40, 'x') + "\x85\" ist unbekannt"},
        {"1;1;1;;;;;;;#2;", "Das Feld Blatt 1 Zeile 1 Spalte 1 ist schon belegt"},
        {"1;1;2;;;;;;;Anna;", "Text oben \"Anna\" ist unbekannt"},
        {"1;1;2;;;;;;;Jens;", "Text oben \"Jens\" ist nicht eindeutig"},
        {"1;1;2;;;;;;;#5;", "Text oben Nummer #5 gibt es nicht"},
        {"1;1;2;;;;;PKW > Diesel;;;", "Viereckfarbe \"Diesel\" ist unbekannt"},
        {"1;1;2;;;;;#1 > #1;;;", "Viereckfarbe \"#1\" hat keine Untergruppe"},
        {"1;1;2;;;;fertig > #1;;;;",
         "Kartenfarbe hat h\xF6"
         "chstens 1 Stufe"},
        {"1;1;2;;;;;;;;", "Karte ohne Kennzeichen"},
        {"1;1;2;;;;;;;Jens", "11 Felder erwartet, 10 gefunden"},
        {"1;1;2;;;;;;;\"Jens;", "Anf\xFChrungszeichen nicht geschlossen"},
        {"1;1;2;;;;;;;\"#1\"x;",
         "Zeichen nach dem schlie\xDF"
         "enden Anf\xFChrungszeichen"},
        {"1;1;2;;;;;;;#1" + std::string(5000, ' ') + ";", "Zeile zu lang"},
    };
    for (const Fall& f : faelle) {
        const csv::Einlesung e = einlesen("1;2;3;;;;;;;#1;\r\n" + f.zeile + "\r\n");
        ASSERT_EQ(e.fehler.size(), 1u) << f.zeile;
        EXPECT_TRUE(e.fehler[0].starts_with("Zeile 3: ")) << e.fehler[0];
        EXPECT_NE(e.fehler[0].find(f.grund), std::string::npos) << e.fehler[0];
        EXPECT_EQ(e.karten, 0);
    }
}

TEST_F(Karten, TheMaximaAreCheckedInTheOrderOfTheLines) {
    // Bottom text 1 may be used once per row of a sheet: the second card in
    // row 2 of sheet 1 breaks it, that on sheet 2 does not, and a line that
    // takes a cell already taken by a line before is refused too.
    const csv::Einlesung e = einlesen(
        "1;2;1;;;;;;;;\xC3\x96l\r\n"
        "1;2;2;;;;;;;;#1\r\n"
        "2;2;2;;;;;;;;#1\r\n"
        "2;2;2;;;;;;;Jens;;\r\n"
        "\r\n"
        ";;;;;;;;;;\r\n"
        "2;3;3;;;;;;;#1;\r\n");
    ASSERT_EQ(e.fehler.size(), 3u);
    EXPECT_EQ(e.fehler[0],
              "Zeile 3: Maximum \xFC"
              "berschritten bei Text unten: Zeile -");
    EXPECT_EQ(e.fehler[1], "Zeile 5: 11 Felder erwartet, 12 gefunden");
    EXPECT_EQ(csv::karteneinlesen(plan, kopf + "2;2;2;;;;;;;;#1\r\n2;2;2;;;;;;;#1;\r\n").fehler,
              std::vector<std::string>{"Zeile 3: Das Feld Blatt 2 Zeile 2 Spalte 2 ist schon von "
                                       "Zeile 2 belegt"});
    EXPECT_EQ(e.fehler[2],
              "Zeile 8: Das Feld Blatt 2 Zeile 3 Spalte 3 liegt au\xDF"
              "erhalb des Plans");
}

TEST_F(Karten, TheCardsOnTheBoardCountAgainstTheMaxima) {
    plan.tafel.gibkzelle(2, 1, 1).untentext = 1;
    plan.Zaehlersetzen();
    const csv::Einlesung e = einlesen("2;2;1;;;;;;;;#1\r\n1;2;1;;;;;;;;#1\r\n");
    EXPECT_EQ(e.fehler, std::vector<std::string>{"Zeile 2: Maximum \xFC"
                                                 "berschritten bei Text "
                                                 "unten: Zeile -"});
}

TEST_F(Karten, ACommaSeparatedFileInCodePage1252WithoutMarkIsRead) {
    // Everything that differs from the exported form at once: commas, bare line feeds, no byte
    // order mark, no blanks around the > and blanks around a quoted field. The single bytes \xFC
    // and \xD6 are not valid UTF-8 here, so the text has to be read as code page 1252.
    const std::string datei =
        "Blatt,Zeile,Spalte,Blatttitel,Zeilentitel,Spaltentitel,Kartenfarbe,Viereckfarbe,"
        "Dreieckfarbe,Text oben,Text unten\n"
        "2,1,3,Woche,B\xFChne,Mo,fertig,\"PKW>Elektro\",, \"a;b\"\"c\" ,\xD6l\n";
    // Column 3, row 1, sheet 2 is also the cell the line names. The import must write its marks
    // without touching zustand.
    plan.tafel.setzen(2, 0, 1);  // in the marked area
    const csv::Einlesung e = csv::karteneinlesen(plan, datei);
    ASSERT_TRUE(e.fehler.empty()) << e.fehler.front();
    const karte& k = plan.tafel.gibkzelle(2, 0, 1);
    EXPECT_EQ(k.kartenfarbe, 2);
    // PKW is entry 2 and Elktro's entry in its subgroup is 4; both are stored one higher, as 3 and
    // 5.
    EXPECT_EQ(k.viereckfarbe[0], 3);
    EXPECT_EQ(k.viereckfarbe[1], 5);
    EXPECT_EQ(k.obentext, 2);
    EXPECT_EQ(k.untentext, 1);
    EXPECT_EQ(k.zustand, karte::gesetzt) << "the cell stays marked";
}

// A list of the line naming the columns and a line for each of the n cells,
// each as long as a line may be, but with nothing in it.
std::string leereliste(std::size_t n) {
    constexpr std::size_t laengste = csv::Zeilenleser::laengste;
    std::string datei = std::string(csv::bom) + kopf.substr(0, kopf.size() - 2);
    datei.resize(csv::bom.size() + laengste - 1, ' ');
    datei += "\r\n";
    for (std::size_t i = 0; i < n; ++i) datei += std::string(laengste - 1, ' ') + "\r\n";
    return datei;
}

// A file is read up to the size of the longest list the plan can take; one
// byte more is refused before any line is read.
TEST_F(Karten, AFileIsReadUpToTheLargestListThePlanTakes) {
    const std::string datei = leereliste(3 * 2 * 2);
    ASSERT_EQ(datei.size(), csv::groesstedatei(plan.tafel));
    EXPECT_EQ(csv::karteneinlesen(plan, datei).fehler, std::vector<std::string>{});
    EXPECT_EQ(csv::karteneinlesen(plan, datei + " ").fehler,
              std::vector<std::string>{
                  "Die Datei ist gr\xF6\xDF"
                  "er, als eine Kartenliste dieses Plans sein kann (eine Zeile je Feld, jede "
                  "bis 4096 Bytes)."});
}

// The list of a plan of 999 x 999 cells on one sheet may pass 64 MB.
TEST(Grosseliste, AListOfMoreThan64MBIsReadForAPlanThatCanHaveIt) {
    scripted::Platform pf;
    Planer plan;
    ASSERT_GT(plan.AnlegenSpeicher(999, 999, 1), 0);
    ASSERT_GT(plan.AnlegenSpeKen(2, 2, 10, 5), 0);
    const std::string datei = leereliste(16500);
    ASSERT_GT(datei.size(), std::size_t(64) << 20);
    const csv::Einlesung e = csv::karteneinlesen(plan, datei);
    EXPECT_EQ(e.fehler, std::vector<std::string>{});
}

TEST_F(Karten, AFileWithoutTheHeaderIsRefusedAtItsFirstLine) {
    const csv::Einlesung e = csv::karteneinlesen(plan, "1;1;2;;;;;;;Jens;\r\n");
    // "Jens" is ambiguous in this plan too, but without a header nothing after it is examined.
    ASSERT_EQ(e.fehler.size(), 1u);
    EXPECT_TRUE(e.fehler[0].starts_with("Zeile 1: Die erste Zeile muss die Spalten nennen"));
}

TEST(Bericht, ALongReportShowsItsFirstLinesAndHowManyMore) {
    csv::Einlesung e;
    for (int i = 0; i < 20; ++i) e.fehler.push_back("Zeile " + std::to_string(i + 2) + ": x");
    const std::string text = csv::bericht(e);
    EXPECT_NE(text.find("Zeile 16: x"), std::string::npos);
    EXPECT_EQ(text.find("Zeile 17: x"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n\x85 und 5 weitere"));
}

}  // namespace

namespace {

// The two commands of the menu "Datei" on the example plan.
class Befehle : public PlanFixture {
protected:
    // The fixture's platform under the name the tests above use.
    scripted::Platform& pf = p;
};

TEST_F(Befehle, TheCardsGoOutThroughTheSaveDialogAndComeBackThroughTheOpenDialog) {
    ASSERT_TRUE(laden(plan, pf.files.copy(KW36_BEISPIEL), "werkstatt.pla"));
    pf.files.saveAnswers.push_back(platform::ChosenFile{pf.files.path("karten"), "karten", 0});
    kartenexportieren(plan, platform::mainWindow);
    const std::vector<platform::FileFilter> csvfilter = {{"Kartenliste (*.csv)", "*.csv"}};
    EXPECT_EQ(pf.files.filtersShown.back(), csvfilter);
    const std::vector<std::uint8_t> datei = pf.files.get("karten.csv");
    const std::string liste(datei.begin(), datei.end());
    EXPECT_EQ(liste, csv::kartenliste(plan));

    // Every cell of the list is taken on the board.
    const platform::ChosenFile wahl{pf.files.path("karten.csv"), "karten.csv", 0};
    pf.files.openAnswers.push_back(wahl);
    kartenimportieren(plan, platform::mainWindow);
    ASSERT_EQ(pf.messages.shown.size(), 1u);
    EXPECT_EQ(pf.messages.shown[0].caption, "Karten importieren");
    EXPECT_TRUE(pf.messages.shown[0].text.starts_with(
        "Keine Karte wurde \xFC"
        "bernommen:\nZeile 2: Das Feld Blatt 1 Zeile 1 Spalte 1 ist "
        "schon belegt\n"))
        << pf.messages.shown[0].text;
    EXPECT_NE(pf.messages.shown[0].text.find(" weitere"), std::string::npos);

    leeren(plan);
    plan.stand.altdatei = 1;
    pf.files.openAnswers.push_back(wahl);
    kartenimportieren(plan, platform::mainWindow);
    ASSERT_EQ(pf.messages.shown.size(), 2u);
    EXPECT_TRUE(
        pf.messages.shown[1].text.ends_with(" Karten \xFC"
                                            "bernommen."));
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_EQ(csv::kartenliste(plan), liste);
}

// A list larger than the memory left is not read; the plan stays as it was.
TEST_F(Befehle, AListLargerThanTheMemoryLeftIsNotRead) {
    ASSERT_TRUE(laden(plan, pf.files.copy(KW36_BEISPIEL), "werkstatt.pla"));
    const std::string liste = csv::kartenliste(plan);
    leeren(plan);
    const std::string pfad = pf.files.put("karten.csv", {liste.begin(), liste.end()});
    pf.memory.frei = liste.size() - 1;
    pf.files.openAnswers.push_back(platform::ChosenFile{pfad, "karten.csv", 0});
    kartenimportieren(plan, platform::mainWindow);
    ASSERT_EQ(pf.messages.shown.size(), 1u);
    EXPECT_EQ(pf.messages.shown[0].text, "Speicher zu klein!");
    EXPECT_EQ(pf.messages.shown[0].caption, "Fehlermeldung");
    EXPECT_EQ(plan.tafel.kzelleaktiv(0, 0, 0), 0);
}

}  // namespace

namespace {

// Jens may stand once behind one another: of two full sheets, each card of the
// second breaks it, however many cards were counted before.
TEST(Viele, EveryCardBehindAnotherOfTheSameMarkIsRefused) {
    scripted::Platform pf;
    Planer plan;
    ASSERT_GT(plan.AnlegenSpeicher(40, 40, 2), 0);
    ASSERT_GT(plan.AnlegenSpeKen(2, 2, 10, 5), 0);
    plan.texteoben.setztitel(0, "Jens");
    plan.texteoben.gibnutzung(0)->maxhinter = 1;
    plan.Zaehlersetzen();
    std::string liste = kopf;
    for (int z = 1; z <= 2; ++z)
        for (int y = 1; y <= 40; ++y)
            for (int x = 1; x <= 40; ++x)
                liste += std::to_string(z) + ";" + std::to_string(y) + ";" + std::to_string(x) +
                         ";;;;;;;Jens;\r\n";
    const csv::Einlesung e = csv::karteneinlesen(plan, liste);
    ASSERT_EQ(e.fehler.size(), 1600u);
    EXPECT_EQ(e.fehler.front(),
              "Zeile 1602: Maximum \xFC"
              "berschritten bei Text oben: Hinter -");
    EXPECT_TRUE(e.fehler.back().starts_with("Zeile 3201: "));
    EXPECT_FALSE(plan.tafel.kzelleaktiv(0, 0, 0));
}

}  // namespace
