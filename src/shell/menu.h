#pragma once
#include <string>

#include "plan/menuestand.h"
#include "platform/menus.h"
#include "platform/window.h"
#include "shell/idm.h"

// The state of the main menu's items: the selection switches the items of
// "Bearbeiten" as it changes, and the main window switches the plan-wide
// items.
class menu : public Menuestand {
public:
    // Finds the menu of the main window, its popup "Bearbeiten" and the
    // position of "Karteninhalt" in it.
    void Menuevor(platform::WindowId hauptfenster);
    // The items usable with a plan: enabled; without a plan: grayed.
    void Menuegrund();
    void Menuegrundaus();

    // The items of the selection, one function per state.
    void beafeldmenuevm(int flag, int startx, int starty, int endx, int endy) override;
    void beafeldmenue() override;
    void beafeldmenue2() override;
    void beaxmenue(int flag) override;
    void ausfeldmenue() override;
    void endfeldmenue() override;
    // Shows again the state recorded in menuetyp, with the current selection.
    void menuetypesetz(int feld, int startx, int starty, int endx, int endy, int karten) override;
    // "Rückgängig" and "Wiederholen" with the names of the steps they would
    // take; grayed where the name is empty.
    void schrittmenue(const std::string& zurueck, const std::string& vor);
    void checkmenue(bool gesetzt) override;
    void suchenweiter(bool an) override;

    platform::MenuHandle hmenu = platform::noMenu;
    platform::MenuHandle hbearbeiten = platform::noMenu;
    int posinhalt = -1;  // -1: not found
    // The last selection state shown: 1 beafeldmenue2, 2 beafeldmenue,
    // 3 beafeldmenuevm, 4 beaxmenue; 0 before any.
    int menuetyp = 0;

private:
    void bearbeiten(bool ver, bool dup, bool abb, bool tau, bool ent);
    void inhalt(bool an);
};
