#pragma once
#include "dialogs/umfeld.h"
#include "platform/window.h"

// The card dialog ("dialog_5") on the card at (x, y, z): the card drawn with
// its marks, the five mark dialogs, and its description through the mask
// chosen by area. OK keeps the changes and marks the plan changed;
// "Abbrechen" puts the card and its counts back as they were. 1 when it
// ended with OK, else 0 (also when it cannot be shown).
int ReadDiaplaner(platform::WindowId owner, const Umfeld& u, int x, int y, int z);
