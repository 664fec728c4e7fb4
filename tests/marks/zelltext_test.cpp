/*
 * Exercises a catalogue of card texts, where an entry holds a title, a text, maxima and use
 * counters. The fixture sizes the catalogue with neu and then sets the starting state with grund,
 * so a test begins with five blank texts. Two numberings meet here: the entry calls take an index
 * from 0, while the counting and limit calls take a text number from 1, with 0 for no text. Text 3
 * is therefore entry 2. Cards carry the text number, and the key tests lead from a card to its
 * number and on to the counters.
 */
#include "marks/zelltext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace {

class ZellTextTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the five
    // texts.
    void SetUp() override {
        ASSERT_GT(texte.neu(5), 0);
        texte.grund();
    }

    // Turns a text number into an index, so the number must name an existing text: the result is
    // dereferenced unchecked. The reference is to the live entry, which lets tests set maxima
    // directly and see counters move.
    Nutzung& nutzung(int textnummer) { return *texte.gibnutzung(textnummer - 1); }

    // Declared before the catalogue, so it is built first and destroyed last; the catalogue lives
    // entirely within its lifetime.
    scripted::Platform p;
    ZellTexto texte;
};

TEST_F(ZellTextTest, NewTextsHaveNoTitleNoLimitAndNoUse) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(texte.gibtitel(i), "");
        EXPECT_EQ(texte.gibtext(i), nullptr);
        EXPECT_EQ(*texte.gibnutzung(i), Nutzung{});
    }
    // The maxima are read first and leave -1, meaning no limit, in these variables. The zeros seen
    // afterwards can then come only from gibanzmax.
    std::int32_t alles = 0, blatt = 0;
    std::int16_t hinter = 0, zeile = 0, spalte = 0;
    ASSERT_TRUE(texte.gibmaxmax(4, alles, blatt, hinter, zeile, spalte));
    EXPECT_EQ(alles, -1);
    EXPECT_EQ(spalte, -1);
    ASSERT_TRUE(texte.gibanzmax(4, alles, blatt, hinter, zeile, spalte));
    EXPECT_EQ(alles, 0);
    EXPECT_EQ(spalte, 0);
}

TEST_F(ZellTextTest, NoTextReadsAsPlusPlus) {
    texte.setztitel(0, "Erster");
    EXPECT_STREQ(texte.gibtitel(-1), "++");
    EXPECT_STREQ(texte.gibtext(-1), "++");
    texte.setzpos(-1);
    EXPECT_STREQ(texte.gibtitel(), "++");
    EXPECT_STREQ(texte.gibtext(), "++");
    // The text handed out for index -1 can be written to, but the write must neither reach entry 0
    // nor change what the next caller reads for no text.
    std::strcpy(texte.gibtitel(), "neu");
    EXPECT_STREQ(texte.gibtitel(0), "Erster");
    EXPECT_STREQ(texte.gibtitel(-1), "++");
}

TEST_F(ZellTextTest, CountersFollowTheTextNumberAndArea) {
    // Counting for all areas also raises the counter of the single areas, so the Zeile count that
    // follows makes anzzeile 2 while anzspalte stays 1.
    EXPECT_EQ(texte.setzzaehler(3, alleBereiche), 1);
    EXPECT_EQ(texte.setzzaehler(3, bereichZeile), 1);
    EXPECT_EQ(nutzung(3).anzalles, 1);
    EXPECT_EQ(nutzung(3).anzzeile, 2);
    EXPECT_EQ(nutzung(3).anzspalte, 1);
    EXPECT_EQ(nutzung(2), Nutzung{});
    EXPECT_EQ(texte.senkzaehler(3, alleBereiche), 1);
    EXPECT_EQ(nutzung(3).anzalles, 0);
    EXPECT_EQ(nutzung(3).anzzeile, 1);

    // No text changes nothing; an unknown area is refused.
    EXPECT_EQ(texte.setzzaehler(0, alleBereiche), 1);
    // The result tells whether the area was valid, not whether a counter moved: text 0 gives 1,
    // area 6 gives 0.
    EXPECT_EQ(texte.setzzaehler(3, 6), 0);
    EXPECT_EQ(texte.senkzaehler(3, -1), 0);
    EXPECT_EQ(nutzung(3).anzzeile, 1);
    EXPECT_EQ(nutzung(3).anzalles, 0);
}

