// The card list of a board of 200 columns, 200 rows and 10 sheets with
// 100 000 cards that carry all five marks by title: written as the command
// "Karten exportieren..." writes it, and read and put onto the emptied board
// as "Karten importieren..." does, against writing and reading the same
// bytes with plain write and read. Every entry has a maximum in every area
// that no card reaches, so that each card is checked in all of them. Prints
// the ratios at the end. The import's goal is set against the bare
// splitting of the list into lines and fields, the least any reader that
// looks at every byte costs; the plain read of a file in the cache is none
// that such a reader can reach, and its ratio is shown without a goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "csv/karten.h"
#include "format/datei.h"
#include "plan/planer.h"
#include "platform/dateiwahl.h"

#include "ordner.h"
#include "roh.h"
#include "zeiten.h"

namespace {

constexpr int spalten = 200, zeilen = 200, blaetter = 10, karten = 100000;

// Titles on every entry of a colour tree three levels deep, three sub-groups
// per group.
void baum(farbe* gruppe, int stufe) {
    for (int i = 0; i < farbe::gruppengroesse; ++i) {
        gruppe[i].setztitel("F" + std::to_string(stufe) + "-" + std::to_string(i));
        if (stufe < 2 && i < 3) {
            gruppe[i].unter = FZelle::neub2();
            baum(gruppe[i].unter.get(), stufe + 1);
        }
    }
}

Planer& plan() {
    static Planer p;
    if (p.AbfrageAngelegt()) return p;
    p.AnlegenSpeicher(spalten, zeilen, blaetter);
    p.AnlegenSpeKen(100, 100, 10, 20);
    for (int i = 0; i < 100; ++i) {
        p.texteoben.setztitel(i, "Oben " + std::to_string(i));
        p.texteunten.setztitel(i, "Unten " + std::to_string(i));
    }
    baum(p.kartenfarben.gibwurzel(), 2);
    baum(p.viereckfarben.gibwurzel(), 0);
    baum(p.dreieckfarben.gibwurzel(), 0);
    p.jedenutzung([](Nutzung& n) {
        n.maxalles = karten;
        n.maxblatt = karten;
        n.maxhinter = blaetter;
        n.maxzeile = n.maxspalte = 1000;
    });
    std::mt19937 zufall(36);
    // Every fourth cell, in the order of the board.
    int gelegt = 0;
    for (int z = 0; z < blaetter; ++z)
        for (int y = 0; y < zeilen; ++y)
            for (int x = 0; x < spalten; ++x) {
                if ((x + y + z) % 4 || gelegt == karten) continue;
                karte& k = p.tafel.gibkzelle(x, y, z);
                k.kartenfarbe = static_cast<std::uint8_t>(1 + zufall() % 10);
                for (int i = 0; i < 3; ++i) {
                    k.viereckfarbe[i] = static_cast<std::uint8_t>(1 + zufall() % 3);
                    k.dreieckfarbe[i] = static_cast<std::uint8_t>(1 + zufall() % 3);
                }
                k.obentext = static_cast<std::int16_t>(1 + zufall() % 100);
                k.untentext = static_cast<std::int16_t>(1 + zufall() % 100);
                ++gelegt;
            }
    p.Zaehlersetzen();
    Fensterfrage frage(platform::noWindow);
    p.allesspeichern(frage, datei("plan.pla"));
    const std::string liste = csv::kartenliste(p);
    std::FILE* f = std::fopen(datei("karten.csv").c_str(), "wb");
    std::fwrite(liste.data(), 1, liste.size(), f);
    std::fclose(f);
    return p;
}

std::size_t dateigroesse() {
    return std::filesystem::file_size(datei("karten.csv"));
}

void BM_Export(benchmark::State& state) {
    Planer& p = plan();
    for (auto _ : state) {
        const std::string liste = csv::kartenliste(p);
        dateispeichern(datei("export.csv"), [&liste](Schreiber& d) {
            std::copy(liste.begin(), liste.end(), d.platz(liste.size()));
        });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse()));
}

void BM_Import(benchmark::State& state) {
    plan();
    static Planer p;
    Fensterfrage frage(platform::noWindow);
    p.laden(frage, datei("plan.pla"), "plan.pla");
    for (auto _ : state) {
        state.PauseTiming();
        p.tafel.grund();
        p.gesamtsetzen();
        p.blattsetzen(0);
        state.ResumeTiming();
        std::string bytes;
        csv::dateilesen(datei("karten.csv"), p, bytes);
        const csv::Einlesung e = csv::karteneinlesen(p, bytes);
        if (!e.fehler.empty() || e.karten != karten) state.SkipWithError("not imported");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse()));
}

// What any reader of the list costs at least: the file read as the import
// reads it, and its bytes split into lines and fields at each ';' by a bare
// loop, without quotes, conversion or a look-up of names.
void BM_Scan(benchmark::State& state) {
    const Planer& p = plan();
    std::vector<std::string_view> felder;
    for (auto _ : state) {
        std::string bytes;
        csv::dateilesen(datei("karten.csv"), p, bytes);
        const std::string_view text = bytes;
        std::size_t anfang = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != ';' && text[i] != '\n') continue;
            felder.push_back(text.substr(anfang, i - anfang));
            anfang = i + 1;
            if (text[i] == '\n') {
                benchmark::DoNotOptimize(felder.data());
                felder.clear();
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse()));
}

// The same number of bytes written plainly, with and without fsync, and read.
void BM_Write(benchmark::State& state) {
    plan();
    rohschreiben(state, datei("roh.csv"), dateigroesse(), false);
}
void BM_WriteFsync(benchmark::State& state) {
    plan();
    rohschreiben(state, datei("roh.csv"), dateigroesse(), true);
}
void BM_Read(benchmark::State& state) {
    plan();
    rohlesen(state, datei("karten.csv"), dateigroesse());
}

BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\ncard list of %zu bytes\n", dateigroesse());
    zeiten.verhaeltnis("BM_Export", "BM_Write", 10);
    zeiten.verhaeltnis("BM_Export", "BM_WriteFsync");
    zeiten.verhaeltnis("BM_Import", "BM_Scan", 3);
    zeiten.verhaeltnis("BM_Import", "BM_Read");
    zeiten.verhaeltnis("BM_Scan", "BM_Read");
    std::filesystem::remove_all(ordner());
    return 0;
}
