// The shading of a dragged block on the big board against the drop itself:
// a marked 200 x 200 block of sheet 1 dragged over a field of 10 x 12
// visible cells, where every target is free, so that each one is checked
// to the end. With a column, row and stack maximum in every entry that is
// never reached but that the counts of the whole plan cannot rule out,
// every check puts the block on its target and counts around it. The
// shading of all visible cells is measured against one move of the block
// by a cell, and the ratio per visible cell printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "plan/planer.h"
#include "plan/ziehen.h"
#include "platform/basic/basic.h"
#include "platform/message.h"

#include "bearbeitung.h"
#include "grossplan.h"
#include "zeiten.h"

namespace {

using grossplan::blaetter;
using grossplan::spalten;
using grossplan::zeilen;
constexpr auto feld = platform::feld;
constexpr int block = 200, sichtx = 10, sichty = 12;

// A field of the visible cells, 100 x 55 pixels each.
class Feld : public platform::NoWindows {
public:
    platform::Size clientSize(platform::WindowId) override { return {100 * sichtx, 55 * sichty}; }
};

// The board with a drag of the main window's field.
struct Ziehbank : bearbeitung::Werkbank {
    Ziehen ziehen{markierung, sicht};
};

Ziehbank& brett() {
    static Ziehbank w;
    Planer& plan = w.plan;
    if (plan.AbfrageAngelegt()) return w;
    grossplan::anlegen(plan);
    for (int y = 0; y < zeilen; ++y)
        for (int x = 0; x < spalten; ++x)
            if (x >= block || y >= block) plan.tafel.nullsetzen(x, y, 1);
    plan.jedenutzung([](Nutzung& n) {
        n.maxhinter = static_cast<std::int16_t>(blaetter);
        n.maxzeile = static_cast<std::int16_t>(spalten);
        n.maxspalte = static_cast<std::int16_t>(zeilen);
    });
    // The card pressed: the block's first.
    if (!plan.tafel.kzelleaktiv(0, 0, 1)) plan.tafel.gibkzelle(0, 0, 1).obentext = 1;
    w.sicht.aktblatt = 1;
    plan.gesamtsetzen();
    plan.blattzaehlen(1);
    w.sicht.xletzt = sichtx - 1;
    w.sicht.yletzt = sichty - 1;
    return w;
}

// The block marked, and the cursor on (x, y).
void markieren(Markierung& m, int x, int y) {
    m.loeschfeld();
    m.cursorx = m.cursory = 0;
    m.setzfeldbeg();
    m.cursorx = m.cursory = block - 1;
    m.setzfeldend2();
    m.cursorx = x;
    m.cursory = y;
}

// The move of the block by one cell; it goes back untimed.
void BM_Ablegen(benchmark::State& state) {
    Markierung& m = brett().markierung;
    for (auto _ : state) {
        state.PauseTiming();
        markieren(m, 1, 1);
        state.ResumeTiming();
        if (!m.feldok() || !m.feldokmaxver()) state.SkipWithError("refused");
        state.PauseTiming();
        m.begx = m.begy = 1;
        m.endx = m.endy = block;
        m.cursorx = m.cursory = 0;
        if (!m.feldokmaxver()) state.SkipWithError("not moved back");
        state.ResumeTiming();
    }
}

// A drag of the block begun anew, and its shading worked out.
void BM_Schattieren(benchmark::State& state) {
    Ziehbank& p = brett();
    Feld f;
    platform::Services s = platform::services();
    s.windows = &f;
    const platform::ServicesScope scope(s);
    markieren(p.markierung, 0, 0);
    int gesperrt = 0;
    for (auto _ : state) {
        p.ziehen.druecken(feld, 0, {50, 27});
        p.ziehen.bewegen(feld, platform::leftButton, {70, 47});
        for (int y = 0; y < sichty; ++y)
            for (int x = 0; x < sichtx; ++x) gesperrt += p.ziehen.gesperrt(x, y);
        p.ziehen.abbrechen(feld);
    }
    if (gesperrt) state.SkipWithError("a free target refused");
}

BENCHMARK(BM_Ablegen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schattieren)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\nper visible cell (%d of them):\n", sichtx * sichty);
    zeiten.verhaeltnis("BM_Schattieren", "BM_Ablegen", sichtx * sichty);
    return 0;
}
