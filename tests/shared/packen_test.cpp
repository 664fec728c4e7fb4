// Packing what a shared plan keeps in its database.
#include <gtest/gtest.h>

#include "format/datei.h"
#include "shared/packen.h"
#include "support/scripted_platform.h"

namespace {

std::vector<std::uint8_t> bytes(std::initializer_list<std::pair<int, std::uint8_t>> laeufe) {
    std::vector<std::uint8_t> b;
    for (auto [n, wert] : laeufe) b.insert(b.end(), std::size_t(n), wert);
    return b;
}

TEST(Packen, BytesComeBackAsTheyWereAndRunsOfZerosGoAsTheirLength) {
    scripted::Platform p;
    const std::vector<std::vector<std::uint8_t>> faelle = {
        {},
        bytes({{1, 7}}),
        bytes({{15, 0}}),  // too short a run to pack
        bytes({{16, 0}}),  // just long enough
        bytes({{3, 5}, {100, 0}, {1, 9}, {15, 0}, {2, 4}, {40, 0}}),
        bytes({{1 << 20, 0}}),
    };
    for (const auto& f : faelle) {
        const std::vector<std::uint8_t> gepackt = gemeinsam::packen(f);
        EXPECT_EQ(f, gemeinsam::entpacken(gepackt)) << f.size() << " bytes";
    }
    EXPECT_LT(gemeinsam::packen(bytes({{1 << 20, 0}})).size(), 20u);
}

TEST(Packen, BytesThatDoNotUnpackAsPackedAreRefused) {
    scripted::Platform p;
    const auto roh = [](std::initializer_list<std::int32_t> zahlen, int zusatz = 0) {
        Schreiber d;
        for (std::int32_t z : zahlen) d.b32(z);
        d.platz(std::size_t(zusatz));
        return d.bytes();
    };
    const std::vector<std::vector<std::uint8_t>> faelle = {
        {},                                // no length
        roh({-1}),                         // a length below 0
        roh({10, 2}, 1),                   // a piece longer than the bytes
        roh({10, 2}, 2),                   // no zero run behind it
        roh({10, 11, 0}, 11),              // a piece longer than the whole
        roh({10, 2, 9}, 2),                // zeros beyond the whole
        roh({2, 2, 0, 0}, 2),              // bytes behind the end
        roh({0x7FFFFFFF, 0, 0x7FFFFFFF}),  // a few bytes that claim 2 GB
    };
    for (std::size_t i = 0; i < faelle.size(); ++i)
        EXPECT_FALSE(gemeinsam::entpacken(faelle[i])) << "case " << i;
}

}  // namespace
