#include "evaluator/maauf.h"

#include <gtest/gtest.h>

#include <string>

#include "beispielplan.h"
#include "support/scripted_platform.h"
#include "titles/woche.h"

namespace {

using beispiel::A;
using beispiel::B;
using beispiel::C;
using beispiel::D;
using beispiel::E;
using beispiel::F;
using beispiel::G;
using beispiel::H;
using beispiel::I;
using beispiel::Pos;

// The area choices of the card dialog.
constexpr int Karte = 0, Spalte = 1, Zeile = 2, Hinter = 3, Blatt = 4, Alles = 5;

// One evaluation: the mask for a card of the example plan and an area
// choice, the text it gives (nullptr: no result) and the message box it
// shows (nullptr: none).
struct Fall {
    std::string maske;
    Pos karte;
    int bereich;
    // Just a pointer, as are the next two: a string built for the comparison has to live until
    // pruefen() returns, which a temporary in the argument list does.
    const char* text;
    const char* meldung = nullptr;
    // Needed whenever meldung is given, because it is compared without a check for null.
    const char* titel = nullptr;
};

class MaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes what DATE() and TIME() give: 07.03.1994 and 10:05.
        p.clock.stellen(7, 3, 1994, 10, 5);
        beispiel::anlegen(plan);
    }

    void pruefen(const Fall& f) {
        SCOPED_TRACE("mask \"" + f.maske + "\"");
        const char* text = auswerter.matext(platform::mainWindow, f.maske.c_str(), plan, f.karte.x,
                                            f.karte.y, f.karte.z, f.bereich);
        if (f.text)
            EXPECT_EQ(text ? std::string(text) : "(no result)", std::string(f.text));
        else
            EXPECT_EQ(text, nullptr);
        // The evaluator shows no message box: its outcome says what went wrong.
        EXPECT_TRUE(p.messages.shown.empty());
        const Ergebnis& e = auswerter.ergebnis();
        if (f.meldung) {
            const bool abbruch = std::string(f.meldung) == "Auswertung abgebrochen.";
            EXPECT_EQ(e.art, abbruch ? Ergebnis::Art::abgebrochen : Ergebnis::Art::abgelehnt);
            ASSERT_EQ(e.meldungen.size(), 1u);
            EXPECT_EQ(e.meldungen[0].text, f.meldung);
            EXPECT_EQ(e.meldungen[0].titel, f.titel);
        } else {
            EXPECT_TRUE(e.erledigt());
            EXPECT_TRUE(e.meldungen.empty()) << e.meldungen[0].text;
        }
    }
    void pruefen(std::initializer_list<Fall> faelle) {
        for (const Fall& f : faelle) pruefen(f);
    }

    // Stands before plan and evaluator so that it exists when they are made and goes after them.
    scripted::Platform p;
    Planer plan;
    maauf auswerter;
};

// Inside braces "/" gives a blank, "%" a tab and a second "{" itself, while blanks and line breaks
// between calls give nothing. A line break at the end of the mask is dropped.
TEST_F(MaskTest, TextAndFunctionAreas) {
    // Function names are taken exactly: small letters or a blank inside make them unknown, and 31
    // characters are too long. An inner brace is written at once and then passed over, so
    // "{DA{TE()}" gives "{" followed by the date. A section mark does not close an area:
    // "{DATE()[SX]" is reported as open.
    pruefen({
        {"Datum: {DATX()}", A, Karte, "Datum: { ->DATX(<- Funktion unbekannt.",
         "Funktion unbekannt.", "+ Funktionsname +"},
        {"Hallo\r\nWelt\r\n", A, Karte, "Hallo\r\nWelt"},
        {"\r\n", A, Karte, ""},
        {"{}", A, Karte, ""},
        {"{ / }", A, Karte, " "},
        {"{%}", A, Karte, "\t"},
        {"{{}", A, Karte, "{"},
        {"{\r\n DATE() }", A, Karte, "07.03.1994"},
        {"{INDEX(CO)/TITLE(CO)%TEXT(CO)}", B, Karte, "  1 Mo\tSpalte eins"},
        {"{DATE}", A, Karte, "{D ->ATE}<- Funktion offen.", "Funktion offen.", "+ Name +"},
        {"{DATE)}", A, Karte, "{DATE<- ) ohne (.", ") ohne (.", "+ Name +"},
        {"{DATE(}", A, Karte, "07.03.1994"},
        {"{DATE(x)}", A, Karte, "{DATE(x<- ) ohne (.", ") ohne (.", "+ Name +"},
        {"{DA TE()}", A, Karte, "{ ->DA TE(<- Funktion unbekannt.", "Funktion unbekannt.",
         "+ Funktionsname +"},
        {"{date()}", A, Karte, "{ ->date(<- Funktion unbekannt.", "Funktion unbekannt.",
         "+ Funktionsname +"},
        {"{()}", A, Karte, "{ ->(<- Funktion unbekannt.", "Funktion unbekannt.",
         "+ Funktionsname +"},
        {"{TIME()}", A, Karte, "10:05"},
        {"{DATE()", A, Karte, "{DATE()<- Funktionsbereich nicht abgeschlossen.",
         "Funktionsbereich nicht abgeschlossen.", "+ Name +"},
        {"{DATE()[SX]", A, Karte, "{DATE()<- Funktionsbereich nicht abgeschlossen.",
         "Funktionsbereich nicht abgeschlossen.", "+ Name +"},
        {"{ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE()}", A, Karte,
         "{ ->ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE<- Funktionsname zu lang.", "Funktionsname zu lang.",
         "+ Name +"},
        {"{DA{TE()}", A, Karte, "{07.03.1994"},
    });
}

TEST_F(MaskTest, AreasRunTheBodyForEveryCardBetweenBeginAndEnd) {
    // For the row of card A, BEGIN runs once, the part before the first mark once for each of the
    // five cards, and END once at the close. With the choice Karte only that first part runs. The
    // line break after a mark and the one before the next mark belong to the marks and are not
    // written.
    const std::string kopf = "Zeile 1\r\n[BEGIN]\r\nKopf\r\n[END]\r\nFuss";
    // The walk goes down the rows of a column before it moves to the next column, and through one
    // sheet before the next. Hence F in column 3, row 3, comes before D in column 4, row 1. With
    // the choice Alles the walk starts on the first sheet even if the mask was called for H on the
    // second.
    pruefen({
        {kopf, A, Zeile, "KopfZeile 1Zeile 1Zeile 1Zeile 1Zeile 1Fuss"},
        {kopf, A, Karte, "Zeile 1"},
        {"[BEGIN]\r\n\r\nKopf", A, Zeile, "\r\nKopf"},
        {"{INDEX(LI)};", A, Spalte, "  1;  3;"},
        {"{INDEX(CO)};", A, Zeile, "  1;  2;  3;  4;  6;"},
        {"{INDEX(PA)};", A, Hinter, "  1;  2;"},
        {"{INDEX(CO)}{INDEX(LI)};", A, Blatt, "  1  1;  2  1;  3  1;  3  3;  4  1;  5  4;  6  1;"},
        {"{INDEX(PA)}{INDEX(CO)}{INDEX(LI)};", H, Alles,
         "  1  1  1;  1  2  1;  1  3  1;  1  3  3;  1  4  1;  1  5  4;  1  6  1;  2  1  4;  2  3  "
         "1;"},
        // The settings and the variables last across the cards and into the end.
        {"{M+(#A,1)}[BEGIN]{ADJUST(FORM)}[END]{OUT(#A)}", A, Zeile, "      5.00 "},
        // The driver walks the chosen area whatever ADJUST says.
        {"{INDEX(LI)}[BEGIN]{ADJUST(ALL)}", A, Spalte, "  1  3"},
    });
}

