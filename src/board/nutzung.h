#pragma once
#include <cstdint>
#include <string>

class Leser;
class Schreiber;

// The areas in which every mark is counted and limited, always listed in the
// order Alles, Blatt, Hinter, Zeile, Spalte. Code 0 stands for all five at once.
enum Bereich : int {
    alleBereiche = 0,
    bereichAlles = 1,   // every cell of the plan
    bereichBlatt = 2,   // every cell of one sheet
    bereichHinter = 3,  // the cells of one column and row on all sheets
    bereichZeile = 4,   // one row of one sheet
    bereichSpalte = 5,  // one column of one sheet
};

// The five maxima and five use counters of one mark entry, colour or text.
// A negative maximum means no limit.
struct Nutzung {
    std::int32_t maxalles = -1;
    std::int32_t maxblatt = -1;
    std::int16_t maxhinter = -1;
    std::int16_t maxzeile = -1;
    std::int16_t maxspalte = -1;
    std::int32_t anzalles = 0;
    std::int32_t anzblatt = 0;
    std::int16_t anzhinter = 0;
    std::int16_t anzzeile = 0;
    std::int16_t anzspalte = 0;

    // Adds delta to the counter of the area, or to all five for code 0;
    // false for an unknown code, which changes nothing.
    bool zaehle(int bereich, int delta);
    // Sets the counter of the area (all five for code 0) to 0; false for an
    // unknown code.
    bool loesche(int bereich);
    // One more use stays within every maximum: in each area the maximum is
    // negative or the counter is below it.
    bool kleinermax() const;
    // Appends " Gesamt -", " Blatt -", " Hinter -", " Zeile -", " Spalte -"
    // for each area whose counter is above its maximum; true when any was.
    bool groessermax(std::string& liste) const;
    // The areas whose counter is above its maximum, as bits 1 << bereich.
    int ueberschritten() const;

    // The five maxima in a plan file (14 bytes); in the older sections (alt)
    // a stored 0 sets no limit and reads as -1.
    void schreiben(Schreiber& datei) const;
    bool lesen(Leser& datei, bool alt);

    friend bool operator==(const Nutzung&, const Nutzung&) = default;
};
