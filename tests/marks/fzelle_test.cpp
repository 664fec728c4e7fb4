/*
 * Tests the three colour catalogues on a scripted platform whose memory counts the live blocks and
 * can refuse a chosen request. A catalogue is a tree of groups of ten entries. A card holds a path
 * into it as bytes that count from 1 and end at the first 0, while the catalogue's own paths count
 * from 0 and are filled up with -1. The Baum fixture plants a tree whose titles spell the way to
 * them, so a test can see by title which entry an operation reached. The platform has to be
 * created before the catalogues, whose blocks it counts.
 */
#include "marks/fzelle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "support/scripted_platform.h"

namespace {

// Gives entry e a new sub-group and returns its first entry.
farbe* untergruppe(farbe& e) {
    e.unter = FZelle::neub2();
    // The group belongs to e.unter; the pointer is only borrowed and ends with the next change of
    // that member or with null() on the catalogue.
    return e.unter.get();
}

// The bytes count from 1 as on a card, and those not given stay 0. Pass at most five, the length
// of viereckfarbe.
karte mitViereck(std::initializer_list<int> bytes) {
    karte k{};
    int i = 0;
    for (int b : bytes) k.viereckfarbe[i++] = static_cast<std::uint8_t>(b);
    return k;
}

// Sets the counters only. The maxima keep their default of -1, to which gezaehlte() brings its
// copies before it compares.
Nutzung gezaehlt(int alles, int blatt, int hinter, int zeile, int spalte) {
    Nutzung n;
    n.anzalles = alles;
    n.anzblatt = blatt;
    n.anzhinter = static_cast<std::int16_t>(hinter);
    n.anzzeile = static_cast<std::int16_t>(zeile);
    n.anzspalte = static_cast<std::int16_t>(spalte);
    return n;
}

// A square-colour catalogue with titled entries and a tree four levels below
// the root along the path 2,4,1,7,3; the root entry 5 has a sub-group too.
// Titles name the way: "R2" is root entry 2, "R24" entry 4 below it, ...
class Baum : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(vier.neu(), 0);
        vier.grund();
        farbe* gruppe = vier.gibwurzel();
        for (int i = 0; i < 10; ++i) gruppe[i].setztitel("R" + std::to_string(i));
        std::string name = "R2";
        int index = 2;
        // Entry 2 gets a group whose entry 4 becomes "R24", that entry a group whose entry 1
        // becomes "R241", and so on down to "R24173". The neighbours on each level stay untitled.
        for (int next : {4, 1, 7, 3}) {
            gruppe = untergruppe(gruppe[index]);
            ASSERT_NE(gruppe, nullptr);
            name += std::to_string(next);
            gruppe[next].setztitel(name);
            index = next;
        }
        // A group of untitled entries, needed to tell "" (an entry without a title) from "++" (no
        // entry).
        ASSERT_NE(untergruppe(vier.gibwurzel()[5]), nullptr);
    }

    // The path counts from 0 and has to name an entry that exists, since the result is a
    // reference. EXPECT is used because ASSERT cannot return one.
    farbe& eintrag(std::initializer_list<int> weg) {
        FZelle::Pfad pfad = FZelle::keinpfad;
        std::copy(weg.begin(), weg.end(), pfad.begin());
        farbe* e = vier.lpfarbzahl(pfad);
        EXPECT_NE(e, nullptr);
        return *e;
    }

    // Every entry of the tree whose counters are not all 0, as title -> counters.
    std::vector<std::pair<std::string, Nutzung>> gezaehlte() {
        std::vector<std::pair<std::string, Nutzung>> r;
        vier.jedegruppe([&](int, farbe* g) {
            for (int i = 0; i < 10; ++i) {
                // A copy with its maxima set back to the default, so the comparison with Nutzung{}
                // looks at the counters alone and limits set by a test do not matter.
                Nutzung n = g[i].nutzung;
                n.maxalles = n.maxblatt = -1;
                n.maxhinter = n.maxzeile = n.maxspalte = -1;
                if (!(n == Nutzung{})) r.emplace_back(std::string(g[i].gibtitel()), n);
            }
            return true;
        });
        return r;
    }

    // Stands before `vier` so that it is destroyed after it.
    scripted::Platform p;
    FarbVier vier;
};