TEST_F(MaskTest, NoResultWithoutACardOrAMask) {
    // The cell in column 2, row 2 is empty. That rules out a result for the larger areas too,
    // although they contain cards, and no message is shown.
    for (int bereich = Karte; bereich <= Alles; ++bereich)
        pruefen({"x", {1, 1, 0}, bereich, nullptr});
    EXPECT_EQ(auswerter.matext(platform::mainWindow, nullptr, plan, A.x, A.y, A.z, Karte), nullptr);
}

TEST_F(MaskTest, NoResultWithoutABuffer) {
    p.memory.failAt(1);
    maauf ohne;
    EXPECT_EQ(ohne.matext(platform::mainWindow, "x", plan, A.x, A.y, A.z, Karte), nullptr);
    EXPECT_TRUE(p.messages.shown.empty());
    const Ergebnis& e = ohne.ergebnis();
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].text, "Kein Speicher geladen!");
    EXPECT_EQ(e.meldungen[0].titel, "Programmfehler!");
}

// Nine function areas nest through sections; the tenth is refused.
TEST_F(MaskTest, FunctionAreasNestNineDeep) {
    // Depth 2 gives "{USE(CO,S1)}[S1]{USE(CO,S2)}[S2]x". USE(CO) holds for card A, so each section
    // calls the next one before its own area is closed.
    auto kette = [](int tiefe) {
        std::string m = "{USE(CO,S1)}";
        for (int i = 1; i < tiefe; ++i)
            m += "[S" + std::to_string(i) + "]{USE(CO,S" + std::to_string(i + 1) + ")}";
        return m + "[S" + std::to_string(tiefe) + "]x";
    };
    pruefen({kette(9), A, Karte, "x"});
    const std::string zehn = kette(10);
    // The report ends with the brace that opens the tenth area; the 5 is the length of "[S9]{".
    const std::string bis = zehn.substr(0, zehn.find("[S9]{") + 5);
    pruefen({zehn, A, Karte, (bis + "<- Stapelspeicher voll.").c_str(), "Stapelspeicher voll.",
             "+ M-Marke +"});
}

// Nested calls go deeper, but not without end: a mask from a file cannot
// exhaust the machine stack.
TEST_F(MaskTest, NestedCallsNestAThousandDeep) {
    // Depth 2 gives "{ADD(ADD(1,1),1)}". The innermost call makes 2 and each one around it adds 1,
    // so the result is the depth plus 1, and 999 calls give 1000.
    auto kette = [](int tiefe) {
        std::string m = "{";
        for (int i = 0; i < tiefe; ++i) m += "ADD(";
        m += "1,1";
        for (int i = 1; i < tiefe; ++i) m += "),1";
        return m + ")}";
    };
    pruefen({kette(999), A, Karte, "    1000"});
    const std::string tausend = kette(1000);
    // One brace and 999 times the four characters of "ADD(", which is as far as the mask was read
    // when the thousandth call was refused.
    const std::string bis = tausend.substr(0, 1 + 4 * 999);  // up to the call refused
    pruefen({tausend, A, Karte, (bis + "<- Stapelspeicher voll.").c_str(), "Stapelspeicher voll.",
             "+ M-Marke +"});
}

// Nested walks over the whole board multiply their work; the user can
// cancel such an evaluation. It ends with its message and no result.
TEST_F(MaskTest, ACancelledEvaluationEndsWithItsMessageAndNoResult) {
    // Four sections for every card of the board, one inside the other.
    std::string vier = "{ADJUST(ALL)}{FIND(**,S1)}";
    // ADJUST(ALL) is set once and passes down into the sections, so each FIND goes over all nine
    // cards of the plan.
    for (int i = 1; i < 4; ++i)
        vier += "[S" + std::to_string(i) + "]{FIND(**,S" + std::to_string(i + 1) + ")}";
    vier += "[S4]x";
    // Four walks over nine cards, one inside the other, make 9 * 9 * 9 * 9 = 6561 letters, which
    // still fit into the output.
    pruefen({vier, A, Karte, std::string(9 * 9 * 9 * 9, 'x').c_str()});
    // The nested walks share one waiting window: it is opened once for the evaluation and closed
    // at its end.
    EXPECT_EQ(p.longWork.begun, 1);
    EXPECT_FALSE(p.longWork.running);
    EXPECT_EQ(p.longWork.owner, platform::mainWindow);
    EXPECT_EQ(p.longWork.caption, "Auswertung");
    EXPECT_EQ(p.longWork.text, "Die Maske wird ausgewertet.");
    EXPECT_GT(p.longWork.polls, 5);

    p.longWork.cancelAt = 5;
    pruefen({vier, A, Karte, nullptr, "Auswertung abgebrochen.", "+ Abbruch +"});
    // The count starts again with each evaluation and stands still after the cancel, so none of
    // the four walks asks a second time on its way out.
    EXPECT_EQ(p.longWork.polls, 5);
    EXPECT_FALSE(p.longWork.running);

    // The next evaluation starts afresh.
    p.longWork.cancelAt = 0;
    pruefen({"{INDEX(CO)}", A, Karte, "  3"});
}

// A sheet of 40 x 30 cards: a single walk over it is long enough to be
// asked whether to stop.
class VollesBlatt : public MaskTest {
protected:
    // Takes the place of the example plan: 1200 cards that differ only in their position. The very
    // first question is answered with cancel, so a walk that is asked at all ends there.
    void SetUp() override {
        ASSERT_GT(plan.AnlegenSpeicher(40, 30, 1), 0);
        ASSERT_GT(plan.AnlegenSpeKen(1, 1, 10, 1), 0);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y) plan.tafel.gibkzelle(x, y, 0).kartenfarbe = 1;
        p.longWork.cancelAt = 1;
    }
};

