// Plan documents side by side in one process: each has its own board, titles,
// week calculator, changed state, history and observers, so that editing one
// through its own window leaves the other as it was.
#include <gtest/gtest.h>

#include "format/datei.h"
#include "plan/planer.h"
#include "shell/tafel.h"
#include "support/scripted_platform.h"
#include "werkstatt.h"

namespace {

std::vector<std::uint8_t> dateibytes(Planer& p) {
    Schreiber d;
    p.plansp(d);
    return d.bytes();
}

// Counts the cells a document reports as changed.
class Zellenzaehler : public Planbeobachter {
public:
    explicit Zellenzaehler(Planer& p) : p_(p) { p_.beobachten(*this); }
    ~Zellenzaehler() override { p_.vergessen(*this); }
    void zellen(const Quader& q) override {
        gemeldet += (q.x1 - q.x0 + 1) * (q.y1 - q.y0 + 1) * (q.z1 - q.z0 + 1);
    }
    int gemeldet = 0;

private:
    Planer& p_;
};

TEST(Dokumente, EditingOneLeavesTheOtherAsItWas) {
    scripted::Platform p;
    Planer eins, zwei;
    ASSERT_TRUE(werkstatt(eins));
    ASSERT_TRUE(werkstatt(zwei));
    Tafel tafel1(eins, ""), tafel2(zwei, "");
    const Zellenzaehler zaehler1(eins), zaehler2(zwei);
    const std::vector<std::uint8_t> vorher = dateibytes(zwei);
    ASSERT_EQ(dateibytes(eins), vorher);
    const Aenderungsstand stand = zwei.stand;

    // A card of the first plan moved to an empty cell, as the menu moves it.
    int x = 0;
    while (!eins.tafel.kzelleaktiv(x, 0, 0)) ++x;
    int leer = 0;
    while (eins.tafel.kzelleaktiv(leer, 1, 0)) ++leer;
    Markierung& m = tafel1.markierung;
    m.cursorx = x;
    m.cursory = 0;
    m.setzfeldbeg();
    m.auswahlver();
    m.cursorx = leer;
    m.cursory = 1;
    ASSERT_TRUE(m.verschieben());
    // Its weeks and a title too.
    eins.blaetter.gibwoche().grwe(20, 2, 2030);
    eins.spalten.setztitel(0, "anders");

    EXPECT_TRUE(eins.tafel.kzelleaktiv(leer, 1, 0));
    EXPECT_NE(dateibytes(eins), vorher);
    EXPECT_EQ(eins.stand.altdatei, 0);
    EXPECT_EQ(eins.verlauf.schritte(), 1u);
    EXPECT_GT(zaehler1.gemeldet, 0);

    EXPECT_EQ(dateibytes(zwei), vorher);
    EXPECT_EQ(zwei.stand.altdatei, stand.altdatei);
    EXPECT_EQ(zwei.stand.aenderungen, stand.aenderungen);
    EXPECT_EQ(zwei.verlauf.schritte(), 0u);
    EXPECT_EQ(zaehler2.gemeldet, 0);
    EXPECT_EQ(zwei.blaetter.datumsbezug(1).wochen.num(), "11");
    EXPECT_EQ(tafel2.markierung.feldmarkiert, 0);

    // Undone in the first, the move leaves the two plans alike again but
    // for what no step recorded.
    ASSERT_NE(m.schrittnehmen(true), nullptr);
    eins.blaetter.gibwoche().grwe(10, 1, 2025);
    eins.spalten.setztitel(0, zwei.spalten.gibtitel(0));
    EXPECT_EQ(dateibytes(eins), vorher);
}

}  // namespace
