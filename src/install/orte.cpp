/*
 * Works out the installer's folders from the environment and the path of the running program. The
 * target and XDG folders carry no slash at the end, so callers add "/name", while the source
 * folder keeps its slash.
 */
#include "install/orte.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace install {
namespace {

// "/home/x//" becomes "/home/x", and "/" becomes empty.
std::string ohneSchraegstrich(std::string pfad) {
    while (!pfad.empty() && pfad.back() == '/') pfad.pop_back();
    return pfad;
}

std::string heimordner() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the user's password entry then gives the folder.
    if (home == nullptr || *home == '\0') {
        const passwd* pw = getpwuid(getuid());
        home = pw != nullptr ? pw->pw_dir : "";
    }
    return ohneSchraegstrich(home);
}

// An XDG base folder: the variable when it holds an absolute path, else the default.
std::string xdgOrdner(const char* variable, const std::string& vorgabe) {
    const char* wert = std::getenv(variable);
    if (wert != nullptr && wert[0] == '/') return ohneSchraegstrich(wert);
    return vorgabe;
}

}  // namespace

Orte orteAus(std::string quellordner) {
    const std::string home = heimordner();
    return Orte{std::move(quellordner), home + "/kw36",
                xdgOrdner("XDG_DATA_HOME", home + "/.local/share"),
                xdgOrdner("XDG_CONFIG_HOME", home + "/.config")};
}

std::string eigenerOrdner() {
    std::vector<char> puffer(4096);
    const ssize_t n = readlink("/proc/self/exe", puffer.data(), puffer.size());
    // readlink writes no NUL and cuts a long path without an error, so a full buffer counts as a
    // failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= puffer.size()) return {};
    const std::string_view progname(puffer.data(), static_cast<std::size_t>(n));
    return std::string(progname.substr(0, progname.rfind('/') + 1));
}

}  // namespace install
