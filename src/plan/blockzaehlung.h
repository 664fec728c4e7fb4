#pragma once
// The counting of a block operation: the cards of a rectangle counted per
// mark value, the counts applied once per value, and every card of the
// rectangle checked against the maxima without a recount per card.
#include <array>
#include <span>
#include <vector>

#include "board/karte.h"
#include "board/nutzung.h"
#include "board/quader.h"

class Planer;
class Schluesselwerte;

class Blockzaehlung {
public:
    // Counts the cards in r: how often each value of each catalogue occurs.
    Blockzaehlung(Planer& p, const Rechteck& r);
    // Counts the cards given, wherever they are to stand.
    Blockzaehlung(Planer& p, std::span<const karte> karten);

    // Adds the uses counted to the counters of the area, or takes them back
    // (vorzeichen -1).
    void buchen(int bereich, int vorzeichen) const;
    // The cards counted come to the sheet on show by a copy, or by a move
    // (from another sheet when anderesblatt): booked (vorzeichen 1) or taken
    // back (-1) as the operation books them before it checks the maxima. A
    // copy adds them to the plan and the sheet on show; a move adds them to
    // the sheet on show only when they come from another one.
    void ankunft(bool kopieren, bool anderesblatt, int vorzeichen) const;

    // Every card counted, standing now in r, keeps every maximum as the
    // operation checks it card by card: areas 1 and 2 with the counters as
    // they stand (area 2 with the counts of sheet blatt instead when blatt
    // >= 0), areas 3 to 5 counted on the board around the card. As the
    // cards are placed one by one the counts only grow, so a card breaks a
    // maximum on its way exactly when one is broken at the end.
    bool haelt(const Rechteck& r, int blatt = -1) const;

    // The same check from the counters alone, before any card is placed:
    // gebrochen when a card breaks a maximum of area 1 or 2 there, gehalten
    // when every card keeps every maximum, nachzaehlen when only haelt can
    // tell, with the cards placed.
    enum class Vorpruefung { gebrochen, gehalten, nachzaehlen };
    Vorpruefung vorpruefen(int blatt = -1) const;

    // Each value counted, for a check of cards standing elsewhere than in one
    // rectangle: f(c, schluessel, anzahl, bereiche) with c its catalogue in
    // the order of kennzeichen(), anzahl its cards counted and bereiche the
    // areas in which its uses must be counted on the board as haelt counts
    // them, with blatt as there; bereiche is -1 when the counters show a
    // maximum broken.
    template <class F>
    void jederwert(int blatt, F f) const {
        for (std::size_t c = 0; c < werte_.size(); ++c)
            for (const Wert& w : werte_[c]) f(int(c), w.schluessel, w.anzahl, zuzaehlen(w, blatt));
    }

private:
    struct Wert {
        int schluessel, anzahl;
        Nutzung* nutzung;
    };
    // The areas in which the uses of the value must be counted on the board,
    // as bits 1 << bereich; -1 when the counters show a maximum broken.
    int zuzaehlen(const Wert& w, int blatt) const;
    // Takes the values counted in h, which is left empty.
    void uebernehmen(Schluesselwerte& h);

    Planer& p_;
    std::array<std::vector<Wert>, 5> werte_;  // per catalogue, the values met
};

// The maximum of the area in a usage record.
int bereichsmaximum(const Nutzung& n, int bereich);
