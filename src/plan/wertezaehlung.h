#pragma once
// Counting the cards of a large area: how often each value of each of the
// five marks occurs, whatever a catalogue makes of it. Each value counted is
// then handed back as a card that carries it, so that its catalogue finds the
// entry once instead of once per card.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "board/karte.h"
#include "marks/fzelle.h"

class Wertezaehlung {
public:
    // The marks, in the order of Planer::kennzeichen.
    enum Art { oben, unten, kartenfarbe, dreieck, viereck };

    // One use of each mark's value on each card of a run of cells; the empty
    // cells count nothing.
    void zaehle(std::span<const karte> zellen);
    // Adds what t counted, which is cleared.
    void dazu(Wertezaehlung& t);
    // f(art, k, n) for each value counted: n uses of the mark art with the
    // value that the card k carries, all else of k empty. A value may come
    // more than once, its uses shared out.
    template <class F>
    void jederwert(F f) const;
    // Nothing counted, as at the start.
    void leeren();

private:
    // A count per value below a size, 0 between counts. A flag per block of
    // values says which blocks were counted, so that only those are read and
    // cleared: a large range of values costs nothing. The counts are made
    // when they are first needed, of pages that the system gives as zeros
    // when they are first touched.
    class Anzahlen {
    public:
        explicit Anzahlen(std::size_t groesse) : groesse_(groesse) {}
        // Made ready to count; what counts one use of a value, to be kept
        // while the values of a run are counted (a copy in the counting loop,
        // which need not be read again after each count).
        class Zaehler {
        public:
            void eins(std::size_t wert) const { dazu(wert, 1); }
            void dazu(std::size_t wert, std::uint32_t n) const {
                anzahl_[wert] += n;
                blockgezaehlt_[wert / je] = 1;
            }

        private:
            friend class Anzahlen;
            std::uint32_t* anzahl_;
            std::uint8_t* blockgezaehlt_;
        };
        Zaehler zaehler();
        // f(wert, n) for each value counted.
        template <class F>
        void jeder(F f) const {
            for (std::size_t b = 0; b < blockgezaehlt_.size(); ++b)
                if (blockgezaehlt_[b])
                    for (std::size_t w = b * je; w < std::min(groesse_, b * je + je); ++w)
                        if (anzahl_[w]) f(w, int(anzahl_[w]));
        }
        void dazu(Anzahlen& t);
        void leeren();

    private:
        static constexpr std::size_t je = 64;
        struct Frei {
            void operator()(std::uint32_t* p) const { std::free(p); }
        };
        std::size_t groesse_;
        std::unique_ptr<std::uint32_t[], Frei> anzahl_;
        std::vector<std::uint8_t> blockgezaehlt_;
    };

    // The paths of a colour mark: those whose five bytes are each at most 10
    // by their digits in base 11, the rare others by their bytes (the bytes
    // behind a path's end may be anything).
    struct Pfade {
        Anzahlen ziffern{FZelle::basis11anzahl};
        std::vector<std::uint64_t> andere;
    };

    static karte mitpfad(Art art, std::uint64_t bytes);

    Anzahlen oben_{1 << 16}, unten_{1 << 16};  // by the 16 bits of the text number
    Anzahlen farbe_{1 << 8};
    std::array<Pfade, 2> pfade_;  // dreieck, viereck
    std::vector<karte> karten_;   // the cards of a run of cells
};

template <class F>
void Wertezaehlung::jederwert(F f) const {
    oben_.jeder([&](std::size_t w, int n) {
        karte k{};
        k.obentext = static_cast<std::int16_t>(w);
        f(oben, k, n);
    });
    unten_.jeder([&](std::size_t w, int n) {
        karte k{};
        k.untentext = static_cast<std::int16_t>(w);
        f(unten, k, n);
    });
    farbe_.jeder([&](std::size_t w, int n) {
        karte k{};
        k.kartenfarbe = static_cast<std::uint8_t>(w);
        f(kartenfarbe, k, n);
    });
    for (const Art art : {dreieck, viereck}) {
        const Pfade& p = pfade_[art - dreieck];
        p.ziffern.jeder([&](std::size_t w, int n) {
            std::uint64_t bytes = 0;
            for (int stelle = 0; w; ++stelle, w /= 11) bytes |= std::uint64_t(w % 11) << 8 * stelle;
            f(art, mitpfad(art, bytes), n);
        });
        for (const std::uint64_t bytes : p.andere) f(art, mitpfad(art, bytes), 1);
    }
}
