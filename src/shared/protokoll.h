#pragma once
// "Wer hat was geändert": the changes of a shared plan as the database keeps
// them.
#include <string>
#include <vector>

#include "platform/ergebnis.h"
#include "shared/gemeinsamerplan.h"
#include "shared/verbindung.h"

namespace gemeinsam {

// The newest changes of the plan first, at most anzahl; refused when the
// database cannot be read.
Ergebnis protokoll(Verbindung& v, const std::string& name, int anzahl, std::vector<Eintrag>& aus);

}  // namespace gemeinsam
