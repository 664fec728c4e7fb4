/*
 * Checks that randwert reads the number at the start of a text, ignores a unit or comma behind it,
 * and gives 0 for anything outside 0 to 99.
 */
#include "print/seite.h"

#include <gtest/gtest.h>

namespace {

TEST(Randwert, LeadingDecimalNumberWithinZeroTo99) {
    const struct {
        const char* text;
        float cm;
    } cases[] = {
        {"2.0", 2.0f}, {" 1.50", 1.5f}, {"3.25cm", 3.25f}, {"99", 99.0f},    {"99.01", 0.0f},
        {"-1", 0.0f},  {"abc", 0.0f},   {"", 0.0f},        {"+4", 4.0f},     {"1e1", 10.0f},
        {"nan", 0.0f}, {"inf", 0.0f},   {"0", 0.0f},       {" 12,5", 12.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(randwert(c.text), c.cm) << c.text;
}

}  // namespace
