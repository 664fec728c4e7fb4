#pragma once
#include "plan/planer.h"
#include "platform/window.h"

// Empties every cell after the user's Yes; the cards do not go to the tray.
void allekartenloeschen(Planer& plan, platform::WindowId haupt);
