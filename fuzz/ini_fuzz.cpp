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
#include "plan/planer.h"
#include "plan/zuletzt.h"

namespace {

auto seite(const Planer& plan) {
    const Planer::Seite& s = plan.seite;
    return std::tuple(s.randlinks, s.randrechts, s.randoben, s.randunten, s.kopfzeile, s.fusszeile);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path ini = [] {
        const std::filesystem::path konfig = fuzz::eigenerordner();
        ::setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);
        std::filesystem::create_directory(konfig / "kw36");
        return konfig / "kw36" / "kw36.ini";
    }();
    static Planer& plan = *new Planer;
    // The page setup without a kw36.ini.
    static const auto vorgabe = (plan.randholen(), seite(plan));
    std::ofstream(ini, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    plan.randholen();
    const bool gelesen = seite(plan) != vorgabe;
    const std::vector<std::string> plaene = zuletzt::liste();
    if (plaene.size() > zuletzt::hoechstens) std::abort();

    plan.randspeichern();
    if (zuletzt::liste() != plaene) std::abort();
    plan.randholen();
    const auto einmal = seite(plan);
    plan.randspeichern();
    plan.randholen();
    if (seite(plan) != einmal) std::abort();

    const std::string neu = "/plaene/neu.pla";
    zuletzt::merken(neu);
    std::vector<std::string> erwartet{neu};
    for (const std::string& p : plaene)
        if (p != neu && erwartet.size() < zuletzt::hoechstens) erwartet.push_back(p);
    if (zuletzt::liste() != erwartet) std::abort();
    plan.randholen();
    if (seite(plan) != einmal) std::abort();

    fuzz::erreicht(gelesen || !plaene.empty(), "kw36.ini is not read");
    return 0;
}
