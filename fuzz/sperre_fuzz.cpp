// Reads arbitrary bytes as the lock beside a plan that no program holds the
// system's lock on. The lock is taken over only as a lock of this machine
// whose process is gone, or of this very program; any other stays as it was,
// and a second program that tries it then finds it held by the first and
// reads the same holder. Who holds it is what the file says: a process number
// read is the number of the file's third field.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "plan/sperre.h"
#include "umgebung.h"

namespace {

// The third field of the text, blanks between, without leading zeros.
std::string_view dritterfeld(std::string_view text) {
    for (int i = 0; i < 2; ++i) {
        const std::size_t blank = text.find(' ');
        if (blank == std::string_view::npos) return {};
        text.remove_prefix(blank + 1);
    }
    text = text.substr(0, text.find(' '));
    return text.substr(std::min(text.find_first_not_of('0'), text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Speicherdateien& files = fuzz::installieren();
    const std::string datei = sperrdatei("in.pla");
    const std::vector<std::uint8_t> text(data, data + size);
    files.inhalt.clear();
    files.inhalt[datei] = text;

    Sperrinhaber inhaber;
    Sperre sperre;
    const Sperrlage lage = sperre.nehmen("in.pla", inhaber);
    if (inhaber.prozess != 0 &&
        dritterfeld({reinterpret_cast<const char*>(data), size}) != std::to_string(inhaber.prozess))
        std::abort();
    if (lage == Sperrlage::genommen) {
        const bool frei = inhaber.prozess == files.ich.process
                              ? inhaber.benutzer == files.ich.user
                              : inhaber.prozess > 0 && !files.laufend.contains(inhaber.prozess);
        if (inhaber.rechner != files.ich.host || !frei) std::abort();
        sperre.freigeben();
        if (files.inhalt.contains(datei)) std::abort();
    } else if (lage == Sperrlage::fraglich && files.inhalt[datei] == text) {
        Sperrinhaber zweiter;
        Sperre andere;
        if (andere.nehmen("in.pla", zweiter) != Sperrlage::fremd ||
            zweiter.benutzer != inhaber.benutzer || zweiter.rechner != inhaber.rechner ||
            zweiter.zeit != inhaber.zeit || zweiter.prozess != inhaber.prozess)
            std::abort();
        (void)sperrwarnung(inhaber);
    } else {
        std::abort();
    }
    (void)sperrfrage(inhaber);
    fuzz::erreicht(inhaber.prozess > 0 && !inhaber.benutzer.empty() && !inhaber.rechner.empty() &&
                       !inhaber.zeit.empty(),
                   "the lock is not read");
    return 0;
}
