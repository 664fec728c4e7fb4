/*
 * Feeds scroll codes, keys, wheel turns and paint messages to the view and checks the first
 * visible column, row or sheet, the position of the scroll bar, and the windows invalidated. Line
 * and page steps repaint a strip or the corner at once, and the field follows at the end of the
 * scroll or on key up. A second fixture puts a card on sheet 3, so that a recount of the sheet's
 * usage can be seen. Invalidations pile up in the scripted platform, so the tests clear them
 * before the step they look at.
 */
#include <gtest/gtest.h>

#include "planfixture.h"
#include "support/zaehler.h"

using platform::Bar;
using platform::Key;
using platform::ScrollCode;
using scripted::Windows;

namespace {

class ScrollenTest : public PlanFixture {
protected:
    // 30 columns and rows 20 pixels wide and high, strips 100 long: from
    // column 25 on the rest fits.
    void SetUp() override {
        anlegen(30, 30, 12);
        for (int i = 0; i < 30; ++i) {
            plan.spalten.setzbreite(i, 20);
            plan.zeilen.setzhoehe(i, 20);
        }
        sicht.randbreite = sicht.randhoehe = 100;
        // Needs the widths, heights and strip lengths set above. A strip holds 100 / 20 = 5
        // titles, so both ranges end at 30 - 5 = 25. Clearing the list afterwards lets a test
        // start from nothing.
        sicht.VorgabeScroll();
        p.windows.invalidations.clear();
    }
    // The whole window rather than a part of it; erase tells whether the background goes too.
    static Windows::Invalidation ganz(platform::WindowId w, bool erase) {
        return {w, true, {}, erase};
    }
};

// One row of the table. position matters for the two thumb codes; the other rows pass 0.
struct Schritt {
    ScrollCode code;
    int erst, position;
    int danach;
    std::vector<Windows::Invalidation> neu;  // for the column axis
};

// A page is five columns. A line step at either end does nothing, while a page step there still
// repaints the strip. thumbPosition repaints the field without erasing it, thumbTrack the strip;
// endScroll moves nothing and repaints both.
TEST_F(ScrollenTest, TheFieldScrollsAsTheTableSays) {
    ASSERT_EQ(sicht.xmax, 25);
    const auto streifen = ganz(platform::randx, true);
    const std::vector<Schritt> schritte = {
        {ScrollCode::lineUp, 3, 0, 2, {streifen}},
        {ScrollCode::lineUp, 0, 0, 0, {}},
        {ScrollCode::lineDown, 3, 0, 4, {streifen}},
        {ScrollCode::lineDown, 25, 0, 25, {}},
        {ScrollCode::pageDown, 0, 0, 5, {streifen}},
        {ScrollCode::pageDown, 25, 0, 25, {streifen}},
        {ScrollCode::pageUp, 10, 0, 5, {streifen}},
        {ScrollCode::pageUp, 0, 0, 0, {streifen}},
        {ScrollCode::thumbPosition, 3, 17, 17, {ganz(platform::feld, false)}},
        {ScrollCode::thumbTrack, 3, 12, 12, {streifen}},
        {ScrollCode::top, 3, 0, 3, {}},
        {ScrollCode::bottom, 3, 0, 3, {}},
        {ScrollCode::endScroll, 3, 0, 3, {ganz(platform::feld, true), streifen}},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(static_cast<int>(s.code));
        sicht.xerst = s.erst;
        p.windows.invalidations.clear();
        sicht.HScrollMsg(s.code, s.position);
        EXPECT_EQ(sicht.xerst, s.danach);
        EXPECT_EQ(p.windows.invalidations, s.neu);
        // Setting xerst by hand does not move the bar, so after a row without movement it may
        // still hold the position of an earlier row and is not compared.
        if (s.erst != s.danach) {
            EXPECT_EQ(p.windows.scrolls[std::pair(platform::feld, Bar::horizontal)].pos, s.danach);
        }
    }
}

// The window grows: the strips get longer, and the field, painted after
// them, brings the view back into the new range of its bars.
TEST_F(ScrollenTest, AFieldThatGrowsBringsTheViewBackIntoTheBars) {
    // Strips before field: they store the new lengths, from which the field's paint works out the
    // range and corrects the first column and row.
    auto malen = [&] {
        platform::Message m(platform::Message::paint);
        m.canvas = &c;
        tafel.WINPROCRANDX(platform::randx, m);
        tafel.WINPROCRANDY(platform::randy, m);
        tafel.WINPROCFELD(platform::feld, m);
    };
    struct Fall {
        int laenge, erst, danach;
    };
    const Fall faelle[] = {
        {1000, 20, 0},  // everything fits: the first column and row
        {200, 25, 20},  // columns 20 to 29 fill the strip
        {200, 15, 15},  // within the range: as it was
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laenge);
        sicht.xerst = sicht.yerst = f.erst;
        p.windows.sizes[platform::randx] = {f.laenge, 53};
        p.windows.sizes[platform::randy] = {98, f.laenge};
        p.windows.invalidations.clear();
        malen();
        EXPECT_EQ(sicht.xerst, f.danach);
        EXPECT_EQ(sicht.yerst, f.danach);
        // A view already within its range must invalidate nothing, or one paint would go on asking
        // for the next.
        if (f.erst == f.danach) {
            EXPECT_TRUE(p.windows.invalidations.empty());
            continue;
        }
        EXPECT_EQ(p.windows.scrolls[std::pair(platform::feld, Bar::horizontal)].pos, f.danach);
        EXPECT_EQ(p.windows.scrolls[std::pair(platform::feld, Bar::vertical)].pos, f.danach);
        // The axes are corrected one after the other, each with its strip and the field, so the
        // field stands in the list twice.
        EXPECT_EQ(p.windows.invalidations,
                  (std::vector{ganz(platform::randx, true), ganz(platform::feld, true),
                               ganz(platform::randy, true), ganz(platform::feld, true)}));
        // Painted anew, the strip begins with the column the view came back to.
        c.calls.clear();
        malen();
        // Titles count from 1 and are padded to three characters, so column 20 shows as " 21".
        EXPECT_EQ(c.texts().at(0), (f.danach == 0 ? "  1" : " 21"));
        EXPECT_EQ(sicht.xerst, f.danach);
    }
}

