/*
 * Tests the dialog of the card tray against a scripted platform. A test fills the tray with
 * ablegen, then oeffnen queues a script for "dialog_16" and calls ablageausw, which plays that
 * script while the dialog is open; the scripts note what they see in captured variables, checked
 * after the call returns. A transfer takes two steps that share markierung: the dialog ends with
 * auswahl at 5, and the next klick on the field tries to place the card.
 */
#include <gtest/gtest.h>

#include "dialogs/kartenablage.h"
#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

class Ablage : public PlanFixture {
protected:
    // xletzt and yletzt are indices counted from 0, so they stand one below the 4 columns and 3
    // rows laid out.
    void SetUp() override {
        anlegen(4, 3, 1);
        tafel.menue.Menuevor(platform::mainWindow);
        sicht.xletzt = 3;
        sicht.yletzt = 2;
    }
    // Cards with the top texts given go into the tray, in this order.
    void ablegen(std::initializer_list<int> texte) {
        // ASSERT_EQ leaves only this helper when a card is refused; the calling test goes on with
        // the cards stored so far.
        for (int t : texte) {
            karte k{};
            k.obentext = static_cast<std::int16_t>(t);
            ASSERT_EQ(plan.ablage.karteablegen(k), 1);
        }
    }
    int oeffnen(std::function<void(OpenDialog&)> s) {
        p.dialogs.expect("dialog_16", std::move(s));
        return ablageausw(markierung, platform::mainWindow);
    }
    // The left button on the field, which shows what its operation reported
    // as the field does.
    void klick(int x, int y) { zeigen(platform::feld, markierung.MoPoKeFeld(0, x, y).ergebnis); }
    std::vector<int> inhalt() const {
        std::vector<int> t;
        // gibletztepos gives an index, not a count, hence the <=. For an empty tray it has to be
        // below 0, or the loop would read a place that holds no card.
        for (int i = 0; i <= plan.ablage.gibletztepos(); ++i)
            t.push_back(plan.ablage.platz(i).obentext);
        return t;
    }
};

TEST_F(Ablage, ItShowsTheTrayItsSelectionAndTheLock) {
    ablegen({1, 2, 3});
    plan.ablage.setauswahlpos(1);
    plan.unsetautoab();
    markierung.auswahl = 5;  // a tray return waits for its cell
    std::string titel;
    int anzahl = 0, gewaehlt = -2;
    bool sperre = false;
    oeffnen([&](OpenDialog& d) {
        titel = d.caption;
        anzahl = d.itemCount(2780);
        gewaehlt = d.selected(2780);
        sperre = d.checked(2790);
        d.press(3);
    });
    EXPECT_EQ(titel, "Kartenablage");
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(gewaehlt, 1);
    EXPECT_TRUE(sperre);
    EXPECT_EQ(markierung.auswahl, 0) << "the tray return ends";
}

TEST_F(Ablage, LoeschenDeletesTheSelectedCardAndSelectsTheOneBeforeIt) {
    ablegen({1, 2, 3});
    std::vector<int> gewaehlt;
    oeffnen([&](OpenDialog& d) {
        d.press(2770);  // nothing selected: nothing happens
        gewaehlt.push_back(d.selected(2780));
        d.choose(2780, 1);
        d.press(2770);
        gewaehlt.push_back(d.selected(2780));
        d.choose(2780, 0);
        d.press(2770);
        gewaehlt.push_back(d.selected(2780));
        EXPECT_EQ(d.itemCount(2780), 1);
        d.press(2770);
        gewaehlt.push_back(d.selected(2780));
        d.press(3);
    });
    // Without a selection the three cards stay (-1). Deleting place 1 selects place 0. Deleting
    // place 0 has no card before it, so the selection stays at 0, now the card with text 3.
    // Deleting that one empties the tray and gives -1.
    EXPECT_EQ(gewaehlt, (std::vector<int>{-1, 0, 0, -1}));
    EXPECT_TRUE(inhalt().empty());
    EXPECT_EQ(plan.ablage.gibauswahlpos(), -1);
    EXPECT_EQ(plan.gibautoab(), 1);
}

