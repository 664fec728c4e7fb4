/*
 * Calls one function whenever a socket has something to read and also at a fixed period, both from
 * Qt's event loop.
 */
#include "platform/qt/horchen.h"

#include <QSocketNotifier>
#include <QTimer>

namespace platform::qt {
namespace {

class QtWatch : public Watch {
public:
    QtWatch(std::chrono::milliseconds period, std::function<void()> ready)
        : ready_(std::move(ready)) {
        melder_.setEnabled(false);
        // Both signals come from members declared after ready_, which are destroyed before it, so
        // neither can call a function that is gone.
        QObject::connect(&melder_, &QSocketNotifier::activated, [this] { ready_(); });
        QObject::connect(&takt_, &QTimer::timeout, [this] { ready_(); });
        takt_.start(period);
    }

    // The notifier stays: it may be the one whose signal runs now.
    void socket(int fd) override {
        melder_.setEnabled(false);
        // A negative descriptor ends the watching of a socket; the timer runs on.
        if (fd < 0) return;
        melder_.setSocket(qintptr(fd));
        // setSocket leaves the notifier disabled, so it must be enabled afterwards.
        melder_.setEnabled(true);
    }

private:
    std::function<void()> ready_;
    QSocketNotifier melder_{QSocketNotifier::Read};
    QTimer takt_;
};

}  // namespace

std::unique_ptr<Watch> QtSockets::watch(std::chrono::milliseconds period,
                                        std::function<void()> ready) {
    return std::make_unique<QtWatch>(period, std::move(ready));
}

}  // namespace platform::qt
