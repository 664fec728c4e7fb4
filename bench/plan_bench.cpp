// Saving and loading a large plan against writing and reading the same
// number of bytes with plain write and read. A board of 400 columns, 300 rows
// and 12 sheets, half of its cells with a card that carries all five marks.
// Prints the ratios load/read, sections/read and save/write at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "format/datei.h"
#include "plan/planer.h"
#include "platform/files.h"

#include "grossplan.h"
#include "ordner.h"
#include "roh.h"
#include "zeiten.h"

namespace {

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
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Abschnitte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\nfile of %zu bytes\n", dateigroesse());
    zeiten.verhaeltnis("BM_Laden", "BM_Read", 6);
    zeiten.verhaeltnis("BM_Abschnitte", "BM_Read", 3);
    zeiten.verhaeltnis("BM_Speichern", "BM_Write", 2);
    zeiten.verhaeltnis("BM_Speichern", "BM_WriteFsync");
    std::filesystem::remove_all(ordner());
    return 0;
}
