/*
 * Exercises what the record lists have in common: creating, resizing and releasing records,
 * replacing descriptions, bounded titles and the current position. A scripted platform counts the
 * live blocks and can refuse a chosen request, so the tests check after each step both the
 * contents and the memory held. A complete list holds one block for its reference array, one per
 * record and one per description. The last test calls operations of other list types on a mask
 * list and expects them to change nothing.
 */
#include "liste/tzelle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "board/kzelle.h"
#include "marks/zelltext.h"
#include "masks/zellmask.h"
#include "plan/planer.h"
#include "support/scripted_platform.h"
#include "titles/achsentitel.h"

namespace {

class TZelleTest : public ::testing::Test {
protected:
    scripted::Platform p;
    Aenderungsstand stand;
    TZelleX liste{stand};

    // A list of n new records, records i carrying title "T<i>" and a description "D<i>".
    void fuellen(int n) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_GT(liste.neu(n), 0);
        liste.grund();
        for (int i = 0; i < n; ++i) {
            liste.setztitel(i, "T" + std::to_string(i));
            liste.setztext(i, NNZelle::textkopie("D" + std::to_string(i)));
        }
    }
};

TEST(TZelle, EveryListStartsWithoutRecordsAndKnowsItsRecordLength) {
    // Declared before the cases so that the platform and the change record outlive the lists.
    scripted::Platform p;
    Aenderungsstand stand;
    struct Case {
        std::unique_ptr<TZelle> liste;
        const char* rahmentitel;
        int satzlaenge;
    };
    Case cases[] = {
        {std::make_unique<TZelleX>(stand), "SPALTE", 26},
        {std::make_unique<TZelleY>(stand), "REIHE", 26},
        {std::make_unique<TZelleZ>(stand), "BLATT", 24},
        {std::make_unique<ZellTexto>(), "TEXT OBEN", 41},
        {std::make_unique<ZellTextu>(), "TEXT UNTEN", 41},
        {std::make_unique<ZellMask>(), "MASKE", 13},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.liste->gibrahmentitel(), c.rahmentitel);
        EXPECT_EQ(c.liste->gibsatzlaenge(), c.satzlaenge) << c.rahmentitel;
        EXPECT_EQ(c.liste->gibstatus(), TZelle::nichts);
        EXPECT_EQ(c.liste->gibanz(), 0);
    }
    // Building a list must not request memory; that is left to the creation of records.
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

