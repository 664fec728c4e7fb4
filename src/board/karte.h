#pragma once
#include <array>
#include <cstdint>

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
    bool aktiv() const {
        return kartenfarbe != 0 || obentext != 0 || untentext != 0 || viereckfarbe[0] != 0 ||
               dreieckfarbe[0] != 0;
    }

    // Clears the marks and keeps the flags.
    void leeren() {
        std::uint8_t flags = zustand;
        *this = karte{};
        zustand = flags;
    }

    Stored gespeichert() const;
    // Takes the marks from the stored form; the flags become 0.
    static karte ausGespeichert(const Stored& s);

    friend bool operator==(const karte&, const karte&) = default;
};

static_assert(sizeof(karte) == 16);
