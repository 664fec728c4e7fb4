#pragma once
#include <string>

#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/window.h"

namespace platform {

// A menu bar or popup menu, known by the handle the platform gives out.
using MenuHandle = int;
constexpr MenuHandle noMenu = 0;

// The menus of the windows. An item with a command ID is addressed by that ID
// anywhere in a menu and its popups; a popup without an ID by its position in
// the menu that holds it. A disabled item is shown grayed. Texts are code page
// 1252. A request to noMenu, an ID that is not there or a position outside the
// menu does nothing.
class Menus {
public:
    virtual ~Menus() = default;
    // The menu bar of the window, or noMenu.
    virtual MenuHandle windowMenu(WindowId w) = 0;
    virtual int itemCount(MenuHandle m) = 0;
    // The text of the item at the position as the resource gives it (access
    // key "&" and key hint included), at most 255 characters; empty for a
    // separator.
    virtual std::string itemText(MenuHandle m, int position) = 0;
    // The popup that the item at the position opens, or noMenu.
    virtual MenuHandle popup(MenuHandle m, int position) = 0;
    virtual void enable(MenuHandle m, int id, bool enabled) = 0;
    virtual void enableAt(MenuHandle m, int position, bool enabled) = 0;
    virtual void check(MenuHandle m, int id, bool checked) = 0;
    // Gives the item a new text; its state and keys stay.
    virtual void setText(MenuHandle m, int id, const std::string& text) = 0;
    // Inserts an enabled item with the command ID and text before the item at
    // the position (the item count appends); ID 0 inserts a separator.
    virtual void insert(MenuHandle m, int position, int id, const std::string& text) = 0;
    // Removes the item or separator at the position; a popup stays.
    virtual void remove(MenuHandle m, int position) = 0;
    // Opens the popup at the point of the window's client area, as the mouse
    // left it; what the user chooses arrives as a command at the window whose
    // menu holds the popup.
    virtual void track(MenuHandle popup, WindowId window, Point point) = 0;
};

inline Menus& menus() {
    return *services().menus;
}

}  // namespace platform
