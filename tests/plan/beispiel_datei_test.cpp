// The example plan examples/werkstatt.pla: it is what the generator writes
// now, it loads, and its maxima hold and bite.
#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "evaluator/maauf.h"
#include "plan/planer.h"
#include "support/scripted_platform.h"
#include "support/zaehler.h"
#include "werkstatt.h"

namespace {

class BeispielTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fensterfrage frage(platform::mainWindow);
        zeigen(platform::mainWindow,
               plan.laden(frage, p.files.copy(KW36_BEISPIEL), "werkstatt.pla"));
        ASSERT_TRUE(plan.AbfrageAngelegt());
    }
    // Puts the card into the empty cell at (x, y, z), as the editing does,
    // and checks it; the cell is emptied again.
    Ergebnis probe(int x, int y, int z, karte k) {
        EXPECT_EQ(plan.tafel.kzelleaktiv(x, y, z), 0);
        plan.blattsetzen(z);
        plan.tafel.gibkzelle(x, y, z) = k;
        plan.setzsammler(k, bereichAlles);
        plan.setzsammler(k, bereichBlatt);
        Ergebnis ok = plan.setzfeld(x, y, z);
        plan.senkfeld(x, y, z);
        plan.tafel.gibkzelle(x, y, z) = karte{};
        return ok;
    }
    karte wie(int x, int y, int z) { return plan.tafel.gibkzelle(x, y, z); }

    scripted::Platform p;
    Planer plan;
};

