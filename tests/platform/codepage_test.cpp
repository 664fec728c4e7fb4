/*
 * Checks the conversion between code page 1252 and UTF-8 in both directions, including bytes and
 * characters without a counterpart.
 */
#include "platform/basic/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, GermanTextsCrossToUtf8AndBack) {
    const std::string cp1252 =
        "Gr\xF6\xDF"
        "e \x80 \x84Zitat\x93 \xC4\xD6\xDC\xE4\xF6\xFC";
    const std::string utf8 = "Größe € „Zitat“ ÄÖÜäöü";
    EXPECT_EQ(codepage::toUtf8(cp1252), utf8);
    EXPECT_EQ(codepage::fromUtf8(utf8), cp1252);
}

TEST(Codepage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which the code page assigns no character.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(codepage::fromUtf8(codepage::toUtf8(all)), all);
}

TEST(Codepage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The three bytes of the arrow give one question mark, not three.
    EXPECT_EQ(codepage::fromUtf8("a\xE2\x86\x92"
                                 "b"),
              "a?b");                              // U+2192 arrow
    EXPECT_EQ(codepage::fromUtf8("x\xC3"), "x?");  // cut sequence
}

}  // namespace
