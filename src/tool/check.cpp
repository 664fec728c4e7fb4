/*
 * Tests a plan file simply by loading it: exit code 0 if that works, 1 if not, 2 for wrong
 * arguments.
 */
#include <cstdio>

#include "plan/planer.h"
#include "tool/befehle.h"

int check(const Argumente& a) {
    if (a.size() != 1) {
        std::fputs("usage: kw36-tool check FILE\n", stderr);
        return 2;
    }
    Planer plan;
    if (!planladen(plan, a[0])) return 1;
    std::puts("ok");
    return 0;
}