TEST_F(BeispielTest, TheCommittedFileIsWhatTheGeneratorWrites) {
    Planer neu;
    ASSERT_TRUE(werkstatt(neu));
    Fensterfrage frage(platform::noWindow);
    ASSERT_TRUE(neu.allesspeichern(frage, p.files.path("werkstatt.pla")));
    const std::vector<std::uint8_t> jetzt = p.files.get("werkstatt.pla");
    std::ifstream in(KW36_BEISPIEL, std::ios::binary);
    const std::vector<std::uint8_t> vorher{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    EXPECT_TRUE(jetzt == vorher)
        << "examples/werkstatt.pla is out of date: build/examples/generator/kw36-beispiel "
           "examples/werkstatt.pla writes it anew";
}

TEST_F(BeispielTest, EveryCardCarriesAllFiveMarksAndKeepsEveryMaximum) {
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    int karten = 0;
    for (int z = 0; z < plan.tafel.gibanzz(); ++z) {
        plan.blattsetzen(z);
        for (int y = 0; y < plan.tafel.gibanzy(); ++y)
            for (int x = 0; x < plan.tafel.gibanzx(); ++x) {
                const karte& k = plan.tafel.gibkzelle(x, y, z);
                if (!k.aktiv()) continue;
                ++karten;
                EXPECT_TRUE(k.kartenfarbe && k.viereckfarbe[0] && k.dreieckfarbe[0] && k.obentext &&
                            k.untentext);
                const Ergebnis e = plan.setzfeld(x, y, z);
                EXPECT_TRUE(e) << x << y << z;
                EXPECT_TRUE(e.meldungen.empty()) << x << y << z;
            }
    }
    EXPECT_GT(karten, 30);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(plan.ablage.gibletztepos(), 1);
    for (int i = 0; i < plan.maskenkatalog.gibanz() - 3; ++i)
        EXPECT_NE(plan.maskenkatalog.gibtextdipos(i), nullptr) << i;
}

// Tom already has his three jobs in the first week, the inspector comes on
// two days, a day takes one electric car, and the yard holds three cars
// waiting for parts.
TEST_F(BeispielTest, TheMaximaBite) {
    // A refusal names the first mark whose maximum breaks.
    auto abgelehnt = [](const Ergebnis& e, const std::string& teil) {
        EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
        ASSERT_EQ(e.meldungen.size(), 1u);
        EXPECT_EQ(e.meldungen.back().titel, "Maximumfehler!");
        if (!teil.empty()) {
            EXPECT_NE(e.meldungen.back().text.find(teil), std::string::npos)
                << e.meldungen.back().text;
        }
    };
    karte tom = wie(2, 2, 0);
    abgelehnt(probe(1, 2, 0, tom), "Text oben   :  Blatt -");
    EXPECT_TRUE(probe(1, 2, 2, tom));

    karte hu = wie(2, 0, 0);
    hu.obentext = 4;
    abgelehnt(probe(0, 2, 0, hu), "");

    karte elektro = wie(1, 4, 0);
    elektro.obentext = 1;
    abgelehnt(probe(1, 1, 0, elektro), "Farbe Vier  :  Spalte -");

    karte teile = wie(1, 2, 1);
    teile.obentext = 4;
    teile.untentext = 2;
    abgelehnt(probe(4, 2, 1, teile), "Farbe Karte :  Blatt -");
}

// Every mask of the example describes every card in every area without an
// error, and leaves out what a card does not carry (a mark that is not there
// would read "++"); each area's own mask gives a text.
void alleBeschreiben(Planer& plan, const scripted::Platform& p) {
    maauf auswerter;
    int karten = 0;
    for (int z = 0; z < plan.tafel.gibanzz(); ++z)
        for (int y = 0; y < plan.tafel.gibanzy(); ++y)
            for (int x = 0; x < plan.tafel.gibanzx(); ++x) {
                if (!plan.tafel.kzelleaktiv(x, y, z)) continue;
                ++karten;
                for (int m = 0; m < plan.maskenkatalog.gibanz(); ++m) {
                    const char* maske = plan.maskenkatalog.gibtextdipos(m);
                    if (!maske || !*maske) continue;
                    for (int bereich = 0; bereich < 6; ++bereich) {
                        const char* text =
                            auswerter.matext(platform::noWindow, maske, plan, x, y, z, bereich);
                        ASSERT_NE(text, nullptr);
                        const Ergebnis& e = auswerter.ergebnis();
                        ASSERT_TRUE(e && e.meldungen.empty())
                            << "mask " << m + 1 << " area " << bereich << " card " << x + 1 << ","
                            << y + 1 << "," << z + 1 << ": "
                            << (e.meldungen.empty() ? "" : e.meldungen[0].titel) << ": " << text;
                        ASSERT_TRUE(p.messages.shown.empty());
                        EXPECT_EQ(std::string_view(text).find("++"), std::string_view::npos)
                            << "mask " << m + 1 << " area " << bereich << " card " << x + 1 << ","
                            << y + 1 << "," << z + 1 << ": " << text;
                        if (m == plan.maskenkatalog.gibpos(bereich)) {
                            EXPECT_STRNE(text, "");
                        }
                    }
                }
            }
    EXPECT_GT(karten, 20);
}

TEST_F(BeispielTest, EveryMaskDescribesEveryCard) {
    alleBeschreiben(plan, p);
}

// A planner's first cards often carry one mark only: a card colour, a
// triangle, a square, a top text or a bottom text (whose time the sums must
// not miss, nor stop at a card without one with "Keine Zahl im Text.").
TEST_F(BeispielTest, EveryMaskDescribesCardsWithMarksLeftOut) {
    struct Teil {
        int x, y;
        karte k;
    };
    Teil teile[] = {{0, 2, {}}, {1, 1, {}}, {1, 2, {}}, {1, 3, {}}, {2, 1, {}}};
    teile[0].k.kartenfarbe = 1;
    teile[1].k.dreieckfarbe[0] = 1;
    teile[2].k.viereckfarbe[0] = 1;
    teile[2].k.viereckfarbe[1] = 3;
    teile[3].k.obentext = 1;
    teile[4].k.untentext = 5;
    for (const Teil& t : teile) {
        ASSERT_FALSE(plan.tafel.kzelleaktiv(t.x, t.y, 0));
        plan.tafel.gibkzelle(t.x, t.y, 0) = t.k;
    }
    alleBeschreiben(plan, p);
}

}  // namespace
