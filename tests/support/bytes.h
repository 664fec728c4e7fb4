#pragma once
// Plan file bytes built by hand in a test, independent of the program's
// writer: tags, little-endian numbers, title fields, stored texts and cards.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "format/datei.h"

namespace scripted {

struct Bytes {
    std::vector<std::uint8_t> v;

    Bytes& tag(std::string_view t) {
        v.insert(v.end(), t.begin(), t.end());
        return *this;
    }
    Bytes& u8(int b) {
        v.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    Bytes& i16(int n) { return u8(n & 0xFF).u8((n >> 8) & 0xFF); }
    Bytes& i32(long long n) {
        return i16(static_cast<int>(n & 0xFFFF)).i16(static_cast<int>((n >> 16) & 0xFFFF));
    }
    // A 9-byte title field: the text, then NUL bytes.
    Bytes& title(std::string_view t) {
        tag(t);
        for (std::size_t i = t.size(); i < 9; ++i) u8(0);
        return *this;
    }
    // A stored text: length 0 for none, else length + 1, the text and its NUL.
    Bytes& text(std::string_view t) {
        if (t.empty()) return i16(0);
        return i16(static_cast<int>(t.size() + 1)).tag(t).u8(0);
    }
    // Five maxima: Alles and Blatt in 32 bits, Hinter, Zeile, Spalte in 16.
    Bytes& maxima(long long alles, long long blatt, int hinter, int zeile, int spalte) {
        return i32(alles).i32(blatt).i16(hinter).i16(zeile).i16(spalte);
    }
    // A card in its stored form: colour, square path, triangle path, top and
    // bottom text.
    Bytes& card(int farbe, std::initializer_list<int> vier, std::initializer_list<int> drei,
                int oben, int unten) {
        u8(farbe);
        for (int i = 0; i < 5; ++i) u8(i < static_cast<int>(vier.size()) ? vier.begin()[i] : 0);
        for (int i = 0; i < 5; ++i) u8(i < static_cast<int>(drei.size()) ? drei.begin()[i] : 0);
        return i16(oben).i16(unten);
    }
    Bytes& operator+=(const Bytes& o) {
        v.insert(v.end(), o.v.begin(), o.v.end());
        return *this;
    }
};

// A reader of the bytes that has read their tag, as a section reader finds it.
inline Leser hinterTag(const Bytes& b) {
    Leser d(b.v);
    std::string_view tag;
    d.tag(tag);
    return d;
}

}  // namespace scripted
