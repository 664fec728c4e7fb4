// The column, row and sheet title sections of the plan file, against bytes
// built by hand.
#include "format/datei.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/scripted_platform.h"
#include "titles/achsentitel.h"
#include "titles/woche.h"

namespace {

using scripted::Bytes;

// The platform comes first so that it outlives the lists whose blocks it counts. The lists share
// one change record.
class TitleFileTest : public ::testing::Test {
protected:
    scripted::Platform p;
    Aenderungsstand stand;
    TZelleX spalten{stand};
    TZelleY zeilen{stand};
    TZelleZ blaetter{stand};
};

TEST_F(TitleFileTest, ReadsColumnTitlesWithExtraNewOnes) {
    Bytes b;
    // After the tag come the two date kinds, the reserved value and the number of records; each
    // record then has its width, two title lines and a description.
    b.tag("@QZTAX1.00").i16(WDAYNAME).i16(WDAYDATE).i16(77).i16(2);
    b.i16(120).title("Montag").title("").text("Erster Tag\r\nder Woche");
    // Bytes behind a title's NUL do not count; an 8-character title fills its field.
    b.i16(80).tag("ab").u8(0).tag("xyzzy!").title("Achtzehn").text("");
    Leser d = scripted::hinterTag(b);
    // The second argument asks for additional records: 2 from the file and 2 new ones give the 4
    // checked below.
    ASSERT_EQ(spalten.tala(d, 2), 1);
    EXPECT_EQ(d.rest(), 0u);
    ASSERT_EQ(spalten.gibanz(), 4);
    EXPECT_EQ(spalten.gibtize1(), WDAYNAME);
    EXPECT_EQ(spalten.gibtize2(), WDAYDATE);
    EXPECT_EQ(spalten.gibreserviert(), 77);
    EXPECT_STREQ(spalten.gibtitel(0), "Montag");
    EXPECT_STREQ(spalten.gibtext(0), "Erster Tag\r\nder Woche");
    EXPECT_EQ(spalten.angabebreite(0), 120);
    EXPECT_STREQ(spalten.gibtitel(1), "ab");
    EXPECT_STREQ(spalten.gibtitel2(1), "Achtzehn");
    EXPECT_EQ(spalten.gibtext(1), nullptr);  // the empty text reads as none
    EXPECT_EQ(spalten.angabebreite(1), 80);
    for (int i = 2; i < 4; ++i) {
        EXPECT_STREQ(spalten.gibtitel(i), "");
        EXPECT_EQ(spalten.gibtext(i), nullptr);
        EXPECT_EQ(spalten.angabebreite(i), 100);
        EXPECT_EQ(spalten.setzenok(i), 0);
    }
}

TEST_F(TitleFileTest, WritesRowTitles) {
    ASSERT_GT(zeilen.neu(3), 0);
    zeilen.grund();
    zeilen.setztize1(MONTH);
    zeilen.setzreserviert(5);
    // The hex escape ends at the h, which is no hex digit, so \xFC is a single byte in the field.
    zeilen.setztitel(0, "B\xFChne 1");
    zeilen.setztitel2(0, "Jens");
    zeilen.setztext(0, NNZelle::textkopie("Hebeb\xFChne"));
    zeilen.setzhoehe(1, 70);
    zeilen.setztext(1, NNZelle::textkopie(""));  // an empty text is stored as none
    zeilen.setzen(1);                            // the highlight is not stored
    Schreiber d;
    // The list has three records but only the first two are written, and the count field has to
    // say 2.
    zeilen.tasp(d, 0, 2);
    Bytes b;
    b.tag("@QZTAY1.00").i16(MONTH).i16(0).i16(5).i16(2);
    // Row 0 was given no height, so the default of 55 is written.
    b.i16(55).title("B\xFChne 1").title("Jens").text("Hebeb\xFChne");
    b.i16(70).title("").title("").text("");
    EXPECT_EQ(d.bytes(), b.v);
}

TEST_F(TitleFileTest, SheetTitlesSetTheWeekCalculator) {
    Bytes b;
    // Sheets store the year 2025, base week 10 and a step of 2 weeks before the count of 1, and
    // their records start with the title because they have no size.
    b.tag("@QZTAZ1.01").i16(WEEKNUM).i16(WEEKYEAR).i16(0).i16(2025).i16(10).i16(2).i16(1);
    b.title("").title("Inventur").text("");
    Leser d = scripted::hinterTag(b);
    ASSERT_EQ(blaetter.tala(d, 0), 1);
    EXPECT_EQ(blaetter.gibvorgabejahr(), 2025);
    EXPECT_STREQ(blaetter.gibtitel2(0), "Inventur");
    int beginn = 0, turnus = 0;
    blaetter.gibwoche().gibgrwe(beginn, turnus);
    EXPECT_EQ(beginn, 10);
    EXPECT_EQ(turnus, 2);

    // Writing the list just read must give back the same bytes, which also covers the week
    // settings.
    Schreiber s;
    blaetter.tasp(s, 0, 1);
    EXPECT_EQ(s.bytes(), b.v);
}

TEST_F(TitleFileTest, OlderSheetTitlesKeepTheWeekSettings) {
    // Set before reading, to values the section does not contain, so that an overwrite would show.
    blaetter.gibwoche().grwe(5, 3, 1990);
    Bytes b;
    // This form has only the year between the reserved value and the count, hence the separate
    // reading method.
    b.tag("@QZTAZ1.00").i16(MONTH).i16(0).i16(0).i16(2001).i16(1);
    b.title("Jan").title("").text("Winter");
    Leser d = scripted::hinterTag(b);
    ASSERT_EQ(blaetter.talaalt(d, 1), 1);
    EXPECT_EQ(blaetter.gibanz(), 2);
    EXPECT_EQ(blaetter.gibvorgabejahr(), 2001);
    EXPECT_STREQ(blaetter.gibtext(0), "Winter");
    int beginn = 0, turnus = 0;
    blaetter.gibwoche().gibgrwe(beginn, turnus);
    EXPECT_EQ(beginn, 5);
    EXPECT_EQ(turnus, 3);
}

// A column or row without width would leave the painting of the strips
// without an end; the count must fit into what remains before any record
// is obtained.
TEST_F(TitleFileTest, RefusesSizesAndCountsTheFileCannotHold) {
    // In order: width 0, width -5, a count of 3 with bytes for one record, a count of -1, a
    // description announcing 50 bytes with 4 following, and a header that breaks off after two
    // fields.
    const Bytes faelle[] = {
        Bytes{}.tag("@QZTAX1.00").i16(0).i16(0).i16(0).i16(1).i16(0).title("a").title("").text(""),
        Bytes{}.tag("@QZTAX1.00").i16(0).i16(0).i16(0).i16(1).i16(-5).title("a").title("").text(""),
        Bytes{}
            .tag("@QZTAX1.00")
            .i16(0)
            .i16(0)
            .i16(0)
            .i16(3)
            .i16(100)
            .title("a")
            .title("")
            .text(""),
        Bytes{}.tag("@QZTAX1.00").i16(0).i16(0).i16(0).i16(-1),
        Bytes{}
            .tag("@QZTAX1.00")
            .i16(0)
            .i16(0)
            .i16(0)
            .i16(1)
            .i16(100)
            .title("a")
            .title("")
            .i16(50)
            .tag("kurz"),
        Bytes{}.tag("@QZTAX1.00").i16(0).i16(0),
    };
    for (const Bytes& b : faelle) {
        Leser d = scripted::hinterTag(b);
        EXPECT_EQ(spalten.tala(d, 0), 0);
        // The message is collected in the reader and not shown by the platform, so there must be
        // one here and none there.
        ASSERT_EQ(d.meldungen().size(), 1u);
        EXPECT_EQ(d.meldungen()[0].text, "Dateiabschnitt @QZTAX1.00 ist fehlerhaft!");
        EXPECT_TRUE(p.messages.shown.empty());
        // A refused section may leave records behind; releasing them must bring the count to 0,
        // which also gives the next case an empty start.
        spalten.null();
        EXPECT_EQ(p.memory.liveBlocks, 0);
    }
}

}  // namespace
