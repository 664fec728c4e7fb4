#pragma once
#include <gtest/gtest.h>

#include "plan/planer.h"

namespace scripted {

// Areas 1 (Alles) and 2 (Blatt, the current sheet) of every entry of the
// plan's five mark catalogues equal what a fresh recount gives.
::testing::AssertionResult zaehlerFrisch(Planer& plan);

}  // namespace scripted
