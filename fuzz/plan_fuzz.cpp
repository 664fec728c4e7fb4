// Loads arbitrary bytes as a plan file. When they load, the plan is saved,
// the saved file loaded and saved again: both saves must be the same bytes.
// The lock beside the plan stays in memory with the plan, so every input is
// read as the first one was.
#include <cstdint>
#include <cstdlib>

#include "plan/planer.h"
#include "umgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Speicherdateien& files = fuzz::installieren();
    files.inhalt.clear();
    files.inhalt["in.pla"].assign(data, data + size);

    Fensterfrage frage(platform::mainWindow);
    Planer plan;
    plan.laden(frage, "in.pla", "in.pla");
    fuzz::erreicht(plan.AbfrageAngelegt(), "the plan does not load");
    if (!plan.AbfrageAngelegt()) return 0;
    if (!plan.allesspeichern(frage, "eins.pla")) std::abort();

    Planer zweiter;
    zweiter.laden(frage, "eins.pla", "eins.pla");
    if (!zweiter.AbfrageAngelegt()) std::abort();
    zweiter.allesspeichern(frage, "zwei.pla");
    if (files.inhalt["eins.pla"] != files.inhalt["zwei.pla"]) std::abort();
    return 0;
}
