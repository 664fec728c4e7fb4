#pragma once
#include "platform/dialog.h"

// An edit field read as an unsigned decimal number: digits, with spaces
// around them allowed. False, and wert unchanged, when it holds none.
bool zahlfeld(platform::Dialog& d, int id, int& wert);
// Shows the number in the field ("%d").
void setzezahl(platform::Dialog& d, int id, int wert);
