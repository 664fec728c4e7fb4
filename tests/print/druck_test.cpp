// The layout of printed texts on the recording printer.
#include <gtest/gtest.h>

#include "druckfixture.h"

using platform::LineAlign;
using platform::Point;
using platform::Rect;
using scripted::Printed;

namespace {

using Druck = DruckFixture;

// Both ends are included, and the last line gets its line end too, so zeilen(1, 53) moves y down
// 53 times.
std::string zeilen(int von, int bis) {
    std::string t;
    for (int i = von; i <= bis; ++i) t += "z" + std::to_string(i) + "\r\n";
    return t;
}

// Where the words of a page were printed: text and point.
std::vector<std::pair<std::string, Point>> woerter(const scripted::Printer& d, int seite) {
    // Takes only what was printed at a point. Head and foot lines and the words of a negative tab
    // stop are printed into boxes and do not appear here.
    std::vector<std::pair<std::string, Point>> w;
    for (const Printed& x : d.page(seite))
        if (x.what == Printed::at) w.push_back({x.text, x.point});
    return w;
}

TEST_F(Druck, TheFrameLiesBetweenTheMarginsWithHeadAndFootLines) {
    bezug.seite.kopfzeile = "Kopf";
    bezug.seite.fusszeile = "Fuss";
    drucken("abc");
    const scripted::Printer& d = p.printer;
    EXPECT_EQ(d.owner, platform::mainWindow);
    EXPECT_EQ(d.document, "PLAN.PLA");
    EXPECT_EQ(d.abortCaption, "Druckausgabe");
    EXPECT_FALSE(d.abortOpen);
    EXPECT_EQ(d.started, 1);
    EXPECT_EQ(d.ended, 1);
    EXPECT_EQ(d.ejects, 1);
    const std::vector<Printed> s = d.page(1);
    // One record each for head line, text and foot line, in the order of printing. The text begins
    // at y 336, one line of 50 units below the lower edge of the head line at 286.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].what, Printed::box);
    EXPECT_EQ(s[0].text, "Kopf");
    EXPECT_EQ(s[0].rect, (Rect{236, 236, 2164, 286}));
    EXPECT_EQ(s[0].align, LineAlign::left);
    EXPECT_EQ(s[1].what, Printed::at);
    EXPECT_EQ(s[1].text, "abc");
    EXPECT_EQ(s[1].point, (Point{236, 336}));
    EXPECT_EQ(s[2].text, "Fuss");
    EXPECT_EQ(s[2].rect, (Rect{236, 3000, 2164, 3050}));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(Druck, ALineEndThatBringsYTo2900BreaksThePage) {
    bezug.seite.fusszeile = "Seite &S";
    // Line n stands at 336 + 50 * (n - 1). The end of z51 brings y to 2886, still below 2900, so
    // z52 is printed there. Its own line end gives 2936 and breaks the page, which leaves z53 for
    // page 2.
    drucken(zeilen(1, 53));
    const scripted::Printer& d = p.printer;
    EXPECT_EQ(d.ejects, 2);
    const auto eins = woerter(d, 1);
    ASSERT_EQ(eins.size(), 52u);
    EXPECT_EQ(eins.back(), (std::pair<std::string, Point>{"z52", {236, 2886}}));
    EXPECT_EQ(woerter(d, 2), (std::vector<std::pair<std::string, Point>>{{"z53", {236, 336}}}));
    EXPECT_EQ(d.texts(1).back(), "Seite 1");
    EXPECT_EQ(d.texts(2).back(), "Seite 2");
    // The foot line keeps its place on a page that holds a single line of text.
    EXPECT_EQ(d.page(2).back().rect, (Rect{236, 3000, 2164, 3050}));
}

TEST_F(Druck, WordsBreakWhereTheNextNoLongerFitsBeforeTheRightMargin) {
    // 8 * 241 is exactly 1928, so a word that reaches the margin without crossing it still fits.
    // The blank belongs to the word before it: "abcdefg " fills the second line and pushes "a" to
    // the third.
    p.printer.characterWidth = 241;  // 8 characters fill the 1928 units
    drucken("abcdefgh\r\nabcdefg a");
    EXPECT_EQ(woerter(p.printer, 1), (std::vector<std::pair<std::string, Point>>{
                                         {"abcdefgh", {236, 336}},
                                         {"abcdefg ", {236, 386}},
                                         {"a", {236, 436}},
                                     }));
}

TEST_F(Druck, AWordWiderThanTheLineIsPrintedCharacterByCharacter) {
    // 100 characters and the space behind them, 20 units each, on a line of
    // 1928: 96 fit.
    drucken(std::string(100, 'w') + " xy");
    const auto w = woerter(p.printer, 1);
    // 100 letters, the blank as a piece of its own, and "xy" as one word again.
    ASSERT_EQ(w.size(), 102u);
    // The word did not fit where it began: it starts on the next line.
    EXPECT_EQ(w[0], (std::pair<std::string, Point>{"w", {236, 386}}));
    // The 96th letter ends at 96 * 20 = 1920 of 1928 units. A 97th would need 1940, so w[96] opens
    // the next line.
    EXPECT_EQ(w[95], (std::pair<std::string, Point>{"w", {236 + 95 * 20, 386}}));
    EXPECT_EQ(w[96], (std::pair<std::string, Point>{"w", {236, 436}}));
    EXPECT_EQ(w[99], (std::pair<std::string, Point>{"w", {236 + 60, 436}}));
    EXPECT_EQ(w[100], (std::pair<std::string, Point>{" ", {236 + 80, 436}}));
    EXPECT_EQ(w[101], (std::pair<std::string, Point>{"xy", {236 + 100, 436}}));
}

TEST_F(Druck, TabStopsAreCmFromTheLeftMarginAndANegativeOneEndsTheWord) {
    drucken("a\tb\tc\r\n.TAB 3 -12\r\na\tb\tc\td\r\n.TAB \r\na\tb\tc");
    const scripted::Printer& d = p.printer;
    std::vector<Printed> s = d.page(1);
    // The empty head and foot lines are recorded too: s[0] and s[11] enclose the 3, 4 and 3 words
    // of the three text lines. The .TAB lines leave no record and take no height.
    ASSERT_EQ(s.size(), 12u);
    // The default stops 2, 4, 6 ...
    EXPECT_EQ(s[1].point, (Point{236, 336}));
    // A centimetre is 118 units here: 2 cm lie at 236 + 2 * 118 = 472, and 3 cm at 590.
    EXPECT_EQ(s[2].point, (Point{472, 336}));
    EXPECT_EQ(s[3].point, (Point{708, 336}));
    // ... then 3, -12, 6, 8, 10: "c" ends at 12 cm, where "d" begins: the
    // stops behind it lie left of it.
    EXPECT_EQ(s[4].point, (Point{236, 386}));
    EXPECT_EQ(s[5].point, (Point{590, 386}));
    EXPECT_EQ(s[6].what, Printed::box);
    EXPECT_EQ(s[6].text, "c");
    // The box runs from the end of "b", 590 + 20, to 12 cm, 236 + 12 * 118 = 1652. Right alignment
    // in it makes "c" end at the stop.
    EXPECT_EQ(s[6].rect, (Rect{610, 386, 1652, 436}));
    EXPECT_EQ(s[6].align, LineAlign::right);
    EXPECT_EQ(s[7].text, "d");
    EXPECT_EQ(s[7].point, (Point{1652, 386}));
    // ".TAB " with nothing behind it keeps them.
    EXPECT_EQ(s[9].point, (Point{590, 436}));
    EXPECT_EQ(s[10].rect, (Rect{610, 436, 1652, 486}));
}

TEST_F(Druck, TheNumbersOfATabLineEndAtTheFirstTextThatIsNone) {
    // The numbers replace the stops from the front, so 1 and 2 take the first two places and the
    // third keeps its default.
    drucken(".TAB 1 2,5 7\r\na\tb\tc\td");
    const auto w = woerter(p.printer, 1);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1].second.x, 354);  // 1 cm
    EXPECT_EQ(w[2].second.x, 472);  // 2 cm; "," ended the numbers
    EXPECT_EQ(w[3].second.x, 944);  // the default 6 cm
}

