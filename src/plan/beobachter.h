#pragma once
// Who is told when a plan document changes: its views, its selection, its
// window. Every change reaches them this one way, whoever made it: an
// operation, undo and redo, a file, another planner.
#include "board/quader.h"
#include "plan/satz.h"

class Planbeobachter {
public:
    virtual ~Planbeobachter() = default;
    // The plan starts afresh (a new board, a load, a rebuild): nothing that
    // referred to its cells holds any more.
    virtual void leer() {}
    // The plan was made, loaded or rebuilt at another size, and counted, or
    // a load failed: it is to be shown anew.
    virtual void neu() {}
    // Cells of the box changed: their cards or their marking.
    virtual void zellen(const Quader&) {}
    // Entry c of the column, row or sheet titles changed: its title or its
    // marking.
    virtual void titel(Achse, int) {}
    // A record changed as a whole.
    virtual void satz(Satz) {}
    // The steps that undo and redo would take changed.
    virtual void verlauf() {}
    // The plan's file changed: its name, or whether it is open only for
    // reading.
    virtual void datei() {}
};
