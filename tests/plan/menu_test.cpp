#include "plan/menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/scripted_platform.h"

namespace {

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        m.Menuevor(platform::mainWindow);
        ASSERT_TRUE(p.messages.shown.empty());
    }
    scripted::Platform p;
    menu m;
};

TEST_F(Menu, MenuevorFindsBearbeitenAndKarteninhalt) {
    EXPECT_EQ(m.hmenu, p.menus.windowMenu(platform::mainWindow));
    EXPECT_EQ(m.hbearbeiten, p.menus.popup(m.hmenu, 1));
    EXPECT_EQ(m.posinhalt, 5);
    EXPECT_EQ(m.menuetyp, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "------") << "as the menu is loaded";
}

// Every selection state, from a state in which all items are enabled and
// from one in which all are grayed, so that "left as they are" shows.
TEST_F(Menu, EachSelectionStateSwitchesItsItems) {
    struct Fall {
        const char* name;
        std::function<void(menu&)> zustand;
        const char* ausAn;   // from everything enabled
        const char* ausAus;  // from everything grayed
        int menuetyp;
    };
    const Fall faelle[] = {
        {"single card", [](menu& m) { m.beafeldmenuevm(1, 2, 3, 2, 3); }, "VD-TEK", "VD-TEK", 3},
        {"begin and end differ", [](menu& m) { m.beafeldmenuevm(1, 2, 3, 2, 4); }, "VD-TEK",
         "VD-TE-", 3},
        {"no flag", [](menu& m) { m.beafeldmenuevm(0, 2, 3, 2, 3); }, "VD-TEK", "VD-TE-", 3},
        {"line", [](menu& m) { m.beafeldmenue(); }, "VD-TE-", "VD-TE-", 2},
        {"block", [](menu& m) { m.beafeldmenue2(); }, "-D--E-", "-D--E-", 1},
        {"axis", [](menu& m) { m.beaxmenue(0); }, "VD-T-K", "VD-T--", 4},
        {"axis with cards", [](menu& m) { m.beaxmenue(1); }, "V--T-K", "V--T--", 4},
        {"operation chosen", [](menu& m) { m.ausfeldmenue(); }, "--A---", "--A---", 0},
        {"nothing", [](menu& m) { m.endfeldmenue(); }, "------", "------", 0},
    };
    auto alle = [&](bool an) {
        for (int id : {1210, 1220, 1225, 1230, 1240, 1245, 1247}) p.menus.enable(m.hmenu, id, an);
        p.menus.enableAt(m.hbearbeiten, m.posinhalt, an);
    };
    for (const Fall& f : faelle) {
        alle(true);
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
    m.menuetypesetz(1, 4, 4, 4, 4, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TEK");

    m.beaxmenue(1);
    m.ausfeldmenue();
    m.menuetypesetz(0, 0, 0, 0, 0, 1);
    EXPECT_EQ(p.menus.bearbeiten(), "V--T--");

    m.menuetyp = 0;
    m.ausfeldmenue();
    m.menuetypesetz(1, 0, 0, 0, 0, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "--A---") << "nothing recorded, nothing shown";
}

TEST_F(Menu, ThePlanWideItemsFollowWhetherAPlanExists) {
    const int mitplan[] = {1125, 1126, 1130, 1140, 1250, 1270, 1280, 1310, 1320, 1330, 1340,
                           1350, 1360, 1370, 1380, 1390, 1410, 1420, 1430, 1450, 1460, 1470};
    m.Menuegrund();
    for (int id : mitplan) EXPECT_TRUE(p.menus.enabled(id)) << id;
    EXPECT_FALSE(p.menus.enabled(1255)) << "only a search enables it";
    EXPECT_TRUE(p.menus.enabled(1352));

    p.menus.enable(m.hmenu, 1255, true);
    m.Menuegrund();
    EXPECT_TRUE(p.menus.enabled(1255));
    m.Menuegrundaus();
    for (int id : mitplan) EXPECT_FALSE(p.menus.enabled(id)) << id;
    EXPECT_FALSE(p.menus.enabled(1255));
    for (int id : {1110, 1120, 1155, 1190, 1352, 1910, 1990})
        EXPECT_TRUE(p.menus.enabled(id)) << id;
}

TEST_F(Menu, CheckmenueSetsTheMarkOfLoeschsperre) {
    m.checkmenue(true);
    EXPECT_TRUE(p.menus.checked(1470));
    m.checkmenue(false);
    EXPECT_FALSE(p.menus.checked(1470));
}

TEST_F(Menu, AMenuWithoutItsTextsIsReportedAndItsPopupLeftAlone) {
    p.menus.menus[1][1].text = "&Bearbeiten";
    m.Menuevor(platform::mainWindow);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Text Bearbeiten nicht gefunden!");
    EXPECT_EQ(p.messages.shown[0].caption, "Men\xFC" "eintrag stimmt nicht \xFC" "berein!");
    EXPECT_EQ(m.hbearbeiten, platform::noMenu);
    m.beafeldmenuevm(1, 0, 0, 0, 0);
    EXPECT_EQ(p.menus.bearbeiten(), "VD-TE?") << "1245 and 1247 by ID, the popup not";

    p.menus.menus[1][1].text = "Bearbeiten";
    const platform::MenuHandle bearbeiten = p.menus.popup(1, 1);
    p.menus.menus[bearbeiten][5].text = "Inhalt";
    m.Menuevor(platform::mainWindow);
    ASSERT_EQ(p.messages.shown.size(), 2u);
    EXPECT_EQ(p.messages.shown[1].text, "Text Karteninhalt nicht gefunden!");
    EXPECT_EQ(m.posinhalt, -1);
    m.beafeldmenuevm(1, 0, 0, 0, 0);
    EXPECT_FALSE(p.menus.menus[bearbeiten][5].enabled);
}

}  // namespace
