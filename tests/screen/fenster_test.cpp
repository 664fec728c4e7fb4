/*
 * Sends messages to the window procedures and checks what reaches the scripted platform: where the
 * child windows are placed, which cursor is chosen, what is painted, and whether closing or the
 * end of the session goes ahead. The platform keeps window sizes, placements, shown flags and
 * message boxes as records that pile up within a test, so a test empties them before it looks at a
 * second step. Answers to questions and dialogs have to be queued before the message that raises
 * them, because the procedure asks while it handles that message.
 */
#include <gtest/gtest.h>

#include "planfixture.h"
#include "shell/idm.h"
#include "shell/zeiger.h"

using platform::Answer;
using platform::Message;
using platform::Rect;
using platform::WindowId;

namespace {

using FensterTest = PlanFixture;

struct Lage {
    WindowId fenster;
    Rect wo;
};

// Lays the children out for a main window of W x H and compares only the windows listed in lagen,
// so a case may name just those that matter to it. The three buttons must be shown by the layout
// in every case.
void layoutpruefen(scripted::Platform& p, Sicht& sicht, int W, int H,
                   const std::vector<Lage>& lagen) {
    SCOPED_TRACE(std::to_string(W) + " x " + std::to_string(H));
    // The size has to be set first: Fenstergroesse takes fensterbreite and fensterhoehe from it,
    // and the placing by eckeauf and auf comes after that.
    p.windows.sizes[platform::mainWindow] = {W, H};
    sicht.Fenstergroesse(platform::mainWindow);
    EXPECT_EQ(sicht.fensterbreite, W);
    EXPECT_EQ(sicht.fensterhoehe, H);
    sicht.eckeauf();
    sicht.auf();
    for (const Lage& l : lagen) EXPECT_EQ(p.windows.placed[l.fenster], l.wo) << l.fenster;
    for (WindowId k : {platform::knopfW, platform::knopfS, platform::knopfM})
        EXPECT_TRUE(p.windows.shown[k]);
}

// The board above a status line of 20 pixels along the bottom.
TEST_F(FensterTest, TheChildrenStandWhereTheLayoutPutsThem) {
    // Rectangles as left, top, right, bottom.
    layoutpruefen(p, sicht, 400, 320,
                  {{platform::ecke, {0, 0, 100, 55}},
                   {platform::blattscroll, {0, 36, 100, 55}},
                   {platform::randx, {100, 0, 383, 55}},
                   {platform::knopfW, {383, 0, 400, 18}},
                   {platform::knopfS, {383, 18, 400, 36}},
                   {platform::knopfM, {383, 36, 400, 54}},
                   {platform::randy, {0, 55, 100, 283}},
                   {platform::feld, {100, 55, 400, 300}},
                   {platform::ecke2, {0, 283, 100, 300}},
                   {platform::statuszeile, {0, 300, 400, 320}}});
    // Only the right and bottom edges move with the window. The status line starts at 720 - 20 =
    // 700; the column strip ends 17 before the right edge, at 1007, and the row strip 17 above the
    // status line, at 683. The field runs on to 1024 and 700. The corner keeps its 100 x 55.
    layoutpruefen(p, sicht, 1024, 720,
                  {{platform::ecke, {0, 0, 100, 55}},
                   {platform::randx, {100, 0, 1007, 55}},
                   {platform::knopfM, {1007, 36, 1024, 54}},
                   {platform::randy, {0, 55, 100, 683}},
                   {platform::feld, {100, 55, 1024, 700}},
                   {platform::ecke2, {0, 683, 100, 700}},
                   {platform::statuszeile, {0, 700, 1024, 720}}});
}

// One state of the marking and the window the mouse is over. auswahl is the pending operation;
// feld, x, y and z go into the four marks of the same names.
struct Zeigerfall {
    WindowId fenster;
    int auswahl, feld, x, y, z;
    const char* zeiger;  // nullptr: the window's own
};

TEST_F(FensterTest, TheCursorShowsThePendingOperation) {
    using namespace platform;
    // Each window looks at its own mark: the field at feldmarkiert, the strips at xmarkiert and
    // ymarkiert, the corner at zmarkiert; ecke2 has no cursor even with all four set. Operation 5
    // is the exception, it shows cursor_6 in the field with or without a mark. One operation can
    // look different by window: 1 is cursor_3 in the field and cursor_8 on the column strip.
    const std::vector<Zeigerfall> faelle = {
        {feld, 1, 1, 0, 0, 0, "cursor_3"},  {feld, 2, 1, 0, 0, 0, "cursor_5"},
        {feld, 3, 1, 0, 0, 0, "cursor_4"},  {feld, 6, 1, 0, 0, 0, "cursor_7"},
        {feld, 7, 1, 0, 0, 0, "cursor_11"}, {feld, 5, 0, 0, 0, 0, "cursor_6"},
        {feld, 5, 1, 0, 0, 0, "cursor_6"},  {feld, 4, 1, 0, 0, 0, "cursor_1"},
        {feld, 1, 0, 1, 1, 1, nullptr},     {feld, 0, 1, 0, 0, 0, nullptr},
        {randx, 1, 0, 1, 0, 0, "cursor_8"}, {randx, 2, 0, 1, 0, 0, "cursor_10"},
        {randx, 3, 0, 1, 0, 0, "cursor_9"}, {randx, 6, 0, 1, 0, 0, "cursor_2"},
        {randx, 1, 1, 0, 1, 1, nullptr},    {randy, 3, 0, 0, 1, 0, "cursor_9"},
        {randy, 1, 0, 1, 0, 1, nullptr},    {ecke, 2, 0, 0, 0, 1, "cursor_10"},
        {ecke, 0, 0, 0, 0, 1, nullptr},     {ecke2, 1, 1, 1, 1, 1, nullptr},
    };
    for (const Zeigerfall& f : faelle) {
        markierung.auswahl = f.auswahl;
        markierung.feldmarkiert = f.feld;
        markierung.xmarkiert = f.x;
        markierung.ymarkiert = f.y;
        markierung.zmarkiert = f.z;
        const char* z = zeigerwahl(markierung, tafel.ziehen, f.fenster);
        // No cursor becomes an empty text on both sides, so "the window's own" is compared like
        // any name.
        EXPECT_STREQ(z ? z : "", f.zeiger ? f.zeiger : "")
            << f.fenster << " op " << f.auswahl << " " << f.feld << f.x << f.y << f.z;
    }
}

TEST_F(FensterTest, TheSetCursorMessageSetsTheChosenCursorOrLeavesTheDefault) {
    markierung.auswahl = 2;
    markierung.feldmarkiert = 1;
    // The result 1 says that a cursor was set, 0 leaves the default to the window. The strip
    // returns 0 below because only the field is marked, though operation 2 is still pending.
    EXPECT_EQ(tafel.WINPROCFELD(platform::feld, Message(Message::setCursor)), 1);
    EXPECT_EQ(p.cursors.over[platform::feld], "cursor_5");
    EXPECT_EQ(tafel.WINPROCRANDX(platform::randx, Message(Message::setCursor)), 0);
}

// ---- the main window

class HauptTest : public PlanFixture {
protected:
    // The size is entered before the create message, since its handling already reads it: the
    // first test finds fensterbreite at 400 without a size message.
    void SetUp() override {
        p.windows.sizes[platform::mainWindow] = {400, 300};
        tafel.WINPROC(platform::mainWindow, Message(Message::create));
    }
    void malen() {
        Message m(Message::paint);
        m.canvas = &c;
        tafel.WINPROC(platform::mainWindow, m);
    }
    int senden(Message::Kind kind) { return tafel.WINPROC(platform::mainWindow, Message(kind)); }
};

TEST_F(HauptTest, WithoutAPlanThePictureShowsAndTheChildrenAreHiddenOnce) {
    EXPECT_EQ(sicht.fensterbreite, 400);
    malen();
    ASSERT_EQ(c.calls.size(), 1u);
    EXPECT_EQ(c.calls[0].what, scripted::Drawn::picture);
    EXPECT_EQ(c.calls[0].string, "bitmap_2");
    EXPECT_EQ(c.calls[0].points[0], (platform::Point{200, 200}));
    // Looked up with at(), a window that was never shown or hidden fails the test instead of
    // passing as hidden.
    for (WindowId w :
         {platform::feld, platform::randx, platform::randy, platform::ecke2, platform::statuszeile})
        EXPECT_FALSE(p.windows.shown.at(w));

    // With the record emptied, a second hiding would leave entries behind, even with the same
    // value.
    p.windows.shown.clear();
    malen();
    EXPECT_TRUE(p.windows.shown.empty()) << "hidden once only";
}

TEST_F(HauptTest, WithAPlanTheChildrenAreShownOnceAndLaidOutAtEveryPaint) {
    anlegen(5, 5, 2);
    malen();
    EXPECT_TRUE(c.calls.empty());
    for (WindowId w :
         {platform::feld, platform::randx, platform::randy, platform::ecke2, platform::statuszeile})
        EXPECT_TRUE(p.windows.shown.at(w));
    // The window is 300 high, less 20 for the status line, so the field ends at 280.
    EXPECT_EQ(p.windows.placed[platform::feld], (Rect{100, 55, 400, 280}));

    p.windows.shown.clear();
    p.windows.placed.clear();
    p.windows.sizes[platform::mainWindow] = {500, 300};
    senden(Message::size);
    EXPECT_EQ(p.windows.placed[platform::feld], (Rect{100, 55, 500, 280}));
    EXPECT_EQ(p.windows.placed[platform::statuszeile], (Rect{0, 280, 500, 300}));
    EXPECT_EQ(p.windows.updates.back(), platform::mainWindow);
    malen();
    // The record has one entry for each window, so the three buttons count as 3 however often the
    // layout ran since it was emptied. A fourth entry would mean that the children were shown
    // again.
    EXPECT_EQ(p.windows.shown.size(), 3u) << "only the buttons, shown by the layout";
}

TEST_F(HauptTest, TheCloseBoxAsksForAnUnsavedPlanAndCancelKeepsTheProgram) {
    anlegen(3, 3, 1);
    // altdatei 0 marks the plan as unsaved and brings up the question; with 1 the program ends
    // without it.
    plan.stand.altdatei = 0;
    p.messages.answer(Answer::cancel);
    senden(Message::close);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "soll der Plan gesichert werden");
    EXPECT_EQ(p.messages.shown[0].caption, "Planer: Abfrage sichern!!");
    EXPECT_EQ(p.messages.shown[0].buttons, platform::Buttons::yesNoCancel);
    EXPECT_EQ(p.messages.shown[0].icon, platform::Icon::stop);
    EXPECT_TRUE(p.windows.destroyed.empty());

