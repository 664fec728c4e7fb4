#pragma once
#include "platform/sockets.h"

namespace platform::qt {

// A socket watched by a QSocketNotifier, and a QTimer, of the main thread's
// event loop.
class QtSockets : public Sockets {
public:
    std::unique_ptr<Watch> watch(std::chrono::milliseconds period,
                                 std::function<void()> ready) override;
};

}  // namespace platform::qt
