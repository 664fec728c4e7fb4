// The mask section of the plan file, against bytes built by hand.
#include "format/datei.h"

#include <gtest/gtest.h>

#include "masks/zellmask.h"
#include "support/bytes.h"
#include "support/scripted_platform.h"

namespace {

using scripted::Bytes;

Bytes maskSection(int presetOfSlot9, int anzahl) {
    Bytes b;
    b.tag("@QZMAS1.00");
    for (int i = 0; i < 9; ++i) b.i16(9 - i);
    b.i16(presetOfSlot9).i16(anzahl);
    for (int i = 0; i < anzahl; ++i)
        b.title(i == 0 ? "Karte" : "").text(i == 0 ? "{TITLE(CO)}" : "");
    return b;
}

TEST(MaskFileTest, ReadsTheMasksAndTheirPresets) {
    scripted::Platform p;
    ZellMask masken;
    // Presets that name no mask (only a damaged file holds them) are kept as
    // they are and read as no mask.
    Bytes b = maskSection(40, 2);
    Leser d = scripted::hinterTag(b);
    ASSERT_EQ(masken.masla(d), 1);
    ASSERT_EQ(masken.gibanz(), 2);
    EXPECT_STREQ(masken.gibtiteldipos(0), "Karte");
    EXPECT_STREQ(masken.gibtextdipos(0), "{TITLE(CO)}");
    EXPECT_EQ(masken.gibtextdipos(1), nullptr);
    EXPECT_EQ(masken.gibpos(0), 9);
    EXPECT_EQ(masken.gibpos(9), 40);
    EXPECT_STREQ(masken.gibtitelpos(9), "");
    EXPECT_EQ(masken.gibtextpos(9), nullptr);
    EXPECT_EQ(masken.gibpos(8), 1);
    EXPECT_STREQ(masken.gibtitelpos(8), "");

    Schreiber s;
    masken.massp(s);
    EXPECT_EQ(s.bytes(), b.v);
}

TEST(MaskFileTest, RefusesMoreMasksThanTheFileHolds) {
    scripted::Platform p;
    ZellMask masken;
    Bytes b = maskSection(9, 1);
    b.v[10 + 20] = 0x30;  // the count
    Leser d = scripted::hinterTag(b);
    EXPECT_EQ(masken.masla(d), 0);
    ASSERT_EQ(d.meldungen().size(), 1u);
    EXPECT_EQ(d.meldungen()[0].text, "Dateiabschnitt @QZMAS1.00 ist fehlerhaft!");
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

}  // namespace
