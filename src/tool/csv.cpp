// kw36-tool export-csv FILE [OUT] and import-csv PLAN CSV OUT: the card list
// of a plan, and a plan with the cards of a list added.
#include <cstdio>
#include <filesystem>

#include "csv/karten.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "tool/befehle.h"

int exportcsv(const Argumente& a) {
    if (a.empty() || a.size() > 2) {
        std::fputs("usage: kw36-tool export-csv FILE [OUT]\n", stderr);
        return 2;
    }
    Planer plan;
    if (!planladen(plan, a[0])) return 1;
    if (a.size() == 2) return zeigen(platform::noWindow, csv::listespeichern(plan, a[1])) ? 0 : 1;
    const std::string liste = csv::kartenliste(plan);
    // Fewer bytes written than the list holds count as a failure.
    return std::fwrite(liste.data(), 1, liste.size(), stdout) == liste.size() ? 0 : 1;
}

int importcsv(const Argumente& a) {
    if (a.size() != 3) {
        std::fputs("usage: kw36-tool import-csv PLAN CSV OUT\n", stderr);
        return 2;
    }
    std::error_code fehler;
    // Compares the files and not the spelling of the paths, so a link to the plan is caught too.
    // The overload with an error code does not throw: when OUT does not exist yet, the result is
    // false and the import goes on.
    if (std::filesystem::equivalent(a[0], a[2], fehler)) {
        std::fputs("kw36-tool import-csv: OUT must not be the plan file itself\n", stderr);
        return 1;
    }
    Planer plan;
    if (!planladen(plan, a[0])) return 1;
    std::string bytes;
    if (!zeigen(platform::noWindow, csv::dateilesen(a[1], plan, bytes))) return 1;
    const csv::Einlesung e = csv::karteneinlesen(plan, bytes);
    for (const std::string& f : e.fehler)
        std::fprintf(stderr, "%s: %s\n", a[1].c_str(), codepage::toUtf8(f).c_str());
    // A single error is enough to leave OUT unwritten; the loop above has listed them all by then,
    // not just the first.
    if (!e.fehler.empty()) return 1;
    return plansichern(plan, a[2]) ? 0 : 1;
}
