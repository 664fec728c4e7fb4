/*
 * Converts a card to its 15 stored bytes and back, leaving the flags out.
 */
#include "board/karte.h"

#include <cstring>

karte::Stored karte::gespeichert() const {
    Stored s{};
    s[0] = kartenfarbe;
    std::memcpy(&s[1], viereckfarbe, 5);
    std::memcpy(&s[6], dreieckfarbe, 5);
    // Unsigned, so that the shift brings in no sign bits: 300 is stored as 44, 1 and read back as
    // 44 + 256.
    auto o = static_cast<std::uint16_t>(obentext);
    auto u = static_cast<std::uint16_t>(untentext);
    s[11] = o & 0xFF;
    s[12] = o >> 8;
    s[13] = u & 0xFF;
    s[14] = u >> 8;
    return s;
}

karte karte::ausGespeichert(const Stored& s) {
    karte k{};
    k.kartenfarbe = s[0];
    std::memcpy(k.viereckfarbe, &s[1], 5);
    std::memcpy(k.dreieckfarbe, &s[6], 5);
    k.obentext = static_cast<std::int16_t>(s[11] | s[12] << 8);
    k.untentext = static_cast<std::int16_t>(s[13] | s[14] << 8);
    return k;
}
