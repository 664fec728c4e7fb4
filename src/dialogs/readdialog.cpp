/*
 * Runs a dialog and passes on 1 only for result 1.
 */
#include "dialogs/readdialog.h"

int ReadDialog(platform::WindowId owner, std::string_view name, platform::DialogProcedure& proc) {
    return platform::dialogs().run(owner, name, proc) == 1 ? 1 : 0;
}
