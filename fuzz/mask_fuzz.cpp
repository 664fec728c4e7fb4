// Evaluates arbitrary mask texts for two cards of the example plan in all
// six areas. Every evaluation must end inside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "beispielplan.h"
#include "evaluator/maauf.h"
#include "platform/messages.h"

namespace {

// Answers every box with ok at once, so that no input waits for a user.
class Stumm : public platform::MessageBoxes {
public:
    platform::Answer show(platform::WindowId, std::string_view, std::string_view, platform::Buttons,
                          platform::Icon) override {
        return platform::Answer::ok;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stumm stumm;
    // The comma expression installs stumm once, on the first call; being static, stumm outlives
    // every use of the pointer.
    static const bool still = (platform::services().messageBoxes = &stumm, true);
    static Planer* plan = [] {
        auto* p = new Planer;
        beispiel::anlegen(*p);
        return p;
    }();
    static maauf auswerter;
    (void)still;

    // The copy adds the terminating zero that the raw input lacks. A zero byte inside the input
    // ends the mask early.
    const std::string maske(reinterpret_cast<const char*>(data), size);
    for (beispiel::Pos k : {beispiel::A, beispiel::G}) {
        for (int bereich = 0; bereich < 6; ++bereich) {
            const char* text =
                auswerter.matext(platform::noWindow, maske.c_str(), *plan, k.x, k.y, k.z, bereich);
            // No text at all is accepted; a text may fill the buffer up to its last byte, which
            // the terminating zero needs.
            if (text && std::strlen(text) > maauf::puffergroesse - 1) __builtin_trap();
        }
    }
    return 0;
}
