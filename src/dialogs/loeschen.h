#pragma once
#include "plan/markierung.h"
#include "platform/window.h"

// Empties every cell of the marking's plan after the user's Yes; the cards do
// not go to the tray. Every marking ends with them, and an operation chosen
// for the cards marked waits no more.
void allekartenloeschen(Markierung& markierung, platform::WindowId haupt);
