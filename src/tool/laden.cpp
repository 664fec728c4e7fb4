/*
 * Loads a plan file into a Planer or saves one, shows the messages of either step without a parent
 * window and reduces the outcome to a bool.
 */
#include <cstdio>
#include <filesystem>

#include "plan/planer.h"
#include "tool/befehle.h"

bool planladen(Planer& plan, const std::string& pfad) {
    Fensterfrage frage(platform::noWindow);
    plan.dateizustand.sperren = false;  // a plan open in kw36 can be read too
    const Ergebnis e =
        zeigen(platform::noWindow,
               plan.laden(frage, pfad, std::filesystem::path(pfad).filename().string()));
    if (e) return true;
    // With messages, zeigen has already told the reason; a refusal without one would otherwise
    // pass silently.
    if (e.meldungen.empty())
        std::fprintf(stderr, "kw36-tool: %s: the file ends early or lacks a part of the plan\n",
                     pfad.c_str());
    return false;
}

bool plansichern(Planer& plan, const std::string& pfad) {
    Fensterfrage frage(platform::noWindow);
    return zeigen(platform::noWindow, plan.allesspeichern(frage, pfad)).erledigt();
}
