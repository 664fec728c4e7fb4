// Saving and loading a large plan against writing and reading the same
// number of bytes with plain write and read. A board of 400 columns, 300 rows
// and 12 sheets, half of its cells with a card that carries all five marks.
// The save under the plan's own name includes the check before it that no
// other program has changed the file (the file read and summed again, as its
// size and time agree) and the state of the file taken after it. Loading is
// also measured on boards of 100 x 100, 200 x 200 and 400 x 400 cells on 10
// sheets, to show that its cost per cell stays the same. Prints the ratios
// at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "format/datei.h"
#include "plan/planer.h"
#include "platform/files.h"

#include "grossplan.h"
#include "ordner.h"
#include "roh.h"
#include "zeiten.h"

namespace {

constexpr int blaetter = 10;

Planer& grosserPlan() {
    static Planer plan;
    if (plan.AbfrageAngelegt()) return plan;
    grossplan::anlegen(plan);
    Fensterfrage frage(platform::noWindow);
    plan.allesspeichern(frage, datei("plan.pla"));
    return plan;
}

std::size_t dateigroesse() {
    return std::filesystem::file_size(datei("plan.pla"));
}

void BM_Speichern(benchmark::State& state) {
    Planer& plan = grosserPlan();
    Fensterfrage frage(platform::noWindow);
    for (auto _ : state) plan.allesspeichern(frage, datei("gespeichert.pla"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse()));
}

void BM_SpeichernEigen(benchmark::State& state) {
    grosserPlan();
    std::filesystem::copy_file(datei("plan.pla"), datei("eigen.pla"),
                               std::filesystem::copy_options::overwrite_existing);
    static Planer plan;
    Fensterfrage frage(platform::noWindow);
    plan.laden(frage, datei("eigen.pla"), "eigen.pla");
    for (auto _ : state)
        if (!plan.allesspeichern(frage, plan.planpfad)) state.SkipWithError("not saved");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse()));
}

void BM_Laden(benchmark::State& state) {
    grosserPlan();
    static Planer plan;
    Fensterfrage frage(platform::noWindow);
    for (auto _ : state) plan.laden(frage, datei("plan.pla"), "plan.pla");
    if (!plan.AbfrageAngelegt()) state.SkipWithError("not loaded");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse()));
}

// The file part of loading alone: reading and the sections, without the
// recount of the usage counters.
void BM_Abschnitte(benchmark::State& state) {
    grosserPlan();
    static Planer plan;
    for (auto _ : state) {
        const auto eingabe = platform::files().open(datei("plan.pla"));
        Leser d(*eingabe);
        int summe = 0, ablage = 0;
        if (!plan.ladenteil(d, summe, ablage)) state.SkipWithError("not loaded");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse()));
}

// Loading a board of n x n cells on 10 sheets, one card in two with a
// mark of each kind, with small catalogues: the board is what grows.
void BM_LadenJeZelle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string pfad = datei(("quadrat" + std::to_string(n) + ".pla").c_str());
    {
        Planer p;
        p.AnlegenSpeicher(n, n, blaetter);
        p.AnlegenSpeKen(20, 20, 10, 20);
        std::mt19937 zufall(36);
        for (int z = 0; z < blaetter; ++z)
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    if (zufall() % 2) continue;
                    karte& k = p.tafel.gibkzelle(x, y, z);
                    k.kartenfarbe = static_cast<std::uint8_t>(1 + zufall() % 10);
                    k.viereckfarbe[0] = static_cast<std::uint8_t>(1 + zufall() % 10);
                    k.dreieckfarbe[0] = static_cast<std::uint8_t>(1 + zufall() % 10);
                    k.obentext = static_cast<std::int16_t>(1 + zufall() % 20);
                    k.untentext = static_cast<std::int16_t>(1 + zufall() % 20);
                }
        p.Zaehlersetzen();
        Fensterfrage frage(platform::noWindow);
        p.allesspeichern(frage, pfad);
    }
    Planer plan;
    Fensterfrage frage(platform::noWindow);
    for (auto _ : state) plan.laden(frage, pfad, "quadrat.pla");
    if (!plan.AbfrageAngelegt()) state.SkipWithError("not loaded");
    state.SetItemsProcessed(state.iterations() * n * n * blaetter);
}

// The same number of bytes written plainly, with and without fsync, and read.
void BM_Write(benchmark::State& state) {
    grosserPlan();
    rohschreiben(state, datei("roh.pla"), dateigroesse(), false);
}
void BM_WriteFsync(benchmark::State& state) {
    grosserPlan();
    rohschreiben(state, datei("roh.pla"), dateigroesse(), true);
}
void BM_Read(benchmark::State& state) {
    grosserPlan();
    rohlesen(state, datei("plan.pla"), dateigroesse());
}

BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeichernEigen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Abschnitte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LadenJeZelle)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    if (std::filesystem::exists(datei("plan.pla")))
        std::printf("\nfile of %zu bytes\n", dateigroesse());
    zeiten.verhaeltnis("BM_Laden", "BM_Read", 4);
    zeiten.verhaeltnis("BM_Abschnitte", "BM_Read", 2);
    zeiten.verhaeltnis("BM_Speichern", "BM_Write", 1.5);
    zeiten.verhaeltnis("BM_SpeichernEigen", "BM_Write", 1.5);
    zeiten.verhaeltnis("BM_Speichern", "BM_WriteFsync");
    zeiten.jezelle("BM_LadenJeZelle", {100, 200, 400}, blaetter);
    std::filesystem::remove_all(ordner());
    return 0;
}
