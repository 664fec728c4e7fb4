#pragma once
#include <span>
#include <string>

#include "board/karte.h"
#include "board/nutzung.h"

// A mark catalogue as the plan counts with it: each of the five catalogues
// finds its own mark on a card and keeps the counters of its entries.
class Kennzeichen {
public:
    virtual ~Kennzeichen() = default;
    // Count one use, or take one back, of the card's mark in the area (code 0:
    // all five areas); a card without this mark changes nothing. False for an
    // unknown area.
    virtual bool setzzaehler(const karte& k, int bereich) = 0;
    virtual bool senkzaehler(const karte& k, int bereich) = 0;
    // Clear the counters of the area in every entry.
    virtual bool loeschzaehler(int bereich) = 0;
    // True when the card's mark is used above a maximum; appends the names of
    // the exceeded areas to liste.
    virtual bool groessermax(const karte& k, std::string& liste) const = 0;

    // For counting many cards at once: the card's mark as a number below
    // schluesselanzahl, 0 when the card has no entry of this catalogue; and
    // n uses of the entry of a key counted in the area.
    virtual int schluessel(const karte& k) const = 0;
    virtual int schluesselanzahl() const = 0;
    void zaehleschluessel(int schluessel, int bereich, int n) {
        if (Nutzung* u = schluesselnutzung(schluessel)) u->zaehle(bereich, n);
    }
    // The keys of a run of cards at once, one per card into aus.
    virtual void schluesselreihe(std::span<const karte> karten, int* aus) const = 0;
    // The usage record of the entry of a key; nullptr for 0 and for a key
    // that leads to no entry.
    virtual Nutzung* schluesselnutzung(int schluessel) = 0;
};
