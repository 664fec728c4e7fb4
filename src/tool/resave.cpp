/*
 * Loads one plan file and saves it whole to a second path; 1 if either step fails.
 */
#include <cstdio>

#include "plan/planer.h"
#include "tool/befehle.h"

int resave(const Argumente& a) {
    if (a.size() != 2) {
        std::fputs("usage: kw36-tool resave IN OUT\n", stderr);
        return 2;
    }
    Planer plan;
    if (!planladen(plan, a[0])) return 1;
    return plansichern(plan, a[1]) ? 0 : 1;
}
