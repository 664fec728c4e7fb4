#pragma once
#include "dialogs/umfeld.h"
#include "platform/window.h"

// The card dialog ("dialog_5") on the card at (x, y, z): the card drawn with
// its marks, the five mark dialogs, and its description through the mask
// chosen by area. The dialog is one step of the history ("Karte \xE4ndern").
// OK keeps the changes and marks the plan changed; on a shared plan they go
// to the other planners first, and when these refuse them the dialog stays
// open with their message on the card as it is now. "Abbrechen" puts the
// card and its counts back as the dialog last showed them. 1 when it ended
// with OK, else 0 (also when it cannot be shown).
int ReadDiaplaner(platform::WindowId owner, const Umfeld& u, int x, int y, int z);
