#pragma once
#include <string>

// The Gregorian calendar, counted exactly for every year (the proleptic
// calendar before 1582), without time zones.
namespace kalender {

struct Datum {
    int jahr;
    int monat;      // 0 = January
    int tag;        // 1 to 31
    int wochentag;  // 0 = Sunday
    int jahrestag;  // 0 = 1 January
};

// The real date of day `tag` of month `monat` (0-based) of `jahr`. Months
// beyond 11 or below 0 run on into the neighbouring years, days beyond the
// month's length into the following months, and day 0 is the last day of the
// previous month.
Datum normalisiert(int jahr, int monat, int tag);

// "SO", "MO", ... "SA" for the weekday (0 = Sunday); "XX" for anything else.
const char* wochentagkurz(int wochentag);
// "Januar" ... "Dezember" (code page 1252) for month 0 to 11.
const char* monatsname(int monat);
// "dd.mm.yy".
std::string datumstext(const Datum& d);

}  // namespace kalender