TEST_F(ZellTextTest, ClearingAnAreaClearsItInEveryText) {
    for (int t = 1; t <= 5; ++t) texte.setzzaehler(t, alleBereiche);
    EXPECT_EQ(texte.loeschzaehler(bereichHinter), 1);
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(nutzung(t).anzhinter, 0);
        EXPECT_EQ(nutzung(t).anzzeile, 1);
    }
    // A refused area must leave the counters as they were.
    EXPECT_EQ(texte.loeschzaehler(9), 0);
    EXPECT_EQ(nutzung(5).anzzeile, 1);
    EXPECT_EQ(texte.loeschzaehler(alleBereiche), 1);
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(nutzung(t), Nutzung{});
}

TEST_F(ZellTextTest, MaximumTestsBeforeAndAfterAPlacement) {
    // With a maximum of 2 and a count of 2, there is no room for another card, yet the limit is
    // not exceeded. The next count makes 3, and groessermax then reports it and appends the area
    // to the list.
    nutzung(3).maxzeile = 2;
    nutzung(3).anzzeile = 2;
    EXPECT_FALSE(texte.kleinermax(3));
    std::string liste = "Text oben:";
    EXPECT_FALSE(texte.groessermax(3, liste));
    texte.setzzaehler(3, bereichZeile);
    EXPECT_TRUE(texte.groessermax(3, liste));
    EXPECT_EQ(liste, "Text oben: Zeile -");
    // Text 2 still has its maxima at -1, so it has room.
    EXPECT_TRUE(texte.kleinermax(2));

    // A maximum of 0 is a real limit, unlike -1. Each exceeded area adds its own leading space,
    // name and dash, so two areas give " Gesamt - Spalte -".
    nutzung(1).maxalles = 0;
    nutzung(1).anzalles = 1;
    nutzung(1).maxspalte = 0;
    nutzung(1).anzspalte = 1;
    liste.clear();
    EXPECT_TRUE(texte.groessermax(1, liste));
    EXPECT_EQ(liste, " Gesamt - Spalte -");
}

// A text number that names no text, as only a damaged file can hold, is no
// text for every operation.
TEST_F(ZellTextTest, NumbersOutsideTheCatalogueAreNoText) {
    // With every maximum at 0, a stray number mistaken for one of the five texts would make
    // kleinermax false.
    for (int t = 1; t <= 5; ++t) nutzung(t).maxalles = 0;
    for (int nummer : {0, 6, 1000, -3}) {
        EXPECT_EQ(texte.setzzaehler(nummer, alleBereiche), 1) << nummer;
        EXPECT_EQ(texte.senkzaehler(nummer, bereichBlatt), 1) << nummer;
        EXPECT_TRUE(texte.kleinermax(nummer)) << nummer;
        std::string liste = "x";
        EXPECT_FALSE(texte.groessermax(nummer, liste)) << nummer;
        EXPECT_EQ(liste, "x");
        EXPECT_STREQ(texte.gibtitel(nummer - 1), "++") << nummer;
        EXPECT_STREQ(texte.gibtext(nummer - 1), "++") << nummer;
        // The sevens show that a refused call leaves its output arguments alone.
        std::int32_t alles = 7, blatt = 7;
        std::int16_t hinter = 7, zeile = 7, spalte = 7;
        EXPECT_FALSE(texte.gibmaxmax(nummer - 1, alles, blatt, hinter, zeile, spalte));
        EXPECT_FALSE(texte.gibanzmax(nummer - 1, alles, blatt, hinter, zeile, spalte));
        EXPECT_EQ(alles, 7);
        EXPECT_EQ(spalte, 7);
    }
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(nutzung(t).anzalles, 0);
        EXPECT_EQ(nutzung(t).anzblatt, 0);
    }
}

