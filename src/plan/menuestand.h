#pragma once

// What the editing of a plan tells the menus as it goes: the items of the
// menu "Bearbeiten", one function per state of the selection, the check mark
// of the tray's deletion lock and whether the search can go on.
class Menuestand {
public:
    virtual ~Menuestand() = default;
    // A single card (flag non-zero and start = end) or a line of cards.
    virtual void beafeldmenuevm(int flag, int startx, int starty, int endx, int endy) = 0;
    virtual void beafeldmenue() = 0;       // a line of cards
    virtual void beafeldmenue2() = 0;      // a block over several rows and columns
    virtual void beaxmenue(int flag) = 0;  // columns, rows or a sheet; flag: with their cards
    virtual void ausfeldmenue() = 0;       // an operation waits for its target
    virtual void endfeldmenue() = 0;       // nothing selected
    // Shows again the state last shown, with the current selection.
    virtual void menuetypesetz(int feld, int startx, int starty, int endx, int endy,
                               int karten) = 0;
    // The check mark of "Löschsperre".
    virtual void checkmenue(bool gesetzt) = 0;
    // "Suchen &weiter" enabled, or grayed.
    virtual void suchenweiter(bool an) = 0;
};
