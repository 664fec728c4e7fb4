#pragma once
// Plans put into a database and taken out again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ergebnis.h"
#include "shared/verbindung.h"

class Planer;

namespace gemeinsam {

// The plan file of p, packed: a base of the plan in the database.
std::vector<std::uint8_t> basis(Planer& p);

// The names of the plans of the database, in their order.
Ergebnis plaene(Verbindung& v, std::vector<std::string>& namen);

// The plan p put into the database under the name. Refused when a plan has
// that name already, unless ersetzen: then p takes its place as a change
// after its last one, and every program that has it open reads it anew.
Ergebnis freigeben(Verbindung& v, Planer& p, const std::string& name, bool ersetzen);
// p in the place of the plan of the name, as a change after change letzte
// (-1: whichever is the last); the number of that change, or 0 when the last
// change was another one, or -1 when it failed (e says why).
long long ersetzen(Verbindung& v, Planer& p, const std::string& name, long long letzte,
                   Ergebnis& e);

}  // namespace gemeinsam
