// The checksum of a plan file's bytes: the values of XXH64, whatever the
// pieces in which the bytes pass, and the same sum whether the bytes are
// written by a save or read by a load.
#include "format/pruefsumme.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "format/datei.h"
#include "plan/dateistand.h"

namespace {

std::vector<std::uint8_t> muster(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

std::span<const std::uint8_t> bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A file in memory.
class Imspeicher : public platform::InputFile {
public:
    explicit Imspeicher(std::vector<std::uint8_t> b) : b_(std::move(b)) {}
    std::uint64_t size() const override { return b_.size(); }
    std::size_t read(std::span<std::uint8_t> puffer) override {
        const std::size_t n = std::min(puffer.size(), b_.size() - pos_);
        std::copy_n(b_.begin() + static_cast<std::ptrdiff_t>(pos_), n, puffer.begin());
        pos_ += n;
        return n;
    }

private:
    std::vector<std::uint8_t> b_;
    std::size_t pos_ = 0;
};

// A file that takes what is written.
class Sammler : public platform::OutputFile {
public:
    bool write(std::span<const std::uint8_t> b) override {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return true;
    }
    platform::FileResult commit() override { return platform::FileResult::ok; }
    std::vector<std::uint8_t> bytes;
};

TEST(PruefsummeTest, GivesTheValuesOfXXH64) {
    EXPECT_EQ(Pruefsumme::von({}), 0xef46db3751d8e999u);
    EXPECT_EQ(Pruefsumme::von(bytes("abc")), 0x44bc2cf5ad770999u);
    EXPECT_EQ(Pruefsumme::von(bytes("Die Datei wurde inzwischen")), 0x61155c4662f46cb3u);
    EXPECT_EQ(Pruefsumme::von(muster(37)), 0xe32ef63802f5a3fdu);
    EXPECT_EQ(Pruefsumme::von(muster(1000)), 0x5f235fa033f1a3fbu);
}

TEST(PruefsummeTest, PiecesOfAnySizeGiveTheSumOfTheWhole) {
    const std::vector<std::uint8_t> b = muster(1000);
    for (const std::size_t stueck : {1u, 3u, 8u, 31u, 32u, 33u, 100u, 999u}) {
        SCOPED_TRACE(stueck);
        Pruefsumme s;
        for (std::size_t i = 0; i < b.size(); i += stueck)
            s.dazu(std::span(b).subspan(i, std::min(stueck, b.size() - i)));
        EXPECT_EQ(s.wert(), Pruefsumme::von(b));
        // A load reads a few pieces, and the rest is summed behind them.
        Pruefleser leser(std::make_unique<Imspeicher>(b));
        std::vector<std::uint8_t> puffer(stueck);
        for (int i = 0; i < 3; ++i) leser.read(puffer);
        EXPECT_EQ(leser.summe(), Pruefsumme::von(b));
    }
}

// One changed byte anywhere changes the sum.
TEST(PruefsummeTest, EveryByteCounts) {
    const std::vector<std::uint8_t> b = muster(100);
    for (std::size_t i = 0; i < b.size(); ++i) {
        std::vector<std::uint8_t> anders = b;
        anders[i] ^= 1;
        EXPECT_NE(Pruefsumme::von(anders), Pruefsumme::von(b)) << i;
    }
}

// The sum of a save is that of every byte it writes, those passed on to
// the file in blocks and those still held.
TEST(PruefsummeTest, AWriterSumsWhatItWrites) {
    Sammler datei;
    Schreiber d(datei);
    d.summieren();
    for (int i = 0; i < 30000; ++i) d.b32(i);
    const std::uint64_t summe = d.pruefsumme();
    ASSERT_TRUE(d.ende());
    EXPECT_EQ(summe, Pruefsumme::von(datei.bytes));
    EXPECT_EQ(d.pruefsumme(), summe);

    Schreiber imspeicher;
    imspeicher.summieren();
    imspeicher.tag(abschnitt::ende);
    EXPECT_EQ(imspeicher.pruefsumme(), Pruefsumme::von(bytes(abschnitt::ende)));
}

}  // namespace
