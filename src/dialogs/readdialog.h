#pragma once
#include <string_view>

#include "platform/dialog.h"

// Shows the named dialog resource modally with the procedure: 1 when the
// dialog ended with 1, else 0, also when it cannot be shown.
int ReadDialog(platform::WindowId owner, std::string_view name, platform::DialogProcedure& proc);