// Whichever walk is cancelled, the evaluation ends there: the error behind
// it would show a second message.
TEST_F(VollesBlatt, ACancelledWalkEndsTheEvaluationAtOnce) {
    const char* meldung = "Auswertung abgebrochen.";
    const char* titel = "+ Abbruch +";
    // DATX() is unknown and would bring up a second message if the evaluation went on behind the
    // cancelled walk. END starts from the first cell because it counts onwards from its card and
    // needs the whole sheet ahead. The 19990 letters leave eleven characters free, fewer than the
    // naming of a card takes.
    pruefen({
        {"{ADJUST(ALL)}{COUNT(**)}{DATX()}", A, Karte, nullptr, meldung, titel},
        {"{ADJUST(ALL)}{SUMINDEX(**,CO)}{DATX()}", A, Karte, nullptr, meldung, titel},
        {"{ADJUST(ALL)}{FIND(**,S1)}{DATX()}[S1]", A, Karte, nullptr, meldung, titel},
        {"{ADJUST(ALL)}{FIRST(**,S1)}{DATX()}[S1]", A, Karte, nullptr, meldung, titel},
        {"{ADJUST(ALL)}{END(**)}{DATX()}", {0, 0, 0}, Karte, nullptr, meldung, titel},
        {"x[END]{DATX()}", A, Alles, nullptr, meldung, titel},
        // Nor is the card of a section that was cancelled named.
        {std::string(19990, 'a') + "{ADJUST(ALL)}{FIND(**,S1)}[S1]{FIND(**,S2)}[S2]", A, Karte,
         nullptr, meldung, titel},
    });
}

TEST_F(MaskTest, TheOutputHoldsAtMost20001Characters) {
    // The longest text that still fits; one letter more gives the message in place of the text and
    // not a shortened text.
    const std::string voll(20001, 'a');
    pruefen({voll, A, Karte, voll.c_str()});
    const char* zuklein = "* Umsetzspeicher zu klein *";
    pruefen({voll + "a", A, Karte, zuklein, zuklein, "+ Text +"});
    // A number of three characters fills the output exactly at 19998 + 3 and is one too long at
    // 19999 + 3.
    pruefen({std::string(19998, 'a') + "{INDEX(CO)}", A, Karte,
             (std::string(19998, 'a') + "  3").c_str()});
    pruefen({std::string(19999, 'a') + "{INDEX(CO)}", A, Karte, zuklein, zuklein, "+ Trans +"});
    // A blank inside braces writes nothing, so it passes even when the output is full, while "/"
    // writes one and fails.
    pruefen({std::string(20001, 'a') + "{ }", A, Karte, (std::string(20001, 'a')).c_str()});
    pruefen({std::string(20001, 'a') + "{/}", A, Karte, zuklein, zuklein, "+ Name +"});
    pruefen({std::string(20000, 'a') + "{STAND()}", A, Karte, zuklein, zuklein, "+ Trans +"});
    pruefen(
        {std::string(20000, 'a') + "{TITLE(TU)STAND()}", A, Karte, zuklein, zuklein, "+ Trans +"});
    // "Rot" still fits and brings the output to 19999 characters; it is the first title STAND()
    // writes, "1994", that no longer does.
    pruefen(
        {std::string(19996, 'a') + "{TITLE(CC)STAND()}", A, Karte, zuklein, zuklein, "+ Trans +"});
    pruefen(
        {std::string(20000, 'a') + "{ADD(1,2)}", A, Karte, zuklein, zuklein, "+ Rechenfunktion +"});
    // An error report longer than the buffer is cut.
    const std::string lang = "{" + std::string(25000, ' ') + "X}";
    // The brace and 20000 blanks are 20001 characters. The report is cut there, and the message
    // itself appears only in the box.
    const std::string bericht = "{" + std::string(20000, ' ');
    pruefen({lang, A, Karte, bericht.c_str(), "Funktion offen.", "+ Name +"});
}

// Places count from 1, and so do the numbers of the texts, with 0 for none. INDEX(CC) counts from
// 0 and gives -1 for a card without colour, such as G. The path 3, 5 of card A comes out as
// "24..." for TC and as "35..." for QC, with dots for unused places.
TEST_F(MaskTest, CardData) {
    // TITLE gives the last step of a path; UP lists it from the end to the root, DOWN from the
    // root to the end, each with a blank behind, and SINGLE goes back to one. A missing entry
    // gives "++", an empty title an empty text. STAND() passes over anything in its brackets up to
    // the closing one and lists the eight titles of the card.
    pruefen({
        {"{INDEX(CO)}", A, Karte, "  3"},
        {"{INDEX(LI)/INDEX(PA)}", A, Karte, "  1   1"},
        {"{INDEX(CC)}", A, Karte, "  0"},
        {"{INDEX(CC)}", G, Karte, " -1"},
        {"{INDEX(TC)}", A, Karte, "24..."},
        {"{INDEX(QC)}", A, Karte, "35..."},
        {"{INDEX(TC)}", B, Karte, "....."},
        {"{INDEX(TU)}", A, Karte, "  1"},
        {"{INDEX(TU)}", I, Karte, "  0"},
        {"{INDEX(TD)}", I, Karte, "  2"},
        {"{TITLE(CO)}", B, Karte, "Mo"},
        {"{TITLE(CO)}", A, Karte, "1994"},  // empty: the generated year title
        {"{TITLE(LI)}", A, Karte, "100"},
        {"{TITLE(PA)}", A, Karte, "Woche"},
        {"{TITLE(PA)}", H, Karte, ""},
        {"{TITLE(CC)}", A, Karte, "Rot"},
        {"{TITLE(CC)}", G, Karte, "++"},
        {"{TITLE(TC)}", A, Karte, "Spitze"},
        {"{ADJUST(UP)}{TITLE(TC)}", A, Karte, "Spitze Ecke "},
        {"{ADJUST(DOWN)}{TITLE(QC)}", A, Karte, "Feld Punkt "},
        {"{ADJUST(DOWN)}{ADJUST(SINGLE)}{TITLE(QC)}", A, Karte, "Punkt"},
        {"{TITLE(TU)}", I, Karte, "++"},
        {"{TITLE(TD)}", A, Karte, "Unten"},
        {"{TITLE2(CO)}", B, Karte, "Erste"},
        {"{TITLE2(CO)}", A, Karte, "M\xE4rz"},
        {"{TITLE2(CC)}", A, Karte, "{TITLE2( ->CC<- Kennung hier nicht!", "Kennung hier nicht!",
         "+ Titel +"},
        {"{TITLE(CC,TU)}", A, Karte, "{TITLE(CC<- Funktion hat nur ein Argument.",
         "Funktion hat nur ein Argument.", "+ Kennung +"},
        {"{STAND()}", A, Karte, "1994\r\n100\r\nWoche\r\nRot\r\nSpitze\r\nPunkt\r\nFrueh\r\nUnten"},
        {"{STAND(a,b{c)}", B, Karte, "Mo\r\n100\r\nWoche\r\nRot\r\n++\r\n++\r\nSpaet\r\n++"},
        {"{STAND(a}", A, Karte, "{STAND(a<- Funktion offen.", "Funktion offen.",
         "+ Funktionsname +"},
        {"{DATE()} {TIME()}", A, Karte, "07.03.1994 10:05"},
    });
}

