#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// One card of the board. An empty cell holds a card whose marks are all 0.
//
// The stored form (plan files, the tray) is 15 bytes in this order:
//   0      kartenfarbe      card colour, 1 + entry number, 0 = none
//   1..5   viereckfarbe     square-colour path, each byte 1 + entry, 0 = level unused
//   6..10  dreieckfarbe     triangle-colour path
//   11..12 obentext         top text, 1 + text number, little-endian
//   13..14 untentext        bottom text
// The marking flags are never stored. In memory the two text numbers come
// first so that the record has no padding; it is 16 bytes.
struct karte {
    std::int16_t obentext;
    std::int16_t untentext;
    std::uint8_t kartenfarbe;
    std::uint8_t viereckfarbe[5];
    std::uint8_t dreieckfarbe[5];
    std::uint8_t zustand;  // bit 0 gesetzt (in the marked area), bit 1 anfang (its first cell)

    static constexpr std::uint8_t gesetzt = 1;
    static constexpr std::uint8_t anfang = 2;

    using Stored = std::array<std::uint8_t, 15>;

    // A cell holds a card when one of these marks is set; the deeper levels of
    // the colour paths and the flags do not count.
    // Without a branch: counting a board asks it of millions of cells.
    bool aktiv() const {
        return (kartenfarbe | obentext | untentext | viereckfarbe[0] | dreieckfarbe[0]) != 0;
    }

    // Clears the marks and keeps the flags.
    void leeren() {
        std::uint8_t flags = zustand;
        *this = karte{};
        zustand = flags;
    }

    // The stored form into the 15 bytes at p, and back from them into this
    // card (its flags become 0). Inline: the plan file converts every card of
    // the board. On a little-endian machine the stored bytes 0..10 are the
    // record's bytes 4..14 and the stored 11..14 its bytes 0..3, so each way
    // is two 8-byte words moved with shifts, without a branch and without a
    // byte at a time (bytes 0..7 and 7..14 of the stored form, which share
    // byte 7).
    void speichern(std::uint8_t* p) const {
        if constexpr (std::endian::native == std::endian::little) {
            const std::uint64_t lo = wort(this, 0), hi = wort(this, 8);
            const std::uint64_t a = lo >> 32 | hi << 32;                  // stored 0..7
            const std::uint64_t b = (hi >> 24 & 0xFFFFFFFFu) | lo << 32;  // stored 7..14
            std::memcpy(p + 7, &b, 8);
            std::memcpy(p, &a, 8);
        } else {
            const auto o = static_cast<std::uint16_t>(obentext);
            const auto u = static_cast<std::uint16_t>(untentext);
            p[0] = kartenfarbe;
            std::memcpy(p + 1, viereckfarbe, 5);
            std::memcpy(p + 6, dreieckfarbe, 5);
            p[11] = static_cast<std::uint8_t>(o & 0xFF);
            p[12] = static_cast<std::uint8_t>(o >> 8);
            p[13] = static_cast<std::uint8_t>(u & 0xFF);
            p[14] = static_cast<std::uint8_t>(u >> 8);
        }
    }
    void laden(const std::uint8_t* p) {
        if constexpr (std::endian::native == std::endian::little) {
            const std::uint64_t a = wort(p, 0), b = wort(p, 7);
            const std::uint64_t lo = b >> 32 | a << 32;
            const std::uint64_t hi = a >> 32 | (b >> 8 & 0xFFFFFFu) << 32;  // flags 0
            std::memcpy(reinterpret_cast<std::uint8_t*>(this), &lo, 8);
            std::memcpy(reinterpret_cast<std::uint8_t*>(this) + 8, &hi, 8);
        } else {
            kartenfarbe = p[0];
            std::memcpy(viereckfarbe, p + 1, 5);
            std::memcpy(dreieckfarbe, p + 6, 5);
            obentext = static_cast<std::int16_t>(p[11] | p[12] << 8);
            untentext = static_cast<std::int16_t>(p[13] | p[14] << 8);
            zustand = 0;
        }
    }
    Stored gespeichert() const {
        Stored s{};
        speichern(s.data());
        return s;
    }

    friend bool operator==(const karte&, const karte&) = default;

private:
    static std::uint64_t wort(const void* p, std::size_t ab) {
        std::uint64_t w;
        std::memcpy(&w, static_cast<const std::uint8_t*>(p) + ab, 8);
        return w;
    }
};

static_assert(sizeof(karte) == 16);
static_assert(offsetof(karte, kartenfarbe) == 4 && offsetof(karte, zustand) == 15);
