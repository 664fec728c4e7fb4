#pragma once
// The menus of Qt: menu bars and popups built from the menu resources, their
// items switched by command ID or position, the popup at the mouse, and the
// keys of an accelerator table.
#include <QMenuBar>
#include <functional>
#include <map>
#include <string_view>

#include "platform/menus.h"
#include "platform/qt/fenster.h"
#include "platform/resources.h"

namespace platform::qt {

// Fills a menu bar or a popup with the items of a menu resource; a chosen
// item calls befehl with its ID. Returns the popups made, each after the
// menu that holds it.
std::vector<QMenu*> menuefuellen(QWidget* menue, const std::vector<MenuItem>& punkte,
                                 const std::function<void(int)>& befehl);
// The item with the command ID in the menu or its popups, or nullptr.
QAction* menuepunkt(const QWidget* menue, int id);

class QtMenus : public Menus {
public:
    explicit QtMenus(QtWindows& w, const Resources& r = resources()) : windows_(w), res_(r) {}

    // The menu bar of the resource for the window: what is chosen in it
    // arrives as a command at the window's procedure, after the menu closed.
    QMenuBar* leiste(std::string_view resource, WindowId fenster);
    // The keys of the accelerator table give the commands of their items in
    // the window's menu, and only while those items are enabled.
    void tasten(std::string_view resource, WindowId fenster);

    MenuHandle windowMenu(WindowId w) override;
    int itemCount(MenuHandle m) override;
    std::string itemText(MenuHandle m, int position) override;
    MenuHandle popup(MenuHandle m, int position) override;
    void enable(MenuHandle m, int id, bool enabled) override;
    void enableAt(MenuHandle m, int position, bool enabled) override;
    void check(MenuHandle m, int id, bool checked) override;
    void setText(MenuHandle m, int id, const std::string& text) override;
    void track(MenuHandle popup, WindowId window, Point point) override;
    void insert(MenuHandle m, int position, int id, const std::string& text) override;
    void remove(MenuHandle m, int position) override;

    QWidget* menue(MenuHandle m) const;

private:
    QAction* an(MenuHandle m, int position) const;
    // A menu and what its items do when they are chosen.
    struct Menue {
        QWidget* menue;
        std::function<void(int)> befehl;
    };
    MenuHandle griff(QWidget* menue, const std::function<void(int)>& befehl);
    QtWindows& windows_;
    const Resources& res_;
    std::map<MenuHandle, Menue> menues_;
    std::map<WindowId, MenuHandle> leisten_;
    MenuHandle naechster_ = 1;
};

}  // namespace platform::qt
