/*
 * Checks the dialog that chooses how a marked card is transferred, and the click that completes
 * the transfer. A first click marks the source card, ReadDiauebertragen stores the chosen kind in
 * markierung.auswahl, and a second click carries it out on the target cell. The call must
 * therefore follow a click on a card. The letters shown for the edit menu tell which commands are
 * open at each stage.
 */
#include <gtest/gtest.h>

#include "dialogs/uebertragen.h"
#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

class Uebertragen : public PlanFixture {
protected:
    void SetUp() override {
        anlegen(6, 6, 2);
        tafel.menue.Menuevor(platform::mainWindow);
        sicht.xletzt = sicht.yletzt = 5;
        // Column, row and top text of the two cards; they differ in their text, so that it shows
        // which card ends up where.
        for (auto [x, y, oben] : {std::array{2, 4, 1}, {3, 1, 2}}) {
            karte& k = plan.tafel.gibkzelle(x, y, 1);
            k.kartenfarbe = 1;
            k.obentext = static_cast<std::int16_t>(oben);
        }
        sicht.aktblatt = 1;
        // The cards were written straight into the cells, so the counts have to be brought up to
        // date by hand.
        plan.gesamtsetzen();
        plan.blattzaehlen(1);
    }
    // The left button on the field, which shows what its operation reported
    // as the field does.
    void klick(int x, int y) {
        // Cells are 100 wide and 55 high, and the offsets hit their inside: cell (2, 4) is clicked
        // at (250, 240).
        zeigen(platform::feld, markierung.MoPoKeFeld(0, 100 * x + 50, 55 * y + 20).ergebnis);
    }
};

TEST_F(Uebertragen, TheCaptionNamesTheMarkedCardAndTheCurrentMarkIsChecked) {
    klick(2, 4);
    ASSERT_EQ(p.menus.bearbeiten(), "VD-TEK");
    markierung.suche.uebertragart = 3;
    std::vector<bool> gewaehlt;
    p.dialogs.expect("dialog_20", [&](OpenDialog& d) {
        for (int id : {3210, 3220, 3230, 3240, 3250}) gewaehlt.push_back(d.checked(id));
        d.press(3240);
        d.press(3);
    });
    EXPECT_EQ(ReadDiauebertragen(markierung, platform::mainWindow, 6), 0);
    // The marked cell (2, 4, 1), each number raised by 1 and padded to three digits.
    EXPECT_EQ(p.dialogs.opened[0].caption, "von Karte in Feld S:003 Z:005 B:002");
    EXPECT_EQ(gewaehlt, (std::vector<bool>{false, false, true, false, false}));
    // Abbrechen changes nothing.
    EXPECT_EQ(markierung.suche.uebertragart, 3);
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");
}

TEST_F(Uebertragen, OkMakesTheChoicePendingAndTheNextClickCarriesItOut) {
    // Choice 6 copies: both cells end with 1. Choice 7 exchanges: the target gets 1 and the source
    // 2. obenquelle is the text expected in the clicked target, obenziel the one in the first
    // cell.
    for (auto [wahl, obenquelle, obenziel] : {std::array{6, 1, 1}, {7, 1, 2}}) {
        // The round before has changed both texts, so they are set again before the next choice.
        plan.tafel.gibkzelle(2, 4, 1).obentext = 1;
        plan.tafel.gibkzelle(3, 1, 1).obentext = 2;
        plan.gesamtsetzen();
        plan.blattsetzen(1);
        klick(2, 4);
        p.dialogs.expect("dialog_20", [](OpenDialog& d) {
            d.press(3240);
            d.press(1);
        });
        EXPECT_EQ(ReadDiauebertragen(markierung, platform::mainWindow, wahl), 1) << wahl;
        EXPECT_EQ(markierung.suche.uebertragart, 4);
        EXPECT_EQ(markierung.auswahl, wahl);
        EXPECT_EQ(p.menus.bearbeiten(), "--A---") << "waits for the target";
        klick(3, 1);
        EXPECT_EQ(plan.tafel.gibkzelle(3, 1, 1).obentext, obenquelle) << wahl;
        EXPECT_EQ(plan.tafel.gibkzelle(2, 4, 1).obentext, obenziel) << wahl;
        markierung.auswahlabb();
    }
}

}  // namespace
