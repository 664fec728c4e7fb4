// The area walks of the mask evaluator on a large plan: 200 x 200 x 10 cells
// with 100 000 cards spread over all sheets. FIRST counts the occupied
// stacks, FIND the cards with the colour and top text of one card; both are
// measured against a plain pass that reads every card once, and the ratios
// are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "evaluator/maauf.h"
#include "plan/planer.h"

#include "zeiten.h"

namespace {

constexpr int nx = 200, ny = 200, nz = 10, karten = 100000;

Planer& grosserPlan() {
    static Planer* plan = [] {
        auto* p = new Planer;
        p->AnlegenSpeicher(nx, ny, nz);
        p->AnlegenSpeKen(20, 20, 10, 10);
        std::mt19937 zufall(36);
        for (int gelegt = 0; gelegt < karten;) {
            karte& k = p->tafel.gibkzelle(zufall() % nx, zufall() % ny, zufall() % nz);
            if (k.aktiv()) continue;
            k.kartenfarbe = static_cast<std::uint8_t>(1 + zufall() % 10);
            k.obentext = static_cast<std::int16_t>(1 + zufall() % 20);
            k.dreieckfarbe[0] = static_cast<std::uint8_t>(zufall() % 4);
            ++gelegt;
        }
        p->tafel.gibkzelle(0, 0, 0).kartenfarbe = 1;
        return p;
    }();
    return *plan;
}

void auswerten(benchmark::State& state, const char* maske) {
    Planer& plan = grosserPlan();
    maauf auswerter;
    for (auto _ : state) {
        const char* text = auswerter.matext(platform::noWindow, maske, plan, 0, 0, 0, 0);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(auswerter.matext(platform::noWindow, maske, plan, 0, 0, 0, 0));
}

void Durchlauf(benchmark::State& state) {
    const KZelle& tafel = grosserPlan().tafel;
    for (auto _ : state) {
        long belegt = 0;
        for (int z = 0; z < nz; ++z)
            for (int x = 0; x < nx; ++x)
                for (int y = 0; y < ny; ++y) belegt += tafel.kzelleaktiv(x, y, z);
        benchmark::DoNotOptimize(belegt);
    }
}
BENCHMARK(Durchlauf)->Unit(benchmark::kMillisecond);

void First(benchmark::State& state) {
    auswerten(state, "{ADJUST(ALL)}{FIRST(CO LI,ST)}{OUT(#A)}[ST]{M+(#A,1)}");
}
BENCHMARK(First)->Unit(benchmark::kMillisecond);

void Find(benchmark::State& state) {
    auswerten(state, "{ADJUST(ALL)}{FIND(CC TU,ST)}{OUT(#A)}[ST]{M+(#A,1)}");
}
BENCHMARK(Find)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    zeiten.verhaeltnis("First", "Durchlauf", 30);
    zeiten.verhaeltnis("Find", "Durchlauf", 10);
    benchmark::Shutdown();
}
