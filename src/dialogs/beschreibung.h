#pragma once
// The menus of the editors with a title (2200) and a description (2201):
// "Bearbeiten" cuts, copies, pastes and clears on the description through
// the clipboard; "Ausgabe › Drucken" prints it. The description field
// itself is shown and read here as well.
#include <string>

#include "dialogs/umfeld.h"
#include "platform/dialog.h"
#include "print/kfzeil.h"

// The longest description an editor takes.
constexpr int beschreibungslaenge = 10000;
// Limits the description field to beschreibungslaenge and shows the text in
// it, when there is one; for init.
void beschreibungzeigen(platform::Dialog& d, const char* text);
// The description as it stands, at most beschreibungslaenge characters.
std::string beschreibunglesen(platform::Dialog& d);

// "Einfügen" is grayed unless the clipboard holds text; for menuOpening.
void einfuegenpruefen(platform::Dialog& d);
// Carries out the menu item id on the description; false when id is no
// item of that menu.
bool beschreibungbearbeiten(platform::Dialog& d, int id);
// Prints the description as it stands in the dialog, without dot commands,
// with the title for &T; a printing that fails says why.
void beschreibungdrucken(platform::Dialog& d, const Umfeld& u, Druckmodus modus);
