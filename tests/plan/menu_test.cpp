/*
 * Checks how the menu enables and grays its items as the selection changes and as a plan comes and
 * goes. Menuevor has to run first: it finds the Bearbeiten popup and the position of Karteninhalt
 * by their texts, and the later calls work on what it found. The selection states are recorded in
 * menuetyp, so that menuetypesetz can show the last one again after an operation has grayed the
 * items.
 */
#include "shell/menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "shell/idm.h"
#include "support/scripted_platform.h"

namespace {

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        m.Menuevor(platform::mainWindow);
        ASSERT_TRUE(p.messages.shown.empty());
    }
    // Declared before m, so the scripted platform is there when m is constructed and is destroyed
    // after it.
    scripted::Platform p;
    menu m;
};

TEST_F(Menu, MenuevorFindsBearbeitenAndKarteninhalt) {
    EXPECT_EQ(m.hmenu, p.menus.windowMenu(platform::mainWindow));
    EXPECT_EQ(m.hbearbeiten, p.menus.popup(m.hmenu, 1));
    EXPECT_EQ(m.posinhalt, 8);
    EXPECT_EQ(m.menuetyp, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "------") << "as the menu is loaded";
}

// Every selection state, from a state in which all items are enabled and
// from one in which all are grayed, so that "left as they are" shows.
TEST_F(Menu, EachSelectionStateSwitchesItsItems) {
    // Where ausAn and ausAus differ, the state leaves that item alone. For begin and end
    // differing, the last letter is K in one and a dash in the other: Karteninhalt stays as it
    // was.
    struct Fall {
        const char* name;
        std::function<void(menu&)> zustand;
        const char* ausAn;   // from everything enabled
        const char* ausAus;  // from everything grayed
        int menuetyp;
    };
    const Fall faelle[] = {
        {"single card", [](menu& z) { z.beafeldmenuevm(1, 2, 3, 2, 3); }, "VD-TEK", "VD-TEK", 3},
        {"begin and end differ", [](menu& z) { z.beafeldmenuevm(1, 2, 3, 2, 4); }, "VD-TEK",
         "VD-TE-", 3},
        {"no flag", [](menu& z) { z.beafeldmenuevm(0, 2, 3, 2, 3); }, "VD-TEK", "VD-TE-", 3},
        {"line", [](menu& z) { z.beafeldmenue(); }, "VD-TE-", "VD-TE-", 2},
        {"block", [](menu& z) { z.beafeldmenue2(); }, "-D--E-", "-D--E-", 1},
        {"axis", [](menu& z) { z.beaxmenue(0); }, "VD-T-K", "VD-T--", 4},
        {"axis with cards", [](menu& z) { z.beaxmenue(1); }, "V--T-K", "V--T--", 4},
        {"operation chosen", [](menu& z) { z.ausfeldmenue(); }, "--A---", "--A---", 0},
        {"nothing", [](menu& z) { z.endfeldmenue(); }, "------", "------", 0},
    };
    auto alle = [&](bool an) {
        for (int id : {idm::verschieben, idm::duplizieren, idm::abbrechen, idm::tauschen,
                       idm::entfernen, idm::inhaltduplizieren, idm::inhalttauschen})
            p.menus.enable(m.hmenu, id, an);
        // Karteninhalt is itself a popup and is reached by its position in Bearbeiten, not by an
        // ID.
        p.menus.enableAt(m.hbearbeiten, m.posinhalt, an);
    };
    for (const Fall& f : faelle) {
        alle(true);
        // Reset first, so that a state which records nothing shows up as 0.
        m.menuetyp = 0;
        f.zustand(m);
        EXPECT_EQ(p.menus.bearbeiten(), f.ausAn) << f.name;
        EXPECT_EQ(m.menuetyp, f.menuetyp) << f.name;
        alle(false);
        f.zustand(m);
        EXPECT_EQ(p.menus.bearbeiten(), f.ausAus) << f.name;
    }
}

