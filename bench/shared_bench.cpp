// The shared plan on the private PostgreSQL server of the tests (a Unix
// socket, scripts/pgserver.sh):
//   - a change written by one document and applied by another, against a
//     plain round trip to the server (goal: median at most 20 ms);
//   - eight writers at once, each in a process of its own, against one
//     (goal: at least 300 accepted changes per second together);
//   - opening a shared plan of 400 columns, 300 rows and 12 sheets again,
//     its base read from its copy beside the program, against loading its
//     plan file (goal: at most 3 times), and opening it for the first time.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "plan/planer.h"
#include "server.h"
#include "shared/freigabe.h"
#include "shared/gemeinsamerplan.h"
#include "shared/kopie.h"
#include "shared/schema.h"
#include "shell/tafel.h"

#include "grossplan.h"
#include "ordner.h"
#include "zeiten.h"

namespace {

using Uhr = std::chrono::steady_clock;

// The database of the benchmarks: "tafel", a board of 8 x 8 x 1 with a card
// in the first three columns of every row, and the big plan "gross".
struct Datenbank {
    std::string uri;
    Datenbank() : uri(pg::Server::der().uri(pg::Server::der().neuedatenbank())) {
        Planer klein;
        klein.AnlegenSpeicher(8, 8, 1);
        klein.AnlegenSpeKen(5, 5, 5, 5);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 3; ++x) klein.tafel.gibkzelle(x, y, 0).obentext = 1;
        klein.Zaehlersetzen();
        Planer gross;
        grossplan::anlegen(gross);
        Fensterfrage frage(platform::noWindow);
        gross.allesspeichern(frage, datei("gross.pla"));
        Ergebnis e;
        const auto v = gemeinsam::verbinden(uri, e);
        if (!v || !gemeinsam::freigeben(*v, klein, "tafel", false) ||
            !gemeinsam::freigeben(*v, gross, "gross", false))
            std::fprintf(stderr, "kw36_shared_bench: the plans are not in the database\n");
    }
    gemeinsam::Adresse adresse(const char* name) const { return {uri, name}; }
};

Datenbank& datenbank() {
    // The copies of bases go into the benchmark's folder.
    static Datenbank d = [] {
        ::setenv("XDG_CACHE_HOME", ordner().c_str(), 1);
        return Datenbank();
    }();
    return d;
}

// A document with the shared plan open and the behaviour of its window.
struct Dokument {
    explicit Dokument(const gemeinsam::Adresse& a) {
        Ergebnis e;
        geteilt = gemeinsam::GemeinsamerPlan::oeffnen(plan, a, e);
    }
    // The card at (x, y) moved onto (nach, y), as "Verschieben" moves it.
    bool verschieben(int x, int y, int nach) {
        Markierung& m = tafel.markierung;
        m.cursorx = x;
        m.cursory = y;
        m.setzfeldbeg();
        m.auswahlver();
        m.cursorx = nach;
        const bool gemacht = m.verschieben().erledigt() && plan.mitteilungen.empty();
        plan.mitteilungen.clear();
        m.allesloeschen();
        return gemacht;
    }
    // Waits for the server and takes in what it sent, until the change
    // numbered bis is applied.
    void bis(long long nr) {
        while (geteilt->stand() < nr) {
            pollfd f{geteilt->socket(), POLLIN, 0};
            ::poll(&f, 1, 50);
            geteilt->horchen();
        }
    }
    Planer plan;
    Tafel tafel{plan, ""};
    std::unique_ptr<gemeinsam::GemeinsamerPlan> geteilt;
};

double median(std::vector<double> werte) {
    if (werte.empty()) return 0;
    std::nth_element(werte.begin(), werte.begin() + long(werte.size() / 2), werte.end());
    return werte[werte.size() / 2];
}

double aenderungms = 0, rundreisems = 0, achtjesekunde = 0, einjesekunde = 0;

// One planner moves a card on and back; the other takes it in.
void BM_Aenderung(benchmark::State& state) {
    Dokument a(datenbank().adresse("tafel")), b(datenbank().adresse("tafel"));
    if (!a.geteilt || !b.geteilt) return state.SkipWithError("not opened");
    std::vector<double> dauer;
    int hin = 0;
    for (auto _ : state) {
        const Uhr::time_point anfang = Uhr::now();
        const int von = hin % 2 ? 7 : 0, nach = hin % 2 ? 0 : 7;
        if (!a.verschieben(von, 0, nach)) return state.SkipWithError("not written");
        b.bis(a.geteilt->stand());
        dauer.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count());
        ++hin;
    }
    aenderungms = median(dauer);
    state.counters["median_ms"] = aenderungms;
}

