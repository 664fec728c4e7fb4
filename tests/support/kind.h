#pragma once
// Runs part of a test in a child process: what might hang (it is ended by an
// alarm), or what needs other rights than the test's.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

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

}  // namespace scripted
