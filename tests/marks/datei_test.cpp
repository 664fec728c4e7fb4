// The text and colour catalogue sections of the plan file, against bytes
// built by hand.
#include "format/datei.h"

#include <gtest/gtest.h>

#include <string>

#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/zelltext.h"
#include "support/bytes.h"
#include "support/scripted_platform.h"

namespace {

using scripted::Bytes;

class MarkFileTest : public ::testing::Test {
protected:
    // The reader reports the fault once and shows no message box itself.
    void expectMessage(const Leser& d, const std::string& text, const std::string& caption) {
        ASSERT_EQ(d.meldungen().size(), 1u);
        EXPECT_EQ(d.meldungen()[0].text, text);
        EXPECT_EQ(d.meldungen()[0].titel, caption);
        EXPECT_TRUE(p.messages.shown.empty());
    }
    // Members are destroyed in reverse order, so the platform, whose memory counts the catalogues'
    // blocks, outlives the catalogues.
    scripted::Platform p;
    ZellTexto oben;
    ZellTextu unten;
    FarbFeld karten;
    FarbDrei drei;
    FarbVier vier;
};

// A section with two texts. The five maxima stand in the order alles, blatt, hinter, zeile,
// spalte; the first text mixes -1, 0 and positive values so that a reader which treats 0 specially
// shows up.
Bytes textSection(const char* tag) {
    Bytes b;
    b.tag(tag).i16(2);
    b.maxima(-1, 0, 3, 0, 2).title("Jens").text("Meister\r\n[LOHN]\r\n32.50");
    b.maxima(0, 0, 0, 0, 0).title("").text("");
    return b;
}

TEST_F(MarkFileTest, ReadsTextsWithTheirMaxima) {
    Bytes b = textSection("@QZKTO1.01");
    Leser d = scripted::hinterTag(b);
    oben.neu(20);
    ASSERT_EQ(oben.ktla(d), 1);
    ASSERT_EQ(oben.gibanz(), 2);  // the file's size, not the catalogue's before
    EXPECT_STREQ(oben.gibtitel(0), "Jens");
    EXPECT_STREQ(oben.gibtext(0), "Meister\r\n[LOHN]\r\n32.50");
    std::int32_t alles, blatt;
    std::int16_t hinter, zeile, spalte;
    ASSERT_TRUE(oben.gibmaxmax(0, alles, blatt, hinter, zeile, spalte));
    EXPECT_EQ(std::tie(alles, blatt, hinter, zeile, spalte), std::make_tuple(-1, 0, 3, 0, 2));
    ASSERT_TRUE(oben.gibmaxmax(1, alles, blatt, hinter, zeile, spalte));
    EXPECT_EQ(std::tie(alles, blatt, hinter, zeile, spalte), std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(oben.gibtext(1), nullptr);

    Schreiber s;
    oben.ktsp(s);
    EXPECT_EQ(s.bytes(), b.v);
}

TEST_F(MarkFileTest, OlderTextsTurnAMaximumOfZeroIntoNoLimit) {
    Bytes b = textSection("@QZKTU1.00");
    Leser d = scripted::hinterTag(b);
    // The layout is that of 1.01, but in 1.00 a 0 meant no limit: -1, 0, 3, 0, 2 becomes -1, -1,
    // 3, -1, 2.
    ASSERT_EQ(unten.ktlaalt(d), 1);
    std::int32_t alles, blatt;
    std::int16_t hinter, zeile, spalte;
    unten.gibmaxmax(0, alles, blatt, hinter, zeile, spalte);
    EXPECT_EQ(std::tie(alles, blatt, hinter, zeile, spalte), std::make_tuple(-1, -1, 3, -1, 2));
    unten.gibmaxmax(1, alles, blatt, hinter, zeile, spalte);
    EXPECT_EQ(std::tie(alles, blatt, hinter, zeile, spalte), std::make_tuple(-1, -1, -1, -1, -1));

    Schreiber s;
    unten.ktsp(s);
    // Older sections are saved under the new tag. That fits only because loading turned the zeros
    // into -1; under 1.01 a 0 is read as a real maximum.
    EXPECT_EQ(std::string(s.bytes().begin(), s.bytes().begin() + 10), "@QZKTU1.01");
}

TEST_F(MarkFileTest, RefusesMoreTextsThanTheFileHolds) {
    Bytes b;
    // The count promises 1000 texts but a single one follows. The refused load must also leave no
    // block behind.
    b.tag("@QZKTO1.01").i16(1000).maxima(-1, -1, -1, -1, -1).title("a").text("");
    Leser d = scripted::hinterTag(b);
    EXPECT_EQ(oben.ktla(d), 0);
    expectMessage(d, "Dateiabschnitt @QZKTO1.01 ist fehlerhaft!", "Datei typenfehler");
    EXPECT_EQ(p.memory.liveBlocks, 0);
}

// The node records of a colour catalogue. Each entry is titled after its
// group and index so that the tree read back can be checked.
Bytes colourHeader(const char* tag, int farben) {
    Bytes b;
    b.tag(tag);
    // Each colour gets its own value, the tenth being 0x000A141E, so that a shifted or swapped
    // colour is noticed.
    for (int i = 0; i < farben; ++i) b.i32(0x00010203 * (i + 1));
    return b.i16(0);
}

Bytes& node(Bytes& b, std::initializer_list<int> weg, const std::string& name, int eintraege = 10) {
    // A path byte is the entry's index plus one and 0 ends the path, so {3} stands for the group
    // below root entry 2.
    for (int i = 0; i < 4; ++i) b.u8(i < static_cast<int>(weg.size()) ? weg.begin()[i] : 0);
    // Entry 1 has a first maximum of 0 and entry 2 a last one, for the checks on how each version
    // reads a 0. The 0x5555 fills two bytes whose value the reader must ignore.
    for (int i = 0; i < eintraege; ++i)
        b.maxima(i == 1 ? 0 : -1, -1, -1, -1, i == 2 ? 0 : -1)
            .i16(0x5555)
            .title(name + std::to_string(i))
            .text(i == 0 ? "Beschreibung" : "");
    return b;
}

std::string titleAt(const FZelle& c, FZelle::Pfad pfad) {
    const farbe* e = c.lpfarbzahl(pfad);
    return e ? std::string(e->gibtitel()) : "<none>";
}

// Bytes behind a node's depth do not matter: the walk stops at the first
// entry without a sub-group.
TEST_F(MarkFileTest, ReadsTheTreeByItsPaths) {
    Bytes b = colourHeader("@QZKFV1.01", 10);
    node(b, {}, "r");
    node(b, {3, 9, 9, 9}, "c");    // the sub-group of root entry 2
    node(b, {3, 6, 0, 7}, "d");    // of entry 5 below it
    // The 3 leads into c at root entry 2, the 6 into d at entry 5 of c, and the 1 to entry 0 of d,
    // which has no sub-group yet, so e is attached there and the 200 is not looked at. A parent
    // must come before its children, since the walk passes through its group.
    node(b, {3, 6, 1, 200}, "e");  // of entry 0 below that
    // Four zero bytes where a further path would begin end the tree; the root has the same path,
    // but only as the first node.
    b.i32(0);
    Leser d = scripted::hinterTag(b);
    ASSERT_EQ(vier.kfla(d), 1);
    EXPECT_EQ(d.rest(), 0u);
    EXPECT_EQ(vier.farben[9], 0x00010203u * 10);
    EXPECT_EQ(vier.anzeige, 0);
    EXPECT_EQ(titleAt(vier, {2, -1, -1, -1, -1}), "r2");
    EXPECT_EQ(titleAt(vier, {2, 4, -1, -1, -1}), "c4");
    EXPECT_EQ(titleAt(vier, {2, 5, 9, -1, -1}), "d9");
    EXPECT_EQ(titleAt(vier, {2, 5, 0, 3, -1}), "e3");
    EXPECT_EQ(titleAt(vier, {2, 5, 0, 3, 0}), "<none>");
    EXPECT_EQ(titleAt(vier, {0, 0, -1, -1, -1}), "<none>");
    const farbe* e = vier.lpfarbzahl({2, 5, 1, -1, -1});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->nutzung.maxalles, 0);  // version 1.01 keeps a maximum of 0
    EXPECT_EQ(e->nutzung.anzalles, 0);  // the two bytes behind the maxima do not count
    EXPECT_STREQ(vier.lpfarbzahl({2, 5, 0, -1, -1})->gibtext(), "Beschreibung");
}

TEST_F(MarkFileTest, OlderColoursHaveNineEntriesAndNineColours) {
    Bytes b = colourHeader("@QZKFD1.00", 9);
    node(b, {}, "r", 9);
    node(b, {1}, "a", 9);
    b.i32(0);
    Leser d = scripted::hinterTag(b);
    // A value left over from before must not survive: the older section has only nine colours, and
    // the tenth is set to its default.
    drei.farben[9] = 12345;
    ASSERT_EQ(drei.kflaalt(d), 1);
    EXPECT_EQ(d.rest(), 0u);
    EXPECT_EQ(drei.farben[8], 0x00010203u * 9);
    EXPECT_EQ(drei.farben[9], FZelle::standardfarben[9]);
    const farbe* e = drei.lpfarbzahl({0, 1, -1, -1, -1});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gibtitel(), "a1");
    EXPECT_EQ(e->nutzung.maxalles, -1);  // 0 in the older version: no limit
    EXPECT_EQ(drei.lpfarbzahl({0, 2, -1, -1, -1})->nutzung.maxspalte, -1);
    EXPECT_EQ(drei.lpfarbzahl({0, 3, -1, -1, -1})->nutzung.maxspalte, -1);
    const farbe* zehnter = drei.lpfarbzahl({9, -1, -1, -1, -1});
    ASSERT_NE(zehnter, nullptr);
    EXPECT_EQ(zehnter->gibtitel(), "");
    EXPECT_EQ(zehnter->nutzung.maxalles, -1);
}

