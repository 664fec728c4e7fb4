#pragma once
#include <cstdio>
#include <ctime>
#include <string>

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

// A moment as the program shows and stores it: "DD.MM.YYYY HH:MM".
inline std::string dateAndTime(const std::tm& t) {
    char text[64];  // room for any int in each field
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900, t.tm_hour, t.tm_min);
    return text;
}

}  // namespace platform
