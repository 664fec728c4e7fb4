#pragma once
// Painting a plan: the title strips, the field of cards of the sheet on show
// with the cursor cell and a card dragged over it, the sheet title and the
// sheet label.
#include "plan/markierung.h"
#include "plan/sicht.h"
#include "plan/ziehen.h"
#include "platform/canvas.h"
#include "platform/window.h"

// The column strip, which finds the last visible column and the strip's
// width; the row strip, which finds the last visible row and its height.
void zeirandx(Sicht& s, platform::WindowId streifen, platform::Canvas& c);
void zeirandy(Sicht& s, platform::WindowId streifen, platform::Canvas& c);
// The field with the frame of the cursor cell, and the scroll ranges for
// the strips as they were painted.
void zeifeld(Sicht& s, const Markierung& m, Ziehen& ziehen, platform::WindowId feld,
             platform::Canvas& c);
// The frame that shows the cursor cell, in the cell's box.
constexpr platform::Colour cursorfarbe = platform::rgb(230, 0, 0);
constexpr int cursorbreite = 3;
// The sheet title in the corner, and the sheet label "Blatt: %d".
void eckeausgabe(const Sicht& s, platform::WindowId ecke, platform::Canvas& c);
void eckeausgabe2(const Sicht& s, platform::WindowId ecke2);