// A new catalogue takes no memory. Status 99 goes with a missing root here, as it does after
// null() and after a refused neu().
TEST(FZelle, NewCatalogueHasNoTreeAndTheDefaultPalette) {
    scripted::Platform p;
    FarbDrei drei;
    EXPECT_EQ(drei.gibstatus(), 99);
    EXPECT_EQ(drei.gibwurzel(), nullptr);
    EXPECT_EQ(drei.anzeige, 1);
    EXPECT_EQ(drei.ebene, 0);
    const std::uint32_t palette[10] = {0xFF00FF, 0x008080, 0x800080, 0x808000, 0x808080,
                                       0x008000, 0xA0A0A0, 0x000080, 0xFFFF00, 0x000000};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(drei.farben[i], palette[i]) << i;
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

TEST(FZelle, EachKindCreatesOneRootGroupOfNewEntries) {
    scripted::Platform p;
    FarbFeld feld;
    FarbDrei drei;
    FarbVier vier;
    const struct {
        FZelle& katalog;
        int art;
        std::string rahmen;
    } kinds[] = {{feld, 1, "FARBE KARTE"}, {drei, 2, "FARBE DREIECK"}, {vier, 3, "FARBE VIERECK"}};
    for (const auto& c : kinds) {
        const long before = p.memory.liveBlocks;
        // neu() returns the size of the root group in bytes and 0 when memory is refused, which is
        // why other tests merely compare it with 0.
        EXPECT_EQ(c.katalog.neu(), long(10 * sizeof(farbe)));
        c.katalog.grund();
        // The ten entries are one block, not ten.
        EXPECT_EQ(p.memory.liveBlocks, before + 1);
        EXPECT_EQ(c.katalog.gibstatus(), 0);
        EXPECT_EQ(c.katalog.gibart(), c.art);
        EXPECT_EQ(c.katalog.gibrahmentitel(), c.rahmen);
        for (int i = 0; i < 10; ++i) {
            const farbe& e = c.katalog.gibwurzel()[i];
            EXPECT_EQ(e.nutzung, Nutzung{});
            EXPECT_EQ(e.nutzung.maxalles, -1);
            EXPECT_EQ(e.gibtitel(), "");
            EXPECT_EQ(e.gibtext(), nullptr);
            EXPECT_FALSE(e.unter);
        }
    }
}

TEST(FZelle, RootGroupRefusedLeavesNoTree) {
    scripted::Platform p;
    FarbVier vier;
    ASSERT_NE(vier.neu(), 0);
    ASSERT_NE(untergruppe(vier.gibwurzel()[0]), nullptr);
    vier.gibwurzel()[1].text = NNZelle::textkopie("alt");
    // The root group, the sub-group of entry 0 and the text of entry 1.
    EXPECT_EQ(p.memory.liveBlocks, 3);

    // A new tree replaces the old one; when it cannot be had nothing is left.
    p.memory.failAt(1);
    EXPECT_EQ(vier.neu(), 0);
    EXPECT_EQ(vier.gibstatus(), 99);
    EXPECT_EQ(vier.gibwurzel(), nullptr);
    EXPECT_EQ(p.memory.liveBlocks, 0);
    EXPECT_EQ(vier.gibtitel(mitViereck({1})), "++");

    // Only the one request was refused; the catalogue can be filled again afterwards.
    EXPECT_NE(vier.neu(), 0);
    EXPECT_EQ(p.memory.liveBlocks, 1);
}

// The first group is granted and the second refused. A refusal shows as an empty group, which
// callers have to test for.
TEST(FZelle, SubGroupRefused) {
    scripted::Platform p;
    p.memory.failAt(2);
    farbe::Gruppe a = FZelle::neub2();
    farbe::Gruppe b = FZelle::neub2();
    ASSERT_TRUE(a);
    EXPECT_EQ(a.size(), 10u);
    EXPECT_FALSE(b);
    EXPECT_EQ(p.memory.liveBlocks, 1);
}

// null() may be called without a tree and more than once; it leaves `anzeige` alone.
TEST(FZelle, NullWithoutTreeOnlySetsTheStatus) {
    scripted::Platform p;
    FarbFeld feld;
    feld.anzeige = 0;
    feld.null();
    feld.null();
    EXPECT_EQ(feld.gibstatus(), 99);
    EXPECT_EQ(feld.anzeige, 0);
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

TEST_F(Baum, NullReleasesEveryGroupAndText) {
    eintrag({2, 4, 1}).text = NNZelle::textkopie("tief");
    eintrag({0}).text = NNZelle::textkopie("oben");
    // One root group, four groups along the way to "R24173" with the one below "R5", and two
    // texts: 8 blocks.
    EXPECT_EQ(p.memory.liveBlocks, 1 + 5 + 2);
    vier.farben[3] = 0x123456;
    vier.anzeige = 0;
    // A plain pointer into the tree, which null() has to clear as well, or it would point to
    // released memory. The palette and `anzeige` are not part of the tree and stay.
    vier.knoten[0] = vier.gibwurzel();

    vier.null();
    EXPECT_EQ(p.memory.liveBlocks, 0);
    EXPECT_EQ(p.memory.liveBytes, 0u);
    EXPECT_EQ(vier.gibstatus(), 99);
    EXPECT_EQ(vier.gibwurzel(), nullptr);
    EXPECT_EQ(vier.knoten[0], nullptr);
    EXPECT_EQ(vier.farben[3], 0x123456u);
    EXPECT_EQ(vier.anzeige, 0);
}

// A card names the deepest entry of its path; the path ends at its first 0.
TEST_F(Baum, PathsResolveToTheDeepestChosenEntry) {
    // A card byte is one above the entry's index: {3, 5} is root entry 2 and entry 4 below it,
    // "R24". "++" means that the path leads to no entry, "" that the entry has no title.
    const struct {
        karte k;
        const char* titel;
    } cases[] = {
        {mitViereck({}), "++"},             // no mark
        {mitViereck({0, 5}), "++"},         // begins with no choice
        {mitViereck({3}), "R2"},            //
        {mitViereck({3, 5}), "R24"},        //
        {mitViereck({3, 5, 0, 9}), "R24"},  // ends at the first 0
        {mitViereck({3, 5, 2, 8, 4}), "R24173"},
        {mitViereck({2, 1}), "++"},  // below the existing groups
        {mitViereck({6, 1}), ""},    // an existing, untitled entry
        {mitViereck({11}), "++"},    // damaged bytes: outside the group
        {mitViereck({3, 255}), "++"},
        {mitViereck({3, 5, 2, 8, 200}), "++"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vier.gibtitel(c.k), c.titel) << c.titel;
    }
}

// A card's key counts its path as digits in base 11; a byte above 10 on the
// way makes it 0, and what follows the path's end does not matter. The keys
// of a row of cards are the keys of each, and a key leads to the entry.
TEST_F(Baum, KeysOfThePathsAndTheirEntries) {
    // The first byte is the lowest digit: {3, 5} gives 3 + 55 = 58 and {3, 5, 2, 8, 4} gives
    // 69512. Five times 10 is the largest key, 161050, hence 161051 keys with the 0.
    const struct {
        karte k;
        int schluessel;
        const char* titel;  // of the key's entry, nullptr for none
    } cases[] = {
        {mitViereck({}), 0, nullptr},
        {mitViereck({0, 5}), 0, nullptr},
        {mitViereck({3}), 3, "R2"},
        {mitViereck({3, 5}), 3 + 5 * 11, "R24"},
        {mitViereck({3, 5, 0, 9}), 3 + 5 * 11, "R24"},
        {mitViereck({3, 0, 200}), 3, "R2"},
        {mitViereck({3, 5, 2, 8, 4}), 3 + 5 * 11 + 2 * 121 + 8 * 1331 + 4 * 14641, "R24173"},
        {mitViereck({10, 10, 10, 10, 10}), 161050, nullptr},  // below the existing groups
        {mitViereck({11}), 0, nullptr},
        {mitViereck({3, 255}), 0, nullptr},
        {mitViereck({3, 5, 2, 8, 200}), 0, nullptr},
    };
    std::vector<karte> reihe;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.schluessel);
        EXPECT_EQ(vier.schluessel(c.k), c.schluessel);
        // The addresses are compared, not the contents, as many entries have equal counters. Key 0
        // and a key below the existing groups both give nullptr.
        Nutzung* n = vier.schluesselnutzung(c.schluessel);
        if (c.titel)
            EXPECT_EQ(n, &vier.lpfarbzahl(vier.kartenpfad(c.k))->nutzung) << c.titel;
        else
            EXPECT_EQ(n, nullptr);
        reihe.push_back(c.k);
    }
    EXPECT_EQ(vier.schluesselanzahl(), 161051);
    std::vector<int> schluessel(reihe.size());
    // Writes one key for each card, so the target needs as many places as the row has cards.
    vier.schluesselreihe(reihe, schluessel.data());
    for (std::size_t i = 0; i < reihe.size(); ++i) EXPECT_EQ(schluessel[i], cases[i].schluessel);
}

