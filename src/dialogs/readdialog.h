#pragma once
#include <string_view>

#include "platform/dialog.h"

// Shows the named dialog resource modally with the procedure: 1 when the
// dialog ended with 1, else 0, also when it cannot be shown.
int ReadDialog(platform::WindowId owner, std::string_view name, platform::DialogProcedure& proc);

// The procedure of a dialog whose own behaviour is still to come: OK (1, or
// 2202 in the title and card dialogs) ends it with 1, "Abbrechen" (3) with 0.
class Platzhalter : public platform::DialogProcedure {
public:
    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == 1 || id == 2202) d.end(1);
        if (id == 3) d.end(0);
    }
};

// Shows the named dialog with the placeholder procedure.
inline int ReadDialog(platform::WindowId owner, std::string_view name) {
    Platzhalter procedure;
    return ReadDialog(owner, name, procedure);
}
