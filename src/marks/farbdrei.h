#pragma once
#include "marks/fzelle.h"

// The triangle-colour catalogue: bytes 6 to 10 of the card, five levels.
class FarbDrei final : public FZelle {
public:
    long neu() override { return neub(2); }
    const char* gibrahmentitel() const override { return "FARBE DREIECK"; }
    std::span<const std::uint8_t> kartenbytes(const karte& k) const override {
        return k.dreieckfarbe;
    }
    using FZelle::gibtiteldown;
    using FZelle::gibtitelup;
    // Five triangles in the right half of r's top third, or their digits.
    void zeika(platform::Canvas& c, const platform::Rect& r, const karte& k) const;

private:
    void muster(platform::Canvas& c, platform::Point p) const override;
    std::string_view dateitag() const override;
};
