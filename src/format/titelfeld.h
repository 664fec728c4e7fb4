#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// A title field as the plan keeps and stores it: up to 8 characters and their
// NUL, in 9 bytes.
constexpr int titellaenge = 8;
using Titelfeld = char[titellaenge + 1];

// Writes at most 8 characters of text into the field; the rest becomes NUL.
inline void titelsetzen(Titelfeld& feld, std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), titellaenge);
    std::memset(feld, 0, sizeof feld);
    std::memcpy(feld, text.data(), n);
}
