#pragma once
#include <cstdint>

// Whether a plan in memory still equals the file it was last loaded from or
// saved to. Every part of the plan that changes itself marks its plan's
// state changed; loading and saving mark it unchanged again.
struct Aenderungsstand {
    // 1 while the plan equals its file (altdatei: "old file").
    std::int16_t altdatei = 1;
    // The changes made since the plan's document was made, for the history
    // and the recovery copies.
    std::uint32_t aenderungen = 0;

    void geaendert() {
        altdatei = 0;
        ++aenderungen;
    }
};