// The generated titles of a walked card are those of its own sheet, weeks
// included; the weeks of the sheet on show, which the board's titles use,
// are what they were.
TEST_F(MaskTest, GeneratedTitlesAreThoseOfTheWalkedCardsSheet) {
    plan.spalten.setztize1(WDAYDATE);
    plan.spalten.setztize2(WDAYNAME);
    plan.blaetter.setztize2(WEEKNUM);
    plan.blaetter.gibwoche().grwe(10, 1, 2025);
    const std::string maske = "{INDEX(PA)}|{TITLE2(PA)}|{TITLE(CO)}|{TITLE2(CO)} ";
    pruefen({
        {maske, A, Hinter, "  1|10|12.03.25|MI   2|11|19.03.25|MI "},
        {maske, H, Hinter, "  1|10|12.03.25|MI   2|11|19.03.25|MI "},
        {maske, H, Karte, "  2|11|19.03.25|MI "},
    });
    // The weeks of the sheet on show are what they were.
    const Blattwochen gezeigt = plan.blaetter.datumsbezug(A.z).wochen;
    EXPECT_EQ(gezeigt.num(), "10");
    EXPECT_EQ(gezeigt.wdatum(2), "12.03.25");
}

// Without a mark, TEXT gives what stands before the first mark, and with one, what stands between
// it and the next. Blanks in the name of a mark are skipped, so "A B" finds [AB]. Before a mark a
// carriage return with line feed is dropped, but a line feed alone stays, as card H shows.
TEST_F(MaskTest, TextsAndTheirMarks) {
    // NUM takes the first number from the place of the mark onwards and does not stop at the next
    // mark: for F the part [AB] holds only a word, so the 7 behind [CD] is found. A minus counts
    // only directly before the digit: "-12" is negative, "- 12" gives 12. An empty text is fine
    // for TEXT but an error for NUM.
    pruefen({
        {"{TEXT(CC)}", A, Karte, "Kopf"},
        {"{TEXT(CC,AB)}", A, Karte, "Eins"},
        {"{TEXT(CC,CD)}", A, Karte, "Zwei"},
        {"{TEXT(CC,A B)}", A, Karte, "Eins"},
        {"{TEXT(CC,XY)}", A, Karte, "{TEXT(CC, ->XY<- Textmarke nicht gefunden.",
         "Textmarke nicht gefunden.", "+ Textmarke +"},
        {"{TEXT(CC,A)}", A, Karte, "{TEXT(CC, ->A<- Marke hat min. 2 Zeichen.",
         "Marke hat min. 2 Zeichen.", "+ Textmarke +"},
        {"{TEXT(CC,AB,CD)}", A, Karte, "{TEXT(CC,AB<- Funktion hat nur ein Argument.",
         "Funktion hat nur ein Argument.", "+ Kennung +"},
        {"{TEXT(CC,A{)}", A, Karte, "{TEXT(CC,A<- Funktion offen.", "Funktion offen.",
         "+ Textmarke +"},
        {"{TEXT(CO,AB)}", A, Karte, "{TEXT(CO,AB<- Kein Text vorhanden.", "Kein Text vorhanden.",
         "+ Textmarke +"},
        {"{TEXT(CO)}", B, Karte, "Spalte eins"},
        {"{TEXT(CO)}", A, Karte, ""},
        {"{TEXT(TU)}", F, Karte, "a"},
        {"{TEXT(TU)}", G, Karte, ""},
        {"{TEXT(TU)}", H, Karte, "\n"},
        {"{TEXT(TU)}", I, Karte, "++"},
        {"{NUM(CC,AB)}", D, Karte, "      3.50"},
        {"{NUM(CC,AB)}", F, Karte, "      7.00"},
        {"{NUM(TU)}", A, Karte, "    -12.00"},
        {"{NUM(TU)}", B, Karte, "    -12.00"},
        {"{NUM(TU)}", D, Karte, "     12.00"},
        {"{NUM(TD)}", A, Karte, "      7.00"},
        {"{NUM(CO)}", A, Karte, "{NUM(CO<- Kein Text keine Zahl.", "Kein Text keine Zahl.",
         "+ Zahl +"},
        {"{NUM(TU)}", F, Karte, "{NUM(TU<- Keine Zahl im Text.", "Keine Zahl im Text.", "+ Zahl +"},
    });
}

TEST_F(MaskTest, TextNumbersAboveTheLimitAreRefused) {
    // Eight digits; the largest number accepted is 9999999.
    plan.texteoben.setztext(0, NNZelle::textkopie("Summe 10000000"));
    pruefen({"{NUM(TU)}", A, Karte, "{NUM(TU<- Gefundene Zahl zu gro\xDF.",
             "Gefundene Zahl zu gro\xDF.", "+ Zahl +"});
    // Reading stops after the first number, so the huge one behind it does no harm. With two
    // decimals the result fills the whole width of ten characters.
    plan.texteoben.setztext(0, NNZelle::textkopie("Summe 9999999 und -1e400"));
    pruefen({"{NUM(TU)}", A, Karte, "9999999.00"});
}