TEST_F(ZellTextTest, GrowingKeepsTextsMaximaAndCounters) {
    ASSERT_GT(texte.neu(20), 0);
    texte.grund();
    for (int i = 0; i < 20; ++i) {
        texte.setztitel(i, "T" + std::to_string(i + 1));
        texte.setztext(i, NNZelle::textkopie("Beschreibung"));
        // A different maximum per text would expose entries mixed up while growing.
        nutzung(i + 1).maxblatt = i;
        texte.setzzaehler(i + 1, alleBereiche);
    }
    ASSERT_EQ(texte.graen(25), 1);
    EXPECT_EQ(texte.gibanz(), 25);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(std::string(texte.gibtitel(i)), "T" + std::to_string(i + 1));
        EXPECT_STREQ(texte.gibtext(i), "Beschreibung");
        EXPECT_EQ(nutzung(i + 1).maxblatt, i);
        EXPECT_EQ(nutzung(i + 1).anzhinter, 1);
    }
    // No grund follows graen, so growing itself must give the added entries their starting state.
    for (int i = 20; i < 25; ++i) {
        EXPECT_STREQ(texte.gibtitel(i), "");
        EXPECT_EQ(texte.gibtext(i), nullptr);
        EXPECT_EQ(nutzung(i + 1), Nutzung{});
    }

    // Growth that fails partway must leave the old catalogue in use, with its count still 25.
    p.memory.failAt(2);
    EXPECT_EQ(texte.graen(30), 0);
    EXPECT_EQ(texte.gibanz(), 25);
    EXPECT_STREQ(texte.gibtitel(0), "T1");
}

TEST_F(ZellTextTest, MaximaOfTheCurrentTextThroughTheListBase) {
    TZelle& liste = texte;
    // Index 2 is text 3, which is why the counters below are raised with 3.
    liste.setzpos(2);
    EXPECT_EQ(liste.allesbringen(40), 40);
    EXPECT_EQ(liste.blattbringen(30), 30);
    EXPECT_EQ(liste.hinterbringen(3), 3);
    EXPECT_EQ(liste.zeilebringen(2), 2);
    EXPECT_EQ(liste.spaltebringen(1), 1);
    texte.setzzaehler(3, alleBereiche);
    texte.setzzaehler(3, bereichSpalte);
    EXPECT_EQ(liste.allesholen(), 40);
    EXPECT_EQ(liste.blattholen(), 30);
    EXPECT_EQ(liste.hinterholen(), 3);
    EXPECT_EQ(liste.zeileholen(), 2);
    EXPECT_EQ(liste.spalteholen(), 1);
    EXPECT_EQ(liste.allesholenta(), 1);
    EXPECT_EQ(liste.blattholenta(), 1);
    EXPECT_EQ(liste.hinterholenta(), 1);
    EXPECT_EQ(liste.zeileholenta(), 1);
    EXPECT_EQ(liste.spalteholenta(), 2);
    // One exhausted area is enough to refuse, though the other four have room.
    EXPECT_FALSE(liste.kleinermax(3));  // the Spalte counter is above its maximum
    EXPECT_EQ(nutzung(2), Nutzung{});
}

// The key of a card is its text number, 0 for a number that names no text;
// the keys of a row are those of each card, and a key leads to its text.
TEST_F(ZellTextTest, KeysAreTheTextNumbers) {
    std::vector<karte> reihe;
    const int nummern[] = {0, 1, 5, 6, 1000, -3};
    for (int nummer : nummern) {
        karte k{};
        k.obentext = static_cast<std::int16_t>(nummer);
        reihe.push_back(k);
    }
    std::vector<int> schluessel(reihe.size());
    // One key is written per card, so the buffer must be as long as the row.
    texte.schluesselreihe(reihe, schluessel.data());
    const int erwartet[] = {0, 1, 5, 0, 0, 0};
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        EXPECT_EQ(schluessel[i], erwartet[i]) << nummern[i];
        EXPECT_EQ(texte.schluessel(reihe[i]), erwartet[i]) << nummern[i];
    }
    // Comparing addresses shows that the key leads to the entry itself, not to a copy.
    EXPECT_EQ(texte.schluesselnutzung(5), &nutzung(5));
    EXPECT_EQ(texte.schluesselnutzung(0), nullptr);
    // Five texts plus key 0 make six.
    EXPECT_EQ(texte.schluesselanzahl(), 6);
}

TEST(ZellTextKarte, EachCatalogueReadsItsOwnFieldOfTheCard) {
    scripted::Platform p;
    ZellTexto oben;
    ZellTextu unten;
    oben.neu(5);
    unten.neu(5);
    karte k{};
    k.obentext = 3;
    k.untentext = 5;
    EXPECT_EQ(oben.textnummer(k), 3);
    EXPECT_EQ(unten.textnummer(k), 5);
    // Index 2 stands for text 3, which matches obentext but not untentext, 5; index 4 then matches
    // that.
    oben.setzpos(2);
    unten.setzpos(2);
    EXPECT_TRUE(oben.textindexgleich(k));
    EXPECT_FALSE(unten.textindexgleich(k));
    unten.setzpos(4);
    EXPECT_TRUE(unten.textindexgleich(k));
}

}  // namespace