farbe& eintragIn(FZelle& c, std::initializer_list<int> weg) {
    // keinpfad is filled with -1 and the given steps overwrite its front. The path must lead to an
    // existing entry, since the result is dereferenced.
    FZelle::Pfad pfad = FZelle::keinpfad;
    std::copy(weg.begin(), weg.end(), pfad.begin());
    return *c.lpfarbzahl(pfad);
}

void untergruppe(farbe& e, const std::string& name) {
    e.unter = FZelle::neub2();
    for (int i = 0; i < 10; ++i) e.unter[i].setztitel(name + std::to_string(i));
}

// A writer leaves in a path the bytes of the paths before it; a node at
// depth 3 below entries 2 and 5 is written with the path bytes 3, 6 and
// then what the deeper path before it left.
TEST_F(MarkFileTest, WritesEachGroupWithThePathOfTheWalk) {
    ASSERT_GT(vier.neu(), 0);
    vier.grund();
    vier.farben[3] = 0x00ABCDEF;
    untergruppe(eintragIn(vier, {0}), "a");
    untergruppe(eintragIn(vier, {0, 1}), "b");
    untergruppe(eintragIn(vier, {0, 1, 4}), "c");
    untergruppe(eintragIn(vier, {2}), "d");
    untergruppe(eintragIn(vier, {2, 5}), "e");
    // The file has two bytes for this count, so 0x12345 is written as 0x2345.
    eintragIn(vier, {2, 5, 7}).nutzung.anzalles = 0x12345;
    eintragIn(vier, {2, 5, 7}).nutzung.maxzeile = 4;
    eintragIn(vier, {2, 5, 7}).text = NNZelle::textkopie("Elektro");

    Schreiber s;
    vier.kfsp(s);
    const std::vector<std::uint8_t>& v = s.bytes();
    // This makes 52 bytes of header, 27 for an entry without a text and 274 for a node. With 6
    // nodes, 8 bytes for Elektro and 4 for the terminator the file has 1708 bytes.
    const std::size_t kopf = 10 + 40 + 2, eintrag = 14 + 2 + 9 + 2, knoten = 4 + 10 * eintrag;
    ASSERT_EQ(v.size(), kopf + 6 * knoten + 8 + 4);  // "Elektro" and its NUL; the terminator
    EXPECT_EQ(std::string(v.begin(), v.begin() + 10), "@QZKFV1.01");
    EXPECT_EQ(v[10 + 12], 0xEF);
    const std::vector<std::vector<int>> wege = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 2, 0, 0},
                                                {1, 2, 5, 0}, {3, 2, 5, 0}, {3, 6, 5, 0}};
    for (std::size_t n = 0; n < wege.size(); ++n)
        EXPECT_EQ(
            std::vector<int>(v.begin() + kopf + n * knoten, v.begin() + kopf + n * knoten + 4),
            wege[n])
            << n;
    // The fixed entry size holds up to e7 because no entry before it has a text: 52 + 5 * 274 + 4
    // + 7 * 27 = 1615.
    const std::size_t e7 = kopf + 5 * knoten + 4 + 7 * eintrag;
    Bytes erwartet;
    erwartet.maxima(-1, -1, -1, 4, -1).i16(0x2345).title("e7").text("Elektro");
    EXPECT_EQ(std::vector<std::uint8_t>(v.begin() + e7, v.begin() + e7 + erwartet.v.size()),
              erwartet.v);
    EXPECT_EQ(std::vector<std::uint8_t>(v.end() - 4, v.end()), std::vector<std::uint8_t>(4, 0));

    FarbVier zurueck;
    Leser d(v);
    std::string_view tag;
    d.tag(tag);
    ASSERT_EQ(zurueck.kfla(d), 1);
    Schreiber nochmal;
    zurueck.kfsp(nochmal);
    // Only the sizes are compared: loading drops the count written for e7, so its two bytes differ
    // the second time.
    EXPECT_EQ(nochmal.bytes().size(), v.size());
    EXPECT_EQ(titleAt(zurueck, {0, 1, 4, 9, -1}), "c9");
    EXPECT_EQ(titleAt(zurueck, {2, 5, 7, -1, -1}), "e7");
    EXPECT_STREQ(zurueck.lpfarbzahl({2, 5, 7, -1, -1})->gibtext(), "Elektro");
    EXPECT_EQ(zurueck.farben[3], 0x00ABCDEFu);
}