// Each kind finds its own bytes; the flags behind the triangle bytes, the
// last of the card, do not count.
TEST(FZelle, KeysOfEachKind) {
    scripted::Platform p;
    FarbFeld feld;
    FarbDrei drei;
    ASSERT_NE(feld.neu(), 0);
    ASSERT_NE(drei.neu(), 0);
    karte k{};
    k.kartenfarbe = 7;
    k.dreieckfarbe[0] = 2;
    k.dreieckfarbe[1] = 9;
    k.zustand = 0xFF;
    k.viereckfarbe[0] = 4;
    // The same card gives 7 by its card colour and 2 + 9 * 11 = 101 by its triangles; the square
    // byte 4 must show up in neither.
    EXPECT_EQ(feld.schluessel(k), 7);
    EXPECT_EQ(drei.schluessel(k), 2 + 9 * 11);
    int reihe[2];
    const karte karten[] = {k, karte{}};
    drei.schluesselreihe(karten, reihe);
    EXPECT_EQ(reihe[0], 2 + 9 * 11);
    EXPECT_EQ(reihe[1], 0);
    feld.schluesselreihe(karten, reihe);
    EXPECT_EQ(reihe[0], 7);
    k.kartenfarbe = 11;
    EXPECT_EQ(feld.schluessel(k), 0);
    // The card colour is a single digit from 0 to 10, so there are 11 keys; the 11 set above is
    // out of range and gives key 0.
    EXPECT_EQ(feld.schluesselanzahl(), 11);
}

