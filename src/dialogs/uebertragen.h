#pragma once
#include "plan/markierung.h"
#include "platform/window.h"

// The card content dialog ("dialog_20"): the mark that the copy (wahl 6) or
// the swap (7) of the marked card's content works on, which then waits for
// its target card. 1 when it ended with OK.
int ReadDiauebertragen(Markierung& m, platform::WindowId haupt, int wahl);