    // Yes with a save that does not happen keeps it running too.
    p.messages.answer(Answer::yes);
    // An empty answer is a save dialog that was cancelled. The plan then stays unsaved, which is
    // why the next close asks again and needs the answer No.
    p.files.saveAnswers.push_back(std::nullopt);
    senden(Message::close);
    EXPECT_TRUE(p.windows.destroyed.empty());

    p.messages.answer(Answer::no);
    senden(Message::close);
    EXPECT_EQ(p.windows.destroyed, std::vector<WindowId>{platform::mainWindow});
}

TEST_F(HauptTest, ASavedPlanOrNoPlanEndsWithoutAQuestion) {
    senden(Message::close);
    anlegen(3, 3, 1);
    plan.stand.altdatei = 1;
    Message beenden(Message::command);
    beenden.id = idm::beenden;
    tafel.WINPROC(platform::mainWindow, beenden);
    EXPECT_TRUE(p.messages.shown.empty());
    // Destroying is only recorded, so one test can end the program twice: once by the close box
    // without a plan, once by the menu command with a saved one.
    EXPECT_EQ(p.windows.destroyed.size(), 2u);
}

// The end of the session is refused where "&Beenden" would keep the
// program: by Cancel, and by Yes with a save that does not happen.
TEST_F(HauptTest, TheEndOfTheSessionIsRefusedByCancelAndByAFailedSave) {
    anlegen(3, 3, 1);
    // With a path in place Yes writes straight to the file, and failWrite decides how that ends;
    // the save dialog has its turn after the loop.
    plan.planpfad = p.files.path("sitzung.pla");
    struct Fall {
        std::int16_t gesichert;
        std::optional<Answer> antwort;
        std::optional<platform::FileResult> schreiben;
        int ergebnis;
        std::int16_t danach;
    };
    // The result 1 lets the session end, 0 refuses it. Only a save that worked turns altdatei from
    // 0 to 1; No lets the session end and leaves it at 0.
    const Fall faelle[] = {
        {0, Answer::cancel, {}, 0, 0},
        {0, Answer::yes, platform::FileResult::notCreated, 0, 0},
        {0, Answer::yes, platform::FileResult::notWritten, 0, 0},
        {0, Answer::yes, {}, 1, 1},
        {0, Answer::no, {}, 1, 0},
        {1, {}, {}, 1, 1},  // saved: no question (an unscripted one fails)
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gesichert << " " << f.ergebnis);
        plan.stand.altdatei = f.gesichert;
        if (f.antwort) p.messages.answer(*f.antwort);
        // Set in every round, also when empty, so that a failure from the round before does not
        // carry over.
        p.files.failWrite = f.schreiben;
        EXPECT_EQ(senden(Message::queryEnd), f.ergebnis);
        EXPECT_EQ(plan.stand.altdatei, f.danach);
    }
    // A plan without a file whose save dialog is cancelled.
    plan.planpfad.clear();
    // The last case left altdatei at 1. Without this line no question would come and the result
    // would be 1.
    plan.stand.altdatei = 0;
    p.messages.answer(Answer::yes);
    p.files.saveAnswers.push_back(std::nullopt);
    EXPECT_EQ(senden(Message::queryEnd), 0);
    EXPECT_TRUE(p.windows.destroyed.empty()) << "the session ends the program itself";
}

