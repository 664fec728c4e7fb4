#pragma once
#include "install/anzeige.h"
#include "install/orte.h"

namespace install {

// Copies every file the load list of the set names into the target folder, which is
// created when it is missing. A file that cannot be read is reported and skipped; a
// file that cannot be written is reported and ends the copying. Returns 1 when the
// load list was worked through to its end (the main window is then hidden), else 0.
int dakop(Anzeige& anzeige, const Orte& orte);

}  // namespace install
