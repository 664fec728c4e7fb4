/*
 * Loads the first file into Plan and saves that as the second; failure gives 1.
 */
#include <cstdio>

#include "plan/planer.h"
#include "tool/befehle.h"

int resave(const Argumente& a) {
    if (a.size() != 2) {
        std::fputs("usage: kw36-tool resave IN OUT\n", stderr);
        return 2;
    }
    if (!planladen(a[0])) return 1;
    return Plan.allesspeichern(platform::noWindow, a[1]) ? 0 : 1;
}
