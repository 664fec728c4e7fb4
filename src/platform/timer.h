#pragma once
#include <chrono>
#include <functional>

namespace platform {

// A periodic tick on the interface thread, between the user's messages. A
// program without windows has none.
class Timer {
public:
    virtual ~Timer() = default;
    // Calls tick every period from now on, in place of what was called before.
    virtual void every(std::chrono::milliseconds period, std::function<void()> tick) = 0;
};

}  // namespace platform
