/*
 * Checks the search for cards, the moves of the view to a found or remembered position, and the
 * deletion of all cards. The tests share two positions: suche.zielpos, where the search goes on
 * and where stellen and stellensu lead, and suche.merkpos, which merk, spring and merkundspring
 * use. A search starts behind zielpos and leaves its hit there, so a test sets zielpos to x = -1
 * to include the first cell. Positions count from 0, the messages to the user from 1. After a move
 * the view, the sheet being counted and the repainted windows have to agree.
 */
#include <gtest/gtest.h>

#include "dialogs/loeschen.h"
#include "dialogs/suchen.h"
#include "screen/planfixture.h"
#include "shell/idm.h"
#include "support/zaehler.h"

using platform::Answer;

namespace {

using Pos = std::array<int, 3>;

class Position : public PlanFixture {
protected:
    void SetUp() override {
        anlegen(8, 6, 3);
        tafel.menue.Menuevor(platform::mainWindow);
        // With 8 columns and 6 rows on the board, the view can start at column 8 - 3 = 5 and row 6
        // - 3 = 3 at the furthest.
        sicht.xmax = 5;  // 3 columns and 3 rows fit
        sicht.ymax = 3;
    }
    // Writes the fields without counting them; a test that looks at the counters has to count for
    // itself.
    void legen(int x, int y, int z, int oben, int vier0 = 0, int vier1 = 0) {
        karte& k = plan.tafel.gibkzelle(x, y, z);
        k.obentext = static_cast<std::int16_t>(oben);
        k.viereckfarbe[0] = static_cast<std::uint8_t>(vier0);
        k.viereckfarbe[1] = static_cast<std::uint8_t>(vier1);
    }
    Pos ansicht() const { return {sicht.xerst, sicht.yerst, sicht.aktblatt}; }
    // True when the two edges, the field and the corner are all marked for repainting; one left
    // out would go on showing the old position.
    bool neugemalt() const {
        for (platform::WindowId w :
             {platform::randx, platform::randy, platform::feld, platform::ecke})
            if (!p.windows.invalidated(w)) return false;
        return true;
    }
};

TEST_F(Position, AnEmptyPatternSearchesNothingAndSaysNothing) {
    legen(0, 0, 0, 1);
    // The start value must still be there at the end, as an empty pattern is turned down before
    // the position moves.
    markierung.suche.zielpos = {-1, 0, 0};
    const Ergebnis e = suchen(markierung);
    EXPECT_EQ(e.art, Ergebnis::Art::abgebrochen);
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(markierung.suche.zielpos, (Pos{-1, 0, 0}));
}

TEST_F(Position, TheSearchGoesOnRowByRowAndSheetBySheetAndNeverWrapsRound) {
    for (Pos q : {Pos{0, 0, 0}, Pos{7, 0, 0}, Pos{2, 1, 0}, Pos{0, 0, 1}, Pos{5, 5, 2}})
        legen(q[0], q[1], q[2], 2);
    legen(1, 0, 0, 3);  // another top text
    markierung.suche.suchkarte.obentext = 2;
    markierung.suche.zielpos = {-1, 0, 0};  // as the dialog leaves it for the start at 1, 1, 1
    std::vector<Pos> gefunden;
    std::vector<Meldung> meldungen;
    Ergebnis e;
    // Goes on from hit to hit until the result is false. The messages are collected on the way, to
    // show that the five hits say nothing and only the last call does.
    while (true) {
        e = suchen(markierung);
        meldungen.insert(meldungen.end(), e.meldungen.begin(), e.meldungen.end());
        if (!e) break;
        gefunden.push_back(markierung.suche.zielpos);
        EXPECT_TRUE(p.menus.enabled(idm::suchenweiter));
    }
    EXPECT_EQ(gefunden, (std::vector<Pos>{{0, 0, 0}, {7, 0, 0}, {2, 1, 0}, {0, 0, 1}, {5, 5, 2}}));
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_EQ(meldungen, (std::vector<Meldung>{{"Keine Karte gefunden.", "Suchen"}}));
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter));
    // The last call began at (5, 5, 2), so a further search would look through sheet index 2 from
    // its start.
    EXPECT_EQ(markierung.suche.zielpos, (Pos{0, 0, 2})) << "the start of the sheet where it began";
}

