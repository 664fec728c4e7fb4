#pragma once
// The plan that the mask tests and the mask fuzzer evaluate on: 6 columns,
// 4 rows and 2 sheets with titles, texts, all five kinds of marks, maxima and
// counters. Only the core is used, so the fuzzer builds it too.
//
//  sheet 1 (z 0)   column 1    2        3         4       5        6
//   row 1          B Rot       C Rot    A Rot     D Blau  .        E Rot
//                  Spaet       Kopf     Frueh     Nacht            XYmark
//   row 3          .           .        F Gruen   .       .        .
//                                       Mark
//   row 4          .           .        .         .       G (none) .
//                                                         Leer
//  sheet 2 (z 1)
//   row 1          .           .        H Blau    .       .        .
//                                       LF
//   row 4          I XYgelb    .        .         .       .        .
//                  bottom Zwei
//
// Card A at (2, 0, 0) also has the triangle and square path 3, 5 ("Ecke",
// "Spitze" / "Feld", "Punkt") and the bottom text "Unten".
#include "plan/planer.h"

namespace beispiel {

// 0-based positions of the cards named above.
struct Pos {
    int x, y, z;
};
constexpr Pos A{2, 0, 0}, B{0, 0, 0}, C{1, 0, 0}, D{3, 0, 0}, E{5, 0, 0}, F{2, 2, 0}, G{4, 3, 0},
    H{2, 0, 1}, I{0, 3, 1};

// Creates the plan with its catalogues, cards and counters (areas Alles and
// Blatt of sheet 1, and Hinter, Zeile and Spalte around card A).
void anlegen(Planer& plan);

}  // namespace beispiel