TEST_F(Menu, MenuetypesetzShowsTheLastSelectionStateAgain) {
    m.beafeldmenuevm(1, 4, 4, 4, 4);
    m.ausfeldmenue();
    // ausfeldmenue did not overwrite the recorded type 3, and begin and end are equal with the
    // flag set, so the single card state returns with Karteninhalt enabled.
    m.menuetypesetz(1, 4, 4, 4, 4, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");

    m.beaxmenue(1);
    m.ausfeldmenue();
    // The last argument stands in for the one of beaxmenue: with 1, duplizieren stays gray.
    // Karteninhalt is gray because ausfeldmenue left it so and the axis state does not touch it.
    m.menuetypesetz(0, 0, 0, 0, 0, 1);
    EXPECT_EQ(p.menus.bearbeiten(), "V--T--");

    m.menuetyp = 0;
    m.ausfeldmenue();
    m.menuetypesetz(1, 0, 0, 0, 0, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "--A---") << "nothing recorded, nothing shown";
}

TEST_F(Menu, ThePlanWideItemsFollowWhetherAPlanExists) {
    const int mitplan[] = {
        idm::groesseaendern, idm::vorgabenaendern,  idm::speichernunter,   idm::speichern,
        idm::suchen,         idm::position,         idm::alleloeschen,     idm::kartenfarbe,
        idm::viereckfarbe,   idm::dreieckfarbe,     idm::textoben,         idm::textunten,
        idm::masken,         idm::maskeauswaehlen,  idm::ablage,           idm::planerdaten,
        idm::kennfarbekarte, idm::kennfarbeviereck, idm::kennfarbedreieck, idm::vieroderzahl,
        idm::dreioderzahl,   idm::loeschsperre,     idm::tafeldrucken,     idm::blattbild,
        idm::kartenexport,   idm::kartenimport};
    m.Menuegrund();
    for (int id : mitplan) EXPECT_TRUE(p.menus.enabled(id)) << id;
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter)) << "only a search enables it";
    EXPECT_TRUE(p.menus.enabled(idm::titeldatum));

    // Menuegrund must neither enable this item, as seen above, nor gray it, as seen here. Only
    // Menuegrundaus takes it away together with the plan.
    p.menus.enable(m.hmenu, idm::suchenweiter, true);
    m.Menuegrund();
    EXPECT_TRUE(p.menus.enabled(idm::suchenweiter));
    m.Menuegrundaus();
    for (int id : mitplan) EXPECT_FALSE(p.menus.enabled(id)) << id;
    EXPECT_FALSE(p.menus.enabled(idm::suchenweiter));
    for (int id : {idm::neuerplaner, idm::oeffnen, idm::blattrand, idm::beenden, idm::titeldatum,
                   idm::hilfeindex, idm::info})
        EXPECT_TRUE(p.menus.enabled(id)) << id;
}

TEST_F(Menu, CheckmenueSetsTheMarkOfLoeschsperre) {
    m.checkmenue(true);
    EXPECT_TRUE(p.menus.checked(idm::loeschsperre));
    m.checkmenue(false);
    EXPECT_FALSE(p.menus.checked(idm::loeschsperre));
}

TEST_F(Menu, AMenuWithoutItsTextsIsReportedAndItsPopupLeftAlone) {
    // The text has to match exactly; the added & is enough for it not to be found. The second run
    // must also drop the handle from SetUp, or the old popup would still be switched.
    p.menus.menus[1][1].text = "&Bearbeiten";
    m.Menuevor(platform::mainWindow);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Text Bearbeiten nicht gefunden!");
    EXPECT_EQ(p.messages.shown[0].caption,
              "Men\xFC"
              "eintrag stimmt nicht \xFC"
              "berein!");
    EXPECT_EQ(m.hbearbeiten, platform::noMenu);
    m.beafeldmenuevm(1, 0, 0, 0, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TE?")
        << "inhaltduplizieren and inhalttauschen by ID, the popup not";

    p.menus.menus[1][1].text = "Bearbeiten";
    const platform::MenuHandle bearbeiten = p.menus.popup(1, 1);
    // Now Bearbeiten is found again and only the inner text is missing. posinhalt becomes -1, and
    // the item at place 8 must not be enabled by the state that follows.
    p.menus.menus[bearbeiten][8].text = "Inhalt";
    m.Menuevor(platform::mainWindow);
    ASSERT_EQ(p.messages.shown.size(), 2u);
    EXPECT_EQ(p.messages.shown[1].text, "Text Karteninhalt nicht gefunden!");
    EXPECT_EQ(m.posinhalt, -1);
    m.beafeldmenuevm(1, 0, 0, 0, 0);
    EXPECT_FALSE(p.menus.menus[bearbeiten][8].enabled);
}

}  // namespace