// MAX reads the limit that belongs to the area set by ADJUST, and for a single cell it gives 1. A
// limit that was not set comes out as -1, as for the first top text on the sheet; only its limit
// for the whole plan was given, 7.
TEST_F(MaskTest, MarkRules) {
    // NOW gives the counters for the mark on the card. Red is on A, B, C and E, which all lie in
    // one row: 4 for plan, sheet and row, but 1 for the column and for the cards behind, where A
    // is the only red one. A card without the mark, like G for colours, is an error and not a
    // zero.
    pruefen({
        {"{MAX(CC)}", A, Karte, "1"},
        {"{ADJUST(ALL)}{MAX(CC)}", A, Karte, "10"},
        {"{ADJUST(FORM)}{ADJUST(ALL)}{MAX(CC)}", A, Karte, "      10.00"},
        {"{ADJUST(PAGE)}{MAX(CC)}", A, Karte, "5"},
        {"{ADJUST(BEHIND)}{MAX(CC)}", A, Karte, "2"},
        {"{ADJUST(LINE)}{MAX(CC)}", A, Karte, "4"},
        {"{ADJUST(COLUMN)}{MAX(CC)}", A, Karte, "3"},
        {"{ADJUST(PAGE)}{MAX(TU)}", A, Karte, "-1"},
        {"{ADJUST(ALL)}{MAX(TU)}", A, Karte, "7"},
        {"{ADJUST(ALL)}{NOW(CC)}", A, Karte, "4"},
        {"{ADJUST(FORM)}{ADJUST(ALL)}{NOW(CC)}", A, Karte, "4.00"},
        {"{ADJUST(PAGE)}{NOW(CC)}", A, Karte, "4"},
        {"{ADJUST(BEHIND)}{NOW(CC)}", A, Karte, "1"},
        {"{ADJUST(LINE)}{NOW(CC)}", A, Karte, "4"},
        {"{ADJUST(COLUMN)}{NOW(CC)}", A, Karte, "1"},
        {"{NOW(TU)}", A, Karte, "1"},
        {"{ADJUST(ALL)}{NOW(TD)}", I, Karte, "1"},
        {"{ADJUST(ALL)}{NOW(TC)}", A, Karte, "1"},
        {"{MAX(CO)}", A, Karte, "{MAX(CO<- Kennung hier nicht!", "Kennung hier nicht!",
         "+ Kennung +"},
        {"{MAX(CC)}", G, Karte, "{MAX(CC<- Kenngruppe nicht verwendet.",
         "Kenngruppe nicht verwendet.", "+ Maximal +"},
        {"{NOW(TU)}", I, Karte, "{NOW(TU<- Kenngruppe nicht verwendet.",
         "Kenngruppe nicht verwendet.", "+ Counter +"},
        {"{MAX(CC,TU)}", A, Karte, "{MAX(CC<- Funktion hat nur ein Argument.",
         "Funktion hat nur ein Argument.", "+ Kennung +"},
    });
}

TEST_F(MaskTest, Settings) {
    // The word is compared as it stands, so a blank before it makes it unknown, unlike in
    // identifiers. "STOPCARD1" is still read to its end and then not found, while "ALLESAMMEN1"
    // with its eleven characters is already too long.
    pruefen({
        {"{ADJUST()}", A, Karte, "{ADJUST(<- Bereich-angabe fehlt.", "Bereich-angabe fehlt.",
         "+ Bereich +"},
        {"{ADJUST(ALLES)}", A, Karte, "{ADJUST( ->ALLES<- Bereichsname unbekannt.",
         "Bereichsname unbekannt.", "+ Bereich +"},
        {"{ADJUST( ALL)}", A, Karte, "{ADJUST( -> ALL<- Bereichsname unbekannt.",
         "Bereichsname unbekannt.", "+ Bereich +"},
        {"{ADJUST(STOPCARD1)}", A, Karte, "{ADJUST( ->STOPCARD1<- Bereichsname unbekannt.",
         "Bereichsname unbekannt.", "+ Bereich +"},
        {"{ADJUST(ALLESAMMEN1)}", A, Karte, "{ADJUST( ->ALLESAMMEN1<- Zu lang.", "Zu lang.",
         "+ Bereich +"},
        {"{ADJUST(ALL}", A, Karte, "{ADJUST(ALL<- Funktion offen.", "Funktion offen.",
         "+ Bereich +"},
        {"{ADJUST(VAR)}{ADD(1,1)}", A, Karte, "       2"},
    });
}

// The first argument picks the cards that agree with the card of the mask, "**" picks any. On the
// first sheet that is 7 for "**" and 4 for the colour of A. With a mark as third argument,
// COUNT(CC,TU,XY) keeps those red cards whose top text holds it: C has [XY] in its text and E has
// XY in its title, so 2.
TEST_F(MaskTest, AreaAggregates) {
    // In the row of card A the top texts give -12 + 4 - 12 + 12 + 1 = -7, the columns 1 + 2 + 3 +
    // 4 + 6 = 16 and the row titles 5 * 100 = 500. An error during a walk names the card where it
    // happened, not the card of the mask: on the sheet this is F, whose text has no number. Over a
    // single cell the sums are 0, whereas COUNT(**) refuses it.
    pruefen({
        {"{COUNT(**)}", A, Karte, "{COUNT(**<- Bereich CELL zu klein.", "Bereich CELL zu klein.",
         "+ Counter +"},
        {"{ADJUST(PAGE)}{COUNT(**)}", A, Karte, "7"},
        {"{ADJUST(PAGE)}{ADJUST(EXCLUDE)}{COUNT(**)}", A, Karte, "6"},
        {"{ADJUST(PAGE)}{ADJUST(FORM)}{COUNT(**)}", A, Karte, "7.00"},
        {"{ADJUST(PAGE)}{COUNT(CC)}", A, Karte, "4"},
        {"{ADJUST(PAGE)}{COUNT(CC,TU,XY)}", A, Karte, "2"},
        {"{ADJUST(PAGE)}{COUNT(CC,TU)}", A, Karte,
         "{ADJUST(PAGE)}{COUNT(CC,TU<- 1 oder 3 Argumente.", "1 oder 3 Argumente.", "+ Counter +"},
        {"{ADJUST(ALL)}{COUNT(CO)}", A, Karte, "3"},
        {"{ADJUST(ALL)}{COUNT(CO LI)}", A, Karte, "2"},
        {"{ADJUST(ALL)}{ADJUST(STOPCARD)}{COUNT(**)}", A, Karte, "3"},
        {"{ADJUST(ALL)}{ADJUST(STOPCARD)}{ADJUST(EXCLUDE)}{COUNT(**)}", A, Karte, "2"},
        {"{ADJUST(LINE)}{SUM(**,TU)}", A, Karte, "     -7.00"},
        {"{ADJUST(PAGE)}{SUM(**,TU)}", A, Karte,
         "{ADJUST(PAGE)}{SUM(**,TU<- Keine Zahl im Text. Spalte: 3  Zeile: 3  Blatt: 1 ",
         "Keine Zahl im Text.", "+ Zahl +"},
        {"{ADJUST(COLUMN)}{SUM(**,TU)}", I, Karte,
         "{ADJUST(COLUMN)}{SUM(**,TU<- Keine Zahl im Text. Spalte: 1  Zeile: 4  Blatt: 2 ",
         "Keine Zahl im Text.", "+ Zahl +"},
        {"{SUM(**,TU)}", A, Karte, "      0.00"},
        {"{ADJUST(LINE)}{SUM(TU,TU,XY)}", C, Karte, "      4.00"},
        {"{ADJUST(LINE)}{SUM(CC,TU,XY)}", A, Karte,
         "{ADJUST(LINE)}{SUM(CC,TU, ->XY<- Textmarke nicht gefunden. Spalte: 1  Zeile: 1  Blatt: "
         "1 ",
         "Textmarke nicht gefunden.", "+ Textmarke +"},
        {"{SUM(**)}", A, Karte, "{SUM(**<- Kennung fehlt.", "Kennung fehlt.", "+ Summe +"},
        {"{ADJUST(LINE)}{SUMINDEX(**,CO)}", A, Karte, "      16"},
        {"{ADJUST(LINE)}{ADJUST(FORM)}{SUMINDEX(**,CO)}", A, Karte, "     16.00"},
        {"{ADJUST(LINE)}{SUMTITLE(**,LI)}", A, Karte, "    500.00"},
        {"{SUMTITLE(**,LI)}", A, Karte, "      0.00"},
        {"{SUMINDEX(**,LI)}", A, Karte, "       0"},
        {"{ADJUST(LINE)}{SUMTITLE(**,CO)}", A, Karte,
         "{ADJUST(LINE)}{SUMTITLE(**,CO<- Keine Ziffer. Spalte: 1  Zeile: 1  Blatt: 1 ",
         "Keine Ziffer.", "+ Summe +"},
        {"{SUMTITLE(**,CO,XY)}", A, Karte, "{SUMTITLE(**,CO<- Nur zwei Argumente.",
         "Nur zwei Argumente.", "+ Summe +"},
    });
}

