#pragma once

// A title field as the plan keeps and stores it: up to 8 characters and their
// NUL, in 9 bytes.
constexpr int titellaenge = 8;
using Titelfeld = char[titellaenge + 1];