TEST_F(ScrollenTest, RowsScrollTheSameWayWithTheRowStrip) {
    sicht.yerst = 10;
    sicht.VScrollMsg(ScrollCode::pageUp, 0);
    EXPECT_EQ(sicht.yerst, 5);
    EXPECT_EQ(p.windows.scrolls[std::pair(platform::feld, Bar::vertical)].pos, 5);
    // The row strip alone: the field waits for the end of the scroll.
    EXPECT_EQ(p.windows.invalidations, (std::vector{ganz(platform::randy, true)}));
    EXPECT_EQ(sicht.xerst, 0);
}

class BlattTest : public ScrollenTest {
protected:
    // A card on sheet 3 whose sheet count tells whether sheet 3 was counted.
    void SetUp() override {
        ScrollenTest::SetUp();
        karte k{};
        k.kartenfarbe = 1;
        plan.tafel.gibkzelle(0, 0, 3) = k;
        // The card was written straight into its cell, so the counts are built afterwards. Sheet 0
        // is counted last, which leaves the sheet count without the card on sheet 3.
        plan.gesamtsetzen();
        plan.blattzaehlen(sicht.aktblatt);
    }
    // Entry 0 belongs to card colour 1, the colour of the card on sheet 3.
    int blattzaehler() const { return plan.kartenfarben.gibwurzel()[0].nutzung.anzblatt; }
};

struct Blattschritt {
    ScrollCode code;
    int vorher, position, danach;
    bool gezaehlt;  // the sheet's usage was recounted
};