TEST_F(Baum, CardWithoutMarkOrEntryCountsNothingAndLimitsNothing) {
    for (const karte& k : {mitViereck({}), mitViereck({2, 1}), mitViereck({11})}) {
        // Values the functions have to leave alone when there is no entry; the sum of 35 below is
        // five times 7.
        std::int32_t alles = 7, blatt = 7;
        std::int16_t hinter = 7, zeile = 7, spalte = 7;
        EXPECT_FALSE(vier.gibmaxanz(k, alles, blatt, hinter, zeile, spalte));
        EXPECT_FALSE(vier.gibmaxmax(k, alles, blatt, hinter, zeile, spalte));
        EXPECT_EQ(alles + blatt + hinter + zeile + spalte, 35);
        EXPECT_STREQ(vier.gibtext(k), "++");
        // A card without an entry is no error for counting: the result is true though nothing is
        // counted. kleinermax is true as well, since no limit stands in the way.
        EXPECT_TRUE(vier.setzzaehler(k, 0));
        EXPECT_TRUE(vier.senkzaehler(k, 1));
        EXPECT_TRUE(vier.kleinermax(k));
        std::string liste;
        EXPECT_FALSE(vier.groessermax(k, liste));
        EXPECT_EQ(liste, "");
    }
    EXPECT_TRUE(gezaehlte().empty());
}

TEST_F(Baum, ACardCountsOnlyForItsDeepestEntry) {
    const karte k = mitViereck({3, 5});
    EXPECT_TRUE(vier.setzzaehler(k, 0));
    EXPECT_EQ(gezaehlte(),
              (std::vector<std::pair<std::string, Nutzung>>{{"R24", gezaehlt(1, 1, 1, 1, 1)}}));

    // Number 0 has raised all five counters to 1. Number 3 now makes the third 2, and lowering
    // number 1 makes the first 0, which leaves 0, 1, 2, 1, 1. The numbers 6 and -1 name no
    // counter: they give false and change nothing.
    EXPECT_TRUE(vier.setzzaehler(k, 3));
    EXPECT_TRUE(vier.senkzaehler(k, 1));
    EXPECT_FALSE(vier.setzzaehler(k, 6));
    EXPECT_FALSE(vier.senkzaehler(k, -1));
    EXPECT_EQ(gezaehlte(),
              (std::vector<std::pair<std::string, Nutzung>>{{"R24", gezaehlt(0, 1, 2, 1, 1)}}));

    std::int32_t alles, blatt;
    std::int16_t hinter, zeile, spalte;
    ASSERT_TRUE(vier.gibmaxanz(k, alles, blatt, hinter, zeile, spalte));
    EXPECT_EQ(std::vector<int>({alles, blatt, hinter, zeile, spalte}),
              std::vector<int>({0, 1, 2, 1, 1}));
}

