/*
 * Makes the scratch folders of the fuzz targets, whose paths a static object keeps to remove them
 * at exit, and ends a seed run that misses its goal.
 */
#include "lauf.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

std::filesystem::path eigenerordner() {
    // The folders made, removed as the program ends.
    static struct Ordner {
        std::vector<std::filesystem::path> pfade;
        ~Ordner() {
            // With ec a failed removal throws nothing out of the destructor.
            std::error_code ec;
            for (const auto& p : pfade) std::filesystem::remove_all(p, ec);
        }
    } ordner;
    const char* tmp = std::getenv("TMPDIR");
    std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/kw36-fuzz-XXXXXX";
    // Replaces the XXXXXX in muster itself.
    if (!::mkdtemp(muster.data())) std::abort();
    return ordner.pfade.emplace_back(muster);
}

void erreicht(bool ja, const char* was) {
    static const bool pruefen = std::getenv("KW36_FUZZ_CHECK") != nullptr;
    if (ja || !pruefen) return;
    std::fprintf(stderr, "KW36_FUZZ_CHECK: %s\n", was);
    std::_Exit(1);
}

}  // namespace fuzz
