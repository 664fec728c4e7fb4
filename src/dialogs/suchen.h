#pragma once
// The card search and the moves of the view: to the card found, to the cell
// typed, and to and from the remembered position (the buttons "M", "S" and
// "W").
#include "plan/markierung.h"
#include "plan/sicht.h"
#include "platform/ergebnis.h"
#include "platform/window.h"

// The next card from one column behind zielpos on that matches the pattern
// suchkarte, row by row, then sheet by sheet: done when found (zielpos is its
// place, "Suchen &weiter" enabled), else "Suchen &weiter" grayed and refused
// with "Keine Karte gefunden.", or cancelled without a word when the pattern
// is empty.
Ergebnis suchen(Markierung& m);
// The view moved to zielpos, whose cell is the cursor cell then; a card that
// cannot come to the top left is named in a message with its sheet, row and
// column.
Ergebnis stellensu(Markierung& m, Sicht& s);
// The view moved to zielpos, as far as the scroll ranges allow, and its cell
// made the cursor cell.
void stellen(Markierung& m, Sicht& s);
// The remembered position: the view's, or the start of a field marking
// ("M"); jumping to it ("S"); exchanging it with the view's ("W").
void merk(Markierung& m);
void spring(Markierung& m, Sicht& s);
void merkundspring(Markierung& m, Sicht& s);

// The position dialog ("dialog_19") moves the view to the cell typed; the
// search dialog ("dialog_21") sets the pattern and shows the first card from
// the cell typed on. Each 1 when it ended with 1.
int ReadDiaposition(Markierung& m, Sicht& s, platform::WindowId haupt);
int ReadDiasuchen(Markierung& m, Sicht& s, platform::WindowId haupt);