TEST_F(MarkFileTest, ABrokenTreeIsAColourFileError) {
    struct Fall {
        const char* warum;
        std::vector<std::vector<int>> wege;
    };
    // The nodes are given as path bytes in file order. {0, 1, 0, 0} is not the terminator, but its
    // first step names no entry, and 11 would be entry 10. In the last case four steps lead down
    // to the fifth level, whose group is already there, so the sixth node has nowhere to go.
    const Fall faelle[] = {
        {"no root first", {{1, 0, 0, 0}}},
        {"a step to no entry", {{}, {0, 1, 0, 0}}},
        {"a step beyond entry 9", {{}, {11, 0, 0, 0}}},
        {"below the fifth level", {{}, {1}, {1, 1}, {1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}},
    };
    for (const Fall& f : faelle) {
        Bytes b = colourHeader("@QZKFF1.01", 10);
        for (const auto& w : f.wege) {
            for (int i = 0; i < 4; ++i) b.u8(i < static_cast<int>(w.size()) ? w[i] : 0);
            for (int i = 0; i < 10; ++i) b.maxima(-1, -1, -1, -1, -1).i16(0).title("x").text("");
        }
        b.i32(0);
        Leser d = scripted::hinterTag(b);
        EXPECT_EQ(karten.kfla(d), 0) << f.warum;
        expectMessage(d, "Dateifehler Farbe", "Fehlermeldung");
    }
}

TEST_F(MarkFileTest, ACutOffTreeIsADamagedSection) {
    Bytes b = colourHeader("@QZKFF1.01", 10);
    node(b, {}, "r");
    node(b, {1}, "a");
    // An entry without a text takes 27 bytes, so the cut falls inside the last one. This counts as
    // a damaged section, unlike a bad path, which gets the colour error.
    b.v.resize(b.v.size() - 20);
    Leser d = scripted::hinterTag(b);
    EXPECT_EQ(karten.kfla(d), 0);
    expectMessage(d, "Dateiabschnitt @QZKFF1.01 ist fehlerhaft!", "Datei typenfehler");
}

TEST_F(MarkFileTest, ShortMemoryForASubGroupIsReported) {
    Bytes b = colourHeader("@QZKFF1.01", 10);
    node(b, {}, "r");
    node(b, {1}, "a");
    b.i32(0);
    Leser d = scripted::hinterTag(b);
    // Empty descriptions request no block, so only the one of root entry 0 comes between the two
    // groups.
    p.memory.failAt(3);  // the root, its description, then the sub-group
    EXPECT_EQ(karten.kfla(d), 0);
    expectMessage(d, "Speicher zu klein!", "Fehlermeldung");
}

}  // namespace
