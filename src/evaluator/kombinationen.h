#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The combinations of card properties that a walk has met, each card one
// look-up. Where only the cards' places are compared, a combination is a
// place: one bit per place in a bitmap. Otherwise it is a key of three words
// in an open-addressed table that doubles as it fills.
class Kombinationen {
public:
    // Word 0 of a key is never 0.
    using Schluessel = std::array<std::uint64_t, 3>;

    // Compares places only: place (x, y, z) is number x * sx + y * sy + z *
    // sz below plaetze.
    void nurlagen(std::size_t plaetze, std::size_t sx, std::size_t sy, std::size_t sz) {
        bits_.assign(plaetze / 64 + 1, 0);
        schritt_ = {sx, sy, sz};
        lagen_ = true;
    }
    bool nurlagen() const { return lagen_; }

    // Adds the place; true when it was not there yet.
    bool neu(int x, int y, int z) {
        const std::size_t i = std::size_t(x) * schritt_[0] + std::size_t(y) * schritt_[1] +
                              std::size_t(z) * schritt_[2];
        std::uint64_t& wort = bits_[i / 64];
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        const bool neu = !(wort & bit);
        wort |= bit;
        return neu;
    }

    // Adds the key; true when it was not there yet.
    bool neu(const Schluessel& s) {
        if ((anzahl_ + 1) * 2 > feld_.size()) wachsen();
        const std::size_t maske = feld_.size() - 1;
        for (std::size_t i = streuwert(s) & maske;; i = (i + 1) & maske) {
            if (feld_[i][0] == 0) {
                feld_[i] = s;
                ++anzahl_;
                return true;
            }
            if (feld_[i] == s) return false;
        }
    }

private:
    static std::size_t streuwert(const Schluessel& s) {
        std::uint64_t h =
            s[0] * 0x9E3779B97F4A7C15u ^ s[1] * 0xC2B2AE3D27D4EB4Fu ^ s[2] * 0x165667B19E3779F9u;
        h ^= h >> 31;
        h *= 0xD6E8FEB86659FD93u;
        return static_cast<std::size_t>(h ^ h >> 32);
    }

    void wachsen() {
        std::vector<Schluessel> alt(feld_.empty() ? 64 : feld_.size() * 2);
        alt.swap(feld_);
        anzahl_ = 0;
        for (const Schluessel& s : alt)
            if (s[0] != 0) neu(s);
    }

    std::vector<Schluessel> feld_;  // word 0 = 0: a free place
    std::size_t anzahl_ = 0;
    bool lagen_ = false;
    std::vector<std::uint64_t> bits_;  // the places met
    std::array<std::size_t, 3> schritt_{};
};
