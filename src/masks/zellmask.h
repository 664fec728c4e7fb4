#pragma once
#include <cstdint>

#include "liste/satzliste.h"

class Leser;
class Schreiber;

// One mask: its title and its text in the mask language.
struct Masksatz {
    Titelfeld titel{};
    Textblock text;
};

// The mask catalogue: a numbered list of masks (numbers 0-based), and for
// each evaluation area the number of its default mask.
class ZellMask : public Satzliste<Masksatz> {
public:
    // The area slots of bereichsmasken: 0 Karte, 1 Spalte, 2 Zeile, 3 Hinter,
    // 4 Blatt, 5 Alles; slots 6 to 9 are kept but not read.
    static constexpr int bereichsanzahl = 10;

    using Satzliste::graen;
    using Satzliste::grundneu;
    using TZelle::gibpos;
    using TZelle::setzpos;

    ZellMask();

    const char* gibrahmentitel() const override { return "MASKE"; }
    const char* gibrahmentitel2() const { return "MASKEN AUSWAHL"; }

    // The default mask of an area slot; -1 for a slot that does not exist.
    int gibpos(int bereich) const;
    // Sets the default mask of an area slot (kept as given; a slot that does
    // not exist is ignored).
    void setzpos(int bereich, int maske);
    // Title and text of the default mask of an area slot.
    const char* gibtitelpos(int bereich) const { return gibtiteldipos(gibpos(bereich)); }
    const char* gibtextpos(int bereich) const { return gibtextdipos(gibpos(bereich)); }
    // Title and text of a mask by number; a number outside the catalogue gives
    // the empty title and no text (nullptr).
    const char* gibtiteldipos(int maske) const { return gibtitel(maske); }
    const char* gibtextdipos(int maske) const { return gibtext(maske); }

    // The section of the plan file (zellmask_datei.cpp): the default mask of
    // each of the ten slots, the count and the masks. masla reads it behind
    // its tag into a catalogue of the size stored; the slots keep what the
    // file holds, also numbers that name no mask. 0, after its message, when
    // the section is damaged or memory is short.
    void massp(Schreiber& datei) const;
    int masla(Leser& datei);

private:
    // Masks 0 to 9 are named after the areas; the rest have no title.
    Masksatz neuersatz(int index) const override;

    std::int16_t bereichsmasken_[bereichsanzahl];
};
