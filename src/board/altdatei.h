#pragma once
#include <cstdint>

// 1 while the plan in memory equals the file last loaded or saved; every
// change sets it to 0.
extern std::int16_t altdatei;
// The changes made since the program started, for the recovery copies.
inline std::uint32_t aenderungen = 0;

// What every change of the plan does.
inline void geaendert() {
    altdatei = 0;
    ++aenderungen;
}
