#pragma once
// The checksum of a file's bytes, added up as they pass: the 64-bit hash of
// xxHash (XXH64, seed 0). It reads the bytes as 64-bit words in four
// independent lanes, so that it keeps up with reading and writing a file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class Pruefsumme {
public:
    // Adds the bytes behind those added so far.
    void dazu(std::span<const std::uint8_t> bytes);
    // The sum of every byte added so far.
    std::uint64_t wert() const;

    // The sum of the bytes alone.
    static std::uint64_t von(std::span<const std::uint8_t> bytes) {
        Pruefsumme s;
        s.dazu(bytes);
        return s.wert();
    }

private:
    static constexpr std::size_t streifen = 32;  // four lanes of one word each

    void streifenlesen(const std::uint8_t* p);

    std::array<std::uint64_t, 4> bahnen_{0x9E3779B185EBCA87ull + 0xC2B2AE3D27D4EB4Full,
                                         0xC2B2AE3D27D4EB4Full, 0, 0 - 0x9E3779B185EBCA87ull};
    std::array<std::uint8_t, streifen> rest_{};  // the bytes of a stripe begun
    std::size_t imrest_ = 0;
    std::uint64_t laenge_ = 0;
};
