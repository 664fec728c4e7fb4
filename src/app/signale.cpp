#include "app/signale.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

constexpr std::array<int, 3> signale = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the loop: read end, write end.
int rohr[2] = {-1, -1};
struct sigaction vorher[signale.size()];

// Only what a handler may do: one byte into the pipe, which never blocks.
void melden(int signal) {
    const int fehler = errno;
    const char nummer = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(rohr[1], &nummer, 1);
    errno = fehler;
}

}  // namespace

Signalwache::Signalwache(std::function<void()> ende) : ende_(std::move(ende)) {
    if (::pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) return;
    melder_ = std::make_unique<QSocketNotifier>(rohr[0], QSocketNotifier::Read);
    QObject::connect(melder_.get(), &QSocketNotifier::activated, [this] { angekommen(); });
    struct sigaction neu {};
    neu.sa_handler = melden;
    sigemptyset(&neu.sa_mask);
    neu.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < signale.size(); ++i) ::sigaction(signale[i], &neu, &vorher[i]);
}

Signalwache::~Signalwache() {
    if (!melder_) return;
    for (std::size_t i = 0; i < signale.size(); ++i) ::sigaction(signale[i], &vorher[i], nullptr);
    melder_.reset();
    ::close(rohr[0]);
    ::close(rohr[1]);
    rohr[0] = rohr[1] = -1;
}

void Signalwache::angekommen() {
    char nummer = 0;
    if (::read(rohr[0], &nummer, 1) != 1) return;
    ende_();
    // The program ends by the signal, as the one who sent it expects.
    const int signal = static_cast<unsigned char>(nummer);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}
