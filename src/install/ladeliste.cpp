/*
 * Splits the load list into lines and tells which of them are plain file names.
 */
#include "install/ladeliste.h"

namespace install {

int zeileholen(std::FILE* fh, std::string& str, int max) {
    str.clear();
    bool etwas = false;
    for (int c = std::getc(fh); c != EOF; c = std::getc(fh)) {
        if (c == '\r') continue;
        if (c == '\n') return static_cast<int>(str.size()) + 1;
        etwas = true;
        if (static_cast<int>(str.size()) < max) str.push_back(static_cast<char>(c));
    }
    // After "a\n" the next call meets the end at once and gives -1, not an empty line.
    return etwas ? static_cast<int>(str.size()) + 1 : -1;
}

bool istDateiname(std::string_view name) {
    // The explicit length 2 keeps the NUL in the search set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace install