TEST_F(TZelleTest, CreationObtainsTheArrayAndOneBlockPerRecord) {
    EXPECT_GT(liste.neub(5), 0);
    EXPECT_EQ(liste.gibstatus(), TZelle::komplett);
    EXPECT_EQ(liste.gibanz(), 5);
    // One reference array and 5 records make 6 blocks; after the second creation it is 1 + 2 = 3.
    EXPECT_EQ(p.memory.liveBlocks, 6);
    // A second creation frees the first list.
    EXPECT_GT(liste.neub(2), 0);
    EXPECT_EQ(p.memory.liveBlocks, 3);
    liste.null();
    EXPECT_EQ(liste.gibstatus(), TZelle::nichts);
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

TEST_F(TZelleTest, ShortMemoryWhileCreatingKeepsTrackOfTheRecordsThatExist) {
    struct Case {
        // With failAt 4 the array and records 0 and 1 are obtained and record 2 fails, which
        // leaves 2 records and 3 live blocks.
        long failAt;  // request 1 is the reference array, request 2 + i record i
        int status, teilanz;
        long live;
    } cases[] = {
        {1, TZelle::nichts, 0, 0},
        {2, TZelle::teilweise, 0, 1},
        {4, TZelle::teilweise, 2, 3},  // the third record fails
    };
    for (const Case& c : cases) {
        p.memory.failAt(c.failAt);
        EXPECT_EQ(liste.neub(5), 0);
        EXPECT_EQ(liste.gibstatus(), c.status);
        // The partial count is looked at only for a partial list; when the array itself fails
        // there is no list at all.
        if (c.status == TZelle::teilweise) {
            EXPECT_EQ(liste.gibteilanz(), c.teilanz);
        }
        EXPECT_EQ(p.memory.liveBlocks, c.live) << c.failAt;
        // The missing records read as empty and take no changes.
        EXPECT_STREQ(liste.gibtitel(4), "");
        // Record 4 is missing in all three cases, so the mark has nowhere to go and must be
        // dropped.
        liste.setzen(4);
        EXPECT_EQ(liste.setzenok(4), 0);
        // Releasing must cope with a partly filled array, and with none at all, before the next
        // case starts.
        liste.null();
        EXPECT_EQ(p.memory.liveBlocks, 0) << c.failAt;
        EXPECT_EQ(liste.gibstatus(), TZelle::nichts);
    }
}

TEST_F(TZelleTest, ReleaseFreesTheDescriptions) {
    fuellen(3);
    EXPECT_EQ(p.memory.liveBlocks, 1 + 3 + 3);
    // Releases what record 1 owns but not the record, so just the description's block goes.
    liste.nullsatz(1);
    EXPECT_EQ(liste.gibtext(1), nullptr);
    EXPECT_EQ(p.memory.liveBlocks, 1 + 3 + 2);
    liste.null();
    EXPECT_EQ(p.memory.liveBlocks, 0);
    EXPECT_STREQ(liste.gibtitel(0), "");
    EXPECT_EQ(liste.gibtext(0), nullptr);
}

TEST_F(TZelleTest, ResizingKeepsTheRecordsThatStay) {
    fuellen(10);
    EXPECT_GT(liste.graenb(12), 0);
    EXPECT_EQ(liste.gibanz(), 12);
    EXPECT_EQ(liste.gibstatus(), TZelle::komplett);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(std::string(liste.gibtitel(i)), "T" + std::to_string(i));
        EXPECT_EQ(std::string(liste.gibtext(i)), "D" + std::to_string(i));
    }
    EXPECT_EQ(liste.gibtext(11), nullptr);
    // The two added records have no descriptions yet: 1 array, 12 records and 10 descriptions.
    EXPECT_EQ(p.memory.liveBlocks, 1 + 12 + 10);

    // Record 11 gets a description so that shrinking has one to release; otherwise the block count
    // below could not reveal a leak.
    liste.setztext(11, NNZelle::textkopie("weg"));
    EXPECT_GT(liste.graenb(10), 0);
    EXPECT_EQ(liste.gibanz(), 10);
    EXPECT_STREQ(liste.gibtitel(9), "T9");
    EXPECT_STREQ(liste.gibtitel(10), "");
    // The records that left the list went with their descriptions.
    EXPECT_EQ(p.memory.liveBlocks, 1 + 10 + 10);
}

TEST_F(TZelleTest, ShortMemoryWhileResizingLeavesTheListAsItWas) {
    struct Case {
        long failAt;  // 1: the new array, 2: the first added record
        // The kept records count as well: with failAt 3 the array and record 4 are obtained and
        // record 5 fails, so 4 kept and 1 added give 5.
        int neuteilanz;
    } cases[] = {{1, 0}, {2, 4}, {3, 5}};
    fuellen(4);
    const long live = p.memory.liveBlocks;
    for (const Case& c : cases) {
        p.memory.failAt(c.failAt);
        EXPECT_EQ(liste.graenb(7), 0);
        EXPECT_EQ(liste.gibneustatus(), TZelle::teilweise);
        EXPECT_EQ(liste.gibneuteilanz(), c.neuteilanz);
        EXPECT_EQ(liste.gibneuanz(), 7);
        EXPECT_EQ(liste.gibanz(), 4);
        EXPECT_EQ(liste.gibstatus(), TZelle::komplett);
        EXPECT_STREQ(liste.gibtitel(3), "T3");
        EXPECT_STREQ(liste.gibtext(3), "D3");
        // The new array and any added records are given back after the failure, although the
        // counters of the attempt can still be read.
        EXPECT_EQ(p.memory.liveBlocks, live) << c.failAt;
    }
}

