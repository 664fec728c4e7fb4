#pragma once
// What the dialogs reach beyond the record they show: the plan whose records
// they are (its changed state, and its file name on paper), the page setup
// of printing, and the help file.
#include <string>

#include "plan/planer.h"
#include "print/druckausgabe.h"

struct Umfeld {
    Planer& plan;
    const Seite& seite;
    std::string hilfedatei;

    Druckbezug druckbezug() const { return {seite, plan.planname}; }
    void geaendert() const { plan.geaendert(); }
};