// The baseline: a statement that does nothing, there and back.
void BM_Rundreise(benchmark::State& state) {
    static constexpr gemeinsam::Anweisung nichts{"kw36_bench_nichts", "SELECT 1::text"};
    std::string fehler;
    const auto v = gemeinsam::Verbindung::oeffnen(datenbank().uri, fehler);
    if (!v) return state.SkipWithError(fehler.c_str());
    std::vector<double> dauer;
    for (auto _ : state) {
        const Uhr::time_point anfang = Uhr::now();
        if (!v->ausfuehren(nichts).gut()) return state.SkipWithError("no answer");
        dauer.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count());
    }
    rundreisems = median(dauer);
    state.counters["median_ms"] = rundreisems;
}

// n writers in processes of their own, each making je random moves in its
// rows; the changes accepted per second of all of them together.
double schreiber(int n, int je) {
    const Uhr::time_point anfang = Uhr::now();
    std::vector<std::pair<pid_t, int>> kinder;
    for (int k = 0; k < n; ++k) {
        int rohr[2];
        if (::pipe(rohr) != 0) return 0;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(rohr[0]);
            Dokument d(datenbank().adresse("tafel"));
            std::mt19937 zufall(unsigned(k) + 1);
            int angenommen = 0;
            for (int i = 0; i < je; ++i) {
                const int y = int(zufall() % 8), x = int(zufall() % 8), nach = int(zufall() % 8);
                if (x == nach || !d.plan.tafel.gibkzelle(x, y, 0).aktiv() ||
                    d.plan.tafel.gibkzelle(nach, y, 0).aktiv())
                    continue;
                angenommen += d.verschieben(x, y, nach);
            }
            const bool geschrieben = ::write(rohr[1], &angenommen, sizeof angenommen) > 0;
            ::_exit(geschrieben ? 0 : 1);
        }
        ::close(rohr[1]);
        kinder.emplace_back(pid, rohr[0]);
    }
    int alle = 0;
    for (auto [pid, rohr] : kinder) {
        int angenommen = 0;
        if (::read(rohr, &angenommen, sizeof angenommen) == sizeof angenommen) alle += angenommen;
        ::close(rohr);
        ::waitpid(pid, nullptr, 0);
    }
    return alle / std::chrono::duration<double>(Uhr::now() - anfang).count();
}

void BM_AchtSchreiber(benchmark::State& state) {
    datenbank();
    for (auto _ : state) achtjesekunde = schreiber(8, 300);
    state.counters["accepted_per_s"] = achtjesekunde;
}

void BM_EinSchreiber(benchmark::State& state) {
    datenbank();
    for (auto _ : state) einjesekunde = schreiber(1, 300);
    state.counters["accepted_per_s"] = einjesekunde;
}

void BM_DateiLaden(benchmark::State& state) {
    datenbank();
    Planer plan;
    plan.dateizustand.sperren = false;
    Fensterfrage frage(platform::noWindow);
    for (auto _ : state)
        if (!plan.laden(frage, datei("gross.pla"), "gross.pla"))
            return state.SkipWithError("not loaded");
}

// Opening the big shared plan again, its base read from its copy beside the
// program, and for the first time on a machine, without one.
void BM_GemeinsamOeffnen(benchmark::State& state) {
    datenbank();
    for (auto _ : state)
        if (!Dokument(datenbank().adresse("gross")).geteilt)
            return state.SkipWithError("not opened");
}

void BM_GemeinsamErstmals(benchmark::State& state) {
    datenbank();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(gemeinsam::kopienordner());
        state.ResumeTiming();
        if (!Dokument(datenbank().adresse("gross")).geteilt)
            return state.SkipWithError("not opened");
    }
}

BENCHMARK(BM_Rundreise)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aenderung)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EinSchreiber)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AchtSchreiber)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DateiLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GemeinsamOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GemeinsamErstmals)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const Zeiten& zeiten = laufen(argc, argv);
    std::printf("\n");
    if (aenderungms > 0)
        std::printf("%-36s %6.2f ms   (at most 20), %.1f round trips\n",
                    "change written and applied, median", aenderungms,
                    rundreisems > 0 ? aenderungms / rundreisems : 0);
    if (achtjesekunde > 0)
        std::printf("%-36s %6.0f /s   (at least 300), %.2f times one writer\n",
                    "accepted changes of 8 writers", achtjesekunde,
                    einjesekunde > 0 ? achtjesekunde / einjesekunde : 0);
    zeiten.verhaeltnis("BM_GemeinsamOeffnen", "BM_DateiLaden", 3);
    zeiten.verhaeltnis("BM_GemeinsamErstmals", "BM_DateiLaden");
    std::filesystem::remove_all(ordner());
    return 0;
}
