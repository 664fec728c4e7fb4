#pragma once
#include "platform/window.h"
#include "print/seite.h"

// The page setup ("dialog_22"): the margins in cm and the head and foot line
// templates, into the page setup and kw36.ini. 1 when it ended with OK.
int ReadDiarand(Seite& seite, platform::WindowId window);
