#pragma once
#include <ctime>

#include "platform/services.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time now.
    virtual std::tm now() = 0;
};

inline std::tm now() {
    return services().clock->now();
}

}  // namespace platform
