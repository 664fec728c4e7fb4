// The card list as a file.
#include <memory>

#include "csv/karten.h"
#include "format/datei.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "platform/dateiwahl.h"
#include "platform/files.h"
#include "platform/memory.h"

namespace csv {
namespace {

// The failing lines that a message box shows.
constexpr std::size_t gezeigt = 15;

}  // namespace

// The whole text is built in memory before the file is touched, so the writer can ask for its full
// size in one piece.
Ergebnis listespeichern(const Planer& p, const std::string& pfad) {
    const std::string liste = kartenliste(p);
    return dateispeichern(pfad, [&liste](Schreiber& d) {
        std::copy(liste.begin(), liste.end(), d.platz(liste.size()));
    });
}

// Both size checks come before the buffer is allocated, and a refusal leaves bytes as the caller
// passed it.
Ergebnis dateilesen(const std::string& pfad, const Planer& p, std::string& bytes) {
    const std::unique_ptr<platform::InputFile> datei = platform::files().open(pfad);
    if (!datei) return Ergebnis::abgelehnt(oeffnenfehler(pfad));
    if (datei->size() > groesstedatei(p.tafel))
        return Ergebnis::abgelehnt(zugross(codepage::fromUtf8(pfad)), importtitel);
    if (datei->size() > platform::memory().freeSpace())
        return Ergebnis::abgelehnt(NNZelle::speicherzuklein);
    bytes.assign(datei->size(), '\0');
    // The string is cut to the count that read reports, so that a short read leaves no zero bytes
    // at the end.
    bytes.resize(datei->read({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}));
    return {};
}

// With 20 failing lines the text lists the first 15 and ends with "und 5 weitere"; with exactly 15
// that last line is left out.
std::string bericht(const Einlesung& e) {
    std::string text =
        "Keine Karte wurde \xFC"
        "bernommen:";
    for (std::size_t i = 0; i < e.fehler.size() && i < gezeigt; ++i) text += "\n" + e.fehler[i];
    if (e.fehler.size() > gezeigt)
        text += "\n\x85 und " + std::to_string(e.fehler.size() - gezeigt) + " weitere";
    return text;
}

}  // namespace csv
