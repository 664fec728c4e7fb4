#pragma once
#include <string>
#include <string_view>

#include "platform/print.h"

// Where a printed text comes from: the card dialog's description, the text
// of an entry in the mask catalogue's editor, or in that of another list.
// The head and foot lines name the title after it.
enum class Druckmodus { karte = 0, maske = 1, liste = 2 };

// A head or foot line for one page.
struct Kopfzeile {
    std::string text;  // at most 255 characters
    platform::LineAlign ausrichtung = platform::LineAlign::left;
};

// Expands a head or foot line template (kfzeil: "Kopf- und Fußzeile"): &D
// today's date, &U the time, &S the page number, &N the plan's file name,
// &T the title ("MASKE: " or "TITEL: " before it in the modes maske and
// liste); &R draws the line right-aligned, &Z centred, the later of them
// counting. "&" before any other character drops both, a final "&" is
// dropped.
Kopfzeile kfzeil(std::string_view vorlage, Druckmodus modus, std::string_view titel, int seite,
                 std::string_view planname);
