#include "platform/qt/horchen.h"

namespace platform::qt {
namespace {

class QtWatch : public Watch {
public:
    QtWatch(int fd, std::chrono::milliseconds period, std::function<void()> ready)
        : ready_(std::move(ready)) {
        if (fd >= 0) {
            notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ready_(); });
        }
        QObject::connect(&timer_, &QTimer::timeout, [this] { ready_(); });
        timer_.start(period);
    }

private:
    std::function<void()> ready_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer timer_;
};

}  // namespace

std::unique_ptr<Watch> QtSockets::watch(int fd, std::chrono::milliseconds period,
                                        std::function<void()> ready) {
    return std::make_unique<QtWatch>(fd, period, std::move(ready));
}

}  // namespace platform::qt
