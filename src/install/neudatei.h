#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace install {

// A file that is written beside its place and takes that place only when every byte
// has arrived: until then an old file of the same name stays as it was, and a file
// that fails leaves nothing behind.
class Neudatei {
public:
    // Opens a fresh temporary file in the folder of `ziel`; ok() tells whether it could.
    explicit Neudatei(std::string ziel);
    ~Neudatei();
    Neudatei(const Neudatei&) = delete;
    Neudatei& operator=(const Neudatei&) = delete;

    bool ok() const { return fd >= 0; }
    // Writes all n bytes, or returns false.
    bool schreiben(const char* daten, std::size_t n);
    // Gives the file its permission bits and puts it in its place; false when any step
    // fails (the temporary file is then removed).
    bool fertig(mode_t modus);

private:
    std::string ziel;
    std::string temp;
    int fd = -1;
};

// The permission bits a new file gets from the user's umask.
mode_t neueDateiModus();

// Writes `text` as the file `pfad`, creating its folders; false on any failure.
bool schreibeText(const std::string& pfad, std::string_view text);

// Reads the whole file `pfad` into `text`; false when it cannot be read.
bool leseText(const std::string& pfad, std::string& text);

// Runs `werkzeug` with the one argument and waits for it; a tool that is not
// installed is skipped quietly.
void auffrischen(const char* werkzeug, const std::string& argument);

}  // namespace install
