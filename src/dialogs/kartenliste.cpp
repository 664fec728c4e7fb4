/*
 * Exports the plan's cards to a CSV list and imports them from one. Each command returns silently
 * unless both plan queries hold and the user picks a file. Import then loads the file's bytes,
 * parses them onto the plan and reports the outcome.
 */
#include "dialogs/kartenliste.h"

#include <string>
#include <vector>

#include "csv/karten.h"
#include "platform/cursors.h"
#include "platform/dateiwahl.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace {

const std::vector<platform::FileFilter> filter = {{"Kartenliste (*.csv)", "*.csv"}};

}  // namespace

void kartenexportieren(const Planer& plan, platform::WindowId haupt) {
    if (!plan.AbfrageAngelegt() || !plan.AbfrageKenAng()) return;
    const std::optional<platform::ChosenFile> wahl =
        speicherziel(haupt, filter, plan.planpfad, "Karten exportieren");
    if (wahl) zeigen(haupt, csv::listespeichern(plan, wahl->path));
}

void kartenimportieren(Planer& plan, platform::WindowId haupt) {
    if (!plan.AbfrageAngelegt() || !plan.AbfrageKenAng()) return;
    const std::optional<platform::ChosenFile> wahl =
        platform::files().openDialog(haupt, filter, startordner(plan.planpfad));
    if (!wahl) return;
    std::string bytes;
    // A false from zeigen ends the import, so karteneinlesen never sees the bytes of a refused
    // read.
    if (!zeigen(haupt, csv::dateilesen(wahl->path, plan, bytes))) return;
    csv::Einlesung e;
    {
        // The block ends the wait cursor's life before a message box opens; e is declared outside
        // because the report needs it.
        platform::WaitCursor warten;
        e = csv::karteneinlesen(plan, bytes);
    }
    if (!e.fehler.empty()) {
        platform::messageBox(haupt, csv::bericht(e), csv::importtitel);
        return;
    }
    platform::messageBox(haupt,
                         std::to_string(e.karten) +
                             " Karten \xFC"
                             "bernommen.",
                         csv::importtitel);
}
