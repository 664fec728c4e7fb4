#pragma once
// The double clicks (MoPoBe) on the field, the title strips and the corner: each opens
// the dialog of the cell or the title hit, as one step of the history, and
// the window shows what changed (x and y in the window's client
// coordinates).
#include "dialogs/umfeld.h"
#include "plan/markierung.h"
#include "plan/sicht.h"
#include "platform/window.h"

void MoPoBeFeld(const Umfeld& u, Markierung& m, platform::WindowId feld, int x, int y);
// The card dialog that a double click on the cursor cell opens.
void kartedialog(const Umfeld& u, const Markierung& m, platform::WindowId feld);
void MoPoBeX(const Umfeld& u, const Sicht& s, platform::WindowId randx, int x);
void MoPoBeY(const Umfeld& u, const Sicht& s, platform::WindowId randy, int y);
void MoPoBeZ(const Umfeld& u, const Sicht& s, platform::WindowId ecke);
