// Reads arbitrary bytes as kw36.ini, in a configuration folder of the
// target's own: the page setup of section PAGE and the recent plans of
// section RECENT. Writing a section keeps the other one as it was, and the
// page setup read, saved and read again stays as it is from the second
// reading on.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "lauf.h"
#include "platform/services.h"
#include "print/seite.h"
#include "shell/zuletzt.h"

namespace {

auto felder(const Seite& s) {
    return std::tuple(s.randlinks, s.randrechts, s.randoben, s.randunten, s.kopfzeile, s.fusszeile);
}

// The page setup as kw36.ini holds it.
auto seite() {
    return felder(randholen(*platform::services().profile));
}
void seitespeichern() {
    randspeichern(*platform::services().profile, randholen(*platform::services().profile));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path ini = [] {
        const std::filesystem::path konfig = fuzz::eigenerordner();
        ::setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);
        std::filesystem::create_directory(konfig / "kw36");
        return konfig / "kw36" / "kw36.ini";
    }();
    // The page setup without a kw36.ini.
    static const auto vorgabe = seite();
    std::ofstream(ini, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const bool gelesen = seite() != vorgabe;
    const std::vector<std::string> plaene = zuletzt::liste();
    if (plaene.size() > zuletzt::hoechstens) std::abort();

    seitespeichern();
    if (zuletzt::liste() != plaene) std::abort();
    const auto einmal = seite();
    seitespeichern();
    if (seite() != einmal) std::abort();

    const std::string neu = "/plaene/neu.pla";
    zuletzt::merken(neu);
    std::vector<std::string> erwartet{neu};
    for (const std::string& p : plaene)
        if (p != neu && erwartet.size() < zuletzt::hoechstens) erwartet.push_back(p);
    if (zuletzt::liste() != erwartet) std::abort();
    if (seite() != einmal) std::abort();

    fuzz::erreicht(gelesen || !plaene.empty(), "kw36.ini is not read");
    return 0;
}
