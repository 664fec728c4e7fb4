#pragma once
// The figures of the plan data ("Planer Daten"): what the plan holds and the
// memory still free for it, in the order in which they are shown.
#include <string>
#include <vector>

class Planer;

struct Planangabe {
    const char* name;  // its label (code page 1252)
    std::string wert;
    const char* einheit;  // "" or "kB"
};

std::vector<Planangabe> planerdaten(const Planer& p);
