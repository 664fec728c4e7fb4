#pragma once
#include <string_view>

#include "platform/services.h"
#include "platform/window.h"

namespace platform {

// The mouse cursor: the pictures "cursor_1" ... "cursor_11" over a window,
// and the wait cursor during long work.
class Cursors {
public:
    virtual ~Cursors() = default;
    // The cursor over the window is the named picture until the window asks
    // again; an empty name gives the window's own cursor (the arrow).
    virtual void set(WindowId w, std::string_view name) = 0;
    // The wait cursor over the whole program, shown while beginWait calls
    // outnumber endWait calls.
    virtual void beginWait() = 0;
    virtual void endWait() = 0;
};

inline Cursors& cursors() {
    return *services().cursors;
}

// Shows the wait cursor for its lifetime.
class WaitCursor {
public:
    WaitCursor() { cursors().beginWait(); }
    ~WaitCursor() { cursors().endWait(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
