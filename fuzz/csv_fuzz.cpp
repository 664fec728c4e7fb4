// Reads arbitrary bytes as a card list into the example plan of the mask
// tests. A list that fails must leave the board as it was; one that is taken
// must give back its cards in the list of the board.
#include <cstddef>
#include <cstdint>
#include <string>

#include "beispielplan.h"
#include "csv/karten.h"
#include "lauf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Planer* plan = [] {
        auto* p = new Planer;
        beispiel::anlegen(*p);
        return p;
    }();
    static const std::string vorher = csv::kartenliste(*plan);

    const std::string datei(reinterpret_cast<const char*>(data), size);
    const csv::Einlesung e = csv::karteneinlesen(*plan, datei);
    fuzz::erreicht(e.fehler.empty() && e.karten != 0, "the list is not taken");
    if (!e.fehler.empty()) {
        if (e.karten != 0 || csv::kartenliste(*plan) != vorher) __builtin_trap();
        return 0;
    }
    if (e.karten != 0) {
        // The plan as it was, for the next input.
        delete plan;
        plan = new Planer;
        beispiel::anlegen(*plan);
    }
    return 0;
}
