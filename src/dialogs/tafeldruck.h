#pragma once
#include "platform/window.h"

// "Tafel drucken...": the dialog that chooses the sheets and whether a sheet
// is made as narrow as the page, then the print preview from which the user
// prints them.
void ReadDiatafel(platform::WindowId haupt);
