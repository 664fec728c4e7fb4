#pragma once
#include "marks/fzelle.h"

// The card-colour catalogue: byte 0 of the card, the root group only (its
// dialogs offer no sub-groups).
class FarbFeld final : public FZelle {
public:
    long neu() override { return neub(1); }
    const char* gibrahmentitel() const override { return "FARBE KARTE"; }
    std::span<const std::uint8_t> kartenbytes(const karte& k) const override {
        return {&k.kartenfarbe, 1};
    }
    // The card's colour is the entry selected at level ebene.
    bool farbindexgleich(const karte& k) const override { return k.kartenfarbe - 1 == mpos[ebene]; }

private:
    std::string_view dateitag() const override;
};
