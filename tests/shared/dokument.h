#pragma once
// What the tests of shared plans work with: a database of their own on the
// private server with planners' roles, the plan they share, and documents
// that have it open, each with the behaviour of its main window.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "plan/planer.h"
#include "shared/gemeinsamerplan.h"
#include "shell/tafel.h"
#include "support/scripted_platform.h"

namespace geteilt {

using Ort = std::array<int, 3>;  // column, row, sheet, 0-based

// A card with the top text (1-based entry, 0 none) and card colour.
karte karteMit(int oben, int farbe = 0);

// The plan of the tests: 6 columns, 5 rows, 2 sheets; top text 1 may be used
// twice in the whole plan and once per row; cards with top texts 1, 2, 3 at
// (0,0,0), (1,0,0), (2,0,0) and one with text 2 at (0,1,1); the card dialog
// describes a card by the number of its top text (mask 1).
void testplan(Planer& p);

// A document that has the shared plan open.
class Dokument {
public:
    explicit Dokument(const gemeinsam::Adresse& a);
    // The change as the user makes it: the card (or the marked block from
    // von to bis) moved, copied onto nach, the cards removed into the tray.
    Ergebnis verschieben(Ort von, Ort nach);
    Ergebnis duplizieren(Ort von, Ort nach);
    Ergebnis entfernen(Ort von);
    // The column title changed as its dialog changes it.
    void spaltentitel(int x, const std::string& titel);
    // Undo and redo; false when refused.
    bool zurueck();
    bool vor();
    // The others' changes taken in, once the server told of them.
    void horchen();
    // What the document has to say, taken.
    std::vector<std::string> mitteilungen();

    Planer plan;
    Tafel tafel{plan, ""};
    std::unique_ptr<gemeinsam::GemeinsamerPlan> geteilt;
    Ergebnis geoeffnet;

private:
    void markieren(Ort von, Ort bis);
    void blatt(int z);
};

// Waits a little for the server to tell the shared plan of a change, as the
// window's event loop would.
void warten(const gemeinsam::GemeinsamerPlan& g);

// The cards of every cell, and the whole plan in its file form.
std::vector<karte> karten(const Planer& p);
std::vector<std::uint8_t> planbytes(Planer& p);
// Every card keeps every maximum.
::testing::AssertionResult maximagehalten(Planer& p);

// A new database on the private server with the tables, the roles "anna"
// and "bernd" that plan and "leser" that only reads, and the test plan in
// it as "werkstatt"; its name.
std::string datenbankmitplan();

class GeteilterPlan : public ::testing::Test {
protected:
    // datenbankmitplan.
    GeteilterPlan();
    gemeinsam::Adresse adresse(const std::string& rolle = "anna",
                               const std::string& name = "werkstatt") const;
    std::vector<std::vector<std::string>> sql(const std::string& text);

    scripted::Platform p;
    std::string datenbank;
};

}  // namespace geteilt
