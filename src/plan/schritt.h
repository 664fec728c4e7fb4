#pragma once
// Recording a change of the plan as one step of its history (plan/verlauf.h):
// what the change may touch is named as it begins and kept as it was; what
// the change left as it was is dropped again when it ends.
#include <string>

#include "plan/satz.h"
#include "plan/verlauf.h"

class Planer;

// One change while it lives: the step begins when it is made and ends when
// it is destroyed; the plan's observers then learn of the step that undo
// would take.
class Aufzeichnung {
public:
    Aufzeichnung(Planer& p, const std::string& name);
    ~Aufzeichnung();
    Aufzeichnung(const Aufzeichnung&) = delete;
    Aufzeichnung& operator=(const Aufzeichnung&) = delete;

    // What the change may touch, as it is now; cells outside the board are
    // left out.
    Aufzeichnung& zellen(const Quader& q);
    // Two boxes; one around both when they overlap.
    Aufzeichnung& zellen(const Quader& a, const Quader& b);
    Aufzeichnung& tafel();  // every cell, one sheet at a time
    Aufzeichnung& satz(Satz s);
    // The five mark catalogues.
    Aufzeichnung& kataloge();
    // A change of the plan to x columns, y rows and z sheets: its size, its
    // titles and the cards of the cells the change drops. False, with
    // nothing recorded, when these would not fit into the history's memory.
    bool groesse(int x, int y, int z);

private:
    Planer& p_;
};
