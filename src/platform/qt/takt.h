#pragma once
#include <QTimer>

#include "platform/timer.h"

namespace platform::qt {

// The tick from a QTimer of the main thread's event loop.
class QtTimer : public Timer {
public:
    void every(std::chrono::milliseconds period, std::function<void()> tick) override {
        timer_.disconnect();
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
        timer_.start(period);
    }

private:
    QTimer timer_;
};

}  // namespace platform::qt
