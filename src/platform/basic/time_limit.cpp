/*
 * Cancels long work once the steady clock, which changes to the system time leave alone, shows the
 * limit reached since begin.
 */
#include "platform/basic/basic.h"

namespace platform {

void TimeLimit::begin(WindowId, std::string_view, std::string_view) {
    start_ = std::chrono::steady_clock::now();
}

bool TimeLimit::cancelled() {
    return std::chrono::steady_clock::now() - start_ >= limit_;
}

}  // namespace platform
