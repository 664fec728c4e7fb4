#pragma once
#include <string>

#include "plan/idm.h"
#include "platform/menus.h"
#include "platform/window.h"

// The state of the main menu's items. The plan derives from it first, so that
// the marking and editing operations switch the items of "Bearbeiten" as the
// selection changes, and the main window switches the plan-wide items.
class menu {
public:
    // Finds the menu of the main window, its popup "Bearbeiten" and the
    // position of "Karteninhalt" in it.
    void Menuevor(platform::WindowId hauptfenster);
    // The items usable with a plan: enabled; without a plan: grayed.
    void Menuegrund();
    void Menuegrundaus();

    // The items of the selection, one function per state.
    // A single card (flag non-zero and start = end) or a line of cards.
    void beafeldmenuevm(int flag, int startx, int starty, int endx, int endy);
    void beafeldmenue();       // a line of cards
    void beafeldmenue2();      // a block over several rows and columns
    void beaxmenue(int flag);  // columns, rows or a sheet; flag: with their cards
    void ausfeldmenue();       // an operation waits for its target
    void endfeldmenue();       // nothing selected
    // Shows again the state recorded in menuetyp, with the current selection.
    void menuetypesetz(int feld, int startx, int starty, int endx, int endy, int karten);
    // "Rückgängig" and "Wiederholen" with the names of the steps they would
    // take; grayed where the name is empty.
    void schrittmenue(const std::string& zurueck, const std::string& vor);
    // The check mark of "Löschsperre".
    void checkmenue(bool gesetzt);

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
