#pragma once
// The big board prepared for the editing benchmarks: every entry with a
// Blatt maximum that no sheet reaches, so that the cards placed on another
// sheet than the one on show are checked against the counts of their own
// sheet. The block lies at the top left of sheet 1 and goes to column zielx,
// row ziely of sheet 2, where the board is kept empty for it. The last column
// is empty on every sheet, so that the columns can move on by one.
#include "grossplan.h"
#include "plan/markierung.h"
#include "plan/planer.h"
#include "plan/sicht.h"
#include "shell/menu.h"

namespace bearbeitung {

constexpr int block = 200, zielx = 200, ziely = 100;
constexpr int einfuegen = 100;  // the column before which one is inserted

// The board with a view and a selection on it, as the main window keeps them.
struct Werkbank {
    Planer plan;
    menu menue;
    Sicht sicht{plan};
    Markierung markierung{plan, sicht, menue};
};

Werkbank& brett();
// The cursor on cell (x, y) of sheet z, which is then on show.
void cursor(Werkbank& w, int x, int y, int z);
// A field marking from (x, y) of sheet z, n x n cells.
void markieren(Werkbank& w, int x, int y, int z, int n);
// The block at (x, y) of sheet z marked, and the cursor on (u, v) of sheet w.
void blockmarkieren(Werkbank& w, int x, int y, int z, int u, int v, int blatt);
// Columns von to bis marked with their cards.
void spaltenmarkieren(Werkbank& w, int von, int bis);

}  // namespace bearbeitung
