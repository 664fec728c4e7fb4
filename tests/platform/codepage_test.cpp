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

// Text that is not UTF-8 (a file name of another system, a damaged list):
// each sequence that is none becomes one "?", and the characters after it
// stay. Control characters U+0080 to U+009F are kept only where code page
// 1252 leaves their byte undefined; the others would become its letters.
TEST(Codepage, ABrokenSequenceTakesNoCharacterAfterIt) {
    const struct {
        std::string utf8, cp1252;
    } faelle[] = {
        {"Stra\xC3\x9F"
         "e\r\n\xE2\x80\x9EZitat\xE2\x76\x9C \xE2\x84\xA2 \xC5\xB8",
         "Stra\xDF"
         "e\r\n\x84Zitat?v? \x99 \x9F"},
        {"\xC2"
         "A",
         "?A"},
        {"\xF0\x9F\r\n", "?\r\n"},
        {"M\xFCller.pla", "M?ller.pla"},
        {"\xC2\x80\xC2\x9F", "??"},
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},
    };
    for (const auto& f : faelle) EXPECT_EQ(codepage::fromUtf8(f.utf8), f.cp1252) << f.utf8;
}

}  // namespace
