#pragma once
// Runs one of the project's programs as a user runs it, with its output and
// its errors through files.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace scripted {

// The bytes of a file as text; "" when there is none.
inline std::string dateitext(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Lauf {
    int code;  // -1 when the program did not end by itself
    std::string out, err;
};

// Runs the program args[0] with the other arguments, under a limit of the
// size of the files it writes in bytes when one is given. Its standard output
// and error go into the files out and err, and come back in the Lauf.
inline Lauf ausfuehren(std::vector<std::string> args, const std::string& out,
                       const std::string& err, rlim_t dateigrenze = RLIM_INFINITY) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        const rlimit grenze{dateigrenze, dateigrenze};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dateitext(out), dateitext(err)};
}

}  // namespace scripted
