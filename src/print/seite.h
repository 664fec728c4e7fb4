#pragma once
// The page setup of printing: the four margins and the head and foot lines,
// kept in the section [PAGE] of kw36.ini.
#include <string>
#include <string_view>

#include "platform/profile.h"

struct Seite {
    float randlinks = 0, randrechts = 0, randoben = 0, randunten = 0;  // in cm
    std::string kopfzeile, fusszeile;
};

// A page margin as the page setup keeps it: the longest leading part of the
// text that forms a decimal number, in cm; text that begins with no number
// gives 0, and so does a value above 99 or below 0.
float randwert(std::string_view text);

// The page setup from kw36.ini (2.0 cm margins and no head or foot line by
// default), and back into it (randholen: "Ränder holen").
Seite randholen(platform::Profile& profil);
void randspeichern(platform::Profile& profil, const Seite& seite);
