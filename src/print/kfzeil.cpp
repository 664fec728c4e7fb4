/*
 * Expands a template in one pass, copying plain characters and letting an "&" pair add text or set
 * the alignment; inserted text is not scanned again, so an "&" in a title stays as it is.
 */
#include "print/kfzeil.h"

#include <cstdio>

#include "platform/clock.h"

Kopfzeile kfzeil(std::string_view vorlage, Druckmodus modus, std::string_view titel, int seite,
                 std::string_view planname) {
    constexpr std::size_t laenge = 255;
    Kopfzeile z;
    // Read once, so that date and time in one line come from the same moment.
    const std::tm jetzt = platform::now();
    char zahl[32];
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] != '&') {
            z.text += vorlage[i];
            continue;
        }
        // Steps onto the code letter; the check keeps a final "&" from reading past the template.
        if (++i == vorlage.size()) break;
        switch (vorlage[i]) {
            case 'D':
                std::snprintf(zahl, sizeof zahl, "%02d.%02d.%04d", jetzt.tm_mday, jetzt.tm_mon + 1,
                              jetzt.tm_year + 1900);
                z.text += zahl;
                break;
            case 'U':
                std::snprintf(zahl, sizeof zahl, "%02d:%02d", jetzt.tm_hour, jetzt.tm_min);
                z.text += zahl;
                break;
            case 'S':
                z.text += std::to_string(seite);
                break;
            case 'N':
                z.text += planname;
                break;
            case 'T':
                if (modus == Druckmodus::maske) z.text += "MASKE: ";
                if (modus == Druckmodus::liste) z.text += "TITEL: ";
                z.text += titel;
                break;
            case 'R':
                z.ausrichtung = platform::LineAlign::right;
                break;
            case 'Z':
                z.ausrichtung = platform::LineAlign::centre;
                break;
            default:
                break;
        }
    }
    // Cut after the expansion, so that inserted titles and names count towards the limit.
    if (z.text.size() > laenge) z.text.resize(laenge);
    return z;
}
