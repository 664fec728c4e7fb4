#pragma once
// The big board of the benchmarks: 400 columns, 300 rows and 12 sheets, half
// of its cells with a card that carries all five marks.
#include "plan/planer.h"

namespace grossplan {

constexpr int spalten = 400, zeilen = 300, blaetter = 12;

// Makes the plan that board, with deep colour trees, 100 top and 100 bottom
// texts, and counts it; or a board of another size filled alike.
void anlegen(Planer& plan, int nx = spalten, int ny = zeilen, int nz = blaetter);

}  // namespace grossplan
