#pragma once
// The signals with which the system or the user ends the program from
// outside (SIGTERM, SIGHUP, SIGINT) are taken in the event loop: the handler
// only writes the signal's number into a pipe that the loop watches. There
// ende is called; then the program ends by the signal, as it would have
// without the watch. The handlers there were come back when the watch goes.
#include <QSocketNotifier>
#include <functional>
#include <memory>

class Signalwache {
public:
    explicit Signalwache(std::function<void()> ende);
    ~Signalwache();
    Signalwache(const Signalwache&) = delete;
    Signalwache& operator=(const Signalwache&) = delete;

private:
    void angekommen();
    std::function<void()> ende_;
    std::unique_ptr<QSocketNotifier> melder_;
};
