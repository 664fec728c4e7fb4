#pragma once
// Menus held in memory. The main window carries the program's main menu
// (the resource "menu_1") with its items, texts and initial states; every request of the
// program changes the state of the items, so that a test asserts after each
// step which items are enabled, grayed and checked.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/menus.h"

namespace scripted {

class Menus : public platform::Menus {
public:
    struct Item {
        int id = 0;  // 0 for a popup without ID and for a separator
        std::string text;
        bool enabled = true;
        bool checked = false;
        platform::MenuHandle popup = platform::noMenu;
    };

    Menus();

    platform::MenuHandle windowMenu(platform::WindowId w) override;
    int itemCount(platform::MenuHandle m) override;
    std::string itemText(platform::MenuHandle m, int position) override;
    platform::MenuHandle popup(platform::MenuHandle m, int position) override;
    void enable(platform::MenuHandle m, int id, bool enabled) override;
    void enableAt(platform::MenuHandle m, int position, bool enabled) override;
    void check(platform::MenuHandle m, int id, bool checked) override;
    void setText(platform::MenuHandle m, int id, const std::string& text) override;
    void insert(platform::MenuHandle m, int position, int id, const std::string& text) override;
    void remove(platform::MenuHandle m, int position) override;
    void track(platform::MenuHandle popup, platform::WindowId window,
               platform::Point point) override;

    // The item with that command ID, or the popup item with that text; the
    // test fails when there is none.
    const Item& item(int id) const;
    const Item& item(std::string_view text) const;
    bool enabled(int id) const { return item(id).enabled; }
    bool checked(int id) const { return item(id).checked; }
    // The selection items of "Bearbeiten" as letters, '-' where grayed:
    // V verschieben, D duplizieren, A abbrechen, T tauschen, E entfernen, K the
    // popup "Karteninhalt" with inhaltduplizieren and inhalttauschen ('?' when
    // these three disagree).
    std::string bearbeiten() const;

    // handle -> the items of that menu, position 0 first; handle 1 is the
    // main window's menu bar.
    std::map<platform::MenuHandle, std::vector<Item>> menus;
    std::map<platform::WindowId, platform::MenuHandle> windows;
    // The popups opened at a point of a window, in their order.
    struct Tracked {
        platform::MenuHandle popup;
        platform::WindowId window;
        platform::Point point;
    };
    std::vector<Tracked> tracked;

private:
    Item* find(platform::MenuHandle m, int id);
    Item* at(platform::MenuHandle m, int position);
};

}  // namespace scripted
