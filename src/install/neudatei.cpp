/*
 * Replaces a file in one step: the bytes go to a hidden temporary file in the target's own folder,
 * and a rename then puts it over the target. A Neudatei is used in the order ok(), schreiben(),
 * fertig(), and schreibeText() runs that order for a whole text. The other functions read a file
 * in one go and run a desktop tool.
 */
#include "install/neudatei.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

extern char** environ;

namespace install {

Neudatei::Neudatei(std::string ziel_) : ziel(std::move(ziel_)) {
    // Without a "/" rfind gives npos, and adding 1 wraps to 0. "a/b.txt" becomes
    // "a/.b.txt.XXXXXX"; the same folder means the same file system, which rename needs.
    const std::size_t schnitt = ziel.rfind('/') + 1;
    temp = ziel.substr(0, schnitt) + "." + ziel.substr(schnitt) + ".XXXXXX";
    fd = mkostemp(temp.data(), O_CLOEXEC);
}

Neudatei::~Neudatei() {
    // An open descriptor here means fertig() was not reached, so the unfinished file goes.
    if (fd >= 0) {
        close(fd);
        unlink(temp.c_str());
    }
}

bool Neudatei::schreiben(const char* daten, std::size_t n) {
    while (n > 0) {
        const ssize_t geschrieben = write(fd, daten, n);
        if (geschrieben < 0 && errno == EINTR) continue;
        // write may take only part of the bytes; the loop goes on with the rest.
        if (geschrieben <= 0) return false;
        daten += geschrieben;
        n -= static_cast<std::size_t>(geschrieben);
    }
    return true;
}

bool Neudatei::fertig(mode_t modus) {
    const bool gut = fchmod(fd, modus) == 0;
    // Closed even when fchmod failed; a late write error can show up only here.
    const bool zu = close(fd) == 0;
    fd = -1;
    if (gut && zu && std::rename(temp.c_str(), ziel.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
}

mode_t neueDateiModus() {
    // The mask can be read only by setting it, so the second call puts it back. A mask of 022
    // gives 0644.
    const mode_t maske = umask(0);
    umask(maske);
    return 0666 & ~maske;
}

bool schreibeText(const std::string& pfad, std::string_view text) {
    std::error_code fehler;
    // The error is not looked at: without the folder datei.ok() is false.
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), fehler);
    Neudatei datei(pfad);
    return datei.ok() && datei.schreiben(text.data(), text.size()) &&
           datei.fertig(neueDateiModus());
}

bool leseText(const std::string& pfad, std::string& text) {
    const int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Folders, pipes and devices are refused before anything is read from them.
    bool gut = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    text.clear();
    char puffer[4096];
    while (gut) {
        const ssize_t n = read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            gut = n == 0;
            break;
        }
        text.append(puffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return gut;
}

void auffrischen(const char* werkzeug, const std::string& argument) {
    std::vector<char*> argv{const_cast<char*>(werkzeug), const_cast<char*>(argument.c_str()),
                            nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, werkzeug, nullptr, nullptr, argv.data(), environ) != 0) return;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace install
