// Reads arbitrary bytes as the load list of an installation set, in a folder
// of the target's own: the set beside a file that is not in it, and the
// target folder, new for each input. Every file copied is one of the set,
// copied whole, and nothing outside the target folder changes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "install/kopieren.h"
#include "install/ladeliste.h"
#include "lauf.h"

namespace {

namespace fs = std::filesystem;

class Still : public install::Anzeige {
public:
    void meldung(const std::string&, const std::string&) override {}
    void panelZeigen() override {}
    void quelleZeigen(const std::string&) override {}
    void zielZeigen(const std::string&) override {}
    void fensterVerbergen() override {}
};

std::string lies(const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

void schreibe(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Every entry below the folder but those below ausser, with its contents
// ("" for a folder).
std::map<fs::path, std::string> bestand(const fs::path& ordner, const fs::path& ausser) {
    std::map<fs::path, std::string> b;
    for (fs::recursive_directory_iterator i(ordner), ende; i != ende; ++i) {
        if (i->path() == ausser) {
            i.disable_recursion_pending();
            continue;
        }
        b[i->path()] = i->is_regular_file() ? lies(i->path()) : "";
    }
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path wurzel = [] {
        const fs::path w = fuzz::eigenerordner();
        fs::create_directories(w / "set" / "unter");
        schreibe(w / "set" / "kw36", "das Programm");
        schreibe(w / "set" / "kw36.hlp", "<html>Hilfe</html>");
        schreibe(w / "set" / "unter" / "tief", "im Unterordner");
        schreibe(w / "geheim", "neben dem Set");
        return w;
    }();
    const fs::path set = wurzel / "set", ziel = wurzel / "ziel";
    fs::remove_all(ziel);
    schreibe(set / install::ladeliste, std::string(reinterpret_cast<const char*>(data), size));
    const std::map<fs::path, std::string> vorher = bestand(wurzel, ziel);

    Still still;
    install::dakop(still, {set.string() + "/", ziel.string(), "", ""});

    if (bestand(wurzel, ziel) != vorher) std::abort();
    bool kopiert = false;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ziel)) {
        const fs::path quelle = set / e.path().filename();
        if (e.path().parent_path() != ziel || !e.is_regular_file() ||
            !fs::is_regular_file(quelle) || lies(e.path()) != lies(quelle))
            std::abort();
        kopiert = kopiert || e.path().filename() != install::ladeliste;
    }
    fuzz::erreicht(kopiert, "no file of the set is copied");
    return 0;
}
