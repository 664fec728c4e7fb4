// kw36-tool as a whole process, as a user runs it: dump against check on a
// plan of 200 x 200 cells on 10 sheets with 120 000 cards, in time and in
// the peak of its memory; and the picture of a sheet (board --png) of 100 x
// 100, 200 x 200 and 400 x 400 cells, in time per pixel and in the peak of
// its memory. The dump is also measured in the process on boards of 100 x
// 100, 200 x 200 and 400 x 400 cells on 10 sheets, three cards in ten cells,
// to show that its cost per cell stays the same. Prints the ratios at the
// end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "plan/planer.h"
#include "tool/befehle.h"

#include "ordner.h"
#include "zeiten.h"

extern char** environ;

namespace {

constexpr int nz = 10;

// A plan of nx x ny cells on nzz sheets, karten of them with a card that
// carries all five marks, the marks with titles; saved under the name.
std::string plan(const char* name, int nx, int ny, int nzz, int karten) {
    const std::string pfad = datei(name);
    if (std::filesystem::exists(pfad)) return pfad;
    Planer p;
    p.AnlegenSpeicher(nx, ny, nzz);
    p.AnlegenSpeKen(30, 30, 10, 10);
    for (int i = 0; i < 30; ++i) {
        p.texteoben.setztitel(i, "Oben " + std::to_string(i));
        p.texteunten.setztitel(i, "Unten " + std::to_string(i));
    }
    for (int i = 0; i < farbe::gruppengroesse; ++i)
        p.kartenfarben.gibwurzel()[i].setztitel("Farbe " + std::to_string(i));
    std::mt19937 zufall(36);
    for (int gelegt = 0; gelegt < karten;) {
        karte& k = p.tafel.gibkzelle(zufall() % nx, zufall() % ny, zufall() % nzz);
        if (k.aktiv()) continue;
        k.kartenfarbe = static_cast<std::uint8_t>(1 + zufall() % 10);
        k.viereckfarbe[0] = static_cast<std::uint8_t>(1 + zufall() % 10);
        k.dreieckfarbe[0] = static_cast<std::uint8_t>(1 + zufall() % 10);
        k.obentext = static_cast<std::int16_t>(1 + zufall() % 30);
        k.untentext = static_cast<std::int16_t>(1 + zufall() % 30);
        ++gelegt;
    }
    p.Zaehlersetzen();
    Fensterfrage frage(platform::noWindow);
    p.allesspeichern(frage, pfad);
    return pfad;
}

std::string dumpplan() {
    return plan("dump.pla", 200, 200, nz, 120000);
}

// The peak of each benchmark's process, in KB.
std::map<std::string, long>& spitzen() {
    static std::map<std::string, long> s;
    return s;
}

// Runs kw36-tool with the arguments, its output thrown away; the time it
// took, and its peak memory as the benchmark's.
void werkzeug(benchmark::State& state, const std::string& name,
              const std::vector<std::string>& argumente) {
    std::vector<std::string> alle = {KW36_TOOL};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&umleitung, 2, "/dev/null", O_WRONLY, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    long spitze = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        rusage verbrauch{};
        if (posix_spawn(&pid, KW36_TOOL, &umleitung, nullptr, argv.data(), environ) != 0 ||
            wait4(pid, &status, 0, &verbrauch) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("kw36-tool failed");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
        spitze = std::max(spitze, verbrauch.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&umleitung);
    spitzen()[name] = spitze;
    state.counters["peak_MB"] = double(spitze) / 1024;
}

void BM_Check(benchmark::State& state) {
    werkzeug(state, "BM_Check", {"check", dumpplan()});
}
void BM_Dump(benchmark::State& state) {
    werkzeug(state, "BM_Dump", {"dump", dumpplan()});
}

// The picture of the one sheet of a plan of n x n cells, one card in two.
void BM_Blattbild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string name = "bild" + std::to_string(n) + ".pla";
    werkzeug(state, "BM_Blattbild/" + std::to_string(n),
             {"board", plan(name.c_str(), n, n, 1, n * n / 2), "--sheet", "1", "--png",
              datei("bild.png")});
}

// The dump in the process, into nothing.
void BM_DumpJeZelle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string name = "quadrat" + std::to_string(n) + ".pla";
    const std::string pfad = plan(name.c_str(), n, n, nz, n * n * nz * 3 / 10);
    std::fflush(stdout);
    const int ausgabe = ::dup(1), nichts = ::open("/dev/null", O_WRONLY);
    ::dup2(nichts, 1);
    ::close(nichts);
    for (auto _ : state)
        if (dump({pfad}) != 0) state.SkipWithError("not dumped");
    std::fflush(stdout);
    ::dup2(ausgabe, 1);
    ::close(ausgabe);
}

BENCHMARK(BM_Check)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dump)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpJeZelle)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blattbild)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The pixels of the picture of a sheet of n x n cells: the corner, and the
// columns and rows as wide and high as they are made.
double bildpunkte(int n) {
    const platform::Size s = [n] {
        Planer p;
        p.AnlegenSpeicher(n, n, 1);
        return platform::Size{p.spalten.angabebreite(0), p.zeilen.angabehoehe(0)};
    }();
    return (100.0 + double(n) * s.width) * (55.0 + double(n) * s.height);
}

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\n");
    zeiten.verhaeltnis("BM_Dump", "BM_Check", 20);
    const auto& s = spitzen();
    if (s.contains("BM_Dump") && s.contains("BM_Check") && s.at("BM_Check") > 0)
        std::printf("%-36s %6.2f   (at most 2)\n", "peak BM_Dump / BM_Check",
                    double(s.at("BM_Dump")) / double(s.at("BM_Check")));
    zeiten.jezelle("BM_DumpJeZelle", {100, 200, 400}, nz);
    zeiten.jeeinheit("BM_Blattbild", {100, 200, 400}, bildpunkte, "pixel");
    for (int n : {100, 200, 400}) {
        const std::string name = "BM_Blattbild/" + std::to_string(n);
        if (s.contains(name))
            std::printf("%-36s %6.0f MB   (at most 300)\n", ("peak " + name).c_str(),
                        double(s.at(name)) / 1024);
    }
    std::filesystem::remove_all(ordner());
    return 0;
}
