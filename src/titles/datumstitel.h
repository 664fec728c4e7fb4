#pragma once
// The generated date titles of the axes: what a title line shows when the
// user left it empty and gave it a date kind.
#include <string>

#include "titles/woche.h"

// The kinds of generated date titles that a title line of an axis can show
// when the user left it empty.
enum Datumsart : int {
    BLANK = 0,
    DAYNAME = 1,    // weekday of day index + 1 of month m of year J (m: the sheet)
    DAYNUM = 2,     // day of the year of that date
    MONTH = 3,      // name of month index mod 12
    YEAR = 4,       // J + index / 12
    YDAYNAME = 5,   // weekday of day index + 1 of year J
    YDAYDATE = 6,   // that date, "dd.mm.yy"
    WEEKNUM = 7,    // week number(s) of the sheet
    WEEKYEAR = 8,   // year of the sheet's first week
    WDAYNAME = 9,   // weekday of day index of the sheet's weeks
    WDAYDATE = 10,  // date of that day
};

// The keyword of a date kind ("BLANK" ... "WDAYDATE"); nullptr for a number
// that is no kind.
const char* datumswort(int art);

// What the date titles shown with one sheet are made from: the year of the
// plan's date titles, the sheet, and the sheet's weeks.
struct Datumsbezug {
    int jahr = 0;
    int blatt = 0;
    Blattwochen wochen;
};

// The generated title of a date kind (Datumsart) for the index of a column,
// row or sheet shown with the sheet of d: at most 8 characters (ermtitel:
// the title "ermittelt", worked out).
std::string ermtitel(int art, const Datumsbezug& d, int index);
