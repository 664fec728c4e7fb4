// The area walks of the mask evaluator on a large plan: 200 x 200 x 10 cells
// with 100 000 cards spread over all sheets. FIRST counts the occupied
// stacks, FIND the cards with the colour and top text of one card; both are
// measured against a plain pass that reads every card once, and the ratios
// are printed at the end. Both walks are also measured on boards of 100 x
// 100, 200 x 200 and 400 x 400 cells on 10 sheets, a quarter of the cells
// with a card, to show that their cost per cell stays the same.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "evaluator/maauf.h"
#include "plan/planer.h"

#include "zeiten.h"

namespace {

constexpr int nz = 10;
constexpr const char* first = "{ADJUST(ALL)}{FIRST(CO LI,ST)}{OUT(#A)}[ST]{M+(#A,1)}";
constexpr const char* find = "{ADJUST(ALL)}{FIND(CC TU,ST)}{OUT(#A)}[ST]{M+(#A,1)}";

// A board of n x n cells on 10 sheets, a quarter of them with a card, and
// one card at the first cell.
Planer& plan(int n) {
    static std::map<int, std::unique_ptr<Planer>> plaene;
    std::unique_ptr<Planer>& p = plaene[n];
    if (p) return *p;
    p = std::make_unique<Planer>();
    p->AnlegenSpeicher(n, n, nz);
    p->AnlegenSpeKen(20, 20, 10, 10);
    std::mt19937 zufall(36);
    for (int gelegt = 0; gelegt < n * n * nz / 4;) {
        karte& k = p->tafel.gibkzelle(zufall() % n, zufall() % n, zufall() % nz);
        if (k.aktiv()) continue;
        k.kartenfarbe = static_cast<std::uint8_t>(1 + zufall() % 10);
        k.obentext = static_cast<std::int16_t>(1 + zufall() % 20);
        k.dreieckfarbe[0] = static_cast<std::uint8_t>(zufall() % 4);
        ++gelegt;
    }
    p->tafel.gibkzelle(0, 0, 0).kartenfarbe = 1;
    return *p;
}

void auswerten(benchmark::State& state, const char* maske, int n) {
    Planer& p = plan(n);
    maauf auswerter;
    for (auto _ : state) {
        const char* text = auswerter.matext(platform::noWindow, maske, p, 0, 0, 0, 0);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(auswerter.matext(platform::noWindow, maske, p, 0, 0, 0, 0));
}

void Durchlauf(benchmark::State& state) {
    const KZelle& tafel = plan(200).tafel;
    for (auto _ : state) {
        long belegt = 0;
        for (int z = 0; z < nz; ++z)
            for (int x = 0; x < 200; ++x)
                for (int y = 0; y < 200; ++y) belegt += tafel.kzelleaktiv(x, y, z);
        benchmark::DoNotOptimize(belegt);
    }
}
BENCHMARK(Durchlauf)->Unit(benchmark::kMillisecond);

void First(benchmark::State& state) {
    auswerten(state, first, 200);
}
BENCHMARK(First)->Unit(benchmark::kMillisecond);

void Find(benchmark::State& state) {
    auswerten(state, find, 200);
}
BENCHMARK(Find)->Unit(benchmark::kMillisecond);

void FirstJeZelle(benchmark::State& state) {
    auswerten(state, first, static_cast<int>(state.range(0)));
}
BENCHMARK(FirstJeZelle)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void FindJeZelle(benchmark::State& state) {
    auswerten(state, find, static_cast<int>(state.range(0)));
}
BENCHMARK(FindJeZelle)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    zeiten.verhaeltnis("First", "Durchlauf", 10);
    zeiten.verhaeltnis("Find", "Durchlauf", 3);
    zeiten.jezelle("FirstJeZelle", {100, 200, 400}, nz);
    zeiten.jezelle("FindJeZelle", {100, 200, 400}, nz);
    benchmark::Shutdown();
}
