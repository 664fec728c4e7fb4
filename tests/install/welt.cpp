/*
 * Builds the temporary world in which the installer's tests run and offers the helpers to fill and
 * inspect it. Welt makes a folder tree, points four environment variables into it and puts them
 * back at its end, so its objects have to end in the reverse order of their making. The file
 * helpers write, read and list; finde and ausfuehren run real programs with the PATH from before
 * the change. The parsers at the end read desktop entries and their command lines strictly and
 * report bad syntax as test failures.
 */
#include "welt.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testwelt {
namespace {

// The order must match werte in the constructor, and the loops there and in the destructor count
// these four.
const char* const variablen[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "PATH"};

// Keeps the PATH of the first call for the whole run, so later changes to the variable do not
// reach it.
std::string startPath() {
    static const std::string path = [] {
        const char* p = std::getenv("PATH");
        return std::string(p != nullptr ? p : "/usr/bin:/bin");
    }();
    return path;
}

// A stand-in for a refresh tool: appends its name and argument to the log.
void werkzeug(const std::string& bin, const std::string& name, const std::string& log) {
    schreibe(bin + "/" + name, "#!/bin/sh\necho \"" + name + " $1\" >> '" + log + "'\n", 0755);
}

}  // namespace

Welt::Welt(const std::string& homeName) {
    // Called for its effect: the PATH must be kept before the loop below replaces it.
    startPath();
    std::string muster = (fs::temp_directory_path() / "kw36-install-XXXXXX").string();
    // mkdtemp writes the final name over the six X in the string itself, hence the writable
    // data().
    if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("no temporary folder");
    wurzel = muster;
    // Ends with a slash, unlike the other folders; names are appended to it as they are.
    set = wurzel + "/set/";
    home = wurzel + "/" + homeName;
    daten = wurzel + "/daten";
    konfig = wurzel + "/konfig";
    ziel = home + "/kw36";
    fs::create_directories(set);
    fs::create_directories(home);
    werkzeug(wurzel + "/bin", "update-mime-database", wurzel + "/werkzeuge.log");
    werkzeug(wurzel + "/bin", "update-desktop-database", wurzel + "/werkzeuge.log");
    // Stays empty; ohneWerkzeuge makes it the whole PATH, so no tool can be found.
    fs::create_directories(wurzel + "/leer");

    const std::string werte[] = {home, daten, konfig, wurzel + "/bin"};
    for (int i = 0; i < 4; ++i) {
        const char* alt = std::getenv(variablen[i]);
        // An unset variable and an empty one are kept apart, so that the destructor can unset the
        // first and restore the second.
        hatteWert[i] = alt != nullptr;
        // The value is copied before setenv, which may invalidate the pointer from getenv.
        gesichert.emplace_back(variablen[i], alt != nullptr ? alt : "");
        setenv(variablen[i], werte[i].c_str(), 1);
    }
}

Welt::~Welt() {
    for (int i = 0; i < 4; ++i) {
        if (hatteWert[i])
            setenv(gesichert[i].first.c_str(), gesichert[i].second.c_str(), 1);
        else
            unsetenv(gesichert[i].first.c_str());
    }
    // With an error code remove_all reports a failure without throwing, as a destructor must not
    // throw.
    std::error_code fehler;
    fs::remove_all(wurzel, fehler);
}

// The log exists only once a tool has run, so no call gives an empty string.
std::string Welt::werkzeugaufrufe() const {
    return gibt(wurzel + "/werkzeuge.log") ? lies(wurzel + "/werkzeuge.log") : "";
}

// Lasts until echteWerkzeuge is called or the object ends.
void Welt::ohneWerkzeuge() const {
    setenv("PATH", (wurzel + "/leer").c_str(), 1);
}
void Welt::echteWerkzeuge() const {
    setenv("PATH", startPath().c_str(), 1);
}

void Welt::ladeliste(const std::string& text) const {
    schreibe(set + "kw36.ll", text);
}

// Creates missing parent folders and replaces an old file. The stream is a temporary, closed at
// the end of its statement, so the content is written before the mode changes. chmod sets the
// exact bits, which the process's umask would otherwise cut.
void schreibe(const std::string& pfad, const std::string& inhalt, mode_t modus) {
    fs::create_directories(fs::path(pfad).parent_path());
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
    chmod(pfad.c_str(), modus);
}

// A file that cannot be opened reads as empty; where the difference matters, ask gibt as well.
std::string lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool gibt(const std::string& pfad) {
    std::error_code fehler;
    // Does not follow links, so a link whose target is gone still counts as present.
    return fs::exists(fs::symlink_status(pfad, fehler));
}

mode_t modus(const std::string& pfad) {
    // Zeroed first, so a path that cannot be examined gives mode 0. The mask below removes the
    // file type and keeps the permission and special bits.
    struct stat st {};
    stat(pfad.c_str(), &st);
    return st.st_mode & 07777;
}

// Lists files and folders of one level. The iterator has no fixed order, so the names are sorted
// for comparing; it throws if the folder cannot be opened.
std::vector<std::string> namen(const std::string& ordner) {
    std::vector<std::string> liste;
    for (const auto& e : fs::directory_iterator(ordner)) liste.push_back(e.path().filename());
    std::sort(liste.begin(), liste.end());
    return liste;
}

