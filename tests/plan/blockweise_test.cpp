// The block operations and the content swap count and check per mark value;
// card by card they find and name the first card that breaks a maximum. On many
// random boards, with random maxima in all five areas, both ways must give
// the same: the same acceptance or refusal, the same messages, the same
// board and the same counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "brett.h"

namespace {

using Zufall = std::mt19937;

int wuerfel(Zufall& z, int von, int bis) {
    return std::uniform_int_distribution(von, bis)(z);
}

// What an operation leaves behind.
struct Ausgang {
    Ergebnis::Art art = Ergebnis::Art::erledigt;  // its outcome
    std::vector<std::string> meldungen;           // caption and text of each message
    std::vector<karte> karten;                    // every cell, flags included
    std::vector<Nutzung> zaehler;                 // all five counters of every entry
    int altdatei = 0, feldmarkiert = 0, auswahl = 0;
};

class Blockweise : public brett::Brett {
protected:
    // A few small maxima in random areas: they often bite on this board.
    static void maxima(Zufall& z, Nutzung& n) {
        auto klein = [&](int bis) { return wuerfel(z, 0, 4) == 0 ? wuerfel(z, 1, bis) : -1; };
        n.maxalles = klein(30);
        n.maxblatt = klein(12);
        n.maxhinter = static_cast<std::int16_t>(klein(3));
        n.maxzeile = static_cast<std::int16_t>(klein(5));
        n.maxspalte = static_cast<std::int16_t>(klein(5));
    }

    // A random plan, marking and target from the seed, then the operation;
    // with speicherfehler, the memory request of that number fails.
    Ausgang laufen(unsigned seed, bool blockweise, long speicherfehler = 0) {
        Zufall z(seed);
        EXPECT_GT(plan.AnlegenSpeicher(6, 6, 3), 0);
        EXPECT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
        sicht.xletzt = sicht.yletzt = 5;
        plan.dreieckfarben.gibwurzel()[0].unter = FZelle::neub2();
        for (int i = 0; i < 3; ++i) {
            maxima(z, *plan.texteoben.gibnutzung(i));
            maxima(z, *plan.texteunten.gibnutzung(i));
            maxima(z, plan.kartenfarben.gibwurzel()[i].nutzung);
            maxima(z, plan.dreieckfarben.gibwurzel()[i].nutzung);
            maxima(z, plan.dreieckfarben.gibwurzel()[0].unter[i].nutzung);
            maxima(z, plan.viereckfarben.gibwurzel()[i].nutzung);
        }
        const int dichte = wuerfel(z, 2, 9);
        for (int k = 0; k < 3; ++k)
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) {
                    if (wuerfel(z, 0, 9) >= dichte) continue;
                    karte& c = zelle(x, y, k);
                    c = brett::karteMit(wuerfel(z, 0, 3), wuerfel(z, 0, 3), wuerfel(z, 0, 3),
                                        wuerfel(z, 0, 3), wuerfel(z, 0, 3));
                    if (c.dreieckfarbe[0] == 1)
                        c.dreieckfarbe[1] = static_cast<std::uint8_t>(wuerfel(z, 0, 3));
                }
        plan.gesamtsetzen();
        const int von = wuerfel(z, 0, 2);
        blatt(von);
        auto cursor = [&](int x, int y) {
            markierung.cursorx = x;
            markierung.cursory = y;
        };
        const int bx = wuerfel(z, 0, 5), by = wuerfel(z, 0, 5);
        cursor(bx, by);
        markierung.setzfeldbeg();
        cursor(std::clamp(bx + wuerfel(z, -2, 2), 0, 5), std::clamp(by + wuerfel(z, -2, 2), 0, 5));
        markierung.setzfeldend2();
        blatt(wuerfel(z, 0, 1) ? von : wuerfel(z, 0, 2));
        cursor(wuerfel(z, 0, 5), wuerfel(z, 0, 5));  // may put the target beyond the edge
        plan.stand.altdatei = 1;
        plan.blockweise = blockweise;
        p.memory.failAt(speicherfehler);
        Ergebnis ergebnis;
        switch (wuerfel(z, 0, 3)) {
            case 0:
                ergebnis = markierung.duplizieren();
                break;
            case 1:
                ergebnis = markierung.verschieben();
                break;
            case 2:
                ergebnis = markierung.tauschen();
                break;
            default:  // one mark of the begin card swapped with the card at the cursor
                markierung.suche.uebertragart = wuerfel(z, 1, 5);
                ergebnis = markierung.intausch();
                break;
        }
        p.memory.failAt(0);
        Ausgang e;
        e.art = ergebnis.art;
        for (const Meldung& m : ergebnis.meldungen) e.meldungen.push_back(m.titel + ": " + m.text);
        EXPECT_TRUE(p.messages.shown.empty()) << "the operation shows nothing itself";
        const KZelle& t = plan.tafel;
        for (int k = 0; k < 3; ++k)
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) e.karten.push_back(t.gibkzelle(x, y, k));
        plan.jedenutzung([&](Nutzung& n) { e.zaehler.push_back(n); });
        e.altdatei = plan.stand.altdatei;
        e.feldmarkiert = markierung.feldmarkiert;
        e.auswahl = markierung.auswahl;
        return e;
    }
};

