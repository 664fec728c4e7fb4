#pragma once

namespace platform {

// Windows are known by their identifiers: the main window, its children
// 8888 ... 8892, the sheet scroll bar 8020, the buttons 8030 ... 8032, and the
// dialogs while they are open.
using WindowId = int;

constexpr WindowId noWindow = 0;
constexpr WindowId mainWindow = 1;

}  // namespace platform
