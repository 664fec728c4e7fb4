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
};

class Sockets {
public:
    virtual ~Sockets() = default;
    // Calls ready on the interface thread whenever the socket fd has
    // something to read, and every period besides, until the handle goes.
    // A program without an event loop never calls it.
    virtual std::unique_ptr<Watch> watch(int fd, std::chrono::milliseconds period,
                                         std::function<void()> ready) = 0;
};

// The installed service, or one that never calls when none is.
Sockets& sockets();

}  // namespace platform
