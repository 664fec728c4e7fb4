#pragma once
// The board on paper and as a picture: a sheet with its sheet title, its
// column and row titles and its cells, drawn by the same painting as the
// screen. On paper a sheet wider or taller than a page is split into pages,
// each with the corner, the titles of its columns above and those of its
// rows beside it.
#include <string>
#include <vector>

#include "plan/kartezeichnen.h"
#include "platform/ergebnis.h"
#include "platform/print.h"
#include "print/druckausgabe.h"

class Planer;

// The pixels of the screen on paper: 96 to the inch.
constexpr float bildpunkt = platform::unitsPerCm * 2.54f / 96;

// A run of columns or rows: erst .. ende - 1.
struct Abschnitt {
    int erst = 0, ende = 0;
    friend bool operator==(const Abschnitt&, const Abschnitt&) = default;
};

// Splits columns or rows of the sizes into runs, one for each page: a run
// takes as many as fit into laenge, and one at least.
std::vector<Abschnitt> aufteilen(const std::vector<int>& groessen, int laenge);

// One page of a sheet.
struct Tafelseite {
    int blatt;
    Abschnitt spalten, zeilen;
    friend bool operator==(const Tafelseite&, const Tafelseite&) = default;
};

// The sheets from .. to, counted from 0; with seitenbreite ("Auf
// Seitenbreite verkleinern") a sheet wider than the page is made smaller
// until it is as wide as the page.
struct Tafelauftrag {
    int von = 0, bis = 0;
    bool seitenbreite = false;
};

// The pages of the job in the room for the board on a page (printer units),
// with the scale in printer units per pixel: each sheet on pages of its
// own, a band of rows across from left to right before the next band below.
struct Tafellayout {
    float massstab = bildpunkt;
    std::vector<Tafelseite> seiten;
};
Tafellayout tafellayout(const Planer& p, const Tafelauftrag& auftrag, platform::Size raum);

// Draws the corner with the sheet title at (0, 0), the titles of the columns
// to its right, those of the rows below it and their cells, in pixels: for
// the paper, or as the screen shows them.
void tafelzeichnen(const Planer& p, platform::Canvas& c, int blatt, Abschnitt spalten,
                   Abschnitt zeilen, Ausgabe ausgabe);
// The size of a whole sheet so drawn.
platform::Size blattgroesse(const Planer& p);

// Prints the job as one document on the pages chosen, the head and foot
// lines of the page setup on each page (&T the sheet title, &S the page
// counted through the job); refused with the message when the printer has
// no page or the document could not be started.
Ergebnis tafeldrucken(const Planer& p, const Druckbezug& bezug, const Tafelauftrag& auftrag,
                      const platform::PrintChoice& wahl);
// The print preview of the job, from which the user prints it; what the
// printing from it came to.
Ergebnis tafelvorschau(platform::WindowId owner, const Planer& p, const Druckbezug& bezug,
                       const Tafelauftrag& auftrag);

// The PNG picture of a whole sheet into the file, which it replaces all or
// nothing; refused with the message when it cannot be.
Ergebnis blattbildschreiben(const Planer& p, int blatt, const std::string& pfad);