TEST_F(Druck, AStopNoPaperReachesEndsTheNumbers) {
    drucken(".TAB 1e9 3\r\na\tb");
    // 472 is the default first stop of 2 cm. Had 1e9 merely been skipped, 3 would have moved "b"
    // to 590.
    EXPECT_EQ(woerter(p.printer, 1).at(1).second.x, 472);
}

TEST_F(Druck, ATabBeyondTheLastStopLeavesXWhereItIs) {
    // Five numbers replace all five stops. "b" starts at 1 cm, 354, and ends at 374. No stop lies
    // beyond that, so "c" follows directly at 374.
    drucken(".TAB 1 1 1 1 1\r\na\tb\tc");
    const auto w = woerter(p.printer, 1);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1].second.x, 354);
    EXPECT_EQ(w[2].second.x, 374);
}

TEST_F(Druck, DotCommandsAreNeverPrintedAndPageOnlyWhenTheyAreOn) {
    bezug.seite.kopfzeile = "&S";
    drucken("eins\r\n.xyz nichts\r\n.PAGE\r\nzwei .PAGE");
    const scripted::Printer& d = p.printer;
    EXPECT_EQ(d.ejects, 2);
    // The empty text at the end is the foot line, printed although nothing is set for it. ".PAGE"
    // on the next page stays text because it does not begin its line.
    EXPECT_EQ(d.texts(1), (std::vector<std::string>{"1", "eins", ""}));
    EXPECT_EQ(d.texts(2), (std::vector<std::string>{"2", "zwei ", ".PAGE", ""}));

    // The assignment replaces the contents of p.printer, so d and e name the same, now empty,
    // printer.
    scripted::Printer& e = p.printer = scripted::Printer{};
    drucken(".PAGE\r\nzwei", false, Druckmodus::maske);
    EXPECT_EQ(e.ejects, 1);
    EXPECT_EQ(e.texts(1), (std::vector<std::string>{"1", ".PAGE", "zwei", ""}));
}

