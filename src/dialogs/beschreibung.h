#pragma once
// The menus of the editors with a title (2200) and a description (2201):
// "Bearbeiten" cuts, copies, pastes and clears on the description through
// the clipboard; "Ausgabe › Drucken" prints it.
#include "platform/dialog.h"
#include "print/kfzeil.h"

// "Einfügen" is grayed unless the clipboard holds text; for menuOpening.
void einfuegenpruefen(platform::Dialog& d);
// Carries out the menu item id on the description; false when id is no
// item of that menu.
bool beschreibungbearbeiten(platform::Dialog& d, int id);
// Prints the description as it stands in the dialog, without dot commands,
// with the title for &T.
void beschreibungdrucken(platform::Dialog& d, Druckmodus modus);
