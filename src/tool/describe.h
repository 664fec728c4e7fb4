#pragma once
// kw36-tool describe: the description that the card dialog shows for a card.
#include <string>

#include "tool/befehle.h"

class Planer;

struct Beschreibung {
    int spalte = 0, zeile = 0, blatt = 0;  // 1-based, as the user sees them
    int bereich = 0;                       // 0 Karte ... 5 Alles
    int maske = 0;                         // 1-based; 0 = the area's default mask
    int zeitgrenze = 60;                   // seconds the evaluation may run
};

// Reads "--cell C,R,S [--area NAME] [--mask N] [--time-limit SECONDS]"; false
// with the reason in fehler.
bool describeOptionen(const Argumente& optionen, Beschreibung& b, std::string& fehler);

// Evaluates the mask for the card as the card dialog does: the text as the
// dialog holds it (code page 1252, lines ending in CR LF), or the error
// report; titel is the mask's title. The exit code: 0, or 1 when the
// evaluation reported an error or ran into the time limit (its message has
// gone through the platform's message boxes), or when the request names no
// card or no mask (the reason in fehler).
int auswerten(const Planer& plan, const Beschreibung& b, std::string& text, std::string& titel,
              std::string& fehler);
// The same with the text in UTF-8 with the platform's line ends.
int beschreiben(const Planer& plan, const Beschreibung& b, std::string& text, std::string& fehler);

// The command: "FILE --cell C,R,S [--area NAME] [--mask N] [--time-limit SECONDS]". The file is
// loaded by planladen, which shows its own messages.
int describe(const Argumente& argumente);
