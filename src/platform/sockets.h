#pragma once
// Hearing from a server between the user's messages: a socket watched on the
// interface thread, with a tick as well for what the server does not send.
#include <chrono>
#include <functional>
#include <memory>

#include "platform/services.h"

namespace platform {

// Watching lasts while the handle lives.
class Watch {
public:
    virtual ~Watch() = default;
    // The socket watched from now on; -1 for none. Also from inside ready.
    virtual void socket(int fd) = 0;
};

class Sockets {
public:
    virtual ~Sockets() = default;
    // Calls ready on the interface thread whenever the socket watched has
    // something to read, and every period besides, until the handle goes.
    // A program without an event loop never calls it.
    virtual std::unique_ptr<Watch> watch(std::chrono::milliseconds period,
                                         std::function<void()> ready) = 0;
};

// The installed service, or one that never calls when none is.
Sockets& sockets();

}  // namespace platform
