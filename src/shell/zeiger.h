#pragma once
#include "plan/markierung.h"
#include "plan/ziehen.h"
#include "platform/window.h"

// The cursor over a window for the operation that waits for its target, or
// for a card dragged; nullptr for the window's own.
const char* zeigerwahl(const Markierung& m, const Ziehen& z, platform::WindowId w);
