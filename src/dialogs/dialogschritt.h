#pragma once
// A dialog that is one step of the history while it is open (plan/schritt.h).
// The step ends with OK while the dialog is still open: on a plan shared with
// other planners the change goes to them then, and a dialog whose change they
// refused stays open on what the plan holds now.
#include <functional>
#include <optional>
#include <string>

#include "plan/schritt.h"
#include "platform/ergebnis.h"

class Dialogschritt {
public:
    // What the step may touch, named anew as each step begins.
    using Umfang = std::function<void(Aufzeichnung&)>;
    // The step begins; it ends with beenden, or else when this goes.
    Dialogschritt(Planer& p, std::string name, Umfang umfang);

    // Ends the step: done when the change counts, as always on a plan of
    // one's own. Refused with the other planners' messages, which the plan
    // no longer holds for its window: the plan holds what they changed, and
    // the next step has begun for what the dialog does from here.
    Ergebnis beenden();

private:
    void beginnen();

    Planer& p_;
    std::string name_;
    Umfang umfang_;
    std::optional<Aufzeichnung> schritt_;
};
