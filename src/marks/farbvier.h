#pragma once
#include "marks/fzelle.h"

// The square-colour catalogue: bytes 1 to 5 of the card, five levels.
class FarbVier final : public FZelle {
public:
    long neu() override { return neub(3); }
    const char* gibrahmentitel() const override { return "FARBE VIERECK"; }
    std::span<const std::uint8_t> kartenbytes(const karte& k) const override {
        return k.viereckfarbe;
    }
    using FZelle::gibtiteldown;
    using FZelle::gibtitelup;
    // Five squares in the left half of r's top third, or their digits.
    void zeika(platform::Canvas& c, const platform::Rect& r, const karte& k) const;

private:
    void muster(platform::Canvas& c, platform::Point p) const override;
    std::string_view dateitag() const override;
};