::testing::AssertionResult gleich(const Ausgang& a, const Ausgang& b) {
    if (a.art != b.art) return ::testing::AssertionFailure() << "another outcome";
    if (a.meldungen != b.meldungen) return ::testing::AssertionFailure() << "other messages";
    if (a.altdatei != b.altdatei || a.feldmarkiert != b.feldmarkiert || a.auswahl != b.auswahl)
        return ::testing::AssertionFailure() << "other altdatei or marking";
    for (std::size_t i = 0; i < a.karten.size(); ++i)
        if (!(a.karten[i] == b.karten[i])) return ::testing::AssertionFailure() << "cell " << i;
    for (std::size_t i = 0; i < a.zaehler.size(); ++i)
        if (!(a.zaehler[i] == b.zaehler[i])) return ::testing::AssertionFailure() << "entry " << i;
    return ::testing::AssertionSuccess();
}

TEST_F(Blockweise, GivesTheSameAsCardByCardOnRandomBoards) {
    int angenommen = 0, maximumfehler = 0;
    for (unsigned seed = 0; seed < 10000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Ausgang einzeln = laufen(seed, false);
        ASSERT_TRUE(gleich(laufen(seed, true), einzeln));
        if (einzeln.altdatei == 0) ++angenommen;
        if (!einzeln.meldungen.empty() && einzeln.meldungen[0].starts_with("Maximumfehler!"))
            ++maximumfehler;
    }
    // Both ways are taken often enough to count.
    EXPECT_GT(angenommen, 1000);
    EXPECT_GT(maximumfehler, 1000);
}

// A move needs one store and a swap two: when memory is short for one of
// them, both ways refuse alike. (A block refused by a maximum goes card by
// card after the whole block was tried, and asks for its stores again: the
// scripted memory, which refuses one request by its number, would refuse
// another one there.)
TEST_F(Blockweise, RefusesAsCardByCardWhenMemoryIsShort) {
    int refused = 0;
    for (long fehler : {1, 2})
        for (unsigned seed = 0; seed < 300; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " request " + std::to_string(fehler));
            const Ausgang einzeln = laufen(seed, false, fehler);
            if (!einzeln.meldungen.empty() && einzeln.meldungen[0].starts_with("Maximumfehler!"))
                continue;
            ASSERT_TRUE(gleich(laufen(seed, true, fehler), einzeln));
            refused +=
                einzeln.meldungen == std::vector<std::string>{"Fehlermeldung: Speicher zu klein!"};
        }
    EXPECT_GT(refused, 20);
}

}  // namespace
