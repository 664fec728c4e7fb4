#pragma once
#include "dialogs/umfeld.h"
#include "platform/window.h"

// "Tafel drucken...": the dialog that chooses the sheets (the sheet on show,
// aktblatt, by default) and whether a sheet is made as narrow as the page,
// then the print preview from which the user prints them.
void ReadDiatafel(const Umfeld& u, int aktblatt, platform::WindowId haupt);
// "Blatt als Bild speichern...": the sheet whole, as a PNG picture at the
// screen's scale, into the file the save dialog chooses.
void blattbildspeichern(const Planer& plan, int blatt, platform::WindowId owner);
