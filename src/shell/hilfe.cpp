// The help commands: the help file beside the program, shown at its index or
// at a help context, and closed with the program.
#include "plan/planer.h"
#include "platform/help.h"

void Planer::helpindex(platform::WindowId) {
    platform::help().index(hilfedatei());
}

void Planer::helpmenuever(platform::WindowId, int kontext) {
    platform::help().context(hilfedatei(), kontext);
}

void Planer::helpend(platform::WindowId) {
    platform::help().quit(hilfedatei());
}
