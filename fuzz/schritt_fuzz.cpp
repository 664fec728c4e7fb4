// Reads arbitrary bytes as a change of another planner of a shared plan, on
// a small plan with cards, titles and maxima. A change that reads is applied
// when it fits what the plan holds; then the plan's counts must be what a
// recount gives, and the plan must save as a plan file that loads again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "format/datei.h"
#include "plan/planer.h"
#include "plan/schrittform.h"
#include "umgebung.h"

namespace {

void plan(Planer& p) {
    p.AnlegenSpeicher(6, 5, 2);
    p.AnlegenSpeKen(5, 5, 5, 5);
    p.texteoben.gibnutzung(0)->maxalles = 2;
    for (int x = 0; x < 3; ++x) p.tafel.gibkzelle(x, 0, 0).obentext = std::int16_t(x + 1);
    p.tafel.gibkzelle(0, 1, 1).kartenfarbe = 1;
    p.spalten.setztitel(0, "Montag");
    p.Zaehlersetzen();
}

std::vector<std::int32_t> zaehler(Planer& p) {
    std::vector<std::int32_t> z;
    p.jedenutzung([&](Nutzung& n) {
        z.push_back(n.anzalles);
        z.push_back(n.anzblatt);
    });
    return z;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool bereit = (fuzz::installieren(), true);
    (void)bereit;
    Planer p;
    plan(p);
    Leser d(std::span<const std::uint8_t>(data, size));
    std::optional<Fremdschritt> f = Fremdschritt::lesen(&p, d);
    fuzz::erreicht(f.has_value(), "the change does not read");
    if (!f) return 0;
    f->beschreibung();
    const bool angewandt = f->anwenden(p);
    fuzz::erreicht(angewandt, "the change is not applied");
    if (!angewandt) return 0;
    const std::vector<std::int32_t> gebucht = zaehler(p);
    p.gesamtsetzen();
    p.blattsetzen(p.blatt());
    if (zaehler(p) != gebucht) std::abort();

    Schreiber datei;
    p.plansp(datei);
    Planer wieder;
    Leser l(datei.bytes());
    if (!wieder.planlesen(l)) std::abort();
    return 0;
}
