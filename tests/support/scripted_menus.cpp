/*
 * Keeps the menus as a map from handle to item list, where a popup item holds the handle of its
 * own list, so the tree is walked by looking handles up. The constructor fills the map from the
 * resource, and the program's requests then change the items in place. Requests by ID go through
 * find, which descends into popups; requests by position go through at, which stays in the one
 * menu. Both give nullptr when nothing fits, and the request then has no effect.
 */
#include "support/scripted_menus.h"

#include <gtest/gtest.h>

#include "platform/resources.h"
#include "shell/idm.h"

namespace scripted {
namespace {

constexpr platform::MenuHandle leiste = 1;

// Builds the menu m from the items of its resource; every popup gets the
// next free handle.
void aufbauen(std::map<platform::MenuHandle, std::vector<Menus::Item>>& menus,
              platform::MenuHandle m, const std::vector<platform::MenuItem>& punkte) {
    // Handles follow from the size of the map, so the menu bar must be entered first. With only
    // the bar present, its first popup gets 2, a popup nested in that one 3, and the bar's next
    // popup 4.
    for (const platform::MenuItem& p : punkte) {
        Menus::Item item{p.id, p.text, !p.grayed, p.checked, platform::noMenu};
        if (p.kind == platform::MenuItem::popup) {
            item.popup = static_cast<platform::MenuHandle>(menus.size()) + 1;
            // Enters the empty menu before the recursion, which reserves the handle; without it a
            // nested popup would compute the same number.
            menus[item.popup];
            aufbauen(menus, item.popup, p.items);
        }
        menus[m].push_back(item);
    }
}

}  // namespace

Menus::Menus() {
    // Enters the bar even when the resource is missing, so the main window then has an empty menu
    // and aufbauen starts counting at 2.
    menus[leiste];
    const std::vector<platform::MenuItem>* menu_1 = platform::resources().menu("menu_1");
    if (menu_1) aufbauen(menus, leiste, *menu_1);
    windows[platform::mainWindow] = leiste;
}

platform::MenuHandle Menus::windowMenu(platform::WindowId w) {
    auto i = windows.find(w);
    return i == windows.end() ? platform::noMenu : i->second;
}

int Menus::itemCount(platform::MenuHandle m) {
    auto i = menus.find(m);
    return i == menus.end() ? 0 : static_cast<int>(i->second.size());
}

std::string Menus::itemText(platform::MenuHandle m, int position) {
    Item* i = at(m, position);
    // At most 255 characters are handed out; the stored text keeps its full length.
    return i ? i->text.substr(0, 255) : std::string();
}

platform::MenuHandle Menus::popup(platform::MenuHandle m, int position) {
    Item* i = at(m, position);
    return i ? i->popup : platform::noMenu;
}

void Menus::enable(platform::MenuHandle m, int id, bool enabled) {
    if (Item* i = find(m, id)) i->enabled = enabled;
}

void Menus::setText(platform::MenuHandle m, int id, const std::string& text) {
    if (Item* i = find(m, id)) i->text = text;
}

void Menus::enableAt(platform::MenuHandle m, int position, bool enabled) {
    if (Item* i = at(m, position)) i->enabled = enabled;
}

void Menus::check(platform::MenuHandle m, int id, bool checked) {
    if (Item* i = find(m, id)) i->checked = checked;
}

// A position equal to the item count appends; anything beyond it, or an unknown menu, is ignored.
// ID 0 makes a separator, whose text is dropped.
void Menus::insert(platform::MenuHandle m, int position, int id, const std::string& text) {
    auto menu = menus.find(m);
    if (menu == menus.end() || position < 0 || position > static_cast<int>(menu->second.size()))
        return;
    menu->second.insert(menu->second.begin() + position, Item{id, id ? text : "", true, false});
}

// Only plain items and separators are removed; an item with a popup stays, so no popup's list
// loses its parent here. at has already proved that the menu exists, so menus[m] creates nothing.
void Menus::remove(platform::MenuHandle m, int position) {
    Item* i = at(m, position);
    if (!i || i->popup != platform::noMenu) return;
    std::vector<Item>& items = menus[m];
    items.erase(items.begin() + position);
}

void Menus::track(platform::MenuHandle popup, platform::WindowId window, platform::Point point) {
    tracked.push_back({popup, window, point});
}

Menus::Item* Menus::find(platform::MenuHandle m, int id) {
    auto menu = menus.find(m);
    // ID 0 is shared by separators and popups without an ID, so it identifies no item.
    if (menu == menus.end() || id == 0) return nullptr;
    for (Item& i : menu->second) {
        if (i.id == id) return &i;
        if (i.popup != platform::noMenu)
            if (Item* unten = find(i.popup, id)) return unten;
    }
    return nullptr;
}

Menus::Item* Menus::at(platform::MenuHandle m, int position) {
    auto menu = menus.find(m);
    if (menu == menus.end() || position < 0 || position >= static_cast<int>(menu->second.size()))
        return nullptr;
    return &menu->second[position];
}

// Looks through the lists in handle order instead of descending from one menu, so it also finds
// items of menus that hang on no other.
const Menus::Item& Menus::item(int id) const {
    for (const auto& [handle, items] : menus)
        for (const Item& i : items)
            if (i.id == id) return i;
    ADD_FAILURE() << "no menu item " << id;
    // A static item keeps the returned reference valid after the failure is reported.
    static const Item keines;
    return keines;
}

const Menus::Item& Menus::item(std::string_view text) const {
    for (const auto& [handle, items] : menus)
        for (const Item& i : items)
            if (i.id == 0 && i.text == text) return i;
    ADD_FAILURE() << "no popup " << text;
    static const Item keines;
    return keines;
}

// The result has six characters: with everything enabled it is "VDATEK", with only abbrechen
// enabled "--A---". The last one stands for the popup and its two commands together.
std::string Menus::bearbeiten() const {
    std::string s;
    for (auto [id, buchstabe] : {std::pair{idm::verschieben, 'V'},
                                 {idm::duplizieren, 'D'},
                                 {idm::abbrechen, 'A'},
                                 {idm::tauschen, 'T'},
                                 {idm::entfernen, 'E'}})
        s += enabled(id) ? buchstabe : '-';
    const bool k = item("Karteninhalt").enabled;
    if (enabled(idm::inhaltduplizieren) != k || enabled(idm::inhalttauschen) != k)
        s += '?';
    else
        s += k ? 'K' : '-';
    return s;
}

}  // namespace scripted