// These functions run the section named last if their condition holds and otherwise write nothing.
// PRESENT is content with the mark in the text, as for C, or with the name inside the title, as
// for E and for the colour of I. USE asks whether the card has the property at all.
TEST_F(MaskTest, Conditions) {
    // With EXCLUDE the card itself is not counted: F is the only green card on its sheet, so COUNT
    // gives 0 and ZERO runs its section, while A has three other red cards. A mark needs two
    // characters at least. A word of 31 letters is refused while it is read, with the message for
    // identifiers.
    pruefen({
        {"{PRESENT(TU,XY,SX)}[SX]ja", C, Karte, "ja"},
        {"{PRESENT(TU,XY,SX)}[SX]ja", A, Karte, ""},
        {"{PRESENT(TU,XY,SX)}[SX]ja", E, Karte, "ja"},  // the title holds the name
        {"{NOTPRESENT(TU,XY,SX)}[SX]ja", A, Karte, "ja"},
        {"{PRESENT(CC,XY,SX)}[SX]ja", I, Karte, "ja"},
        {"{PRESENT(TU)}", A, Karte, "{PRESENT(TU<- Argument fehlt.", "Argument fehlt.",
         "+ T-Marke +"},
        {"{PRESENT(TU,XY)}", A, Karte, "{PRESENT(TU,XY<- Argument fehlt.", "Argument fehlt.",
         "+ Present +"},
        {"{USE(TC,SX)}[SX]ja", A, Karte, "ja"},
        {"{USE(TC,SX)}[SX]ja", B, Karte, ""},
        {"{USE(CO,SX)}[SX]ja", B, Karte, "ja"},
        {"{NOTUSE(TD,SX)}[SX]ja", B, Karte, "ja"},
        {"{USE(TC)}", A, Karte, "{USE(TC<- Argument fehlt.", "Argument fehlt.", "+ Present +"},
        {"{USE(TC,ZZ)}[SX]ja", A, Karte, "{USE(TC, ->ZZ<- Maskenmarke nicht gefunden.",
         "Maskenmarke nicht gefunden.", "+ M-Marke +"},
        {"{USE(TC,S)}", A, Karte, "{USE(TC, ->S<- Marke hat min. 2 Zeichen.",
         "Marke hat min. 2 Zeichen.", "+ T-Marke +"},
        {"{USE(TC,S(}", A, Karte, "{USE(TC,S<- Funktion offen.", "Funktion offen.", "+ T-Marke +"},
        {"{USE(CO,ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE)}", A, Karte,
         "{USE(CO, ->ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE<- Kennung besteht aus 2 Zeichen!",
         "Kennung besteht aus 2 Zeichen!", "+ Kennung +"},
        {"{ADJUST(PAGE)}{ADJUST(EXCLUDE)}{ZERO(COUNT(CC),XY)}[XY]allein", F, Karte, "allein"},
        {"{ADJUST(PAGE)}{ADJUST(EXCLUDE)}{ZERO(COUNT(CC),XY)}[XY]allein", A, Karte, ""},
        {"{ADJUST(PAGE)}{NOTZERO(COUNT(CC),XY)}[XY]{INDEX(CO)}", A, Karte, "  3"},
        {"{ZERO(0,SX)}[SX]null", A, Karte, "null"},
        {"{ZERO(1,SX)}[SX]null", A, Karte, ""},
        {"{NOTZERO(-1,SX)}[SX]x", A, Karte, "x"},
        {"a{ZERO(0)}", A, Karte, "a{ZERO(0<- Argument fehlt.", "Argument fehlt.", "+ Present +"},
        // A section keeps the settings of the call and gives them back.
        {"{ZERO(0,SX)}{INDEX(CO)}[SX]{ADJUST(FORM)}{ADD(1,1)}", A, Karte, "      2.00  3"},
        {"{ZERO(0,SX)}{ADD(1,1)}[SX]{ADJUST(FORM)}", A, Karte, "       2"},
    });
}