TEST_F(HauptTest, KeysAndTheWheelOfTheMainWindowGoToTheField) {
    // Far more rows and columns than 400 x 300 pixels can show, so there is room to scroll both
    // ways.
    anlegen(30, 30, 1);
    sicht.randbreite = sicht.randhoehe = 100;
    sicht.VorgabeScroll();
    Message taste(Message::keyDown);
    taste.key = platform::Key::right;
    EXPECT_EQ(tafel.WINPROC(platform::mainWindow, taste), 1);
    EXPECT_EQ(sicht.xerst, 1);
    Message rad(Message::wheel);
    // Steps below zero scroll down: -2 takes yerst from 0 to 2, and the two single steps up, over
    // the row strip and over the corner, bring it back to 0.
    rad.steps = -2;
    tafel.WINPROC(platform::mainWindow, rad);
    EXPECT_EQ(sicht.yerst, 2);
    rad.steps = 1;  // over a strip or the corner the wheel scrolls the field too
    tafel.WINPROCRANDY(platform::randy, rad);
    tafel.WINPROCECKE(platform::ecke, rad);
    EXPECT_EQ(sicht.yerst, 0);
}

TEST_F(HauptTest, TheSheetBarDoesNothingWithoutAPlan) {
    Message m(Message::hScroll);
    m.code = platform::ScrollCode::thumbPosition;
    // Position 0 would be a valid first sheet, so it is the absence of a plan that keeps the
    // corner from being repainted.
    m.position = 0;
    tafel.WINPROCECKE(platform::ecke, m);
    EXPECT_TRUE(p.windows.invalidations.empty());
}

