// The generated date titles of the axes.
#include "titles/datumstitel.h"

#include <iterator>

#include "format/titelfeld.h"
#include "titles/kalender.h"

std::string ermtitel(int art, const Datumsbezug& bezug, int index) {
    const int J = bezug.jahr, m = bezug.blatt;
    const Blattwochen& wo = bezug.wochen;
    std::string text;
    switch (art) {
        case DAYNAME:
        case DAYNUM: {
            // Day index + 1 of month m; a day the month does not have is "XXX".
            const kalender::Datum d = kalender::normalisiert(J, m, index + 1);
            // The first of the month is normalised as well because m may pass 11: with J = 2023
            // and m = 13 both dates fall into 2024. Index 28 in February 2023 becomes 1 March,
            // whose month differs, hence "XXX".
            const kalender::Datum erster = kalender::normalisiert(J, m, 1);
            if (d.jahr != erster.jahr || d.monat != erster.monat)
                text = "XXX";
            else if (art == DAYNAME)
                text = kalender::wochentagkurz(d.wochentag);
            else
                text = std::to_string(d.jahrestag + 1);
            break;
        }
        case MONTH:
            text = kalender::monatsname(index);
            break;
        case YEAR:
            // Twelve steps make a year: index 11 still gives J, index 12 gives J + 1.
            text = std::to_string(J + index / 12);
            break;
        case YDAYNAME:
            // Counts days from January on and lets normalisiert carry them over: index 31 is 1
            // February, and an index beyond the end of the year runs into the next one.
            text = kalender::wochentagkurz(kalender::normalisiert(J, 0, index + 1).wochentag);
            break;
        case YDAYDATE:
            text = kalender::datumstext(kalender::normalisiert(J, 0, index + 1));
            break;
        case WEEKNUM:
            text = wo.num();
            break;
        case WEEKYEAR:
            text = wo.jahr();
            break;
        case WDAYNAME:
            text = wo.name(index);
            break;
        case WDAYDATE:
            text = wo.wdatum(index);
            break;
        default:
            text.clear();
            break;
    }
    if (text.size() > titellaenge) text.resize(titellaenge);
    return text;
}

const char* datumswort(int art) {
    static const char* const worte[] = {"BLANK",    "DAYNAME",  "DAYNUM",   "MONTH",
                                        "YEAR",     "YDAYNAME", "YDAYDATE", "WEEKNUM",
                                        "WEEKYEAR", "WDAYNAME", "WDAYDATE"};
    // The kind is the position in the list, so the words must keep the order of Datumsart, and a
    // new kind needs its word at the matching place.
    return art >= 0 && art < static_cast<int>(std::size(worte)) ? worte[art] : nullptr;
}
