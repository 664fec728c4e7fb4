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

private:
    std::string_view dateitag() const override;
};
