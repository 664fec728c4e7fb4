#include <cstdio>
#include <filesystem>

#include "plan/planer.h"
#include "platform/basic/basic.h"
#include "tool/befehle.h"

namespace {

// The program's messages on standard error, counted.
class Meldungen : public platform::StderrMessages {
public:
    platform::Answer show(platform::WindowId owner, std::string_view text, std::string_view caption,
                          platform::Buttons buttons, platform::Icon icon) override {
        ++gezeigt;
        return StderrMessages::show(owner, text, caption, buttons, icon);
    }
    int gezeigt = 0;
};

}  // namespace

bool planladen(const std::string& pfad) {
    Meldungen meldungen;
    platform::Services s = platform::services();
    s.messageBoxes = &meldungen;
    platform::ServicesScope scope(s);
    if (Plan.laden(platform::noWindow, pfad, std::filesystem::path(pfad).filename().string()))
        return true;
    if (meldungen.gezeigt == 0)
        std::fprintf(stderr, "kw36-tool: %s: the file ends early or lacks a part of the plan\n",
                     pfad.c_str());
    return false;
}
