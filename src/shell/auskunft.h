#pragma once
// What the windows of a plan tell about themselves when they are asked: the
// tool tips, and the names and parts that assistive technology reads.
#include <string>

#include "plan/markierung.h"
#include "plan/sicht.h"
#include "platform/message.h"

// The field: the board of the sheet on show, its cells in view row by row,
// the cursor cell with the focus.
void feldauskunft(const Sicht& s, const Markierung& m, platform::Description& d);
// A title strip: the titles of its columns or rows in view.
void streifenauskunft(const Sicht& s, Achse a, platform::Description& d);
// The tip over the cell at p of the field; none beside the cells.
std::string feldtipp(const Sicht& s, platform::Point p);
// The tips of the sheet label and of the buttons "W", "S" and "M" (by
// their ids; none for another id).
std::string etikettipp(const Sicht& s);
std::string knopftipp(int id);
