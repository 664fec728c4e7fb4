// Reads arbitrary bytes as a row of the database of a shared plan, packed as
// the database holds them: as a base, unpacked block by block into the plan
// reader as at an open, and as a change, unpacked whole. A base that loads
// saves as a plan file that packs and unpacks to the same bytes; bytes that
// unpack pack and unpack to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "format/datei.h"
#include "plan/planer.h"
#include "shared/packen.h"
#include "umgebung.h"

namespace {

// Packing the bytes and unpacking them gives them back.
void hinundzurueck(std::span<const std::uint8_t> bytes) {
    const std::optional<std::vector<std::uint8_t>> wieder =
        gemeinsam::entpacken(gemeinsam::packen(bytes));
    if (!wieder || !std::ranges::equal(*wieder, bytes)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool bereit = (fuzz::installieren(), true);
    (void)bereit;
    const std::span<const std::uint8_t> gepackt(data, size);

    bool geladen = false;
    gemeinsam::Entpacker basis(gepackt);
    if (basis.gut()) {
        Planer p;
        Leser d(basis);
        if (p.planlesen(d)) {
            geladen = true;
            Schreiber datei;
            p.plansp(datei);
            hinundzurueck(datei.bytes());
        }
    }

    const std::optional<std::vector<std::uint8_t>> aenderung = gemeinsam::entpacken(gepackt);
    if (aenderung) hinundzurueck(*aenderung);
    fuzz::erreicht(geladen || aenderung, "the row neither loads as a base nor unpacks");
    return 0;
}
