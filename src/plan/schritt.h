#pragma once
// Recording a change of the plan as one step of its history (plan/verlauf.h):
// what the change may touch is named as it begins and kept as it was; what
// the change left as it was is dropped again when it ends.
#include <string>

#include "plan/verlauf.h"

class Planer;

// The records of the plan that a step keeps whole, in their file form.
enum class Satz {
    spalten,
    zeilen,
    blaetter,
    texteoben,
    texteunten,
    kartenfarben,
    dreieckfarben,
    viereckfarben,
    masken,
    ablage
};

// One change while it lives: the step begins when it is made and ends when
// it is destroyed; the menu then names the step that undo would take.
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

private:
    Planer& p_;
};
