// Reads arbitrary bytes as the text file beside a recovery copy, in a folder
// of the target's own. A copy is offered only with each of its fields given
// once in the text file, as the file gives it.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "lauf.h"
#include "plan/rettung.h"

namespace {

// The values of the lines "key=..." that end with a line feed.
std::vector<std::string_view> werte(std::string_view text, std::string_view key) {
    std::vector<std::string_view> w;
    for (std::size_t e; (e = text.find('\n')) != std::string_view::npos;
         text.remove_prefix(e + 1)) {
        const std::string_view z = text.substr(0, e);
        if (z.size() > key.size() && z.starts_with(key) && z[key.size()] == '=')
            w.push_back(z.substr(key.size() + 1));
    }
    return w;
}

std::string_view ohneNullen(std::string_view s) {
    return s.substr(std::min(s.find_first_not_of('0'), s.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path ordner = [] {
        const std::filesystem::path o = fuzz::eigenerordner();
        std::ofstream(o / "0123456789abcdef-12.pla") << "kein Plan";
        return o;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(ordner / "0123456789abcdef-12.txt", std::ios::binary | std::ios::trunc) << text;

    const std::vector<rettung::Kopie> kopien = rettung::verwaiste(ordner);
    if (kopien.size() > 1) std::abort();
    for (const rettung::Kopie& k : kopien) {
        const auto pid = werte(text, "pid"), pfad = werte(text, "pfad"), zeit = werte(text, "zeit");
        if (pid.size() != 1 || ohneNullen(pid[0]) != std::to_string(k.pid) || pfad.size() != 1 ||
            pfad[0] != k.original || zeit.size() != 1 || zeit[0] != k.zeit)
            std::abort();
    }
    fuzz::erreicht(kopien.size() == 1, "the copy is not offered");
    return 0;
}