TEST_F(TZelleTest, NewDescriptionReplacesTheOldOne) {
    fuellen(2);
    liste.setzpos(1);
    // The length excludes the NUL: the memset fills all 10000 characters, and strlen stops there
    // only because a terminator follows.
    ASSERT_TRUE(liste.neutext(10000));
    EXPECT_STREQ(liste.gibtext(), "");
    std::memset(liste.gibtext(), 'a', 10000);
    EXPECT_EQ(std::strlen(liste.gibtext(1)), 10000u);

    // Length 0 still gives a description, an empty one, and not a null pointer.
    ASSERT_TRUE(liste.neutext(0));
    EXPECT_STREQ(liste.gibtext(1), "");

    const long live = p.memory.liveBlocks;
    p.memory.failAt(1);
    EXPECT_FALSE(liste.neutext(5));
    // The old description is gone even though the new one could not be obtained, which explains
    // the one block less; record 0 is not affected.
    EXPECT_EQ(liste.gibtext(), nullptr);
    EXPECT_EQ(p.memory.liveBlocks, live - 1);
    EXPECT_STREQ(liste.gibtext(0), "D0");
}

TEST_F(TZelleTest, TitleFieldsHoldEightCharactersAndTheNul) {
    fuellen(1);
    // Nine characters are given and the ninth is cut off.
    liste.setztitel(0, "123456789");
    liste.setztitel2(0, "abcdefgh");
    EXPECT_STREQ(liste.gibtitel(0), "12345678");
    EXPECT_STREQ(liste.gibtitel2(0), "abcdefgh");
    liste.setzpos(0);
    EXPECT_EQ(liste.gibtitel()[8], '\0');
    EXPECT_EQ(liste.gibtitel2()[8], '\0');
}

TEST_F(TZelleTest, WithoutACurrentRecordNothingIsWritten) {
    fuellen(2);
    // With two records, -1 and 2 are the nearest positions outside the list.
    for (int pos : {-1, 2}) {
        liste.setzpos(pos);
        EXPECT_STREQ(liste.gibtitel(), "");
        // Even without a record the pointer must lead to writable space. The second round expects
        // "" again, so the text written in the first must not be read back.
        std::strcpy(liste.gibtitel(), "neu");
        std::strcpy(liste.gibtitel2(), "neu");
        EXPECT_EQ(liste.gibtext(), nullptr);
        EXPECT_FALSE(liste.neutext(3));
    }
    EXPECT_STREQ(liste.gibtitel(0), "T0");
    EXPECT_STREQ(liste.gibtitel(1), "T1");
    EXPECT_STREQ(liste.gibtitel2(1), "");
}

// A list that is neither an axis nor a text list refuses the operations of
// those lists and keeps nothing.
TEST(TZelle, OperationsOfOtherListsDoNothing) {
    scripted::Platform p;
    Planer plan;
    ZellMask& masken = plan.maskenkatalog;
    ASSERT_GT(masken.neu(10), 0);
    masken.grund();
    // The calls go through the base type, where the operations of all the list types can be
    // reached.
    TZelle& t = masken;
    t.setzpos(0);
    EXPECT_STREQ(t.gibtitel2(), "");
    EXPECT_STREQ(t.gibtitel2(0), "");
    t.setzen(0);
    EXPECT_EQ(t.setzenok(0), 0);
    // Set after the masks are filled, so the check below sees only what the refused operations do.
    plan.stand.altdatei = 1;
    EXPECT_FALSE(t.cpzelle(0, 1));
    EXPECT_FALSE(t.mvzelle(0, 1));
    t.tazelle(0, 1);
    t.nuzelle(0);
    EXPECT_FALSE(t.akzelle(6));
    // The first two titles are still in their places, so neither the swap nor the emptying had an
    // effect.
    EXPECT_STREQ(t.gibtitel(0), "Karte");
    EXPECT_STREQ(t.gibtitel(1), "Spalte");
    EXPECT_EQ(plan.stand.altdatei, 1);

    EXPECT_EQ(t.gibnutzung(0), nullptr);
    // The bringing calls hand their argument back unchanged, and the fetching calls give 0 because
    // nothing was kept.
    EXPECT_EQ(t.allesbringen(5), 5);
    EXPECT_EQ(t.allesholen(), 0);
    EXPECT_EQ(t.spaltebringen(3), 3);
    EXPECT_EQ(t.spalteholenta(), 0);
    EXPECT_TRUE(t.kleinermax(1));
    EXPECT_FALSE(t.textindexgleich(karte{}));
}

}  // namespace
