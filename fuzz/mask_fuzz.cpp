// Evaluates arbitrary mask texts for two cards of the example plan in all
// six areas. Every evaluation must end inside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "beispielplan.h"
#include "evaluator/maauf.h"
#include "umgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool still = (fuzz::installieren(), true);
    static Planer* plan = [] {
        auto* p = new Planer;
        beispiel::anlegen(*p);
        return p;
    }();
    static maauf auswerter;
    (void)still;

    const std::string maske(reinterpret_cast<const char*>(data), size);
    const int vorher = fuzz::stumm().gezeigt;
    for (beispiel::Pos k : {beispiel::A, beispiel::G}) {
        for (int bereich = 0; bereich < 6; ++bereich) {
            const char* text =
                auswerter.matext(platform::noWindow, maske.c_str(), *plan, k.x, k.y, k.z, bereich);
            if (text && std::strlen(text) > maauf::puffergroesse - 1) __builtin_trap();
        }
    }
    fuzz::erreicht(fuzz::stumm().gezeigt == vorher, "the mask does not evaluate");
    return 0;
}
