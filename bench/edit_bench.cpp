// The editing operations on the big board, each against a plain copy of the
// cells it touches: move, copy and swap of a marked 200 x 200 block onto
// another sheet, a content swap between two sheets, a column insert (the
// columns behind column 101 moved on by one with their cards) and a sheet
// swap with cards. Every mark has a Blatt maximum that is never reached. The
// ratios are printed at the end.
//
// A swap reads and writes both blocks: its baseline copies both. The block
// operations run a second time with a column, row and stack maximum in every
// entry: then they read the columns, rows and stacks through the block, and
// their baseline copies those. A content swap counts the other card's sheet
// once where a Blatt maximum could be broken there: its baseline copies one
// sheet's cells.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "plan/planer.h"

#include "bearbeitung.h"
#include "grossplan.h"
#include "zeiten.h"

namespace {

using namespace bearbeitung;
using grossplan::blaetter;
using grossplan::spalten;
using grossplan::zeilen;

// A board of the same size for the plain copies.
KZelle& kopie() {
    static Aenderungsstand stand;
    static KZelle k(stand);
    if (k.gibspeicherstand() != KZelle::komplett) {
        k.neu(spalten, zeilen, blaetter);
        k.grund();
    }
    return k;
}

void zeigen(Werkbank& w, int z) {
    w.sicht.aktblatt = z;
    w.plan.blattzaehlen(z);
}

// Times op; vorher and nachher run before and after it, untimed. op gives 1
// when it was carried out.
template <class Vorher, class Op, class Nachher>
void messen(benchmark::State& state, Vorher vorher, Op op, Nachher nachher) {
    for (auto _ : state) {
        state.PauseTiming();
        vorher();
        state.ResumeTiming();
        const int gelungen = op();
        state.PauseTiming();
        if (!gelungen) state.SkipWithError("refused");
        nachher();
        state.ResumeTiming();
    }
}

// n x m cells on blaetterzahl sheets from (x, y, z) of the board, copied to
// (u, v, w) of the copy.
struct Gebiet {
    int x, y, z, u, v, w, n, m, blaetterzahl = 1;
};

// The plain copy of the areas.
void kopieren(benchmark::State& state, const std::vector<Gebiet>& gebiete) {
    const KZelle& von = brett().plan.tafel;
    KZelle& nach = kopie();
    for (auto _ : state) {
        for (const Gebiet g : gebiete)  // a copy that no store to a card can change
            for (int k = 0; k < g.blaetterzahl; ++k)
                for (int j = 0; j < g.m; ++j)
                    for (int i = 0; i < g.n; ++i)
                        nach.gibkzelle(g.u + i, g.v + j, g.w + k) =
                            von.gibkzelle(g.x + i, g.y + j, g.z + k);
        benchmark::ClobberMemory();
    }
}

// The block of n x n cells at (x, y) of sheet z, copied to its place.
Gebiet feld(int x, int y, int z) {
    return {x, y, z, x, y, z, block, block};
}

// What the check of a block at (x, y) of sheet z reads when the entries have
// maxima for columns, rows and stacks: its columns and rows on its sheet and
// its stacks on every sheet.
std::vector<Gebiet> umgebung(int x, int y, int z) {
    return {{x, 0, z, x, 0, z, block, zeilen},
            {0, y, z, 0, y, z, spalten, block},
            {x, y, 0, x, y, 0, block, block, blaetter}};
}

void BM_KopieBlock(benchmark::State& state) {
    kopieren(state, {{0, 0, 0, zielx, ziely, 1, block, block}});
}

// A swap reads and writes both blocks.
void BM_KopieZweiBloecke(benchmark::State& state) {
    kopieren(state, {feld(0, 0, 0), feld(0, 0, 1)});
}

void BM_KopieUmgebung(benchmark::State& state) {
    kopieren(state, umgebung(zielx, ziely, 1));
}

void BM_KopieZweiUmgebungen(benchmark::State& state) {
    std::vector<Gebiet> beide = umgebung(0, 0, 0);
    for (const Gebiet& g : umgebung(0, 0, 1)) beide.push_back(g);
    kopieren(state, beide);
}

void BM_Verschieben(benchmark::State& state) {
    Werkbank& w = brett();
    Markierung& m = w.markierung;
    messen(
        state, [&] { blockmarkieren(w, 0, 0, 0, zielx, ziely, 1); },
        [&] { return m.feldok() && m.feldokmaxver(); },
        [&] {
            blockmarkieren(w, zielx, ziely, 1, 0, 0, 0);
            if (!m.feldokmaxver()) state.SkipWithError("not moved back");
        });
}

void BM_Duplizieren(benchmark::State& state) {
    Werkbank& w = brett();
    Planer& p = w.plan;
    messen(
        state, [&] { blockmarkieren(w, 0, 0, 0, zielx, ziely, 1); },
        [&] { return w.markierung.duplizieren().erledigt(); },
        [&] {
            for (int y = ziely; y < ziely + block; ++y)
                for (int x = zielx; x < zielx + block; ++x) {
                    p.senkfeld(x, y, 1);
                    p.tafel.nullsetzen(x, y, 1);
                }
        });
}

// Each run swaps the block of sheet 1 with the one of sheet 2 back again.
void BM_Tauschen(benchmark::State& state) {
    Werkbank& w = brett();
    Markierung& m = w.markierung;
    messen(
        state, [&] { blockmarkieren(w, 0, 0, 0, 0, 0, 1); },
        [&] { return m.feldok() && m.feldokmaxtau(); }, [] {});
}

// A content swap counts the card's sheet once when a Blatt maximum could be
// broken there: the plain copy of one sheet's cells.
void BM_KopieBlatt(benchmark::State& state) {
    kopieren(state, {{0, 0, 0, 0, 0, 0, spalten, zeilen}});
}

void BM_Inhalttausch(benchmark::State& state) {
    Werkbank& w = brett();
    Markierung& m = w.markierung;
    int x = 0;
    while (!w.plan.tafel.kzelleaktiv(x, 0, 0) || !w.plan.tafel.kzelleaktiv(x, 0, 1)) ++x;
    messen(
        state,
        [&] {
            markieren(w, x, 0, 0, 1);
            cursor(w, x, 0, 1);
            m.suche.uebertragart = 4;
            m.auswahl = 7;
        },
        [&] {
            m.intausch();
            return m.auswahl == 7 ? 1 : 0;  // the clicked card is the new begin
        },
        [] {});
}

// The columns from einfuegen on, moved on by one on every sheet.
void BM_KopieSpalten(benchmark::State& state) {
    kopieren(state,
             {{einfuegen, 0, 0, einfuegen + 1, 0, 0, spalten - 1 - einfuegen, zeilen, blaetter}});
}

// A column marking with cards from column von to column bis.
void BM_Spalteeinfuegen(benchmark::State& state) {
    Werkbank& w = brett();
    Markierung& m = w.markierung;
    messen(
        state,
        [&] {
            spaltenmarkieren(w, einfuegen, spalten - 2);
            m.cursorx = einfuegen + 1;
        },
        [&] { return m.verschieben(Achse::x).erledigt(); },
        [&] {
            spaltenmarkieren(w, einfuegen + 1, spalten - 1);
            m.cursorx = einfuegen;
            if (!m.verschieben(Achse::x)) state.SkipWithError("not moved back");
        });
}

// Both sheets of a sheet swap.
void BM_KopieBlaetter(benchmark::State& state) {
    kopieren(state, {{0, 0, 2, 0, 0, 2, spalten, zeilen, 2}});
}

// Each run swaps sheets 3 and 4 back again.
void BM_Blatttausch(benchmark::State& state) {
    Werkbank& w = brett();
    Markierung& m = w.markierung;
    messen(
        state,
        [&] {
            m.loesch(Achse::z);
            m.mitkarten = 1;
            zeigen(w, 2);
            m.setzbeg(Achse::z);
            zeigen(w, 3);
        },
        [&] { return m.tauschen(Achse::z).erledigt(); }, [] {});
}

// Every entry also gets a Hinter, Zeile and Spalte maximum that no stack,
// row or column reaches, but that the counts of the whole plan cannot rule
// out: the stack, row and column of every placed card are counted.
template <void (*Operation)(benchmark::State&)>
void mitumgebung(benchmark::State& state) {
    Planer& p = brett().plan;
    auto maxima = [&](int hinter, int zeile, int spalte) {
        p.jedenutzung([&](Nutzung& n) {
            n.maxhinter = static_cast<std::int16_t>(hinter);
            n.maxzeile = static_cast<std::int16_t>(zeile);
            n.maxspalte = static_cast<std::int16_t>(spalte);
        });
    };
    maxima(blaetter, spalten, zeilen);
    Operation(state);
    maxima(-1, -1, -1);
}

BENCHMARK(BM_KopieBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopieZweiBloecke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verschieben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Duplizieren)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tauschen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopieUmgebung)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopieZweiUmgebungen)->Unit(benchmark::kMillisecond);
BENCHMARK(mitumgebung<BM_Verschieben>)
    ->Name("BM_VerschiebenUmgebung")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(mitumgebung<BM_Duplizieren>)
    ->Name("BM_DuplizierenUmgebung")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(mitumgebung<BM_Tauschen>)->Name("BM_TauschenUmgebung")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopieBlatt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inhalttausch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopieSpalten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spalteeinfuegen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopieBlaetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blatttausch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\n");
    zeiten.verhaeltnis("BM_Verschieben", "BM_KopieBlock", 20);
    zeiten.verhaeltnis("BM_Duplizieren", "BM_KopieBlock", 20);
    zeiten.verhaeltnis("BM_Tauschen", "BM_KopieZweiBloecke", 20);
    zeiten.verhaeltnis("BM_Tauschen", "BM_KopieBlock");
    zeiten.verhaeltnis("BM_VerschiebenUmgebung", "BM_KopieUmgebung", 20);
    zeiten.verhaeltnis("BM_DuplizierenUmgebung", "BM_KopieUmgebung", 20);
    zeiten.verhaeltnis("BM_TauschenUmgebung", "BM_KopieZweiUmgebungen", 20);
    zeiten.verhaeltnis("BM_VerschiebenUmgebung", "BM_KopieBlock");
    zeiten.verhaeltnis("BM_Inhalttausch", "BM_KopieBlatt", 20);
    zeiten.verhaeltnis("BM_Spalteeinfuegen", "BM_KopieSpalten", 20);
    zeiten.verhaeltnis("BM_Blatttausch", "BM_KopieBlaetter", 20);
    return 0;
}
