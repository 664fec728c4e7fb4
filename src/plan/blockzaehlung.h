#pragma once
// The counting of a block operation: the cards of a rectangle counted per
// mark value, the counts applied once per value, and every card of the
// rectangle checked against the maxima without a recount per card.
#include <array>
#include <vector>

#include "board/nutzung.h"

class Planer;

// Columns x0 to x1 and rows y0 to y1 of sheet z, both ends included.
struct Rechteck {
    int x0, x1, y0, y1, z;
};

class Blockzaehlung {
public:
    // Counts the cards in r: how often each value of each catalogue occurs.
    Blockzaehlung(Planer& p, const Rechteck& r);

    // Adds the uses counted to the counters of the area, or takes them back
    // (vorzeichen -1).
    void buchen(int bereich, int vorzeichen) const;

    // Every card counted, standing now in r, keeps every maximum as the
    // operation checks it card by card: areas 1 and 2 with the counters as
    // they stand (area 2 with the counts of sheet blatt instead when blatt
    // >= 0), areas 3 to 5 counted on the board around the card. As the
    // cards are placed one by one the counts only grow, so a card breaks a
    // maximum on its way exactly when one is broken at the end.
    bool haelt(const Rechteck& r, int blatt = -1) const;

private:
    struct Wert {
        int schluessel, anzahl;
        Nutzung* nutzung;
    };
    Planer& p_;
    std::array<std::vector<Wert>, 5> werte_;  // per catalogue, the values met
};