TEST_F(Position, APatternComparesOnlyItsFieldsAndColourPathsAsAWhole) {
    legen(0, 0, 0, 4, 2, 0);
    legen(1, 0, 0, 4, 2, 3);
    legen(2, 0, 0, 5, 2, 3);
    // A field that the patterns leave at 0, so this colour must not keep the card from being
    // found.
    plan.tafel.gibkzelle(0, 0, 0).kartenfarbe = 7;
    struct Fall {
        const char* name;
        karte muster;
        std::vector<Pos> treffer;
    };
    auto muster = [](int oben, int vier0, int vier1) {
        karte k{};
        k.obentext = static_cast<std::int16_t>(oben);
        k.viereckfarbe[0] = static_cast<std::uint8_t>(vier0);
        k.viereckfarbe[1] = static_cast<std::uint8_t>(vier1);
        return k;
    };
    // A path has to agree on every level: 2 alone does not find the card with 2, 3. A path of
    // zeros is not compared at all.
    const Fall faelle[] = {
        {"top text only, whatever the colours", muster(4, 0, 0), {{0, 0, 0}, {1, 0, 0}}},
        {"square path 2 alone", muster(0, 2, 0), {{0, 0, 0}}},
        {"square path 2, 3", muster(0, 2, 3), {{1, 0, 0}, {2, 0, 0}}},
        {"both", muster(5, 2, 3), {{2, 0, 0}}},
    };
    for (const Fall& f : faelle) {
        markierung.suche.suchkarte = f.muster;
        // Back before the first cell for each case, since the previous one left the position
        // elsewhere.
        markierung.suche.zielpos = {-1, 0, 0};
        std::vector<Pos> gefunden;
        while (suchen(markierung)) gefunden.push_back(markierung.suche.zielpos);
        EXPECT_EQ(gefunden, f.treffer) << f.name;
    }
}

TEST_F(Position, TheCardFoundIsShownAndNamedWhenItCannotComeToTheTopLeft) {
    legen(7, 4, 2, 1);
    markierung.suche.suchkarte.obentext = 1;
    markierung.suche.zielpos = {-1, 0, 0};
    ASSERT_TRUE(suchen(markierung).erledigt());
    const Ergebnis e = stellensu(markierung, sicht);
    // Column 7 and row 4 lie beyond the furthest start of the view, so it stops at 5 and 3. The
    // card is visible but not at the top left, which is why the message names its place.
    EXPECT_EQ(ansicht(), (Pos{5, 3, 2}));
    EXPECT_EQ(e.art, Ergebnis::Art::erledigt);
    EXPECT_EQ(
        e.meldungen,
        (std::vector<Meldung>{{"Die gesuchte Karte ist in\nBlatt  : 3\nZeile  : 5\nSpalte : 8",
                               "Suchen von Karten"}}));
    EXPECT_EQ(plan.tafel.gibkzelle(7, 4, 2).zustand, 0) << "not selected";
    EXPECT_EQ(markierung.cursorx, 7) << "the cursor cell";
    EXPECT_EQ(markierung.cursory, 4);
    auto lage = [&](platform::WindowId w, platform::Bar b) {
        return p.windows.scrolls[{w, b}].pos;
    };
    EXPECT_EQ(lage(platform::feld, platform::Bar::horizontal), 5);
    EXPECT_EQ(lage(platform::feld, platform::Bar::vertical), 3);
    EXPECT_EQ(lage(platform::blattscroll, platform::Bar::control), 2);
    EXPECT_TRUE(neugemalt());

    markierung.suche.zielpos = {2, 1, 2};
    const Ergebnis oben = stellensu(markierung, sicht);
    EXPECT_EQ(ansicht(), (Pos{2, 1, 2}));
    EXPECT_EQ(oben.art, Ergebnis::Art::erledigt);
    EXPECT_TRUE(oben.meldungen.empty()) << "no message for a card that comes to the top left";
}

