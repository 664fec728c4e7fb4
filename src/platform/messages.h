/*
 * Puts a modal question or notice before the user: messageBox passes its arguments to the
 * installed message box service and returns the button chosen as an Answer.
 */
#pragma once
#include <string_view>

#include "platform/services.h"
#include "platform/window.h"

namespace platform {

enum class Buttons { ok, yesNo, yesNoCancel, okCancel };
enum class Icon { none, stop };
enum class Answer { ok, cancel, yes, no };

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
