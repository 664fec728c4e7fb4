#pragma once
#include <string_view>

// A page margin as the page setup keeps it: the longest leading part of the
// text that forms a decimal number, in cm; text that begins with no number
// gives 0, and so does a value above 99 or below 0.
float randwert(std::string_view text);
