// The help commands: the help file beside the program, shown at its index or
// at a help context, and closed with the program.
#include <cstdio>

#include "plan/planer.h"
#include "platform/help.h"

std::string Planer::hilfedatei() const {
    char pfad[600];
    std::snprintf(pfad, sizeof pfad, "%s%s", programmpfad.c_str(), "kw36.hlp");
    return pfad;
}

void Planer::helpindex(platform::WindowId) {
    platform::help().index(hilfedatei());
}

void Planer::helpmenuever(platform::WindowId, int kontext) {
    platform::help().context(hilfedatei(), kontext);
}

void Planer::helpend(platform::WindowId) {
    platform::help().quit(hilfedatei());
}
