#include <gtest/gtest.h>

#include <string>

#include "titles/datumstitel.h"
#include "titles/woche.h"

namespace {

// The title of the kind for the index, shown with sheet m of a plan whose
// date titles count from year J and whose sheet has the weeks w.
std::string titel(int art, int J, int m, int index, const Blattwochen& w = {}) {
    return ermtitel(art, {J, m, w}, index);
}

TEST(Datumstitel, CalendarKinds) {
    struct Case {
        int art, J, m, index;
        const char* text;
    } cases[] = {
        {BLANK, 1971, 0, 0, ""},
        {11, 1971, 0, 0, ""},
        {-1, 1971, 0, 0, ""},
        // Day index + 1 of month m: 1 January 1971 was a Friday.
        {DAYNAME, 1971, 0, 0, "FR"},
        {DAYNAME, 1971, 1, 27, "SO"},
        {DAYNAME, 1971, 1, 28, "XXX"},  // no 29 February 1971
        {DAYNAME, 1971, 1, 30, "XXX"},
        {DAYNAME, 1971, 13, 28, "DI"},   // sheet 13 is February 1972, a leap year
        {DAYNAME, 1971, 1, 365, "XXX"},  // a year on is still not a day of February 1971
        {DAYNAME, 1972, 0, 366, "XXX"},  // 1 January 1973, after the 366 days of 1972
        {DAYNUM, 1971, 0, 365, "XXX"},   // 1 January 1972 is no day of January 1971
        {DAYNUM, 1971, 1, 0, "32"},
        {DAYNUM, 1971, 14, 0, "61"},
        {DAYNUM, 1971, 11, 30, "365"},
        {DAYNUM, 1971, 3, 30, "XXX"},
        {MONTH, 1971, 0, 0, "Januar"},
        {MONTH, 1971, 13, 13, "Februar"},
        {MONTH, 1971, 2, 2, "M\xE4rz"},
        {MONTH, 1971, 8, 8, "Septem."},
        {MONTH, 1971, 0, 23, "Dezember"},
        {YEAR, 1971, 11, 11, "1971"},
        {YEAR, 1971, 13, 13, "1972"},
        {YEAR, 1971, 0, 24, "1973"},
        // Day index + 1 of the year.
        {YDAYNAME, 1971, 0, 0, "FR"},
        {YDAYNAME, 1971, 0, 3, "MO"},
        {YDAYDATE, 1971, 0, 0, "01.01.71"},
        {YDAYDATE, 1971, 0, 59, "01.03.71"},
        {YDAYDATE, 2000, 0, 59, "29.02.00"},
        {YDAYDATE, 1971, 0, 365, "01.01.72"},
        {YDAYDATE, 1999, 0, 365, "01.01.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titel(c.art, c.J, c.m, c.index), c.text)
            << c.art << " " << c.J << " " << c.m << " " << c.index;
}

// The week kinds show the weeks the reference carries, whatever its year and
// sheet are.
TEST(Datumstitel, WeekKindsUseTheWeeksOfTheReference) {
    woche wo;
    wo.grwe(1, 1, 1971);
    Blattwochen w = wo.woeckwe(0);
    EXPECT_EQ(titel(WEEKNUM, 1990, 5, 5, w), "1");
    EXPECT_EQ(titel(WEEKYEAR, 1990, 5, 5, w), "1971");
    EXPECT_EQ(titel(WDAYNAME, 1990, 5, 0, w), "MO");
    EXPECT_EQ(titel(WDAYDATE, 1990, 5, 6, w), "10.01.71");
    EXPECT_EQ(titel(WDAYNAME, 1990, 5, 7, w), "XX");
    EXPECT_EQ(titel(WDAYDATE, 1990, 5, 7, w), "##.##.##");

    wo.grwe(1, 2, 1971);
    w = wo.woeckwe(0);
    EXPECT_EQ(titel(WEEKNUM, 1971, 0, 0, w), "1/2");
    EXPECT_EQ(titel(WDAYNAME, 1971, 0, 13, w), "SO");
    EXPECT_EQ(titel(WDAYNAME, 1971, 0, 14, w), "XX");
    EXPECT_EQ(titel(WDAYDATE, 1971, 0, 14, w), "##.##.##");
}

}  // namespace