// A page is five sheets, but one that would leave the 12 sheets is not cut short: 4 - 5 and 7 + 5
// leave the sheet as it is. Dragging the thumb changes the sheet without a recount; letting it go
// counts.
TEST_F(BlattTest, TheSheetBarChangesTheSheetAsTheTableSays) {
    const std::vector<Blattschritt> schritte = {
        {ScrollCode::lineUp, 4, 0, 3, true},        {ScrollCode::lineUp, 0, 0, 0, false},
        {ScrollCode::lineDown, 2, 0, 3, true},      {ScrollCode::lineDown, 11, 0, 11, false},
        {ScrollCode::pageUp, 8, 0, 3, true},        {ScrollCode::pageUp, 4, 0, 4, false},
        {ScrollCode::pageDown, 0, 0, 5, true},      {ScrollCode::pageDown, 7, 0, 7, false},
        {ScrollCode::thumbPosition, 0, 3, 3, true}, {ScrollCode::thumbTrack, 0, 3, 3, false},
        {ScrollCode::top, 3, 0, 3, false},          {ScrollCode::bottom, 3, 0, 3, false},
    };
    for (const Blattschritt& s : schritte) {
        SCOPED_TRACE(static_cast<int>(s.code));
        sicht.aktblatt = s.vorher;
        // Brings the count in line with the starting sheet, since the row before may have left
        // that of another.
        plan.blattzaehlen(s.vorher);
        const int zaehlervorher = blattzaehler();
        p.windows.invalidations.clear();
        sicht.HScrollMsgEcke(s.code, s.position);
        EXPECT_EQ(sicht.aktblatt, s.danach);
        if (s.gezaehlt) {
            EXPECT_EQ(plan.blatt(), sicht.aktblatt);
            EXPECT_TRUE(scripted::zaehlerFrisch(plan));
            EXPECT_EQ(blattzaehler(), s.danach == 3 ? 1 : 0);
        } else {
            // For thumbTrack this is a stale count on purpose: sheet 3 is on show while the count
            // is still that of sheet 0.
            EXPECT_EQ(blattzaehler(), zaehlervorher);
        }
        if (s.vorher != s.danach) {
            EXPECT_EQ(p.windows.scrolls[std::pair(platform::blattscroll, Bar::control)].pos,
                      s.danach);
            // Letting the thumb go invalidates the sheet bar, the other moves the corner, neither
            // with erasing.
            const auto neu = s.code == ScrollCode::thumbPosition
                                 ? ganz(platform::blattscroll, false)
                                 : ganz(platform::ecke, false);
            EXPECT_EQ(p.windows.invalidations, std::vector{neu});
        } else {
            EXPECT_TRUE(p.windows.invalidations.empty());
        }
    }
}

TEST_F(BlattTest, TheEndOfASheetScrollRepaintsCornerStripsAndField) {
    sicht.HScrollMsgEcke(ScrollCode::endScroll, 0);
    // The moves themselves touched the corner or the bar, so strips and field catch up with the
    // sheet here.
    EXPECT_EQ(p.windows.invalidations,
              (std::vector{ganz(platform::ecke, false), ganz(platform::randx, true),
                           ganz(platform::randy, true), ganz(platform::feld, true)}));
}

