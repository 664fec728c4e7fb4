#include "titles/woche.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "titles/kalender.h"

namespace {

// Every day from 1900 to 2100, counted on from 1 January 1900, against the
// C library's UTC calendar.
TEST(Kalender, NormalisedDaysMatchTheCLibrary) {
    const long long erster = -25567;  // 1 January 1900, in days from 1970
    const long long letzter = 47481;  // 31 December 2100
    for (long long n = erster; n <= letzter; ++n) {
        const std::time_t t = static_cast<std::time_t>(n * 86400);
        std::tm tm{};
        ASSERT_NE(gmtime_r(&t, &tm), nullptr);
        const kalender::Datum d = kalender::normalisiert(1900, 0, static_cast<int>(n - erster + 1));
        ASSERT_EQ(d.jahr, tm.tm_year + 1900) << n;
        ASSERT_EQ(d.monat, tm.tm_mon) << n;
        ASSERT_EQ(d.tag, tm.tm_mday) << n;
        ASSERT_EQ(d.wochentag, tm.tm_wday) << n;
        ASSERT_EQ(d.jahrestag, tm.tm_yday) << n;
    }
}

TEST(Kalender, MonthsAndDaysRunOnIntoTheNeighbours) {
    struct Case {
        int jahr, monat, tag;
        const char* datum;
    } cases[] = {
        {1971, 13, 29, "29.02.72"},  // month 13 is February of the next year
        {1971, 1, 29, "01.03.71"},
        {1971, 1, 0, "31.01.71"},  // day 0 is the last day of the month
                                   // before
        {1971, -1, 1, "01.12.70"},
        {1971, 0, 365 + 1, "01.01.72"},
        {2000, 1, 29, "29.02.00"},
        {1900, 1, 29, "01.03.00"},  // 1900 is not a leap year
    };
    for (const Case& c : cases)
        EXPECT_EQ(kalender::datumstext(kalender::normalisiert(c.jahr, c.monat, c.tag)), c.datum)
            << c.jahr << " " << c.monat << " " << c.tag;
}

struct Woche {
    int jahr, beginn, turnus, blatt;
    const char* num;
    const char* wjahr;
    const char* montag;
};

TEST(Woche, SheetsShowTheirWeeks) {
    const Woche cases[] = {
        // 1 January 1971 is a Friday: week 1 begins on Monday 4 January.
        {1971, 1, 1, 0, "1", "1971", "04.01.71"},
        {1971, 1, 1, 51, "52", "1971", "27.12.71"},
        {1971, 1, 1, 52, "1", "1972", "03.01.72"},
        // Week 0 is the last week of 1970.
        {1971, 0, 1, 0, "52", "1970", "28.12.70"},
        {1971, 0, 1, 1, "1", "1971", "04.01.71"},
        // 1 January 1990 is a Monday: no week 0, and 1990 has 53 weeks.
        {1990, 0, 1, 0, "1", "1990", "01.01.90"},
        {1990, 0, 1, 52, "53", "1990", "31.12.90"},
        {1990, 0, 1, 53, "1", "1991", "07.01.91"},
        // Week 0 of 1992 begins on Monday 30 December 1991 and is numbered 53.
        {1992, 0, 1, 0, "53", "1991", "30.12.91"},
        // Several weeks per sheet.
        {1971, 1, 2, 0, "1/2", "1971", "04.01.71"},
        {1971, 0, 2, 0, "52/1", "1970", "28.12.70"},
        {1990, 1, 4, 13, "53/3", "1990", "31.12.90"},
    };
    for (const Woche& c : cases) {
        woche w;
        EXPECT_EQ(w.grwe(c.beginn, c.turnus, c.jahr), 1);
        const Blattwochen b = w.woeckwe(c.blatt);
        EXPECT_EQ(b.num(), c.num) << c.jahr << " sheet " << c.blatt;
        EXPECT_EQ(b.jahr(), c.wjahr) << c.jahr << " sheet " << c.blatt;
        EXPECT_EQ(b.wdatum(0), c.montag) << c.jahr << " sheet " << c.blatt;
        EXPECT_EQ(b.name(0), "MO");
    }
}

TEST(Woche, BeginnZeroBecomesOneInAYearThatStartsOnMonday) {
    woche w;
    w.grwe(0, 3, 1990);
    int beginn = -1, turnus = -1;
    w.gibgrwe(beginn, turnus);
    EXPECT_EQ(beginn, 1);
    EXPECT_EQ(turnus, 3);
    w.grwe(0, 1, 1971);
    w.gibgrwe(beginn, turnus);
    EXPECT_EQ(beginn, 0);
}

// Week k after the base year's first Monday is numbered by the Mondays of
// the year it falls in: counted over 60 base years and 12 years of weeks.
TEST(Woche, WeeksAreNumberedByTheMondaysOfTheirYear) {
    for (int jahr = 1971; jahr <= 2030; ++jahr) {
        woche w;
        w.grwe(1, 1, jahr);
        const int erstmo = 1 + (8 - kalender::normalisiert(jahr, 0, 1).wochentag) % 7;
        for (int s = 0; s < 52 * 12; ++s) {
            const kalender::Datum mo = kalender::normalisiert(jahr, 0, erstmo + 7 * s);
            ASSERT_EQ(mo.wochentag, 1);
            const Blattwochen b = w.woeckwe(s);
            ASSERT_EQ(b.num(), std::to_string(mo.jahrestag / 7 + 1)) << jahr << " sheet " << s;
            ASSERT_EQ(b.jahr(), std::to_string(mo.jahr)) << jahr << " sheet " << s;
            ASSERT_EQ(b.wdatum(0), kalender::datumstext(mo)) << jahr << " sheet " << s;
        }
    }
}

TEST(Woche, DaysOfASheetRunFromMondayAndStopAfterItsWeeks) {
    woche w;
    w.grwe(1, 2, 1971);
    const Blattwochen b = w.woeckwe(0);
    const char* tage[] = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(b.name(i), tage[i % 7]) << i;
    EXPECT_EQ(b.wdatum(13), "17.01.71");
    EXPECT_EQ(b.name(14), "XX");
    EXPECT_EQ(b.wdatum(14), "##.##.##");
    EXPECT_EQ(b.name(-1), "XX");
    EXPECT_EQ(b.wdatum(-1), "##.##.##");
}

}  // namespace
