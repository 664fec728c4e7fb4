/*
 * Moves the page setup between kw36.ini and a Seite; reading and writing walk the same table of
 * margin keys, so a margin added there is covered both ways.
 */
#include "print/seite.h"

#include <charconv>
#include <cstdio>

namespace {

// The page setup's keys in section PAGE of kw36.ini.
struct Randschluessel {
    const char* key;
    float Seite::*rand;
};
constexpr Randschluessel randschluessel[] = {
    {"Left", &Seite::randlinks},
    {"Right", &Seite::randrechts},
    {"Top", &Seite::randoben},
    {"Bottom", &Seite::randunten},
};

}  // namespace

float randwert(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // std::from_chars takes a minus sign but no plus, so a single "+" is skipped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    // Parsing stops at the first character that does not fit: "2.5 cm" gives 2.5, "2,5" gives 2.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return 0;
    // NaN fails both comparisons and so gives 0 too.
    return value >= 0 && value <= 99 ? value : 0;
}

Seite randholen(platform::Profile& p) {
    auto lesen = [&p](const char* key, const char* fallback) {
        return p.read("kw36.ini", "PAGE", key, fallback, 254);
    };
    Seite seite;
    for (const Randschluessel& r : randschluessel) seite.*r.rand = randwert(lesen(r.key, "2.0"));
    seite.kopfzeile = lesen("Headline", "");
    seite.fusszeile = lesen("Footline", "");
    return seite;
}

void randspeichern(platform::Profile& p, const Seite& seite) {
    for (const Randschluessel& r : randschluessel) {
        char wert[32];
        // 2 becomes " 2.00"; randwert skips the leading blank when it is read back.
        std::snprintf(wert, sizeof wert, "%5.2f", seite.*r.rand);
        p.write("kw36.ini", "PAGE", r.key, wert);
    }
    p.write("kw36.ini", "PAGE", "Headline", seite.kopfzeile);
    p.write("kw36.ini", "PAGE", "Footline", seite.fusszeile);
}
