#pragma once
// Dialogs of Qt, modal and modeless, built from the dialog resources: the controls stand
// where the resource puts them (in dialog units of the dialog's font), Tab
// goes through them in the resource's order, Enter presses the default
// button, Escape and the close box the cancel button. What the user does
// goes to the dialog procedure of the core.
#include <QDialog>

#include "platform/dialog.h"
#include "platform/qt/fenster.h"
#include "platform/resources.h"

namespace platform::qt {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QtWindows& w, const Resources& r = resources()) : windows_(w), res_(r) {}
    int run(WindowId owner, std::string_view resource, DialogProcedure& procedure) override;
    bool chooseColour(WindowId owner, Colour& colour) override;
    bool clipboardHasText() override;
    // The dialog shown modeless; it stays open until it is deleted. Nothing
    // when the resource is not there.
    QDialog* modeless(WindowId owner, std::string_view resource, DialogProcedure& procedure);

private:
    QtWindows& windows_;
    const Resources& res_;
    WindowId naechster_ = 100000;  // the identifiers of the open dialogs
};

}  // namespace platform::qt
