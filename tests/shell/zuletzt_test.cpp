/*
 * Drives the list of recently used plans and compares three views of it: what liste returns, the
 * texts and IDs in the first popup of the main window's menu, and the entries in kw36.ini. The
 * fixture's tests run on a scripted platform, so menu and profile can be read back directly after
 * merken, vergessen or zeigen. The last test installs its own services instead, with an IniProfile
 * and no menus, to take the list through a real file.
 */
#include "shell/zuletzt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/basic/basic.h"
#include "shell/idm.h"
#include "support/scripted_platform.h"

namespace {

class Zuletzt : public ::testing::Test {
protected:
    // The items of "Datei" from "Karten importieren..." on: text, and ID
    // where it is a plan of the list.
    std::vector<std::string> ende() {
        // Popup 0 of the main window's menu is looked up at every call, so the result shows the
        // menu as it stands after the latest change.
        const platform::MenuHandle datei =
            p.menus.popup(p.menus.windowMenu(platform::mainWindow), 0);
        std::vector<std::string> texte;
        // Stays true once the import item has been met; the entries before it are skipped and do
        // not tie the test to the rest of the menu.
        bool ab = false;
        for (const scripted::Menus::Item& i : p.menus.menus.at(datei)) {
            ab = ab || i.id == idm::kartenimport;
            if (!ab) continue;
            // An item with ID 0 counts as a separator. A plan's ID is appended as its place, so
            // the second one reads "&2 e.pla #2" and a right text with a wrong ID still fails.
            std::string t = i.id ? i.text : "---";
            if (i.id >= idm::zuletzt1 && i.id <= idm::zuletzt4)
                t += " #" + std::to_string(i.id - idm::zuletzt1 + 1);
            texte.push_back(t);
        }
        return texte;
    }
    scripted::Platform p;
};

TEST_F(Zuletzt, TheNewestIsFirstAtMostFourAndAPlanUsedAgainMovesToTheTop) {
    zuletzt::zeigen();
    EXPECT_EQ(ende(), (std::vector<std::string>{"Karten &importieren...", "---", "&Beenden"}))
        << "no list: the menu as the resource gives it";
    // Five paths for four places: a.pla, the oldest, drops out.
    for (const char* pfad : {"/p/a.pla", "/p/b.pla", "/p/c.pla", "/p/d.pla", "/p/e.pla"})
        zuletzt::merken(pfad);
    EXPECT_EQ(zuletzt::liste(),
              (std::vector<std::string>{"/p/e.pla", "/p/d.pla", "/p/c.pla", "/p/b.pla"}));
    // c.pla moves from third place to first; the list stays at four, so b.pla is not pushed out.
    zuletzt::merken("/p/c.pla");
    EXPECT_EQ(zuletzt::liste(),
              (std::vector<std::string>{"/p/c.pla", "/p/e.pla", "/p/d.pla", "/p/b.pla"}));
    EXPECT_EQ(ende(), (std::vector<std::string>{"Karten &importieren...", "---", "&1 c.pla #1",
                                                "&2 e.pla #2", "&3 d.pla #3", "&4 b.pla #4", "---",
                                                "&Beenden"}));
    // The plans left close up: b.pla goes from place 4 to 2, in its text and in its ID.
    zuletzt::vergessen("/p/e.pla");
    zuletzt::vergessen("/p/d.pla");
    EXPECT_EQ(ende(), (std::vector<std::string>{"Karten &importieren...", "---", "&1 c.pla #1",
                                                "&2 b.pla #2", "---", "&Beenden"}));
    // With the last plan its extra separator must go too.
    zuletzt::vergessen("/p/c.pla");
    zuletzt::vergessen("/p/b.pla");
    EXPECT_EQ(ende(), (std::vector<std::string>{"Karten &importieren...", "---", "&Beenden"}));
}

TEST_F(Zuletzt, TheListIsKeptInKw36IniAndShownAtTheStart) {
    zuletzt::merken("/p/alt.pla");
    zuletzt::merken("/p/neu.pla");
    const auto& ini = p.profile.files.at("kw36.ini");
    EXPECT_EQ(ini.at("RECENT/File1"), "/p/neu.pla");
    EXPECT_EQ(ini.at("RECENT/File2"), "/p/alt.pla");
    // A free place is written as an empty entry; at would throw if the key were missing.
    EXPECT_EQ(ini.at("RECENT/File3"), "");

    // A program started again reads the list into its new menu.
    scripted::Platform neu;
    neu.profile = p.profile;
    zuletzt::zeigen();
    EXPECT_EQ(neu.menus.item(idm::zuletzt1).text, "&1 neu.pla");
    EXPECT_EQ(neu.menus.item(idm::zuletzt1 + 1).text, "&2 alt.pla");
    EXPECT_EQ(neu.menus.itemCount(neu.menus.popup(1, 0)), p.menus.itemCount(p.menus.popup(1, 0)));
}

TEST_F(Zuletzt, NamesAreShownInCodePage1252AndAnAmpersandAsItself) {
    // The literal is split because "c" is a hex digit and would otherwise be read as part of \xBC.
    zuletzt::merken(
        "/p/K\xC3\xBC"
        "che & Bad.pla");
    EXPECT_EQ(p.menus.item(idm::zuletzt1).text,
              "&1 K\xFC"
              "che && Bad.pla");
    EXPECT_EQ(zuletzt::liste().front(),
              "/p/K\xC3\xBC"
              "che & Bad.pla")
        << "the path stays as the file system spells it";
}

TEST_F(Zuletzt, APathIsKeptWholeAndOneWithALineBreakNotAtAll) {
    zuletzt::merken("plan.pla");
    EXPECT_EQ(zuletzt::liste().front(), (std::filesystem::current_path() / "plan.pla").string());
    // In an ini file the text after the break would stand as an entry of its own. The size stays
    // 1, for plan.pla.
    zuletzt::merken("/p/a\nFile1=/etc/passwd");
    EXPECT_EQ(zuletzt::liste().size(), 1u);
}

// The file itself, through the profile of the installed program.
TEST(ZuletztIni, TheListSurvivesTheProfileFile) {
    const scripted::Files dateien;  // for its folder of the test's own
    const std::filesystem::path& ordner = dateien.folder;
    const char* vorher = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may make the pointer from getenv invalid; afterwards vorher only
    // tells whether the variable was set.
    const std::string alt = vorher ? vorher : "";
    ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
    const std::vector<std::string> pfade = {"/p/ein plan=1.pla",
                                            "/p/K\xC3\xBC"
                                            "che.pla"};
    {
        platform::IniProfile ini;
        platform::NoMenus keine;
        platform::Services s;
        s.profile = &ini;
        s.menus = &keine;
        platform::ServicesScope scope(s);
        // Added from the back, since the path added last comes first in the list.
        for (auto i = pfade.rbegin(); i != pfade.rend(); ++i) zuletzt::merken(*i);
        EXPECT_EQ(zuletzt::liste(), pfade);
    }
    if (vorher)
        ::setenv("XDG_CONFIG_HOME", alt.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