TEST_F(Baum, ClearingReachesEveryLevel) {
    const karte tief = mitViereck({3, 5, 2, 8, 4});
    const karte oben = mitViereck({1});
    vier.setzzaehler(tief, 0);
    vier.setzzaehler(oben, 0);

    // Clearing takes no card and goes through the whole tree: number 3 clears one counter in each
    // entry, number 0 all five, and an unknown number gives false.
    EXPECT_TRUE(vier.loeschzaehler(3));
    EXPECT_EQ(gezaehlte(),
              (std::vector<std::pair<std::string, Nutzung>>{{"R0", gezaehlt(1, 1, 0, 1, 1)},
                                                            {"R24173", gezaehlt(1, 1, 0, 1, 1)}}));
    EXPECT_FALSE(vier.loeschzaehler(9));
    EXPECT_TRUE(vier.loeschzaehler(0));
    EXPECT_TRUE(gezaehlte().empty());

    FarbDrei leer;  // no tree: nothing to clear
    EXPECT_TRUE(leer.loeschzaehler(1));
}

// Before a use is added the counter must stay below the maximum; after a
// placement only a counter above it is a violation.
TEST_F(Baum, MaximumTestsOfTheCardsEntry) {
    const karte k = mitViereck({3, 5, 2});
    farbe& e = eintrag({2, 4, 1});
    // A maximum of -1 sets no limit. With a maximum of 2 and 2 uses, 2 < 2 and 2 > 2 both fail, so
    // the entry is full but not exceeded; the third use makes groessermax true and puts " Blatt -"
    // into the list.
    const struct {
        std::int32_t maxalles, maxblatt;
        std::int16_t maxzeile;
        int uses;
        bool kleiner, groesser;
        const char* liste;
    } cases[] = {
        {-1, 0, -1, 0, false, false, ""},  // Blatt 0 forbids, nothing exceeded yet
        {-1, 2, -1, 2, false, false, ""},  // equal: full but kept
        {-1, 2, -1, 3, false, true, " Blatt -"}, {1, -1, 1, 2, false, true, " Gesamt - Zeile -"},
        {5, 5, 5, 4, true, false, ""},
    };
    for (const auto& c : cases) {
        // The cases share one entry, so its counters have to start from 0. Number 0 raises all
        // five at once, which makes `uses` the value of each.
        vier.loeschzaehler(0);
        e.nutzung.maxalles = c.maxalles;
        e.nutzung.maxblatt = c.maxblatt;
        e.nutzung.maxzeile = c.maxzeile;
        for (int i = 0; i < c.uses; ++i) vier.setzzaehler(k, 0);
        std::string liste;
        EXPECT_EQ(vier.kleinermax(k), c.kleiner) << c.uses << c.liste;
        EXPECT_EQ(vier.groessermax(k, liste), c.groesser) << c.uses << c.liste;
        EXPECT_EQ(liste, c.liste);
    }
}

TEST_F(Baum, GettersOfTheCardsEntry) {
    farbe& e = eintrag({2, 4});
    // Both values exceed 16 bits, so a cut on the way through the getter would show.
    e.nutzung.maxalles = 100000;
    e.nutzung.maxblatt = 70000;
    e.nutzung.maxhinter = 3;
    e.nutzung.maxzeile = -1;
    e.nutzung.maxspalte = 0;
    // The byte above ASCII has to come back as it is, without a conversion.
    e.text = NNZelle::textkopie("Beschreibung \xFC");
    std::int32_t alles, blatt;
    std::int16_t hinter, zeile, spalte;
    ASSERT_TRUE(vier.gibmaxmax(mitViereck({3, 5}), alles, blatt, hinter, zeile, spalte));
    EXPECT_EQ(std::vector<int>({alles, blatt, hinter, zeile, spalte}),
              std::vector<int>({100000, 70000, 3, -1, 0}));
    EXPECT_STREQ(vier.gibtext(mitViereck({3, 5})), "Beschreibung \xFC");
    // nullptr stands for an entry without text; a card without an entry gets "++" instead.
    EXPECT_EQ(vier.gibtext(mitViereck({3})), nullptr);  // an entry without text
}