TEST_F(HauptTest, ADoubleClickOnTheCornerOpensTheSheetTitleAndRepaintsWithoutErasing) {
    anlegen(3, 3, 4);
    // Sheets count from 0 here and from 1 in the caption, so sheet 2 appears as BLATT 3.
    sicht.aktblatt = 2;
    plan.blaetter.setztitel(2, "KW 3");
    // The editor is on the sheet titles: their frame title and the title of
    // the sheet on show.
    std::string caption, titel;
    // Queued before the double click, because the function runs while that message is handled. It
    // only copies the texts out, and they are compared once the dialog is gone.
    p.dialogs.expect("dialog_2", [&](scripted::OpenDialog& d) {
        caption = d.caption;
        titel = d.text(2200);
        d.press(3);
    });
    tafel.WINPROCECKE(platform::ecke, Message(Message::leftDouble));
    EXPECT_EQ(caption, "     BLATT    3");
    EXPECT_EQ(titel, "KW 3");
    EXPECT_EQ(plan.blaetter.gibpos(), 2);
    ASSERT_EQ(p.windows.invalidations.size(), 1u);
    EXPECT_EQ(p.windows.invalidations[0].window, platform::ecke);
    EXPECT_FALSE(p.windows.invalidations[0].erase);
}

}  // namespace
