// The board and tray sections of the plan file, against bytes built by hand.
#include "format/datei.h"

#include <gtest/gtest.h>

#include "board/ablage.h"
#include "board/kzelle.h"
#include "support/bytes.h"
#include "support/scripted_platform.h"

namespace {

using scripted::Bytes;

// Starting from karte{} leaves zustand and the second entries of viereckfarbe and dreieckfarbe at
// 0, so two cards made with the same arguments compare equal. The casts keep only the low bits: a
// colour has to stay within 0 to 255.
karte karteAus(int farbe, int vier, int drei, int oben, int unten) {
    karte k{};
    k.kartenfarbe = static_cast<std::uint8_t>(farbe);
    k.viereckfarbe[0] = static_cast<std::uint8_t>(vier);
    k.dreieckfarbe[0] = static_cast<std::uint8_t>(drei);
    k.obentext = static_cast<std::int16_t>(oben);
    k.untentext = static_cast<std::int16_t>(unten);
    return k;
}

// The order of the members matters: board and tray are built on stand, so it must come before
// them. As members are destroyed in reverse, both are gone before stand and p are.
class BoardFileTest : public ::testing::Test {
protected:
    // The reader reports the damage once and shows no message box itself.
    void expectDamaged(const Leser& d, const char* tag) {
        // Ends this helper when the count is wrong, so that meldungen()[0] is never read from an
        // empty list; the calling test goes on.
        ASSERT_EQ(d.meldungen().size(), 1u);
        EXPECT_EQ(d.meldungen()[0].text, std::string("Dateiabschnitt ") + tag + " ist fehlerhaft!");
        EXPECT_EQ(d.meldungen()[0].titel, "Datei typenfehler");
        EXPECT_TRUE(p.messages.shown.empty());
    }

