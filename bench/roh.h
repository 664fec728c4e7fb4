#pragma once
// The plain baselines of the file benchmarks: n bytes written to a new file
// with write (and with fsync, as a save does), and a file's n bytes read back
// with read into a new buffer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

inline void rohschreiben(benchmark::State& state, const std::string& pfad, std::size_t n,
                         bool sync) {
    const std::vector<char> bytes(n, 'x');
    for (auto _ : state) {
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        if (sync) ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

inline void rohlesen(benchmark::State& state, const std::string& pfad, std::size_t n) {
    for (auto _ : state) {
        std::vector<char> bytes(n);
        const int fd = ::open(pfad.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, bytes.data(), n));
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
