// The figures of the "Planer Daten" dialog.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "plan/plandaten.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "tool/befehle.h"

namespace {

// The label in a column of 17 characters (code page 1252 has one byte each).
void zeile(const char* name, const std::string& wert) {
    const std::string luecke(17 - std::min<std::size_t>(std::strlen(name), 16), ' ');
    std::printf("%s%s%s\n", codepage::toUtf8(name).c_str(), luecke.c_str(), wert.c_str());
}

}  // namespace

int info(const Argumente& a) {
    if (a.size() != 1) {
        std::fputs("usage: kw36-tool info FILE\n", stderr);
        return 2;
    }
    Planer plan;
    if (!planladen(plan, a[0])) return 1;
    for (const Planangabe& g : planerdaten(plan))
        zeile(g.name, *g.einheit ? g.wert + " " + g.einheit : g.wert);
    return 0;
}
