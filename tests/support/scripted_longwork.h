#pragma once
// Long work under a script: it is cancelled at the N-th time it is asked,
// counted from its begin, as if the user pressed "Abbrechen" then.
#include <string>

#include "platform/longwork.h"

namespace scripted {

class LongWork : public platform::LongWork {
public:
    void begin(platform::WindowId w, std::string_view c, std::string_view t) override {
        owner = w;
        caption = std::string(c);
        text = std::string(t);
        polls = 0;
        running = true;
        ++begun;
    }
    bool cancelled() override { return ++polls == cancelAt; }
    void end() override { running = false; }

    long cancelAt = 0;  // 0: never
    long polls = 0;
    int begun = 0;
    bool running = false;
    platform::WindowId owner = platform::noWindow;
    std::string caption, text;
};

}  // namespace scripted
