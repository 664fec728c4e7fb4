#pragma once
#include "plan/planer.h"

// The example plan: three weeks of a car repair workshop. Sets the plan's
// week calculator to its weeks. False when memory is short.
bool werkstatt(Planer& plan);