TEST_F(Position, ASheetChangeRecountsTheSheet) {
    legen(0, 0, 1, 1);
    // Counted in one area only; the counters of the sheet are left to the change of sheet.
    plan.setzsammler(plan.tafel.gibkzelle(0, 0, 1), bereichAlles);
    markierung.suche.zielpos = {0, 0, 1};
    stellen(markierung, sicht);
    EXPECT_EQ(sicht.aktblatt, 1);
    EXPECT_EQ(plan.blatt(), 1) << "the sheet on show is the one counted";
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Position, TheRememberedPosition) {
    sicht.xerst = 1;
    sicht.yerst = 2;
    merk(markierung);
    // With no field marked it is the top left of the view that is remembered.
    EXPECT_EQ(markierung.suche.merkpos, (Pos{1, 2, 0}));

    // With a field marking its start, lowered to what the scroll ranges allow.
    markierung.feldmarkiert = 1;
    markierung.begx = 7;
    markierung.begy = 2;
    markierung.begz = 1;
    merk(markierung);
    // Column 7 is lowered to 5, the furthest start of the view; row 2 is within its range and
    // stays.
    EXPECT_EQ(markierung.suche.merkpos, (Pos{5, 2, 1}));
    markierung.feldmarkiert = 0;

    // "S" at the remembered position does nothing and paints nothing.
    markierung.suche.merkpos = {1, 2, 0};
    spring(markierung, sicht);
    merkundspring(markierung, sicht);
    EXPECT_TRUE(p.windows.invalidations.empty());

    // "S" goes there and keeps it; "W" twice comes back.
    markierung.suche.merkpos = {4, 1, 2};
    spring(markierung, sicht);
    EXPECT_EQ(ansicht(), (Pos{4, 1, 2}));
    EXPECT_EQ(markierung.suche.merkpos, (Pos{4, 1, 2}));
    EXPECT_TRUE(neugemalt());
    markierung.suche.merkpos = {0, 3, 1};
    // Swaps the view with the remembered position, so a second call restores both.
    merkundspring(markierung, sicht);
    EXPECT_EQ(ansicht(), (Pos{0, 3, 1}));
    EXPECT_EQ(markierung.suche.merkpos, (Pos{4, 1, 2}));
    merkundspring(markierung, sicht);
    EXPECT_EQ(ansicht(), (Pos{4, 1, 2}));
    EXPECT_EQ(markierung.suche.merkpos, (Pos{0, 3, 1}));
    EXPECT_EQ(plan.blatt(), sicht.aktblatt) << "the sheet on show is the one counted";
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

TEST_F(Position, DeletingAllCardsAsksFirstAndLeavesTitlesCataloguesAndTray) {
    legen(1, 1, 0, 1);
    legen(3, 2, 2, 2);
    plan.gesamtsetzen();
    plan.spalten.setztitel(0, "Halle");
    plan.texteoben.setztitel(0, "Drehen");
    // A copy goes to the tray, so the cell on the board stays in use and is still there to be
    // deleted.
    karte abgelegt = plan.tafel.gibkzelle(1, 1, 0);
    plan.ablage.karteablegen(abgelegt);
    const int imablage = plan.ablage.gibletztepos();
    sicht.xerst = 2;
    sicht.aktblatt = 2;
    // The counted sheet is set to match the view, so that both have to come back to 0 after the
    // deletion.
    plan.blattzaehlen(2);
    plan.stand.altdatei = 1;

    // The answer must be waiting before the call that asks. No comes first, to show that the cards
    // and the flag stay as they are.
    p.messages.answer(Answer::no);
    allekartenloeschen(plan, platform::mainWindow);
    EXPECT_TRUE(plan.tafel.gibkzelle(3, 2, 2).aktiv());
    EXPECT_EQ(plan.stand.altdatei, 1);

    p.messages.answer(Answer::yes);
    allekartenloeschen(plan, platform::mainWindow);
    // One question from each call; the second is the one looked at below.
    ASSERT_EQ(p.messages.shown.size(), 2u);
    EXPECT_EQ(p.messages.shown[1].text, "Sollen alle Karten gel\xF6scht werden!");
    EXPECT_EQ(p.messages.shown[1].caption, "Planer: Karten l\xF6schen!!");
    EXPECT_EQ(p.messages.shown[1].buttons, platform::Buttons::yesNo);
    EXPECT_EQ(p.messages.shown[1].icon, platform::Icon::stop);
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_FALSE(plan.tafel.gibkzelle(x, y, z).aktiv());
    EXPECT_EQ(std::string(plan.spalten.gibtitel(0)), "Halle");
    EXPECT_EQ(std::string(plan.texteoben.gibtitel(0)), "Drehen");
    EXPECT_EQ(plan.ablage.gibletztepos(), imablage);
    EXPECT_EQ(ansicht(), (Pos{0, 0, 0}));
    EXPECT_EQ(plan.blatt(), 0) << "the sheet on show is the one counted";
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    EXPECT_TRUE(neugemalt());
    EXPECT_TRUE(p.windows.invalidated(platform::mainWindow));
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Position, DeletingAllCardsDoesNothingWithoutMarks) {
    // After init there is nothing to delete, so not even the question appears.
    plan.init();
    allekartenloeschen(plan, platform::mainWindow);
    EXPECT_TRUE(p.messages.shown.empty());
}

}  // namespace
