#pragma once
#include <array>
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
    // the board; it is filled in place, as a card built apart and then copied
    // made reading a board twice as slow.
    void speichern(std::uint8_t* p) const {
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
    void laden(const std::uint8_t* p) {
        kartenfarbe = p[0];
        std::memcpy(viereckfarbe, p + 1, 5);
        std::memcpy(dreieckfarbe, p + 6, 5);
        obentext = static_cast<std::int16_t>(p[11] | p[12] << 8);
        untentext = static_cast<std::int16_t>(p[13] | p[14] << 8);
        zustand = 0;
    }
    Stored gespeichert() const {
        Stored s{};
        speichern(s.data());
        return s;
    }

    friend bool operator==(const karte&, const karte&) = default;
};

static_assert(sizeof(karte) == 16);
