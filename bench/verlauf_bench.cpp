// Undo and redo on the big board, each against the operation itself: the
// move of a marked 200 x 200 block onto another sheet, and the columns from
// column 101 on moved on by one with their cards, as a column insert or
// delete moves them. The operation is timed as the planner gets it, with its
// recording as a step of the history, and once more without a recording:
// the ratio of the two is what the recording costs. Every mark has a Blatt
// maximum that is never reached. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "plan/planer.h"
#include "plan/schritt.h"

#include "grossplan.h"
#include "zeiten.h"

namespace {

using grossplan::blaetter;
using grossplan::spalten;
using grossplan::zeilen;
constexpr auto ohne = platform::noWindow;

// The block lies at the top left of sheet 1 and goes to column zielx, row
// ziely of sheet 2, where the board is kept empty for it. The last column is
// empty on every sheet, so that the columns can move on by one.
constexpr int block = 200, zielx = 200, ziely = 100;
constexpr int einfuegen = 100;  // the column before which one is inserted

Planer& brett() {
    static Planer plan;
    if (plan.AbfrageAngelegt()) return plan;
    grossplan::anlegen(plan);
    plan.jedenutzung([](Nutzung& n) { n.maxblatt = spalten * zeilen; });
    for (int y = ziely; y < ziely + block; ++y)
        for (int x = zielx; x < zielx + block; ++x) plan.tafel.nullsetzen(x, y, 1);
    for (int z = 0; z < blaetter; ++z)
        for (int y = 0; y < zeilen; ++y) plan.tafel.nullsetzen(spalten - 1, y, z);
    plan.gesamtsetzen();
    plan.blattsetzen(plan.sicht.aktblatt);
    return plan;
}

// The cursor on cell (x, y) of sheet z, which is on show.
void cursor(Planer& p, int x, int y, int z) {
    if (p.sicht.aktblatt != z) {
        p.sicht.aktblatt = z;
        p.blattsetzen(z);
    }
    p.markierung.cursorx = x;
    p.markierung.cursory = y;
}

// The block at (x, y) of sheet z marked, and the cursor on (u, v) of sheet w.
void blockmarkieren(Planer& p, int x, int y, int z, int u, int v, int w) {
    p.loeschfeld(ohne);
    cursor(p, x, y, z);
    p.setzfeldbeg(ohne);
    cursor(p, x + block - 1, y + block - 1, z);
    p.setzfeldend2(ohne);
    cursor(p, u, v, w);
}

// Columns von to bis marked with their cards, and the cursor on column ziel.
void spaltenmarkieren(Planer& p, int von, int bis, int ziel) {
    p.loeschx(platform::randx);
    p.markierung.mitkarten = 1;
    p.markierung.cursorx = von;
    p.setzxbeg(platform::randx);
    p.markierung.cursorx = bis;
    p.setzxend(platform::randx);
    p.markierung.cursorx = ziel;
}

// An operation as the menu carries it out: hin marks what it moves and where
// to, zurueck marks the way back. ausfuehren gives 1 when it was carried out.
struct Operation {
    void (*hin)(Planer&);
    void (*zurueck)(Planer&);
    int (*ausfuehren)(Planer&);
};

constexpr Operation verschieben{[](Planer& p) { blockmarkieren(p, 0, 0, 0, zielx, ziely, 1); },
                                [](Planer& p) { blockmarkieren(p, zielx, ziely, 1, 0, 0, 0); },
                                [](Planer& p) {
                                    const auto vorher = aenderungen;
                                    p.verschieben(ohne);
                                    return aenderungen != vorher ? 1 : 0;
                                }};

constexpr Operation spalteeinfuegen{
    [](Planer& p) { spaltenmarkieren(p, einfuegen, spalten - 2, einfuegen + 1); },
    [](Planer& p) { spaltenmarkieren(p, einfuegen + 1, spalten - 1, einfuegen); },
    [](Planer& p) { return p.xverschieben(platform::randx); }};

// Times what zeit does; vorher and nachher run before and after it, untimed.
// zeit gives 1 when it was carried out.
template <class Vorher, class Zeit, class Nachher>
void messen(benchmark::State& state, Vorher vorher, Zeit zeit, Nachher nachher) {
    for (auto _ : state) {
        state.PauseTiming();
        vorher();
        state.ResumeTiming();
        const int gelungen = zeit();
        state.PauseTiming();
        if (!gelungen) state.SkipWithError("not carried out");
        nachher();
        state.ResumeTiming();
    }
}

// One step on an empty history: the operation, undone again afterwards.
template <const Operation& op>
void BM_Mit(benchmark::State& state) {
    Planer& p = brett();
    messen(
        state,
        [&] {
            p.verlauf.leeren();
            op.hin(p);
        },
        [&] { return op.ausfuehren(p); },
        [&] {
            if (!p.schrittnehmen(true)) state.SkipWithError("not undone");
        });
}

// The operation inside a change during which the history ended: it records
// nothing. The way back is the operation the other way.
template <const Operation& op>
void BM_Ohne(benchmark::State& state) {
    Planer& p = brett();
    std::optional<Aufzeichnung> verworfen;
    messen(
        state,
        [&] {
            op.hin(p);
            verworfen.emplace(p, "");
            p.verlauf.leeren();
        },
        [&] { return op.ausfuehren(p); },
        [&] {
            verworfen.reset();
            op.zurueck(p);
            if (!op.ausfuehren(p)) state.SkipWithError("not moved back");
            p.verlauf.leeren();
        });
}

template <const Operation& op>
void BM_Rueckgaengig(benchmark::State& state) {
    Planer& p = brett();
    messen(
        state,
        [&] {
            p.verlauf.leeren();
            op.hin(p);
            if (!op.ausfuehren(p)) state.SkipWithError("not carried out");
        },
        [&] { return p.schrittnehmen(true) ? 1 : 0; }, [] {});
}

template <const Operation& op>
void BM_Wiederholen(benchmark::State& state) {
    Planer& p = brett();
    messen(
        state,
        [&] {
            p.verlauf.leeren();
            op.hin(p);
            if (!op.ausfuehren(p) || !p.schrittnehmen(true)) state.SkipWithError("not undone");
        },
        [&] { return p.schrittnehmen(false) ? 1 : 0; },
        [&] {
            if (!p.schrittnehmen(true)) state.SkipWithError("not undone");
        });
}

BENCHMARK(BM_Mit<verschieben>)->Name("BM_Verschieben")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ohne<verschieben>)
    ->Name("BM_VerschiebenOhneAufzeichnung")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rueckgaengig<verschieben>)
    ->Name("BM_VerschiebenRueckgaengig")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wiederholen<verschieben>)
    ->Name("BM_VerschiebenWiederholen")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mit<spalteeinfuegen>)->Name("BM_Spalteeinfuegen")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ohne<spalteeinfuegen>)
    ->Name("BM_SpalteeinfuegenOhneAufzeichnung")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rueckgaengig<spalteeinfuegen>)
    ->Name("BM_SpalteeinfuegenRueckgaengig")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wiederholen<spalteeinfuegen>)
    ->Name("BM_SpalteeinfuegenWiederholen")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\n");
    for (const char* op : {"BM_Verschieben", "BM_Spalteeinfuegen"}) {
        const std::string name = op;
        zeiten.verhaeltnis(name + "Rueckgaengig", name, 2);
        zeiten.verhaeltnis(name + "Wiederholen", name, 2);
        zeiten.verhaeltnis(name, name + "OhneAufzeichnung");
    }
    return 0;
}
