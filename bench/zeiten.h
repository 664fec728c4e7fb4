#pragma once
// The benchmarks of KW36 measure ratios against a baseline in the same run:
// this reporter keeps the real time of each benchmark, in seconds whatever
// unit it is shown in, so that main can print the ratios at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class Zeiten : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                zeit_[r.run_name.function_name] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints the time of a over the time of b, with the target when there is one.
    void verhaeltnis(const std::string& a, const std::string& b, double ziel = 0) const {
        const auto ta = zeit_.find(a), tb = zeit_.find(b);
        if (ta == zeit_.end() || tb == zeit_.end() || tb->second <= 0) return;
        std::printf("%-36s %6.2f", (a + " / " + b).c_str(), ta->second / tb->second);
        if (ziel > 0) std::printf("   (at most %.0f)", ziel);
        std::printf("\n");
    }

private:
    std::map<std::string, double> zeit_;
};

// Runs the benchmarks named on the command line with this reporter.
inline Zeiten& laufen(int& argc, char** argv) {
    static Zeiten zeiten;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&zeiten);
    return zeiten;
}
