#pragma once
// The dialogs of shared plans: which one to open, where to put the plan, and
// who changed what.
#include <optional>
#include <string>

#include "platform/window.h"
#include "shared/adresse.h"
#include "shared/gemeinsamerplan.h"

// "Gemeinsamen Plan öffnen" ("dialog_gemeinsam"): the database, with the
// plans it holds at the press of a button, and the plan. The database last
// used is offered (kw36.ini, [SHARED] Database, without its password). The
// address, or nullopt when cancelled.
std::optional<gemeinsam::Adresse> ReadDiagemeinsam(platform::WindowId owner);
// "Plan freigeben" ("dialog_freigeben"): the database and the name under
// which the plan goes there, vorschlag to begin with.
std::optional<gemeinsam::Adresse> ReadDiafreigeben(platform::WindowId owner,
                                                   const std::string& vorschlag);
// "Änderungen" ("dialog_aenderungen"): who changed what and when, newest
// first.
void ReadDiaaenderungen(gemeinsam::GemeinsamerPlan& g, platform::WindowId owner);
