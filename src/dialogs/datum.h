#pragma once
#include "plan/planer.h"
#include "platform/window.h"

// The date titles ("dialog_18"): the date kind of each title line of the
// three axes, the year and the weeks of the sheets; OK marks the plan
// changed. 1 when it ended with OK.
int ReadDiatiteldatum(Planer& plan, platform::WindowId window);
