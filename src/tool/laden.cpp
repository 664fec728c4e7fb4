/*
 * Loads a plan file into the global Plan under a message counter of its own; the count tells
 * whether a failed load has already been explained or still needs the tool's line.
 */
#include <cstdio>
#include <filesystem>

#include "plan/planer.h"
#include "tool/befehle.h"

bool planladen(const std::string& pfad) {
    Meldungen meldungen;
    platform::Services s = platform::services();
    s.messageBoxes = &meldungen;
    platform::ServicesScope scope(s);
    Plan.dateizustand.sperren = false;  // a plan open in kw36 can be read too
    if (Plan.laden(platform::noWindow, pfad, std::filesystem::path(pfad).filename().string()))
        return true;
    if (meldungen.gezeigt == 0)
        std::fprintf(stderr, "kw36-tool: %s: the file ends early or lacks a part of the plan\n",
                     pfad.c_str());
    return false;
}
