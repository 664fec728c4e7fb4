#pragma once
// A step as it goes to the other planners of a shared plan and comes from
// them: its parts, each with where it is, what it held before and what it
// holds after, in the field forms of the plan file (format/datei.h):
//
//   16-bit count of parts, then per part
//   1 (cells)   first and last column, row and sheet of the box (16 bits
//               each, 0-based), the cards of its cells before and then after,
//               row by row and sheet by sheet, 15 bytes each in their stored
//               form
//   2 (record)  the record (8 bits, in the order of plan/satz.h), then its
//               section of the plan file before and after, each behind its
//               32-bit length
//
// All parts of a step are taken as they were before it at once, and all as
// they became after it at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plan/verlauf.h"
#include "platform/ergebnis.h"

class Leser;
class Planer;

// The step s just made, undone or redone on p: its parts keep what was
// before, the plan holds what is after.
std::vector<std::uint8_t> schrittbytes(Planer& p, const Verlaufsschritt& s);

// A change of another planner, read from outside and checked as a plan file
// is: every count against the bytes, every box inside the plan, every record
// through its section reader, whole and fitting the plan.
class Fremdschritt {
public:
    // The change in the bytes that d reads, for the plan p; nullopt when they
    // are not one. Without a plan only the bytes are checked, for
    // beschreibung.
    static std::optional<Fremdschritt> lesen(const Planer* p, Leser& d);

    // The plan holds what the change found before it.
    bool passt(Planer& p) const;
    // Then it holds what the change made, and the observers are told; false,
    // with nothing changed, when it did not hold what the change found or
    // memory is short.
    bool anwenden(Planer& p);

    // Where it changed the plan, for the list of changes: "Blatt 1 Zeile 2
    // Spalte 3", "Blatt 1 Zeilen 2-4 Spalten 1-5", "Spaltentitel", ...
    std::string beschreibung() const;

private:
    std::vector<std::unique_ptr<Teil>> vorher_, nachher_;
};

// Every card the step s leaves in its cells keeps every maximum, and where
// it changed a mark catalogue every card of the plan: the check of a step
// made again on a plan that others changed meanwhile. Refused with the
// message of the first card that breaks one.
Ergebnis schritthaelt(Planer& p, const Verlaufsschritt& s);

// The name of a record in the list of changes: "Spaltentitel", "Text oben", ...
const char* satzname(Satz s);