// FIND runs its section for each card of the area that agrees with the card of the mask, FIRST
// once for each new combination in walk order. BEGIN and END count the run of agreeing cards up to
// the card and from it onwards. Given a mark, they run that section for the card at the far end of
// the run instead.
TEST_F(MaskTest, AreaSections) {
    // FIRST(CO LI) finds 8 places for nine cards, as H lies behind A. For B with EXCLUDE, "Rot" is
    // missing although C is red too: B is left out but still counts as met. The red run is B, C,
    // A, so BEGIN from A leads to column 1 and END from B to column 3. An error inside a section
    // names the card the section was running for.
    pruefen({
        {"{ADJUST(COLUMN)}Zeilen:{FIND(**,ZL)}[ZL]\r\n\r\n{INDEX(LI)}", A, Karte,
         "Zeilen:\r\n  1\r\n  3"},
        {"{ADJUST(COLUMN)}Zeilen:{FIND(**,ZL)}[ZL]\r\n{INDEX(LI)}\r\n", A, Karte, "Zeilen:  1  3"},
        {"{ADJUST(PAGE)}{FIND(CC,SX)}[SX]{INDEX(CO)}", A, Karte, "  1  2  3  6"},
        {"{ADJUST(PAGE)}{ADJUST(EXCLUDE)}{FIND(CC,SX)}[SX]{INDEX(CO)}", A, Karte, "  1  2  6"},
        {"{FIND(**,SX)}[SX]x", A, Karte, ""},
        {"{FIND(**)}", A, Karte, "{FIND(**<- Argument fehlt.", "Argument fehlt.", "+ Map +"},
        {"{ADJUST(ALL)}{FIRST(CC,SX)}[SX]{TITLE(CC)};", A, Karte, "Rot;Gruen;Blau;++;XYgelb;"},
        {"{ADJUST(ALL)}{ADJUST(EXCLUDE)}{FIRST(CC,SX)}[SX]{TITLE(CC)};", B, Karte,
         "Gruen;Blau;++;XYgelb;"},
        {"{ADJUST(ALL)}{ADJUST(STOPCARD)}{FIRST(CC,SX)}[SX]{TITLE(CC)};", D, Karte,
         "Rot;Gruen;Blau;"},
        {"{ADJUST(ALL)}{FIRST(**,SX)}[SX]{INDEX(CO)}", A, Karte, "  1"},
        {"{FIRST(**,SX)}[SX]x", A, Karte, ""},
        {"{FIRST(CC)}", A, Karte, "{FIRST(CC<- Argument fehlt.", "Argument fehlt.", "+ Map +"},
        {"{ADJUST(ALL)}{FIRST(CO LI,ST)}{OUT(#A)}[ST]{M+(#A,1)}", A, Karte, "       8 "},
        {"{ADJUST(ALL)}{FIND(CC TU,ST)}{OUT(#A)}[ST]{M+(#A,1)}", A, Karte, "       1 "},
        {"{ADJUST(PAGE)}{FIND(CC,SX)}[SX]{NUM(CO)}", A, Karte,
         "{ADJUST(PAGE)}{FIND(CC,SX)}[SX]{NUM(CO<- Keine Zahl im Text. Spalte: 1  Zeile: 1  Blatt: "
         "1 ",
         "Keine Zahl im Text.", "+ Zahl +"},
        {"{ADJUST(LINE)}{BEGIN(CC)}", A, Karte, "3"},
        {"{ADJUST(LINE)}{BEGIN(CC,XY)}[XY]{INDEX(CO)}", A, Karte, "  1"},
        {"{BEGIN(CC)}", A, Karte, "1"},
        {"{ADJUST(EXCLUDE)}{BEGIN(CC)}", A, Karte, "0"},
        {"{ADJUST(FORM)}{ADJUST(LINE)}{BEGIN(CC)}", A, Karte, "       3.00"},
        {"{ADJUST(LINE)}{END(CC)}", A, Karte, "1"},
        {"{ADJUST(LINE)}{END(CC)}", B, Karte, "3"},
        {"{ADJUST(LINE)}{END(CC,XY)}[XY]{INDEX(CO)}", B, Karte, "  3"},
        {"{ADJUST(ALL)}{END(**)}", G, Karte, "2"},  // the run crosses into the next column
        {"{ADJUST(PAGE)}{BEGIN(CO,XY)}[XY]{NUM(CO)}", A, Karte,
         "{ADJUST(PAGE)}{BEGIN(CO,XY)}[XY]{NUM(CO<- Kein Text keine Zahl. Spalte: 3  Zeile: 1  "
         "Blatt: 1 ",
         "Kein Text keine Zahl.", "+ Zahl +"},
    });
}

// Whole results are written without decimals in eight places, others with two decimals in ten, and
// FORM asks for the decimals in any case: 2.5 * 2 gives 5, but 1 + 2 under FORM gives 3.00. Blanks
// between digits are skipped, so "1 000" is a thousand. A call may stand in place of a number as
// long as the text it gives can be read as one.
TEST_F(MaskTest, Arithmetic) {
    // Results may have seven digits at most: -9999999 passes, 5000000 + 5000000 does not. A number
    // has to begin with a digit or a sign followed by one; "5." is accepted, ".5" is not. The
    // report breaks off where reading stopped, so a missing second argument shows the comma and a
    // division by zero both numbers.
    pruefen({
        {"{ADD(1,2)}", A, Karte, "       3"},
        {"{ADD(1.5,1)}", A, Karte, "      2.50"},
        {"{ADJUST(FORM)}{ADD(1,2)}", A, Karte, "      3.00"},
        {"{SUB(1,3)}", A, Karte, "      -2"},
        {"{MUL(2.5,2)}", A, Karte, "       5"},
        {"{DIV(1,3)}", A, Karte, "      0.33"},
        {"{DIV(-2,3)}", A, Karte, "     -0.67"},
        {"{ADD(1 000,0)}", A, Karte, "    1000"},
        {"{ADD(-5,+2)}", A, Karte, "      -3"},
        {"{ADD(5.,.5)}", A, Karte, "{ADD(5.,.5<- ) ohne (.", ") ohne (.", "+ Name +"},
        {"{ADD(5.,0)}", A, Karte, "       5"},
        {"{ADD(1,ADD(2,3))}", A, Karte, "       6"},
        {"{ADD(ADD(1,2),3)}", A, Karte, "       6"},
        {"{ADJUST(LINE)}{ADD(COUNT(CC), 0.5)}", A, Karte, "      4.50"},
        {"{ADD(5000000,5000000)}", A, Karte,
         "{ADD(5000000,5000000<- Ergebnis hat zu viele Stellen.", "Ergebnis hat zu viele Stellen.",
         "+ Rechenfunktion +"},
        {"{ADD(-9999999,0)}", A, Karte, "-9999999"},
        {"{DIV(1,0)}", A, Karte, "{DIV(1,0<- Division durch Null.", "Division durch Null.",
         "+ Rechenfunktion +"},
        {"x{ADD(1)}y", A, Karte, "x1 "},
        {"{ADD(5-,0)}", A, Karte, "{ADD(5 ->-<- Keine Ziffer.", "Keine Ziffer.",
         "+ Rechenfunktion +"},
        {"{ADD(.5,1)}", A, Karte, "{ADD(.5,1<- ) ohne (.", ") ohne (.", "+ Name +"},
        {"{ADD(,1)}", A, Karte, "{ADD(<- Argument fehlt.", "Argument fehlt.", "+ Rechenfunktion +"},
        {"{ADD(1,}", A, Karte, "{ADD(1,<- Argument fehlt.", "Argument fehlt.",
         "+ Rechenfunktion +"},
        {"{ADD(-,1)}", A, Karte, "{ADD(-<- Argument fehlt.", "Argument fehlt.",
         "+ Rechenfunktion +"},
        {"{ADD(1,2{)}", A, Karte, "{ADD(1,2<- Argument fehlt.", "Argument fehlt.",
         "+ Rechenfunktion +"},
        {"{ADD(TITLE(CO),1)}", B, Karte, "{ADD(TITLE(CO),1<- Funktionargument ergibt keine Zahl.",
         "Funktionargument ergibt keine Zahl.", "+ Rechenfunktion +"},
        {"{ADD(DATE(),1)}", A, Karte, "      7.23"},  // 7.03 + .1994
        {"{ADD(DATE(}", A, Karte, "{ADD(DATE(<- Funktionsbereich nicht abgeschlossen.",
         "Funktionsbereich nicht abgeschlossen.", "+ Name +"},
    });
}

