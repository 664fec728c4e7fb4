#pragma once
#include <cstdint>

// 1 while the plan in memory equals the file last loaded or saved; every
// change sets it to 0.
extern std::int16_t altdatei;