// Searches the kept PATH, not the one Welt has set. The first match wins, empty entries are
// skipped, and no match gives an empty string.
std::string finde(const std::string& programm) {
    std::istringstream path(startPath());
    for (std::string ordner; std::getline(path, ordner, ':');) {
        const std::string pfad = ordner + "/" + programm;
        if (!ordner.empty() && access(pfad.c_str(), X_OK) == 0) return pfad;
    }
    return {};
}

// Returns the exit code and the joined output. The first argument must be there and be a path, as
// posix_spawn does not search the PATH.
std::pair<int, std::string> ausfuehren(const std::vector<std::string>& argumente) {
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int rohr[2];
    if (pipe(rohr) != 0) return {-1, "no pipe"};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // Both outputs go into the same pipe, so errors appear among the normal output in the order
    // written.
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent's writing end must be closed, or the loop below would wait for an end that cannot
    // come.
    close(rohr[1]);
    std::string ausgabe;
    char puffer[4096];
    // Reads to the end before waiting: a child that fills the pipe would block, and waitpid would
    // then wait for it forever.
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) ausgabe.append(puffer, n);
    close(rohr[0]);
    if (fehler != 0) return {-1, argumente[0] + " did not start"};
    int status = 0;
    waitpid(kind, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ausgabe};
}

namespace {

// Goes from left to right and takes each backslash with its next character, so two backslashes and
// an s become one backslash and an s, not a blank. A lone backslash at the end stays.
std::string ohneEscapes(const std::string& wert) {
    std::string text;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] != '\\' || i + 1 == wert.size()) {
            text += wert[i];
            continue;
        }
        switch (wert[++i]) {
            case 's':
                text += ' ';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                ADD_FAILURE() << "unknown escape in " << wert;
                text += wert[i];
        }
    }
    return text;
}

// Maps group to key to raw value. Blank lines, comments and lines without '=' are skipped, a
// repeated key keeps its last value, and keys before any header land in the group with the empty
// name.
std::map<std::string, std::map<std::string, std::string>> gruppen(const std::string& pfad) {
    std::map<std::string, std::map<std::string, std::string>> alle;
    std::istringstream text(lies(pfad));
    std::string gruppe;
    for (std::string zeile; std::getline(text, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        if (zeile[0] == '[') {
            // For "[Desktop Entry]" the bracket is found at 14, so 13 characters from position 1
            // are taken.
            gruppe = zeile.substr(1, zeile.find(']') - 1);
            continue;
        }
        const auto gleich = zeile.find('=');
        if (gleich != std::string::npos)
            alle[gruppe][zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
    }
    return alle;
}

}  // namespace

// Undoes the first layer of escapes, the one for string values; execArgumente handles the quoting
// of a command line after that. A missing group gives an empty map.
std::map<std::string, std::string> leseEintrag(const std::string& pfad) {
    auto eintrag = gruppen(pfad)["Desktop Entry"];
    for (auto& [schluessel, wert] : eintrag) wert = ohneEscapes(wert);
    return eintrag;
}

std::vector<std::string> execArgumente(const std::string& exec) {
    // Strict: anything the quoting rules do not allow fails the test.
    const std::string reserviert = " \t\n\"'\\><~|&;$*?#()`";
    std::vector<std::string> argumente;
    std::string arg;
    // Tells an empty quoted argument, which counts, from a run of blanks, which does not.
    bool imArgument = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == ' ') {
            if (imArgument) argumente.push_back(arg);
            arg.clear();
            imArgument = false;
        } else if (c == '"' && !imArgument) {
            imArgument = true;
            for (++i; i < exec.size() && exec[i] != '"'; ++i) {
                if (exec[i] == '`' || exec[i] == '$')
                    ADD_FAILURE() << "unescaped in quotes: " << exec;
                if (exec[i] == '\\') {
                    if (i + 1 == exec.size() ||
                        std::string("\"`$\\").find(exec[i + 1]) == std::string::npos)
                        ADD_FAILURE() << "bad escape in quotes: " << exec;
                    // Steps over the backslash, so the character after it is added without being
                    // taken as the closing quote.
                    ++i;
                }
                arg += exec[i];
            }
            if (i == exec.size()) ADD_FAILURE() << "open quote: " << exec;
        } else {
            if (reserviert.find(c) != std::string::npos)
                ADD_FAILURE() << "reserved outside quotes: " << exec;
            imArgument = true;
            arg += c;
        }
    }
    if (imArgument) argumente.push_back(arg);
    for (auto& a : argumente) {
        if (a == "%f") continue;  // the field code of a file
        std::string ohne;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The step inside the condition moves to the second percent sign, which is then added
            // once: "50%%" becomes "50%". Any other character after the sign fails the test.
            if (a[i] == '%' && (i + 1 == a.size() || a[++i] != '%'))
                ADD_FAILURE() << "field code inside an argument: " << exec;
            ohne += a[i];
        }
        a = ohne;
    }
    return argumente;
}

// The values stay raw; no escapes are undone here.
std::map<std::string, std::map<std::string, std::string>> leseMimeapps(const std::string& pfad) {
    return gruppen(pfad);
}

}  // namespace testwelt