// Variables begin at 0 in each evaluation: the third mask gives -1.50 although the first one put 5
// into the same variable. Within an evaluation sections share them with the rest of the mask, so a
// section run for the five cards of the row can count to 5. OUT writes a blank behind the number.
TEST_F(MaskTest, Variables) {
    // The limit of seven digits is checked when the value is written: 9999999 + 1 is stored, and
    // it is OUT that reports it. The name is one capital letter directly behind the "#"; a blank
    // is allowed after it but not before it.
    pruefen({
        {"{IN(#A,5)}{OUT(#A)}", A, Karte, "       5 "},
        {"{OUT(#Z)}", A, Karte, "       0 "},
        {"{M-(#A,1.5)}{OUT(#A)}", A, Karte, "     -1.50 "},
        {"{IN(#A ,3)}{OUT(#A )}", A, Karte, "       3 "},
        {"{IN(#B,2)}{M+(#A,#B)}{OUT(#A)/OUT(#B)}", A, Karte, "       2         2 "},
        {"{IN(#A,ADD(2,3))}{M+(#A,#A)}{OUT(#A)}", A, Karte, "      10 "},
        {"{IN(#A,9999999)}{M+(#A,1)}{OUT(#A)}", A, Karte,
         "{IN(#A,9999999)}{M+(#A,1)}{OUT(#A<- Ergebnis hat zu viele Stellen.",
         "Ergebnis hat zu viele Stellen.", "+ Rechenfunktion +"},
        {"{ADJUST(LINE)}{FIND(**,SX)}{OUT(#A)}[SX]{M+(#A,1)}", A, Karte, "       5 "},
        {"{M+(#A,1)}[END]{OUT(#A)}", A, Zeile, "       5 "},
        {"{IN(#A)}", A, Karte, "{IN(#A<- Argument fehlt.", "Argument fehlt.", "+ Speicher +"},
        {"{OUT(#A,1)}", A, Karte, "{OUT(#A<- Funktion hat nur ein Argument.",
         "Funktion hat nur ein Argument.", "+ Speicher +"},
        {"{OUT(#a)}", A, Karte, "{OUT(# ->a<- Keine Variable.", "Keine Variable.",
         "+ Rechenfunktion +"},
        {"{OUT(# A)}", A, Karte, "{OUT(#<- Keine Variable.", "Keine Variable.",
         "+ Rechenfunktion +"},
        {"{OUT(#)}", A, Karte, "{OUT(#<- Keine Variable.", "Keine Variable.", "+ Rechenfunktion +"},
        {"{ADD(#,1)}", A, Karte, "{ADD(#<- Keine Variable.", "Keine Variable.",
         "+ Rechenfunktion +"},
        {"{OUT(#AB)}", A, Karte, "{OUT(#A ->B<- Variable hat nur 1 Zeichen.",
         "Variable hat nur 1 Zeichen.", "+ Rechenfunktion +"},
        {"{OUT(#A}", A, Karte, "{OUT(#A<- Argument fehlt.", "Argument fehlt.",
         "+ Rechenfunktion +"},
        // IN does not look at the character in place of the "#".
        {"{IN(XA,4)}{OUT(#A)}", A, Karte, "       4 "},
        // ... but does not step over the end of the text.
        {"{IN(", A, Karte, "{IN(<- Argument fehlt.", "Argument fehlt.", "+ Rechenfunktion +"},
        {"{IN(#", A, Karte, "{IN(#<- Argument fehlt.", "Argument fehlt.", "+ Rechenfunktion +"},
    });
}

// Functions for one identifier skip blanks, so "C O" is read as CO. In a list a blank separates
// two identifiers, so there it may stand neither in front, nor twice, nor inside one. The length
// is checked before the name: COL is too long, XX is unknown, and small letters are not accepted.
TEST_F(MaskTest, Identifiers) {
    // "**" in a list cancels what stands before it but not what follows: "CC **" counts all nine
    // cards, "** CC" only the four red ones.
    pruefen({
        {"{INDEX(C O)}", A, Karte, "  3"},
        {"{INDEX( CO )}", A, Karte, "  3"},
        {"{INDEX(COL)}", A, Karte, "{INDEX( ->COL<- Kennung besteht aus 2 Zeichen!",
         "Kennung besteht aus 2 Zeichen!", "+ Kennung +"},
        {"{INDEX(C)}", A, Karte, "{INDEX( ->C<- Kennung besteht aus 2 Zeichen!",
         "Kennung besteht aus 2 Zeichen!", "+ Kennung +"},
        {"{INDEX()}", A, Karte, "{INDEX(<- Kennung besteht aus 2 Zeichen!",
         "Kennung besteht aus 2 Zeichen!", "+ Kennung +"},
        {"{INDEX(XX)}", A, Karte, "{INDEX( ->XX<- Kennung unbekannt?", "Kennung unbekannt?",
         "+ Kennung +"},
        {"{INDEX(co)}", A, Karte, "{INDEX( ->co<- Kennung unbekannt?", "Kennung unbekannt?",
         "+ Kennung +"},
        {"{INDEX(CO}", A, Karte, "{INDEX(CO<- Funktion offen.", "Funktion offen.", "+ Kennung +"},
        {"{ADJUST(ALL)}{COUNT(CC **)}", A, Karte, "9"},
        {"{ADJUST(ALL)}{COUNT(** CC)}", A, Karte, "4"},
        {"{ADJUST(ALL)}{COUNT(CO  LI)}", A, Karte,
         "{ADJUST(ALL)}{COUNT(CO <- Kennung besteht aus 2 Zeichen!",
         "Kennung besteht aus 2 Zeichen!", "+ Kennung +"},
        {"{ADJUST(ALL)}{COUNT( CO)}", A, Karte,
         "{ADJUST(ALL)}{COUNT(<- Kennung besteht aus 2 Zeichen!", "Kennung besteht aus 2 Zeichen!",
         "+ Kennung +"},
        {"{ADJUST(ALL)}{COUNT(C O)}", A, Karte,
         "{ADJUST(ALL)}{COUNT( ->C<- Kennung besteht aus 2 Zeichen!",
         "Kennung besteht aus 2 Zeichen!", "+ Kennung +"},
    });
}

}  // namespace
