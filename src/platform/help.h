#pragma once
#include <string_view>

#include "platform/services.h"

namespace platform {

// The help window of the program. The help file is HTML with one anchor per
// help context ("100" ... "500"), "index" for its table of contents and
// "hilfe" for the help on using help.
class Help {
public:
    virtual ~Help() = default;
    // Shows the file at the place of the context number.
    virtual void context(std::string_view file, int number) = 0;
    virtual void index(std::string_view file) = 0;
    // How to use the help window.
    virtual void helpOnHelp() = 0;
    // The program no longer needs the file: its help window closes.
    virtual void quit(std::string_view file) = 0;
};

inline Help& help() {
    return *services().help;
}

}  // namespace platform