    scripted::Platform p;
    Aenderungsstand stand;
    KZelle board{stand};
    ABZelle tray{stand};
};

// A 3 x 2 x 1 section: card (x, y) has colour 1 + x + 3 y.
Bytes boardSection() {
    Bytes b;
    b.tag("@QZTAF1.00").i16(3).i16(2).i16(1);
    // x runs fastest, then y, so the six cards carry the colours 1 to 6 in file order. The two
    // bytes of 0x0102 differ, which would show a swapped byte order, and -1 would show a lost
    // sign.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) b.card(1 + x + 3 * y, {2, 3}, {4}, 0x0102, -1);
    return b;
}

TEST_F(BoardFileTest, ReadsTheCardsAndEnlargesTheBoard) {
    Bytes b = boardSection();
    Leser d = scripted::hinterTag(b);
    board.neu(1, 1, 1);
    // The mark on the old board must not survive the reading: below, zustand is 0 in every cell.
    board.gibkzelle(0, 0, 0).zustand = 3;
    // The three numbers are added to the size in the file: 3 + 2 columns, 2 + 0 rows and 1 + 1
    // sheets give 5 x 2 x 2.
    ASSERT_EQ(board.tafla(d, 2, 0, 1), 1);
    EXPECT_EQ(d.rest(), 0u);
    ASSERT_EQ(board.gibanzx(), 5);
    ASSERT_EQ(board.gibanzy(), 2);
    ASSERT_EQ(board.gibanzz(), 2);
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x) {
                const karte& k = board.gibkzelle(x, y, z);
                EXPECT_EQ(k.zustand, 0);
                // No row was added, so y needs no test here. The added columns 3 and 4 and the
                // whole added sheet 1 must hold empty cards.
                if (x < 3 && z == 0) {
                    EXPECT_EQ(k.kartenfarbe, 1 + x + 3 * y);
                    EXPECT_EQ(k.viereckfarbe[1], 3);
                    EXPECT_EQ(k.dreieckfarbe[0], 4);
                    EXPECT_EQ(k.obentext, 0x0102);
                    EXPECT_EQ(k.untentext, -1);
                } else {
                    EXPECT_EQ(k, karte{}) << x << y << z;
                }
            }
    EXPECT_TRUE(d.meldungen().empty());
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(BoardFileTest, WritesTheCardsOfTheKeptPart) {
    board.neu(3, 2, 2);
    board.grund();
    board.gibkzelle(0, 0, 0) = karteAus(1, 2, 3, 4, 5);
    board.gibkzelle(1, 0, 0) = karteAus(6, 0, 0, 0, 0x0201);
    // A mark is not saved: this cell is the last of the four in the file, x fastest, and is
    // expected there as an empty card.
    board.gibkzelle(1, 1, 0).zustand = karte::gesetzt;
    board.gibkzelle(0, 0, 1) = karteAus(9, 9, 9, 9, 9);  // not in the kept part
    Schreiber d;
    // Keeps 2 of 3 columns, both rows and 1 of 2 sheets; the header then names this kept size and
    // not that of the board.
    board.tafsp(d, 2, 2, 1);
    Bytes erwartet;
    erwartet.tag("@QZTAF1.00").i16(2).i16(2).i16(1);
    erwartet.card(1, {2}, {3}, 4, 5).card(6, {}, {}, 0, 0x0201);
    erwartet.card(0, {}, {}, 0, 0).card(0, {}, {}, 0, 0);
    EXPECT_EQ(d.bytes(), erwartet.v);
}

// Dimensions that cannot be a board, or whose cards the file does not hold,
// are refused before anything is obtained.
TEST_F(BoardFileTest, RefusesDimensionsTheFileCannotHold) {
    struct Fall {
        // karten is the number of cards really put behind the header, which may differ from nx *
        // ny * nz.
        int nx, ny, nz, karten;
    };
    const Fall faelle[] = {
        {0, 2, 1, 0},              // no columns
        {3, -2, 1, 0},             // negative rows
        {3, 2, 1, 5},              // one card short
        {32767, 32767, 32767, 1},  // far more than the file holds
    };
    // All cases use the same board, so a refusal must also leave it without a block for the next
    // one. The last case, 32767 cubed, is about 3.5e13 cells, more than a 32-bit product can hold.
    for (const Fall& f : faelle) {
        Bytes b;
        b.tag("@QZTAF1.00").i16(f.nx).i16(f.ny).i16(f.nz);
        for (int i = 0; i < f.karten; ++i) b.card(1, {}, {}, 0, 0);
        Leser d = scripted::hinterTag(b);
        EXPECT_EQ(board.tafla(d, 0, 0, 0), 0);
        expectDamaged(d, "@QZTAF1.00");
        EXPECT_EQ(p.memory.liveBlocks, 0);
    }
}

TEST_F(BoardFileTest, RefusesAnEnlargementBeyondWhatAFileCanCount) {
    Bytes b = boardSection();
    Leser d = scripted::hinterTag(b);
    // All six cards are there; only the sum is at fault: 3 + 32767 = 32770 columns, while a signed
    // 16-bit count ends at 32767.
    EXPECT_EQ(board.tafla(d, 32767, 0, 0), 0);
    expectDamaged(d, "@QZTAF1.00");
}

TEST_F(BoardFileTest, ShortMemoryIsReported) {
    Bytes b = boardSection();
    Leser d = scripted::hinterTag(b);
    // The first request succeeds and the second fails, so the reading stops halfway through
    // obtaining memory. The section itself is sound, hence another message than for damage.
    p.memory.failAt(2);
    EXPECT_EQ(board.tafla(d, 0, 0, 0), 0);
    ASSERT_EQ(d.meldungen().size(), 1u);
    EXPECT_EQ(d.meldungen()[0].text, "Speicher zu klein!");
    EXPECT_EQ(d.meldungen()[0].titel, "Fehlermeldung");
    EXPECT_TRUE(p.messages.shown.empty());
}

// letzte and karten are given apart so that a test can let the header promise more cards than
// follow. Card i has colour i + 1, first square colour i + 2 and top text i + 3.
Bytes traySection(int plaetze, int letzte, int autom, int karten) {
    Bytes b;
    b.tag("@QZKAB1.00").i16(plaetze).i16(letzte).i16(autom);
    for (int i = 0; i < karten; ++i) b.card(i + 1, {i + 2}, {}, i + 3, 0);
    return b;
}

TEST_F(BoardFileTest, ReadsTheTray) {
    Bytes b = traySection(10, 1, 0, 2);
    Leser d = scripted::hinterTag(b);
    tray.neu(3);
    // A selection from before the reading must not stay, as the places now hold other cards; it is
    // expected back at -1.
    tray.setauswahlpos(2);
    ASSERT_EQ(tray.abla(d), 1);
    EXPECT_EQ(tray.gibanzrei(), 10);
    EXPECT_EQ(tray.gibletztepos(), 1);
    EXPECT_EQ(tray.gibauto(), 0);
    EXPECT_EQ(tray.gibauswahlpos(), -1);
    karte k{};
    tray.kartezeigen(1, k);
    EXPECT_EQ(k.kartenfarbe, 2);
    EXPECT_EQ(k.viereckfarbe[0], 3);
    EXPECT_EQ(k.obentext, 4);
    // k still holds the card of place 1. Place 2 lies behind the last occupied one, and showing it
    // must overwrite k with an empty card.
    tray.kartezeigen(2, k);
    EXPECT_EQ(k, karte{});
}

TEST_F(BoardFileTest, WritesTheOccupiedPlacesOfTheTray) {
    tray.neu(10);
    tray.grund();
    // The same values that traySection gives its cards 0 and 1, so its bytes can serve as the
    // expected result.
    karte a = karteAus(1, 2, 0, 3, 0), b = karteAus(2, 3, 0, 4, 0);
    tray.karteablegen(a);
    tray.karteablegen(b);
    tray.loautoaus();
    Schreiber d;
    // Of the 10 places only the 2 occupied ones are written: the last position, 1, counts from 0.
    tray.absp(d);
    EXPECT_EQ(d.bytes(), traySection(10, 1, 0, 2).v);
}

TEST_F(BoardFileTest, RefusesATrayThatCannotBe) {
    struct Fall {
        int plaetze, letzte, autom, karten;
    };
    // The last position may run from -1 to the capacity less 1, and last + 1 cards must follow.
    // {10, 10, 1, 11} holds its 11 cards, so only the range refuses it; {10, 3, 1, 3} needs 4
    // cards and has 3.
    const Fall faelle[] = {
        {-1, -1, 1, 0},   // negative capacity
        {10, 10, 1, 11},  // last place beyond the capacity
        {10, -2, 1, 0},   // last below "empty"
        {10, 1, 2, 2},    // automatic removal neither on nor off
        {10, 3, 1, 3},    // one card short
    };
    for (const Fall& f : faelle) {
        Bytes b = traySection(f.plaetze, f.letzte, f.autom, f.karten);
        Leser d = scripted::hinterTag(b);
        EXPECT_EQ(tray.abla(d), 0);
        expectDamaged(d, "@QZKAB1.00");
        EXPECT_EQ(p.memory.liveBlocks, 0);
    }
}

// With capacity 0 the only possible last position is -1, and no card follows. The reading
// succeeds, yet laying down a card gives 0 for want of a place.
TEST_F(BoardFileTest, AnEmptyTrayOfNoPlacesIsAllowed) {
    Bytes b = traySection(0, -1, 1, 0);
    Leser d = scripted::hinterTag(b);
    EXPECT_EQ(tray.abla(d), 1);
    EXPECT_EQ(tray.gibanzrei(), 0);
    karte k = karteAus(1, 0, 0, 0, 0);
    EXPECT_EQ(tray.karteablegen(k), 0);
}

}  // namespace
