// The snapshot of a recovery copy, the part that the interface thread does,
// against a plain copy of the board's memory, on a board of 400 columns, 300
// rows and 12 sheets with a card in half of its cells. Writing the copy to
// its file, on the worker thread, is measured as well.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "plan/planer.h"
#include "plan/rettung.h"
#include "platform/basic/basic.h"

#include "grossplan.h"
#include "zeiten.h"

namespace {

Planer& grosserPlan() {
    static Planer plan;
    if (!plan.AbfrageAngelegt()) grossplan::anlegen(plan);
    return plan;
}

void BM_Schnappschuss(benchmark::State& state) {
    Planer& plan = grosserPlan();
    for (auto _ : state) {
        rettung::Schnappschuss bild(plan);
        benchmark::DoNotOptimize(&bild);
    }
}

// The cards of every row copied into one new block.
void BM_Kopie(benchmark::State& state) {
    Planer& plan = grosserPlan();
    const KZelle& t = plan.tafel;
    const std::size_t zeile = static_cast<std::size_t>(t.gibanzx());
    for (auto _ : state) {
        auto karten = std::make_unique_for_overwrite<karte[]>(zeile * t.gibanzy() * t.gibanzz());
        karte* ziel = karten.get();
        for (int z = 0; z < t.gibanzz(); ++z)
            for (int y = 0; y < t.gibanzy(); ++y, ziel += zeile)
                std::memcpy(ziel, &t.gibkzelle(0, y, z), zeile * sizeof(karte));
        benchmark::DoNotOptimize(karten.get());
    }
}

void BM_Schreiben(benchmark::State& state) {
    const rettung::Schnappschuss bild(grosserPlan());
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / "kw36-rettung-bench.pla";
    platform::SystemFiles files;
    for (auto _ : state)
        if (!bild.schreiben(files, datei.string())) state.SkipWithError("not written");
    std::filesystem::remove(datei);
}

BENCHMARK(BM_Schnappschuss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kopie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schreiben)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\n");
    zeiten.verhaeltnis("BM_Schnappschuss", "BM_Kopie", 2);
    zeiten.verhaeltnis("BM_Schreiben", "BM_Schnappschuss");
    return 0;
}
