#pragma once
// A small plan on the scripted platform for the editing tests: 6 columns,
// 6 rows and 3 sheets, all visible, with the main menu found; cards are
// placed and counted as the editing operations count them, and clicks go in
// through the window procedures' entry points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/planer.h"
#include "shell/tafel.h"
#include "support/scripted_platform.h"
#include "support/zaehler.h"

namespace brett {

// Everything an editing refusal must leave as it was.
struct Schnappschuss {
    std::vector<karte> karten;       // every cell, flags included
    std::vector<std::string> titel;  // every column, row and sheet title record
    std::vector<karte> ablage;       // the tray's places
    int letztepos = 0, auswahlpos = 0, loauto = 0;
    // Of every entry of the five catalogues: its maxima and the counters of
    // areas 1 and 2 (the operations recount areas 3 to 5 as they check).
    std::vector<Nutzung> zaehler;
    int altdatei = 0;  // 1 while the plan is as saved
};

Schnappschuss schnappschuss(Planer& plan);
// The plan as its file holds it.
std::vector<std::uint8_t> dateibytes(Planer& plan);
// Equal, or the first difference.
::testing::AssertionResult gleich(const Schnappschuss& vorher, const Schnappschuss& nachher);

// A card with the given top text, bottom text, card colour and first levels
// of the triangle and square colours (0 = none).
karte karteMit(int oben, int unten = 0, int farbe = 0, int drei = 0, int vier = 0);

// The message that says why an operation was refused (its last one); a
// failure is recorded when the outcome is no refusal with a message.
Meldung ablehnung(const Ergebnis& e);

class Brett : public ::testing::Test {
protected:
    void SetUp() override;

    // Puts the card into the cell and counts it in areas 1 and 2.
    void legen(int x, int y, int z, const karte& k);
    karte& zelle(int x, int y, int z) { return plan.tafel.gibkzelle(x, y, z); }
    // The current sheet changes, as the sheet scroll bar does it.
    void blatt(int z);
    // The left button on the cell (x, y) of the field, on a column or row
    // title, and on the corner.
    int klick(int x, int y, int keys = 0);
    int xklick(int x, int keys = 0);
    int yklick(int y, int keys = 0);
    // The left button on the corner (the sheet on show).
    int zklick(int keys = 0);
    // A click on (x0, y0) and a SHIFT click on (x1, y1).
    void markieren(int x0, int y0, int x1, int y1);
    // Undo (zurueck) or redo of one step as the window takes it before it
    // shows the step: a drag and every marking end, an operation that waits
    // for its target waits no more, and the menus learn of the step. The
    // step taken, or nullptr when there was none or memory was short.
    const Verlaufsschritt* schrittnehmen(bool zurueck);
    // The client coordinates of a point inside column x and row y.
    int px(int x) const;
    int py(int y) const;

    // The captions of the message boxes shown so far, with those of what
    // the operations reported (shown through the platform as the windows
    // show them).
    std::vector<std::string> meldungen() const;

    scripted::Platform p;
    Planer plan;
    Tafel tafel{plan, ""};
    Sicht& sicht = tafel.sicht;
    Markierung& markierung = tafel.markierung;
};

}  // namespace brett
