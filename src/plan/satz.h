#pragma once

// The records of the plan besides its cells: the title lists of the three
// axes, the five mark catalogues, the masks and the tray. A step of the
// history keeps such a record whole, in its file form, and a view repaints
// what shows it.
enum class Satz {
    spalten,
    zeilen,
    blaetter,
    texteoben,
    texteunten,
    kartenfarben,
    dreieckfarben,
    viereckfarben,
    masken,
    ablage
};
