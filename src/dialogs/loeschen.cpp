// Deleting all cards of the plan.
#include "dialogs/loeschen.h"

#include "plan/invalidieren.h"
#include "plan/planer.h"
#include "platform/messages.h"

void allekartenloeschen(Markierung& markierung, platform::WindowId haupt) {
    Planer& plan = markierung.plan;
    if (!plan.AbfrageKenAng()) return;
    if (platform::messageBox(haupt, "Sollen alle Karten gel\xF6scht werden!",
                             "Planer: Karten l\xF6schen!!", platform::Buttons::yesNo,
                             platform::Icon::stop) != platform::Answer::yes)
        return;
    markierung.allesloeschen();
    // The cards do not go to the tray.
    plan.tafel.grund();
    plan.Zaehlersetzen();
    irxyfedi(haupt);
    platform::windows().invalidate(haupt, true);
    plan.geaendert();
}
