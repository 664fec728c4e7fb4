#pragma once
#include <string>
#include <string_view>

#include "platform/services.h"

namespace platform {

// Profile files ("kw36.ini"): sections of key=value lines, texts in code page 1252.
class Profile {
public:
    virtual ~Profile() = default;
    // The value of key in section of the named profile file, or fallback when
    // it is not there; at most maxLength characters.
    virtual std::string read(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view fallback, std::size_t maxLength) = 0;
    virtual bool write(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value) = 0;
};

inline Profile& profile() {
    return *services().profile;
}

}  // namespace platform
