#pragma once
// A card drawn with its marks: in a cell of the board, in the card and search
// dialogs and in the list of the tray.
#include "board/karte.h"
#include "platform/canvas.h"

class Planer;

// The card's five marks in r on a transparent background, in the order card
// colour, triangles, squares, top text, bottom text.
void kartenzeichen(const Planer& p, platform::Canvas& c, const platform::Rect& r, const karte& k);
// The same on a white card with a black frame.
void karteausgeben(const Planer& p, platform::Canvas& c, const platform::Rect& r, const karte& k);
// Cell (i, j) of sheet z in the box x0..x1, y0..y1: its card, or a black
// empty cell, with the marking drawn over it.
void rahmen(const Planer& p, platform::Canvas& c, int i, int j, int z, int x0, int y0, int x1,
            int y1);
// The card of cell (i, j) of sheet z in a dialog, with its top left corner at
// (links, oben), in the size of its cell.
void rahmenindia(const Planer& p, platform::Canvas& c, int links, int oben, int i, int j, int z);
// The pattern of the card search, in the size of the first cell.
void rahmenindiasuka(const Planer& p, platform::Canvas& c, int links, int oben,
                     const karte& muster);
