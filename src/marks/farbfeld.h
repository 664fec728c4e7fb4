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
    // The card's colour fills the lower two thirds of r.
    void zeika(platform::Canvas& c, const platform::Rect& r, const karte& k) const;

private:
    void muster(platform::Canvas& c, platform::Point p) const override;
    bool einstufig() const override { return true; }
    std::string_view dateitag() const override;
};
