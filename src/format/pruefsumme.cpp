/*
 * Hashes a byte stream that arrives in pieces of any size; the sum does not depend on where the
 * pieces were split. dazu runs whole 32-byte stripes through four lanes and keeps the remainder in
 * rest_ for its next call. wert folds lanes, total length and remainder into a local value, so
 * more bytes may be added afterwards.
 */
#include "format/pruefsumme.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t p1 = 0x9E3779B185EBCA87ull, p2 = 0xC2B2AE3D27D4EB4Full,
                        p3 = 0x165667B19E3779F9ull, p4 = 0x85EBCA77C2B2AE63ull,
                        p5 = 0x27D4EB2F165667C5ull;

// Little-endian words, each one load.
std::uint64_t wort(const std::uint8_t* p) {
    std::uint64_t w;
    // memcpy, because p may stand at any address, not just a multiple of 8.
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

std::uint32_t halbwort(const std::uint8_t* p) {
    std::uint32_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
}

std::uint64_t runde(std::uint64_t bahn, std::uint64_t w) {
    return std::rotl(bahn + w * p2, 31) * p1;
}

std::uint64_t einmischen(std::uint64_t h, std::uint64_t bahn) {
    return (h ^ runde(0, bahn)) * p1 + p4;
}

}  // namespace

void Pruefsumme::streifenlesen(const std::uint8_t* p) {
    for (int i = 0; i < 4; ++i) bahnen_[i] = runde(bahnen_[i], wort(p + 8 * i));
}

void Pruefsumme::dazu(std::span<const std::uint8_t> bytes) {
    laenge_ += bytes.size();
    // A begun stripe is filled first: with 20 bytes kept and 50 new ones, 12 complete it, 32 go
    // through the loop below and 6 are kept.
    if (imrest_ > 0) {
        const std::size_t n = std::min(streifen - imrest_, bytes.size());
        std::memcpy(rest_.data() + imrest_, bytes.data(), n);
        imrest_ += n;
        bytes = bytes.subspan(n);
        if (imrest_ < streifen) return;
        streifenlesen(rest_.data());
        imrest_ = 0;
    }
    // The lanes stay in registers over the whole run of stripes.
    std::array<std::uint64_t, 4> b = bahnen_;
    const std::uint8_t* p = bytes.data();
    const std::uint8_t* const ende = p + bytes.size() / streifen * streifen;
    for (; p != ende; p += streifen) {
        b[0] = runde(b[0], wort(p));
        b[1] = runde(b[1], wort(p + 8));
        b[2] = runde(b[2], wort(p + 16));
        b[3] = runde(b[3], wort(p + 24));
    }
    bahnen_ = b;
    imrest_ = bytes.size() % streifen;
    std::memcpy(rest_.data(), ende, imrest_);
}

std::uint64_t Pruefsumme::wert() const {
    std::uint64_t h;
    // Below 32 bytes in total no stripe has reached the lanes, so h starts from a constant
    // instead.
    if (laenge_ >= streifen) {
        const auto& b = bahnen_;
        h = std::rotl(b[0], 1) + std::rotl(b[1], 7) + std::rotl(b[2], 12) + std::rotl(b[3], 18);
        for (std::uint64_t bahn : b) h = einmischen(h, bahn);
    } else {
        h = p5;
    }
    h += laenge_;
    const std::uint8_t* p = rest_.data();
    const std::uint8_t* const ende = p + imrest_;
    // The remainder goes in as 8-byte words, then at most one of 4, then single bytes: 15 bytes
    // give 8, 4 and 3.
    for (; p + 8 <= ende; p += 8) h = std::rotl(h ^ runde(0, wort(p)), 27) * p1 + p4;
    if (p + 4 <= ende) {
        h = std::rotl(h ^ (std::uint64_t{halbwort(p)} * p1), 23) * p2 + p3;
        p += 4;
    }
    for (; p < ende; ++p) h = std::rotl(h ^ (*p * p5), 11) * p1;
    h ^= h >> 33;
    h *= p2;
    h ^= h >> 29;
    h *= p3;
    h ^= h >> 32;
    return h;
}
