#pragma once
// The menu "Bearbeiten" of the editors with a description field (2201):
// cut, copy, paste and clear on the description through the clipboard.
#include "platform/dialog.h"

// "Einfügen" is grayed unless the clipboard holds text; for menuOpening.
void einfuegenpruefen(platform::Dialog& d);
// Carries out the menu item id on the description; false when id is no
// item of that menu.
bool beschreibungbearbeiten(platform::Dialog& d, int id);
