#pragma once
#include "plan/planer.h"
#include "platform/window.h"

// The plan data dialog ("dialog_17"): the figures of the plan, shown only.
int ReadDiaplanerdaten(const Planer& plan, platform::WindowId haupt);
