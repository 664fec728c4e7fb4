#pragma once
#include <string_view>

#include "platform/services.h"
#include "platform/window.h"

namespace platform {

// Work that can run long, such as a mask evaluation over a large area: the
// user may cancel it. One piece of work runs at a time. Texts are in code
// page 1252.
class LongWork {
public:
    virtual ~LongWork() = default;
    // The work begins for the window owner; caption and text say what it is.
    virtual void begin(WindowId owner, std::string_view caption, std::string_view text) = 0;
    // Asked now and then while the work runs: true when it is to stop. Keeps
    // the interface responsive meanwhile.
    virtual bool cancelled() = 0;
    // The work has ended, done or cancelled.
    virtual void end() = 0;
};

// One piece of long work, from construction to destruction. A step is cheap:
// only every 1024th step asks the service. Once cancelled it stays so.
class LongWorkScope {
public:
    LongWorkScope(WindowId owner, std::string_view caption, std::string_view text)
        : work_(*services().longWork) {
        work_.begin(owner, caption, text);
    }
    ~LongWorkScope() { work_.end(); }
    LongWorkScope(const LongWorkScope&) = delete;
    LongWorkScope& operator=(const LongWorkScope&) = delete;

    // False once the work is to stop.
    bool step() { return --rest_ > 0 || ask(); }
    bool cancelled() const { return cancelled_; }

private:
    bool ask() {
        if (!cancelled_) cancelled_ = work_.cancelled();
        rest_ = cancelled_ ? 1 : 1024;  // once cancelled, every step comes here
        return !cancelled_;
    }

    LongWork& work_;
    int rest_ = 1024;  // steps until the service is asked
    bool cancelled_ = false;
};

}  // namespace platform
