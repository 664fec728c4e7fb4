#pragma once
// The names of a plan's columns, rows, sheets and cells, as the tool tips
// and assistive technology give them (code page 1252): a title as the screen
// shows it, date titles of the sheet given included.
#include <string>

class Planer;

// "Spalte 3 MI", "Zeile 2 B\xFChne 2", "Blatt 1 KW36"; the number alone for
// an entry without a title.
std::string spaltenname(const Planer& p, int x, int z);
std::string zeilenname(const Planer& p, int y, int z);
std::string blattname(const Planer& p, int z);
// "Spalte 3 MI, Zeile 2 B\xFChne 2: Marek, Klima": the titles of the marks the
// card of the cell carries, in the order they are drawn, or "leer" for an
// empty cell.
std::string zellname(const Planer& p, int x, int y, int z);
// The tool tip of a cell: its column, row and sheet, then for a card each
// of its five marks, one a line ("Text oben: Marek"; "\x96" for a mark it
// does not carry).
std::string zelltipp(const Planer& p, int x, int y, int z);