TEST_F(Ablage, TheCheckBoxAndMenuItemLoeschsperreGoTogether) {
    std::vector<std::pair<int, bool>> stand;
    oeffnen([&](OpenDialog& d) {
        d.press(2790);
        stand.push_back({plan.gibautoab(), p.menus.checked(1470)});
        d.press(2790);
        stand.push_back({plan.gibautoab(), p.menus.checked(1470)});
        d.press(3);
    });
    // gibautoab runs against the lock: 0 while the box is checked, 1 when it is not.
    EXPECT_EQ(stand, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}}));
}

TEST_F(Ablage, UebertragenPutsTheSelectedCardOnTheNextCellClicked) {
    ablegen({1, 2});
    EXPECT_EQ(oeffnen([](OpenDialog& d) {
                  d.press(2760);  // nothing selected: nothing happens
                  EXPECT_FALSE(d.ended);
                  d.choose(2780, 1);
                  d.press(2760);
              }),
              1);
    EXPECT_EQ(markierung.auswahl, 5);
    // With columns 100 wide and rows 55 high, the point 250, 70 lies in column 2, row 1.
    klick(250, 70);
    EXPECT_EQ(plan.tafel.gibkzelle(2, 1, 0).obentext, 2);
    EXPECT_EQ(inhalt(), (std::vector<int>{1}));
}

TEST_F(Ablage, ACardThatWouldBreakAMaximumIsRefusedAndStaysInTheTray) {
    // Entry 0 belongs to the card text 1. One such card already stands in column 2, so a second
    // one at row 1 would make 2 against a maximum of 1. The counters are set after the cell is
    // written directly, since the refusal depends on them.
    plan.texteoben.gibnutzung(0)->maxspalte = 1;
    plan.tafel.gibkzelle(2, 0, 0).obentext = 1;
    plan.gesamtsetzen();
    plan.blattsetzen(0);
    ablegen({1});
    oeffnen([](OpenDialog& d) {
        d.choose(2780, 0);
        d.press(2760);
    });
    klick(250, 70);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].caption, "Maximumfehler!");
    EXPECT_FALSE(plan.tafel.kzelleaktiv(2, 1, 0));
    EXPECT_EQ(inhalt(), (std::vector<int>{1}));
    EXPECT_EQ(plan.texteoben.gibnutzung(0)->anzalles, 1);
}

TEST_F(Ablage, AnItemIsTheCardInARaisedFrameThatSinksWhileSelected) {
    plan.zeilen.setzhoehe(0, 30);
    ablegen({1, 2});
    plan.texteoben.setzpos(1);
    plan.texteoben.gibtitel()[0] = 'Z';
    scripted::RecordingCanvas zwei;
    oeffnen([&](OpenDialog& d) {
        d.choose(2780, 1);
        d.drawItem(2780, 0, c);
        // Each item gets its own canvas, so that its lines and texts can be counted apart.
        d.drawItem(2780, 1, zwei);
        d.press(3);
    });
    // Item 1 lies at 36 .. 72: the row's height and 6.
    ASSERT_EQ(zwei.texts(), (std::vector<std::string>{"Z"}));
    const platform::Rect text = zwei.only(scripted::Drawn::text)[0].rect;
    EXPECT_GE(text.left, 6);
    EXPECT_GE(text.top, 36 + 3);
    EXPECT_LE(text.bottom, 72 - 3);
    auto rechtekante = [](const scripted::RecordingCanvas& r) {
        return r.only(scripted::Drawn::line).back().pen.colour;
    };
    EXPECT_EQ(c.only(scripted::Drawn::line).size(), 4u);
    // The selected item draws four lines more than the other one. Its sunken frame begins at index
    // 4 in black and ends in white, the reverse of the raised frame's white start.
    EXPECT_EQ(zwei.only(scripted::Drawn::line).size(), 8u);
    EXPECT_EQ(c.only(scripted::Drawn::line)[0].pen.colour, platform::white) << "raised";
    EXPECT_EQ(zwei.only(scripted::Drawn::line)[4].pen.colour, platform::black) << "sunken";
    EXPECT_EQ(rechtekante(zwei), platform::white);
}

}  // namespace