TEST_F(Baum, TitlesAlongThePath) {
    // Each step adds its title and one blank, deepest first for gibtitelup and from the root for
    // gibtiteldown. A step that leads nowhere adds "++": {4, 1} finds "R3" and nothing below it.
    const struct {
        karte k;
        const char* up;
        const char* down;
    } cases[] = {
        {mitViereck({3, 5}), "R24 R2 ", "R2 R24 "},
        {mitViereck({}), "", ""},
        {mitViereck({3, 5, 2, 8, 4}), "R24173 R2417 R241 R24 R2 ", "R2 R24 R241 R2417 R24173 "},
        {mitViereck({4, 1}), "++ R3 ", "R3 ++ "},  // R3 has no sub-group
        {mitViereck({11, 1}), "++ ++ ", "++ ++ "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vier.gibtitelup(c.k), c.up);
        EXPECT_EQ(vier.gibtiteldown(c.k), c.down);
    }
    // Five titles of at most 8 characters with a blank each: 5 * 9 = 45.
    EXPECT_LE(vier.gibtitelup(mitViereck({3, 5, 2, 8, 4})).size(), 45u);
}

// The functions ending in mpos look at the path mpos, those with "fa" in their names count and
// test the entry at zpos. The card operations take their path from the card and must leave both as
// they are.
TEST_F(Baum, TheWorkingPathsAndTheCardOperationsStayApart) {
    vier.mpos = {2, 4, -1, -1, -1};
    vier.zpos = {5, -1, -1, -1, -1};
    EXPECT_EQ(vier.gibtitelmpos(), "R24");
    EXPECT_EQ(vier.gibtextmpos(), nullptr);
    EXPECT_TRUE(vier.setzfazaehler(0));
    // All five counters of "R5" stand at 1; lowering number 2 gives 1, 0, 1, 1, 1.
    EXPECT_TRUE(vier.senkfazaehler(2));
    EXPECT_FALSE(vier.setzfazaehler(6));
    EXPECT_EQ(gezaehlte(),
              (std::vector<std::pair<std::string, Nutzung>>{{"R5", gezaehlt(1, 0, 1, 1, 1)}}));

    vier.setzzaehler(mitViereck({1}), 0);
    EXPECT_EQ(vier.gibtitel(mitViereck({1})), "R0");
    EXPECT_EQ(vier.mpos, (FZelle::Pfad{2, 4, -1, -1, -1}));
    EXPECT_EQ(vier.zpos, (FZelle::Pfad{5, -1, -1, -1, -1}));

    farbe& r5 = eintrag({5});
    // The third counter is at 1 already, so the entry is full but not exceeded until
    // setzfazaehler(3) makes it 2. The "x" put into the list shows that names are appended and not
    // written over it.
    r5.nutzung.maxhinter = 1;
    std::string liste = "x";
    EXPECT_FALSE(vier.kleinerfamax());
    EXPECT_FALSE(vier.groesserfamax(liste));
    vier.setzfazaehler(3);
    EXPECT_TRUE(vier.groesserfamax(liste));
    EXPECT_EQ(liste, "x Hinter -");

    std::int32_t alles = 0, blatt = 0;
    std::int16_t hinter = 0, zeile = 0, spalte = 0;
    EXPECT_TRUE(vier.gibmaxmaxmpos(alles, blatt, hinter, zeile, spalte));
    EXPECT_EQ(alles, -1);
    vier.mpos = {5, 3, -1, -1, -1};  // below the sub-group of R5: an untitled entry
    EXPECT_EQ(vier.gibtitelmpos(), "");
    vier.mpos = FZelle::keinpfad;
    EXPECT_EQ(vier.gibtitelmpos(), "++");
    EXPECT_STREQ(vier.gibtextmpos(), "++");
    EXPECT_FALSE(vier.gibmaxanzmpos(alles, blatt, hinter, zeile, spalte));
    // Index 10 lies outside the group, so there is no entry: nothing limits and nothing is
    // counted, with the same results as for a card without a mark.
    vier.zpos = {10, -1, -1, -1, -1};
    EXPECT_TRUE(vier.kleinerfamax());
    EXPECT_TRUE(vier.setzfazaehler(0));
}

