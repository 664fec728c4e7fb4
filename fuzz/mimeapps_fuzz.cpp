// Reads arbitrary bytes as the user's mimeapps.list and makes kw36 the
// default application of plan files in it, whatever its line ends. There is
// one group "[Default Applications]" more only when there was none, every
// line that is no entry of plan files stays in its order, and a second
// installation changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "install/xdg.h"
#include "lauf.h"

namespace {

// The lines of the text, without their line ends.
std::vector<std::string_view> zeilen(std::string_view text) {
    std::vector<std::string_view> z;
    while (!text.empty()) {
        std::string_view zeile = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), zeile.size() + 1));
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        z.push_back(zeile);
    }
    return z;
}

std::string_view ohneRand(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

int gruppen(const std::vector<std::string_view>& z) {
    int n = 0;
    for (const std::string_view zeile : z) n += ohneRand(zeile) == "[Default Applications]";
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view vorher(reinterpret_cast<const char*>(data), size);
    const std::string nachher =
        install::mitStandardanwendung(vorher, install::mimeTyp, "kw36.desktop");
    if (install::mitStandardanwendung(nachher, install::mimeTyp, "kw36.desktop") != nachher)
        std::abort();

    const std::vector<std::string_view> alt = zeilen(vorher), neu = zeilen(nachher);
    const int n = gruppen(alt);
    if (gruppen(neu) != std::max(n, 1)) std::abort();
    // The lines of old in new, in order, but those of plan files.
    std::size_t j = 0;
    for (const std::string_view zeile : alt) {
        if (ohneRand(zeile).starts_with(install::mimeTyp)) continue;
        while (j < neu.size() && neu[j] != zeile) ++j;
        if (j++ == neu.size()) std::abort();
    }
    fuzz::erreicht(n > 0, "the list has no group of default applications");
    return 0;
}
