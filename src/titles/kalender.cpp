#include "titles/kalender.h"

#include <cstdio>

namespace kalender {

namespace {

// Floor division and its remainder, for negative values too.
long long abrunden(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
long long rest(long long a, long long b) {
    return a - abrunden(a, b) * b;
}

// Days from 1 January 1970 to the first of month m (1 to 12) of year y.
long long tagenummer(long long y, int m) {
    y -= m <= 2;
    const long long era = abrunden(y, 400);
    const long long yoe = y - era * 400;                            // 0 .. 399
    const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;  // days since 1 March
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

Datum normalisiert(int jahr, int monat, int tag) {
    const long long j = jahr + abrunden(monat, 12);
    const int m = static_cast<int>(rest(monat, 12)) + 1;
    const long long nummer = tagenummer(j, m) + tag - 1;

    // Back from the day number to year, month and day, counted in eras of
    // 400 years that begin on 1 March.
    const long long z = nummer + 719468;
    const long long era = abrunden(z, 146097);
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int mon = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);

    Datum d;
    d.jahr = static_cast<int>(yoe + era * 400 + (mon <= 2));
    d.monat = mon - 1;
    d.tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.wochentag = static_cast<int>(rest(nummer + 4, 7));  // 1 January 1970 was a Thursday
    d.jahrestag = static_cast<int>(nummer - tagenummer(d.jahr, 1));
    return d;
}

const char* wochentagkurz(int wochentag) {
    static const char* const namen[] = {"SO", "MO", "DI", "MI", "DO", "FR", "SA"};
    return wochentag >= 0 && wochentag < 7 ? namen[wochentag] : "XX";
}

const char* monatsname(int monat) {
    static const char* const namen[] = {"Januar",  "Februar", "M\xE4rz",  "April",
                                        "Mai",     "Juni",    "Juli",     "August",
                                        "Septem.", "Oktober", "November", "Dezember"};
    return namen[rest(monat, 12)];
}

std::string datumstext(const Datum& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", d.tag, d.monat + 1,
                  static_cast<int>(rest(d.jahr, 100)));
    return text;
}

}  // namespace kalender