// Each kind reads its own bytes of the card: the card colour byte 0 and the
// root level only, the squares bytes 1 to 5, the triangles bytes 6 to 10.
TEST(FZelle, EachKindReadsItsOwnBytes) {
    scripted::Platform p;
    FarbFeld feld;
    FarbDrei drei;
    FarbVier vier;
    for (FZelle* c : std::initializer_list<FZelle*>{&feld, &drei, &vier}) {
        ASSERT_NE(c->neu(), 0);
        c->grund();
        farbe* unter = untergruppe(c->gibwurzel()[1]);  // as a damaged file could give
        ASSERT_NE(unter, nullptr);
        for (int i = 0; i < 10; ++i) {
            // Small letters mark the root entries and capitals those below entry 1, so a title
            // tells level and index: the squares {2, 3} lead to "C", the triangles {2, 5} to "E".
            c->gibwurzel()[i].setztitel(std::string(1, char('a' + i)));
            unter[i].setztitel(std::string(1, char('A' + i)));
        }
    }
    karte k{};
    k.kartenfarbe = 2;
    std::uint8_t v[5] = {2, 3, 0, 0, 0}, d[5] = {2, 5, 0, 0, 0};
    std::memcpy(k.viereckfarbe, v, 5);
    std::memcpy(k.dreieckfarbe, d, 5);
    // The card colour ends at the root: byte 2 is entry 1, "b", even though that entry has a
    // sub-group here.
    EXPECT_EQ(feld.gibtitel(k), "b");
    EXPECT_EQ(vier.gibtitel(k), "C");
    EXPECT_EQ(drei.gibtitel(k), "E");
    EXPECT_EQ(feld.kartenpfad(k), (FZelle::Pfad{1, -1, -1, -1, -1}));

    feld.setzzaehler(k, 1);
    EXPECT_EQ(feld.gibwurzel()[1].nutzung.anzalles, 1);
    EXPECT_EQ(feld.gibwurzel()[1].unter[1].nutzung.anzalles, 0);

    karte ohne{};
    ohne.viereckfarbe[0] = 2;
    ohne.dreieckfarbe[0] = 2;
    EXPECT_EQ(feld.gibtitel(ohne), "++");
    // Outside the group, so it is treated like a card without a mark.
    ohne.kartenfarbe = 200;
    EXPECT_EQ(feld.gibtitel(ohne), "++");
    EXPECT_TRUE(feld.setzzaehler(ohne, 0));
}

// No tree is created, as the comparison needs only the card's bytes, `ebene` and `mpos`.
TEST(FZelle, FarbindexgleichInTheTree) {
    scripted::Platform p;
    FarbVier vier;
    FarbDrei drei;
    // `ebene` is the level of the selection, counted from 0. The card's path has to end exactly
    // there: with mpos {2, 4} on level 1, {3, 5} matches, while {3} is too short and {3, 5, 1}
    // goes too deep.
    const struct {
        int ebene;
        FZelle::Pfad mpos;
        std::initializer_list<int> karte;
        bool gleich;
    } cases[] = {
        {1, {2, 4, -1, -1, -1}, {3, 5}, true},
        {1, {2, 4, -1, -1, -1}, {3, 5, 1}, false},  // deeper below the selection
        {1, {2, 4, -1, -1, -1}, {3, 6}, false},
        {1, {2, 4, -1, -1, -1}, {3}, false},
        {0, {2, -1, -1, -1, -1}, {3}, true},
        {0, {2, -1, -1, -1, -1}, {}, false},
        {4, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, true},
        {4, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 7}, false},
    };
    for (const auto& c : cases) {
        vier.ebene = drei.ebene = c.ebene;
        vier.mpos = drei.mpos = c.mpos;
        karte k = mitViereck(c.karte);
        // Moves the bytes over to the triangles and empties the squares, so that `drei` can match
        // only through its own bytes.
        std::memcpy(k.dreieckfarbe, k.viereckfarbe, 5);
        std::memset(k.viereckfarbe, 0, 5);
        EXPECT_EQ(drei.farbindexgleich(k), c.gleich) << c.ebene;
        // Has to come before the memset below, because the triangle bytes hold the only copy at
        // this point.
        std::memcpy(k.viereckfarbe, k.dreieckfarbe, 5);
        std::memset(k.dreieckfarbe, 9, 5);  // what follows the path does not matter
        EXPECT_EQ(vier.farbindexgleich(k), c.gleich) << c.ebene;
    }
}

