// kw36-beispiel OUT: writes the example plan.
#include <cstdio>

#include "werkstatt.h"

// Builds the example plan and saves it under the one argument; exit status 2 means wrong usage, 1
// a failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kw36-beispiel OUT\n", stderr);
        return 2;
    }
    Planer plan;
    if (!werkstatt(plan)) return 1;
    Fensterfrage frage(platform::noWindow);
    return zeigen(platform::noWindow, plan.allesspeichern(frage, argv[1])) ? 0 : 1;
}
