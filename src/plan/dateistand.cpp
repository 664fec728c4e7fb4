#include "plan/dateistand.h"

#include <array>

std::size_t Pruefleser::read(std::span<std::uint8_t> puffer) {
    const std::size_t n = datei_->read(puffer);
    summe_.dazu(puffer.first(n));
    return n;
}

std::uint64_t Pruefleser::summe() {
    std::array<std::uint8_t, 65536> puffer;
    while (read(puffer) == puffer.size()) {
    }
    return summe_.wert();
}

std::optional<Dateistand> dateistand(const std::string& pfad) {
    platform::Files& f = platform::files();
    const std::optional<platform::FileStamp> marke = f.stamp(pfad);
    std::unique_ptr<platform::InputFile> datei = marke ? f.open(pfad) : nullptr;
    if (!datei) return std::nullopt;
    return Dateistand{*marke, Pruefleser(std::move(datei)).summe()};
}

bool geaendert(const Dateistand& stand, const std::string& pfad) {
    const std::optional<platform::FileStamp> marke = platform::files().stamp(pfad);
    if (!marke) return false;
    if (!platform::sameSizeAndTime(*marke, stand.marke)) return true;
    // A file that nothing touched since has its bytes; any other is read
    // (its rights changed, or the same bytes copied back, it is the same).
    if (platform::untouched(*marke, stand.marke)) return false;
    const std::optional<Dateistand> jetzt = dateistand(pfad);
    return !jetzt || jetzt->pruefsumme != stand.pruefsumme;
}
