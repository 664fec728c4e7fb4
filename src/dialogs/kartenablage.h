#pragma once
#include "plan/markierung.h"
#include "platform/window.h"

// The tray dialog ("dialog_16"): the removed cards, oldest first, to delete
// for good, or one to put back onto the board by the next click on an empty
// cell; and the tray's deletion lock. 1 when a card of the tray waits for
// that click.
int ablageausw(Markierung& m, platform::WindowId window);
