#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The combinations of card properties that a walk has met: a set of keys of
// three words in one open-addressed table that doubles as it fills, so that
// each card of a walk costs one look-up.
class Kombinationen {
public:
    // Word 0 of a key is never 0.
    using Schluessel = std::array<std::uint64_t, 3>;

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
};
