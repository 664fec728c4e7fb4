/*
 * Parses a margin after dropping leading blanks and one plus, which from_chars would refuse, so
 * "+2.5 cm" gives 2.5.
 */
#include "plan/rand.h"

#include <charconv>

float randwert(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return 0;
    return value >= 0 && value <= 99 ? value : 0;
}
