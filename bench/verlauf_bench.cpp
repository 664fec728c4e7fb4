// Undo and redo on the big board, each against the operation itself: the
// move of a marked 200 x 200 block onto another sheet, and the columns from
// column 101 on moved on by one with their cards, as a column insert or
// delete moves them. The operation is timed as the planner gets it, with its
// recording as a step of the history, and once more without a recording:
// the ratio of the two is what the recording costs. Every mark has a Blatt
// maximum that is never reached. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "plan/planer.h"
#include "plan/schritt.h"

#include "bearbeitung.h"
#include "grossplan.h"
#include "zeiten.h"

namespace {

using namespace bearbeitung;
using grossplan::blaetter;
using grossplan::spalten;
using grossplan::zeilen;

// Columns von to bis marked with their cards, and the cursor on column ziel.
void spaltenmarkieren(Werkbank& w, int von, int bis, int ziel) {
    bearbeitung::spaltenmarkieren(w, von, bis);
    w.markierung.cursorx = ziel;
}

// An operation as the menu carries it out: hin marks what it moves and where
// to, zurueck marks the way back. ausfuehren gives 1 when it was carried out.
struct Operation {
    void (*hin)(Werkbank&);
    void (*zurueck)(Werkbank&);
    int (*ausfuehren)(Werkbank&);
};

constexpr Operation verschieben{[](Werkbank& w) { blockmarkieren(w, 0, 0, 0, zielx, ziely, 1); },
                                [](Werkbank& w) { blockmarkieren(w, zielx, ziely, 1, 0, 0, 0); },
                                [](Werkbank& w) {
                                    const auto vorher = w.plan.stand.aenderungen;
                                    w.markierung.verschieben();
                                    return w.plan.stand.aenderungen != vorher ? 1 : 0;
                                }};

constexpr Operation spalteeinfuegen{
    [](Werkbank& w) { spaltenmarkieren(w, einfuegen, spalten - 2, einfuegen + 1); },
    [](Werkbank& w) { spaltenmarkieren(w, einfuegen + 1, spalten - 1, einfuegen); },
    [](Werkbank& w) { return w.markierung.verschieben(Achse::x) ? 1 : 0; }};

// A change during which the history ended: what is done inside it records
// nothing, and the history is empty afterwards.
class Unaufgezeichnet {
public:
    explicit Unaufgezeichnet(Planer& p) : aenderung_(p, "") { p.verlauf.leeren(); }

private:
    Aufzeichnung aenderung_;
};

// The timed parts of a round, in their order.
enum class Messung { unaufgezeichnet, aufgezeichnet, rueckgaengig, wiederholen };

// Every benchmark of an operation runs the same rounds and times one part of
// them, so that each part meets the memory as the others leave it (a step
// of a column operation copies 17 MB, which changes the time of what comes
// after it). A round: the operation without its recording and back again,
// then with it, undone, redone and undone again, on an empty history.
template <const Operation& op, Messung gemessen>
void BM_Runde(benchmark::State& state) {
    Werkbank& w = brett();
    Planer& p = w.plan;
    Markierung& m = w.markierung;
    const auto pruefen = [&](bool gelungen) {
        if (!gelungen) state.SkipWithError("not carried out");
    };
    const auto teil = [&](Messung messung, auto tun) {
        if (messung == gemessen) state.ResumeTiming();
        const bool gelungen = tun();
        if (messung == gemessen) state.PauseTiming();
        pruefen(gelungen);
    };
    for (auto _ : state) {
        state.PauseTiming();
        op.hin(w);
        {
            const Unaufgezeichnet aus(p);
            teil(Messung::unaufgezeichnet, [&] { return op.ausfuehren(w); });
            op.zurueck(w);
            pruefen(op.ausfuehren(w));
        }
        op.hin(w);
        teil(Messung::aufgezeichnet, [&] { return op.ausfuehren(w); });
        teil(Messung::rueckgaengig, [&] { return m.schrittnehmen(true) != nullptr; });
        teil(Messung::wiederholen, [&] { return m.schrittnehmen(false) != nullptr; });
        pruefen(m.schrittnehmen(true));
        p.verlauf.leeren();
        state.ResumeTiming();
    }
}

template <const Operation& op>
void runden(const std::string& name) {
    const auto runde = [&](const std::string& teil, auto bm) {
        benchmark::RegisterBenchmark((name + teil).c_str(), bm)->Unit(benchmark::kMillisecond);
    };
    runde("OhneAufzeichnung", BM_Runde<op, Messung::unaufgezeichnet>);
    runde("", BM_Runde<op, Messung::aufgezeichnet>);
    runde("Rueckgaengig", BM_Runde<op, Messung::rueckgaengig>);
    runde("Wiederholen", BM_Runde<op, Messung::wiederholen>);
}

}  // namespace

int main(int argc, char** argv) {
    runden<verschieben>("BM_Verschieben");
    runden<spalteeinfuegen>("BM_Spalteeinfuegen");
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\n");
    for (const std::string name : {"BM_Verschieben", "BM_Spalteeinfuegen"}) {
        zeiten.verhaeltnis(name + "Rueckgaengig", name, 2);
        zeiten.verhaeltnis(name + "Wiederholen", name, 2);
        zeiten.verhaeltnis(name, name + "OhneAufzeichnung");
    }
    return 0;
}
