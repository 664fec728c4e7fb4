#pragma once
// What a shared plan keeps in its database, packed: runs of zero bytes, as
// the empty cells of a board and the unused fields of its records are, go
// as their length. A base is a plan file packed, a change its bytes packed.
//
//   32-bit length of the bytes unpacked, then pieces up to that length: the
//   32-bit length of bytes as they are, those bytes, and the 32-bit length of
//   the run of zero bytes behind them
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/files.h"

namespace gemeinsam {

std::vector<std::uint8_t> packen(std::span<const std::uint8_t> bytes);

// Packed bytes read unpacked, as a file is read: a reader takes a base in
// blocks, without the whole plan file in memory beside it. The bytes come
// from outside: every length is checked against what remains and against
// the length the header gives, which must fit into the memory the plan may
// use and into 256 MB or 1000 times the bytes packed.
class Entpacker : public platform::InputFile {
public:
    explicit Entpacker(std::span<const std::uint8_t> gepackt);
    // The header gives a length within those limits.
    bool gut() const { return gut_; }
    std::uint64_t size() const override { return laenge_; }
    // Fewer bytes than asked for at the end, and where the packing is broken.
    std::size_t read(std::span<std::uint8_t> puffer) override;
    // Every byte was read, packed as it should be, with nothing behind.
    bool ganz() const;

private:
    // The next 32-bit length, at most what is left to unpack; -1 when the
    // bytes hold none.
    std::int64_t laenge(std::uint64_t hoechstens);

    // What comes next in the packed bytes.
    enum class Stufe { kopf, bytes, nullenkopf, nullen };

    std::span<const std::uint8_t> gepackt_;
    std::size_t pos_ = 0;
    std::uint64_t laenge_ = 0, gelesen_ = 0;
    std::uint64_t rest_ = 0;  // of the bytes or the zeros of the piece being read
    Stufe stufe_ = Stufe::kopf;
    bool gut_ = false, kaputt_ = false;
};

// The bytes unpacked whole, or nullopt.
std::optional<std::vector<std::uint8_t>> entpacken(std::span<const std::uint8_t> gepackt);

}  // namespace gemeinsam
