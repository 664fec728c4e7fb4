#pragma once
#include <string_view>

#include "platform/services.h"
#include "platform/window.h"

namespace platform {

// The buttons of a message box. The first four show "OK", "Ja", "Nein" and
// "Abbrechen"; closing such a box answers with its last button. The others
// are questions with buttons of their own, each with the answer it gives;
// the default button (Return) and the answer when the box is closed are
// given last:
//   restoreLaterDiscard  "Wiederherstellen" yes, "Später" cancel, "Verwerfen" no;
//                        Return restores, closing is "Später"
//   yesReloadNo          "Ja" yes, "Neu laden" reload, "Nein" no; Return and closing: "Nein"
//   yesNoDefaultNo       "Ja" yes, "Nein" no; Return and closing: "Nein"
//   editReadOnlyCancel   "Trotzdem bearbeiten" yes, "Nur lesen" no, "Abbrechen" cancel;
//                        Return is "Nur lesen", closing "Abbrechen"
enum class Buttons {
    ok,
    yesNo,
    yesNoCancel,
    okCancel,
    restoreLaterDiscard,
    yesReloadNo,
    yesNoDefaultNo,
    editReadOnlyCancel,
};
enum class Icon { none, stop };
enum class Answer { ok, cancel, yes, no, reload };

// Modal message boxes. Texts and captions are in code page 1252.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(WindowId owner, std::string_view text, std::string_view caption,
                        Buttons buttons, Icon icon) = 0;
};

// With only text and caption given, the box has a lone OK button and no icon.
inline Answer messageBox(WindowId owner, std::string_view text, std::string_view caption,
                         Buttons buttons = Buttons::ok, Icon icon = Icon::none) {
    return services().messageBoxes->show(owner, text, caption, buttons, icon);
}

}  // namespace platform