TEST_F(Druck, ALoneCrEndsTheLineWithoutSwallowingTheNextCharacter) {
    drucken("ab\rcd\r\n.x\rz");
    // "z" stands directly one line below "cd": a dot line uses up no height, also when a lone CR
    // ends it.
    EXPECT_EQ(woerter(p.printer, 1),
              (std::vector<std::pair<std::string, Point>>{
                  {"ab", {236, 336}}, {"cd", {236, 386}}, {"z", {236, 436}}}));
}

TEST_F(Druck, TheFootLineNamesPageAndPlanRightAligned) {
    bezug.seite.fusszeile = "Seite &S von &N&R";
    drucken("1\r\n.PAGE\r\n2\r\n.PAGE\r\n3");
    // "&S" gives the page number and "&N" the plan's name, while "&R" prints nothing and only sets
    // the alignment.
    const Printed fuss = p.printer.page(3).back();
    EXPECT_EQ(fuss.text, "Seite 3 von PLAN.PLA");
    EXPECT_EQ(fuss.align, LineAlign::right);
    EXPECT_EQ(fuss.rect, (Rect{236, 3000, 2164, 3050}));
}

TEST_F(Druck, APageRangeLaysOutEveryPageButDrawsAndEjectsOnlyItsOwn) {
    bezug.seite.kopfzeile = "K&S";
    bezug.seite.fusszeile = "F&S";
    p.printer.choice = platform::PrintChoice{{{2, 2}}, 1};
    drucken("eins\r\n.PAGE\r\nzwei\r\n.PAGE\r\ndrei");
    EXPECT_EQ(p.printer.ejects, 1);
    // page() and texts() count the sheets of the printer, not the pages of the text: the first
    // sheet carries page 2, whose number is right because page 1 was laid out as well.
    EXPECT_EQ(p.printer.texts(1), (std::vector<std::string>{"K2", "zwei", "F2"}));
    EXPECT_TRUE(p.printer.page(2).empty());

    p.printer = scripted::Printer{};
    // A range may reach beyond the last page. The text ends at page 3, so 3 to 5 gives one sheet.
    p.printer.choice = platform::PrintChoice{{{1, 1}, {3, 5}}, 1};
    drucken("eins\r\n.PAGE\r\nzwei\r\n.PAGE\r\ndrei");
    EXPECT_EQ(p.printer.ejects, 2);
    EXPECT_EQ(p.printer.texts(1), (std::vector<std::string>{"K1", "eins", "F1"}));
    EXPECT_EQ(p.printer.texts(2), (std::vector<std::string>{"K3", "drei", "F3"}));
}

TEST_F(Druck, EachCopyStartsAtPageOneWithTheDefaultStops) {
    bezug.seite.kopfzeile = "&S";
    // An empty list of ranges means all pages. The second number is the count of copies.
    p.printer.choice = platform::PrintChoice{{}, 2};
    drucken("a\tb\r\n.TAB 5\r\n.PAGE\r\nc");
    const scripted::Printer& d = p.printer;
    EXPECT_EQ(d.ejects, 4);
    EXPECT_EQ(d.started, 1);
    EXPECT_EQ(d.ended, 1);
    // Sheets 1 and 3 are page 1 of the two copies. Had ".TAB 5" of the first copy lasted into the
    // second, "b" would stand at 236 + 5 * 118 = 826 there.
    for (int seite : {1, 3}) {
        EXPECT_EQ(d.texts(seite), (std::vector<std::string>{"1", "a", "b", ""}));
        EXPECT_EQ(d.page(seite)[2].point, (Point{472, 336}));
        EXPECT_EQ(d.texts(seite + 1), (std::vector<std::string>{"2", "c", ""}));
    }
}

