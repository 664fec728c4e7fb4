#pragma once
// The benchmarks of KW36 measure ratios against a baseline in the same run:
// this reporter keeps the real time of each benchmark, in seconds whatever
// unit it is shown in, so that main can print the ratios at the end. With
// --benchmark_repetitions it keeps the median of the repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

class Zeiten : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const std::string name =
                r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            if (median) mediane_.insert(name);
            if (median || (r.run_type == Run::RT_Iteration && !mediane_.contains(name)))
                zeit_[name] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints the time of a over the time of b, with the target when there is one.
    void verhaeltnis(const std::string& a, const std::string& b, double ziel = 0) const {
        const auto ta = zeit_.find(a), tb = zeit_.find(b);
        if (ta == zeit_.end() || tb == zeit_.end() || tb->second <= 0) return;
        std::printf("%-36s %6.2f", (a + " / " + b).c_str(), ta->second / tb->second);
        if (ziel > 0) std::printf("   (at most %g)", ziel);
        std::printf("\n");
    }

    // Prints the time per cell of name/n for each n, a board of n * n * nz
    // cells, and the largest of those over the smallest, which stays below
    // 1.3 while the cost grows linearly with the plan.
    void jezelle(const std::string& name, std::initializer_list<int> seiten, int nz) const {
        jeeinheit(
            name, seiten, [nz](int n) { return double(n) * n * nz; }, "cell");
    }
    // The same per unit of name/n, of which there are einheiten(n).
    template <class Einheiten>
    void jeeinheit(const std::string& name, std::initializer_list<int> argumente,
                   Einheiten einheiten, const char* einheit) const {
        double kleinste = 0, groesste = 0;
        for (int n : argumente) {
            const auto t = zeit_.find(name + "/" + std::to_string(n));
            if (t == zeit_.end()) return;
            const double je = t->second / einheiten(n);
            std::printf("%-36s %6.2f ns per %s\n", t->first.c_str(), je * 1e9, einheit);
            kleinste = kleinste == 0 ? je : std::min(kleinste, je);
            groesste = std::max(groesste, je);
        }
        std::printf("%-36s %6.2f   (at most 1.3)\n", (name + " largest / smallest").c_str(),
                    groesste / kleinste);
    }

private:
    std::map<std::string, double> zeit_;
    std::set<std::string> mediane_;  // those whose time is a median
};

// Runs the benchmarks named on the command line with this reporter.
inline Zeiten& laufen(int& argc, char** argv) {
    static Zeiten zeiten;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&zeiten);
    return zeiten;
}
