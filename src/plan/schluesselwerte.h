#pragma once
// Counting many cards at once: how often each key of each of the five mark
// catalogues occurs (Kennzeichen::schluessel), so that each value's entry is
// then counted or checked once instead of once per card.
#include <array>
#include <span>
#include <vector>

#include "board/karte.h"
#include "marks/kennzeichen.h"

// A number per key of each of the five catalogues, 0 between uses: only the
// keys given a number are cleared, so a large catalogue costs nothing.
class Schluesselwerte {
public:
    void vorbereiten(const std::array<Kennzeichen*, 5>& kataloge) {
        for (std::size_t c = 0; c < kataloge.size(); ++c) {
            const auto n = static_cast<std::size_t>(kataloge[c]->schluesselanzahl());
            if (feld_[c].size() < n) feld_[c].resize(n);
        }
    }
    int wert(int c, int s) const { return feld_[c][s]; }
    void addieren(int c, int s, int n) {
        if (feld_[c][s] == 0) benutzt_[c].push_back(s);
        feld_[c][s] += n;
    }
    // One use of each key of the run but 0 (no entry of the catalogue),
    // which are moved out of it first: a test of each key would be an
    // unpredictable branch, and counting them one long chain of additions.
    void zaehlen(int c, std::span<int> schluessel) {
        std::size_t n = 0;
        for (int s : schluessel) {
            schluessel[n] = s;
            n += s != 0;
        }
        int* feld = feld_[c].data();
        std::vector<int>& benutzt = benutzt_[c];
        for (int s : schluessel.first(n))
            if (feld[s]++ == 0) benutzt.push_back(s);
    }
    const std::vector<int>& benutzt(int c) const { return benutzt_[c]; }
    // One use of each key of the cards of a run of cells, in the catalogues
    // given to vorbereiten. The empty cells are moved out first, without a
    // branch, which their unpredictable places would make costly.
    void zaehlereihe(const std::array<Kennzeichen*, 5>& kataloge, std::span<const karte> zellen) {
        karten_.resize(zellen.size());
        reihe_.resize(zellen.size());
        std::size_t n = 0;
        for (const karte& k : zellen) {
            karten_[n] = k;
            n += k.aktiv();
        }
        for (std::size_t c = 0; c < kataloge.size(); ++c) {
            kataloge[c]->schluesselreihe({karten_.data(), n}, reihe_.data());
            zaehlen(int(c), {reihe_.data(), n});
        }
    }
    void leeren() {
        for (std::size_t c = 0; c < feld_.size(); ++c) {
            for (int s : benutzt_[c]) feld_[c][s] = 0;
            benutzt_[c].clear();
        }
    }

private:
    std::array<std::vector<int>, 5> feld_;
    std::array<std::vector<int>, 5> benutzt_;
    std::vector<karte> karten_;  // the cards of a run
    std::vector<int> reihe_;     // their keys in one catalogue
};
