#pragma once
// The cards of the board as a card list for spreadsheets (csv/felder.h has
// its file form), and the cards of such a list put onto the board.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ergebnis.h"

class KZelle;
class Planer;

namespace csv {

// The list of every card, sheet by sheet, row by row, column by column: a
// line naming the columns, then a line per card with its sheet, row and
// column (from 1), their titles as the screen shows them on the card's
// sheet, and its five marks. The file's bytes, UTF-8 with a byte order mark.
std::string kartenliste(const Planer& p);

// The lines that could not be taken, each "Zeile N: reason" (code page 1252),
// and the cards taken.
struct Einlesung {
    std::vector<std::string> fehler;
    int karten = 0;
};

// The largest file read for the board: the line naming the columns and a
// line for every cell, each as long as a line may be. A larger file has more
// lines than the board has cells, or a line too long.
std::uint64_t groesstedatei(const KZelle& t);
// What is said of a larger file (code page 1252); the name may be empty.
std::string zugross(std::string_view name);

// Puts the cards of the list onto the board, all or none. Each line names an
// empty cell of the plan and marks of its catalogues (the title columns are
// not read), and each card is checked in the order of the lines against the
// maxima, with the cards of the board and of the lines before it that were
// taken. When any line fails, the plan stays as it was; else the cards are
// on the board and counted, the plan is changed (altdatei 0), and its
// observers learn of the cells.
Einlesung karteneinlesen(Planer& p, std::string_view datei);

// The caption of the import's messages.
inline constexpr const char* importtitel = "Karten importieren";

// Writes the list of the plan's cards to pfad, all or nothing; refused with
// the message that names the file.
Ergebnis listespeichern(const Planer& p, const std::string& pfad);
// A file's bytes, when it can be read, is not larger than a card list of the
// plan can be and fits the memory; else refused with the message.
Ergebnis dateilesen(const std::string& pfad, const Planer& p, std::string& bytes);
// What the message box says of an import that failed: the first failing
// lines, and "… und N weitere" for the rest.
std::string bericht(const Einlesung& e);

}  // namespace csv
