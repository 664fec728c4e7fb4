#pragma once
#include <functional>

#include "platform/timer.h"

namespace scripted {

// A tick that comes when the test calls fire.
class Timer : public platform::Timer {
public:
    void every(std::chrono::milliseconds p, std::function<void()> t) override {
        period = p;
        tick = std::move(t);
    }
    void fire(int n = 1) {
        while (n-- > 0) tick();
    }
    std::chrono::milliseconds period{};
    std::function<void()> tick;
};

}  // namespace scripted
