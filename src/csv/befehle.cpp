/*
 * Lets the user export the plan's cards to a list and import them from one. Export builds the
 * whole list in memory before it is written; import reads the whole file, hands the bytes to
 * karteneinlesen and reports either the failing lines or the number of cards. An import takes all
 * cards or none, so the field is repainted only after success.
 */
#include "csv/befehle.h"

#include <memory>
#include <vector>

#include "csv/karten.h"
#include "format/datei.h"
#include "plan/dateiwahl.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "platform/cursors.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/messages.h"

namespace csv {
namespace {

const std::vector<platform::FileFilter> filter = {{"Kartenliste (*.csv)", "*.csv"}};
constexpr const char* titel = "Karten importieren";
// The failing lines that a message box shows.
constexpr std::size_t gezeigt = 15;

}  // namespace

void exportieren(platform::WindowId haupt) {
    if (!Plan.AbfrageAngelegt() || !Plan.AbfrageKenAng()) return;
    const std::optional<platform::ChosenFile> wahl =
        speicherziel(haupt, filter, Plan.planpfad, "Karten exportieren");
    if (!wahl) return;
    listespeichern(haupt, wahl->path);
}

bool listespeichern(platform::WindowId window, const std::string& pfad) {
    // Built first, so that its exact length is known when the place in the file is asked for.
    const std::string liste = kartenliste(Plan);
    return speichern(window, pfad, [&liste](Schreiber& d) {
        std::copy(liste.begin(), liste.end(), d.platz(liste.size()));
    });
}

std::optional<std::string> dateilesen(platform::WindowId window, const std::string& pfad,
                                      const Planer& p) {
    const std::unique_ptr<platform::InputFile> datei = oeffnen(window, pfad);
    if (!datei) return std::nullopt;
    // Both limits are tested on the size alone, before the buffer for the bytes is obtained.
    if (datei->size() > groesstedatei(p.tafel)) {
        platform::messageBox(window, zugross(codepage::fromUtf8(pfad)), titel);
        return std::nullopt;
    }
    if (datei->size() > platform::memory().freeSpace()) {
        platform::messageBox(window, "Speicher zu klein!", "Fehlermeldung");
        return std::nullopt;
    }
    std::string bytes(datei->size(), '\0');
    // Cut to the bytes that read delivered, so that a short read leaves no zero bytes behind the
    // list.
    bytes.resize(datei->read({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}));
    return bytes;
}

std::string bericht(const Einlesung& e) {
    // The literal is split after \xFC because the b that follows would count as another hex digit.
    std::string text =
        "Keine Karte wurde \xFC"
        "bernommen:";
    for (std::size_t i = 0; i < e.fehler.size() && i < gezeigt; ++i) text += "\n" + e.fehler[i];
    // With 18 failing lines, 15 are listed and the last line tells of 3 more; with exactly 15 it
    // is left out.
    if (e.fehler.size() > gezeigt)
        text += "\n\x85 und " + std::to_string(e.fehler.size() - gezeigt) + " weitere";
    return text;
}

void importieren(platform::WindowId haupt) {
    if (!Plan.AbfrageAngelegt() || !Plan.AbfrageKenAng()) return;
    const std::optional<platform::ChosenFile> wahl =
        platform::files().openDialog(haupt, filter, startordner(Plan.planpfad));
    if (!wahl) return;
    const std::optional<std::string> bytes = dateilesen(haupt, wahl->path, Plan);
    if (!bytes) return;
    Einlesung e;
    {
        // Lives only in this inner block, so the wait cursor is gone before a message box opens.
        platform::WaitCursor warten;
        e = karteneinlesen(Plan, *bytes);
    }
    if (!e.fehler.empty()) {
        platform::messageBox(haupt, bericht(e), titel);
        return;
    }
    platform::windows().invalidate(platform::feld, true);
    platform::messageBox(haupt,
                         std::to_string(e.karten) +
                             " Karten \xFC"
                             "bernommen.",
                         titel);
}

}  // namespace csv
