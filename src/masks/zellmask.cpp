/*
 * Holds the default mask number of each area slot and titles the first ten masks.
 */
#include "masks/zellmask.h"

ZellMask::ZellMask() : Satzliste(13) {
    // Slot n starts at mask n: slot 2 names mask 2, which neuersatz titles "Zeile".
    for (int i = 0; i < bereichsanzahl; ++i) bereichsmasken_[i] = static_cast<std::int16_t>(i);
}

int ZellMask::gibpos(int bereich) const {
    return bereich >= 0 && bereich < bereichsanzahl ? bereichsmasken_[bereich] : -1;
}

void ZellMask::setzpos(int bereich, int maske) {
    // The number is narrowed to 16 bits.
    if (bereich >= 0 && bereich < bereichsanzahl)
        bereichsmasken_[bereich] = static_cast<std::int16_t>(maske);
}

Masksatz ZellMask::neuersatz(int index) const {
    static const char* const titel[] = {"Karte", "Spalte", "Zeile", "Hinter", "Blatt",
                                        "Alles", "Frei",   "Frei",  "Frei",   "Frei"};
    Masksatz m;
    if (index >= 0 && index < 10) titelsetzen(m.titel, titel[index]);
    return m;
}