TEST_F(Druck, APageThatIsNotEjectedEndsItsCopyButNotTheNext) {
    bezug.seite.kopfzeile = "&S";
    p.printer.choice = platform::PrintChoice{{}, 2};
    p.printer.failingEject = 1;
    drucken("eins\r\n.PAGE\r\nzwei");
    const scripted::Printer& d = p.printer;
    // One eject that fails for the first copy, then two for the complete second one. The job is
    // still ended properly, and no message appears.
    EXPECT_EQ(d.ejects, 3);
    EXPECT_EQ(d.texts(1), (std::vector<std::string>{"1", "eins", ""}));
    EXPECT_EQ(d.texts(2), (std::vector<std::string>{"1", "eins", ""}));
    EXPECT_EQ(d.texts(3), (std::vector<std::string>{"2", "zwei", ""}));
    EXPECT_EQ(d.ended, 1);
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(Druck, AbbruchEndsTheJobAfterTheStepInProgress) {
    bezug.seite.kopfzeile = "&S";
    p.printer.choice = platform::PrintChoice{{}, 2};
    p.printer.abortAtEject = 1;
    drucken("eins\r\n.PAGE\r\nzwei\r\n.PAGE\r\ndrei");
    const scripted::Printer& d = p.printer;
    // The page break finished with the head line of page 2; nothing more,
    // and no second copy.
    EXPECT_EQ(d.ejects, 1);
    EXPECT_EQ(d.texts(1), (std::vector<std::string>{"1", "eins", ""}));
    EXPECT_EQ(d.texts(2), (std::vector<std::string>{"2"}));
    EXPECT_FALSE(d.abortOpen);
    EXPECT_EQ(d.ended, 1);
}

TEST_F(Druck, TheUserCancellingThePrintDialogPrintsNothing) {
    p.printer.choice = std::nullopt;
    drucken("abc");
    EXPECT_EQ(p.printer.dialogs, 1);
    // The dialog for aborting is opened only after the print dialog was confirmed.
    EXPECT_EQ(p.printer.abortDialog, nullptr);
    EXPECT_EQ(p.printer.started, 0);
    EXPECT_TRUE(p.messages.shown.empty());
}

// The cases stand in the order of the checks. An empty text is refused before the print dialog,
// hence 0 dialogs, and the others after it.
TEST_F(Druck, EveryFailureBeforeTheFirstPageHasItsMessage) {
    struct Fall {
        const char* text;
        void (*einrichten)(scripted::Printer&);
        const char* meldung;
        const char* titel;
        int dialoge;
    };
    const Fall faelle[] = {
        {"", [](scripted::Printer&) {}, "Kein Text vorhanden!", "Druckermeldung", 0},
        {"abc",
         [](scripted::Printer& d) {
             // A width alone is not enough: a height of 0 already counts as no page size.
             d.size = {2400, 0};
         },
         "Keine Seitengr\xF6\xDF"
         "e.Druck nicht m\xF6glich.",
         "Drucken", 1},
        {"abc", [](scripted::Printer& d) { d.abortOpens = false; },
         "Druckvorbereitung nicht m\xF6glich.", "Drucken", 1},
        {"abc", [](scripted::Printer& d) { d.starts = false; }, "Druck starten nicht m\xF6glich.",
         "Drucken", 1},
    };
    for (const Fall& f : faelle) {
        // A fresh printer for each case, so that just one thing fails at a time.
        p.printer = scripted::Printer{};
        p.messages.shown.clear();
        f.einrichten(p.printer);
        drucken(f.text);
        ASSERT_EQ(p.messages.shown.size(), 1u) << f.meldung;
        EXPECT_EQ(p.messages.shown[0].text, f.meldung);
        EXPECT_EQ(p.messages.shown[0].caption, f.titel);
        EXPECT_EQ(p.messages.shown[0].owner, platform::mainWindow);
        EXPECT_EQ(p.printer.dialogs, f.dialoge) << f.meldung;
        EXPECT_TRUE(p.printer.printed.empty()) << f.meldung;
        // A job that never started must not be ended. In the last case the abort dialog was
        // already open and has to be closed again.
        EXPECT_EQ(p.printer.ended, 0) << f.meldung;
        EXPECT_FALSE(p.printer.abortOpen) << f.meldung;
    }
}

}  // namespace