TEST_F(ScrollenTest, PageKeysScrollAPageOrChangeTheSheetAndTheFieldFollowsOnKeyUp) {
    sicht.yerst = 10;
    EXPECT_EQ(sicht.seite(), 5);
    EXPECT_TRUE(sicht.TastenDownMsg(Key::pageDown, 0));
    EXPECT_EQ(sicht.yerst, 15);
    EXPECT_TRUE(sicht.TastenDownMsg(Key::pageUp, 0));
    EXPECT_TRUE(sicht.TastenDownMsg(Key::pageUp, 0));
    EXPECT_EQ(sicht.yerst, 5);
    // With control the page keys step a single sheet, not five: 0, 1, 2 and back to 1.
    EXPECT_TRUE(sicht.TastenDownMsg(Key::pageDown, platform::controlKey));
    EXPECT_TRUE(sicht.TastenDownMsg(Key::pageDown, platform::controlKey));
    EXPECT_EQ(sicht.aktblatt, 2);
    EXPECT_TRUE(sicht.TastenDownMsg(Key::pageUp, platform::controlKey));
    EXPECT_EQ(sicht.aktblatt, 1);
    EXPECT_EQ(sicht.yerst, 5) << "the sheet changes, not the rows";
    EXPECT_FALSE(p.windows.invalidated(platform::feld));

    // A release repaints the field if a scroll is pending and settles it, so the second release
    // adds nothing.
    sicht.TastenUpMsg();
    EXPECT_TRUE(p.windows.invalidated(platform::feld));
    p.windows.invalidations.clear();
    sicht.TastenUpMsg();
    EXPECT_TRUE(p.windows.invalidations.empty()) << "once";

    // The keys of the cursor cell are not the view's.
    for (Key k :
         {Key::left, Key::right, Key::up, Key::down, Key::home, Key::end, Key::enter, Key::other}) {
        // False leaves the key to the caller, and the release after it finds no scroll pending.
        EXPECT_FALSE(sicht.TastenDownMsg(k, 0));
        sicht.TastenUpMsg();
    }
    EXPECT_EQ(sicht.yerst, 5);
    EXPECT_TRUE(p.windows.invalidations.empty());
}

// Columns of 20 pixels in a strip of 100: five show whole.
TEST_F(ScrollenTest, ACellComesIntoViewWithTheViewMovedAsLittleAsCanBe) {
    plan.spalten.setzbreite(7, 150);  // wider than the strip
    sicht.VorgabeScroll();
    struct Fall {
        int erst, spalte, danach;
    };
    // From column 10 the strip shows 10 to 14 whole, so 12 and 14 need no move; 15 moves the view
    // by one, 9 becomes the first, and 29 needs 25 to 29. Column 7 cannot fit and is put first,
    // from either side.
    for (const Fall& f : {Fall{10, 12, 10}, Fall{10, 14, 10}, Fall{10, 15, 11}, Fall{10, 9, 9},
                          Fall{10, 29, 25}, Fall{0, 0, 0}, Fall{0, 7, 7}, Fall{8, 7, 7}}) {
        SCOPED_TRACE(testing::Message() << f.erst << " " << f.spalte);
        sicht.xerst = f.erst;
        sicht.yerst = 3;
        p.windows.invalidations.clear();
        sicht.zeigen(f.spalte, 3);
        EXPECT_EQ(sicht.xerst, f.danach);
        EXPECT_EQ(sicht.yerst, 3);
        EXPECT_EQ(p.windows.invalidated(platform::randx), f.danach != f.erst);
        EXPECT_FALSE(p.windows.invalidated(platform::randy));
        EXPECT_FALSE(p.windows.invalidated(platform::feld)) << "the field follows on key up";
        if (f.danach != f.erst) {
            EXPECT_EQ((p.windows.scrolls[{platform::feld, Bar::horizontal}].pos), f.danach);
        }
        sicht.TastenUpMsg();
        EXPECT_EQ(p.windows.invalidated(platform::feld), f.danach != f.erst);
    }
    sicht.xerst = 0;
    sicht.zeigen(0, 29);
    EXPECT_EQ(sicht.yerst, 25);
}

TEST_F(ScrollenTest, TheWheelScrollsRowsAndWithShiftColumnsThenRepaintsTheField) {
    sicht.xerst = sicht.yerst = 5;
    // A positive turn goes towards the first row: 5 - 2 = 3. With shift a turn of -1 moves the
    // columns instead: 5 + 1 = 6.
    sicht.RadMsg(2, 0);
    EXPECT_EQ(sicht.yerst, 3);
    // The strip comes last in the list. The field is repainted within the same message, without
    // waiting for a key up.
    EXPECT_EQ(p.windows.invalidations.back(), ganz(platform::randy, true));
    EXPECT_TRUE(p.windows.invalidated(platform::feld));
    sicht.RadMsg(-1, platform::shiftKey);
    EXPECT_EQ(sicht.xerst, 6);
    EXPECT_EQ(sicht.yerst, 3);
}

}  // namespace