TEST(FZelle, FarbindexgleichOfTheCardColour) {
    scripted::Platform p;
    FarbFeld feld;
    feld.mpos = {3, -1, -1, -1, -1};
    karte k{};
    // The right value in the wrong place: a square byte must not count as the card colour.
    k.viereckfarbe[0] = 4;
    EXPECT_FALSE(feld.farbindexgleich(k));
    k.kartenfarbe = 4;
    EXPECT_TRUE(feld.farbindexgleich(k));
    k.kartenfarbe = 3;
    EXPECT_FALSE(feld.farbindexgleich(k));
}

// The file writer stores each group with the way to it; a byte beyond the
// group's level keeps the value of an earlier way.
TEST_F(Baum, GroupsAreVisitedDepthFirst) {
    // Records level and way of each group. The way is copied at each visit, because the walk goes
    // on changing vier.pfad.
    auto besuche = [&] {
        std::vector<std::pair<int, std::vector<int>>> besucht;
        EXPECT_TRUE(vier.jedegruppe([&](int stufe, farbe*) {
            besucht.push_back({stufe, {vier.pfad.begin(), vier.pfad.end()}});
            return true;
        }));
        return besucht;
    };
    // The first walk ends with 6, 5, 2, 8 in the path; if it were not reset, the second would
    // report that for the root.
    EXPECT_EQ(besuche(), besuche());  // each walk starts from the root's way
    // The way counts from 1, and only as many bytes as the level belong to the group: the last
    // one, below "R5", owns the 6 and still carries 5, 2, 8 from the branch before.
    EXPECT_EQ(besuche(), (std::vector<std::pair<int, std::vector<int>>>{
                             {0, {0, 0, 0, 0}},
                             {1, {3, 0, 0, 0}},
                             {2, {3, 5, 0, 0}},
                             {3, {3, 5, 2, 0}},
                             {4, {3, 5, 2, 8}},
                             {1, {6, 5, 2, 8}},
                         }));

    int n = 0;
    // A false from the callback ends the walk at once, after three of the six groups.
    EXPECT_FALSE(vier.jedegruppe([&](int, farbe*) { return ++n < 3; }));
    EXPECT_EQ(n, 3);
}

TEST(Farbe, TitlesAndTexts) {
    scripted::Platform p;
    farbe e;
    e.setztitel("Montagabend");
    EXPECT_EQ(e.gibtitel(), "Montagab");
    e.setztitel("Mo");
    EXPECT_EQ(e.gibtitel(), "Mo");
    EXPECT_EQ(e.titel[2], '\0');
    std::memset(e.titel, 'x', sizeof e.titel);  // no NUL: still at most 8
    EXPECT_EQ(e.gibtitel(), "xxxxxxxx");

    e.text = NNZelle::textkopie("alt");
    // neusatz returns an empty text with room for 5 characters and the NUL. "alt" is not carried
    // over, and its block is released, as one live block shows.
    e.text = FZelle::neusatz(e.text, 5);
    ASSERT_TRUE(e.text);
    EXPECT_EQ(e.text.size(), 6u);
    EXPECT_STREQ(e.gibtext(), "");
    EXPECT_EQ(p.memory.liveBlocks, 1);

    p.memory.failAt(1);
    // The old block is released although the new one is refused, so the entry is left without a
    // text and the caller cannot fall back on the old one.
    Textblock neu = FZelle::neusatz(e.text, 5);
    EXPECT_FALSE(neu);
    EXPECT_EQ(e.gibtext(), nullptr);
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

}  // namespace
