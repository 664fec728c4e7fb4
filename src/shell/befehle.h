#pragma once
#include "platform/window.h"

// Carries out a command of the main menu, the "Bearbeiten" popup, an
// accelerator key or one of the buttons "W", "S" and "M". The main window
// ends the program on "&Beenden" itself; IDs that are no command are
// ignored. Returns 0.
int CommandMsg(platform::WindowId haupt, int id);
