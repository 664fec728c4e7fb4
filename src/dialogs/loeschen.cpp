// Deleting all cards of the plan.
#include "board/altdatei.h"
#include "plan/invalidieren.h"
#include "plan/planer.h"
#include "platform/messages.h"

void Planer::allekartenloeschen(platform::WindowId haupt) {
    if (!AbfrageKenAng()) return;
    if (platform::messageBox(haupt, "Sollen alle Karten gel\xF6scht werden!",
                             "Planer: Karten l\xF6schen!!", platform::Buttons::yesNo,
                             platform::Icon::stop) != platform::Answer::yes)
        return;
    // The cards do not go to the tray.
    tafel.grund();
    Zaehlersetzen(haupt);
    irxyfedi(haupt);
    platform::windows().invalidate(haupt, true);
    geaendert();
}
