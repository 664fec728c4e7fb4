#pragma once
// Runs part of a test in a child process: what might hang (it is ended by an
// alarm), what needs other rights than the test's, or a program that is
// still running and then ends by a crash.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace scripted {

// The exit code of f run in a child, or -1 when the child did not end by
// itself within the seconds given.
inline int imKind(const std::function<int()>& f, unsigned sekunden = 10) {
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        ::alarm(sekunden);
        ::_exit(f());
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A child that runs its part up to a point, reports there to the test and
// waits with all it holds until it is killed (or ended by an alarm after the
// seconds given). The part reports by calling warten with a byte.
struct LaufendesKind {
    pid_t pid = -1;
    std::optional<char> meldung;  // the byte reported; none if the part did not report
};

using Warten = std::function<void(char)>;

inline LaufendesKind laufendesKind(const std::function<void(const Warten& warten)>& teil,
                                   unsigned sekunden = 20) {
    LaufendesKind k;
    int rohr[2];
    if (::pipe(rohr) != 0) return k;
    k.pid = ::fork();
    if (k.pid == 0) {
        ::alarm(sekunden);
        ::close(rohr[0]);
        teil([&](char meldung) {
            if (::write(rohr[1], &meldung, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        });
        ::_exit(1);
    }
    ::close(rohr[1]);
    char meldung = 0;
    if (k.pid > 0 && ::read(rohr[0], &meldung, 1) == 1) k.meldung = meldung;
    ::close(rohr[0]);
    return k;
}

// Kills the child; true when it ended by that signal.
inline bool toeten(const LaufendesKind& k) {
    ::kill(k.pid, SIGKILL);
    int status = 0;
    return ::waitpid(k.pid, &status, 0) == k.pid && WIFSIGNALED(status);
}

}  // namespace scripted
