#pragma once
// The commands "Datei" > "Karten exportieren..." and "Karten importieren...".
#include "plan/planer.h"
#include "platform/window.h"

// The save dialog for a card list, then the list of the plan's cards written.
void kartenexportieren(const Planer& plan, platform::WindowId haupt);
// The open dialog, then the cards of the list put onto the plan's board, and
// the field repainted; a message box tells how many, or why none.
void kartenimportieren(Planer& plan, platform::WindowId haupt);
