// The board on paper: the pages a sheet is split into, the titles each page
// repeats, the scale, the head and foot lines, the pages chosen; and the
// picture of a whole sheet, in bands, in a PNG file.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>

#include "print/tafeldruck.h"
#include "screen/planfixture.h"

using platform::Rect;
using scripted::Drawn;

namespace {

TEST(Aufteilen, RunsTakeWhatFitsAndOneAtLeast) {
    struct Fall {
        std::vector<int> groessen;
        int laenge;
        std::vector<Abschnitt> teile;
    };
    const Fall faelle[] = {
        {{100, 100, 100}, 250, {{0, 2}, {2, 3}}},
        {{100, 100, 100}, 300, {{0, 3}}},
        {{50, 300, 50}, 100, {{0, 1}, {1, 2}, {2, 3}}},  // one wider than the page
        {{100, 100}, 0, {{0, 1}, {1, 2}}},
        {{}, 100, {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(aufteilen(f.groessen, f.laenge), f.teile) << f.laenge;
}

// A plan of 6 x 6 cells on 2 sheets (columns 100, rows 55 pixels) on pages
// of 1400 x 800 units without margins, lines 50 high: the board has 1400 x
// 600 units below the head line, 448 x 192 pixels, room for 3 columns and 2
// rows beside and below the titles.
class Tafeldruck : public PlanFixture {
protected:
    void SetUp() override {
        anlegen(6, 6, 2);
        for (int i = 0; i < 6; ++i) {
            plan.spalten.setztitel(i, "S" + std::to_string(i + 1));
            plan.zeilen.setztitel(i, "Z" + std::to_string(i + 1));
        }
        plan.blaetter.setztitel(0, "Woche A");
        plan.blaetter.setztitel(1, "Woche B");
        tafel.seite = {0, 0, 0, 0, "Kopf &S &T", "Fuss &S&R"};
        p.printer.size = {1400, 800};
    }

    // The preview of the job, as the dialog "Tafel drucken" opens it; what
    // the printing from it came to.
    Ergebnis drucken(Tafelauftrag a, platform::PrintChoice wahl = {}) {
        p.printer.choice = wahl;
        return tafelvorschau(platform::mainWindow, plan, tafel.umfeld().druckbezug(), a);
    }
    // The column and row titles drawn on a page, in order.
    std::vector<std::string> titel(int page) const {
        std::vector<std::string> t;
        for (const scripted::PageDrawing& d : p.printer.drawings)
            if (d.page == page)
                for (const std::string& s : d.canvas.texts())
                    if (s.size() == 2 && (s[0] == 'S' || s[0] == 'Z')) t.push_back(s);
        return t;
    }
    // The boxes of the cells drawn on a page (98 x 53 inside their frame,
    // right of and below the titles): black for an empty cell, white for a
    // card.
    std::vector<Rect> zellen(int page, platform::Colour farbe) const {
        std::vector<Rect> r;
        for (const scripted::PageDrawing& d : p.printer.drawings)
            if (d.page == page)
                for (const Drawn& k : d.canvas.only(Drawn::rectangle))
                    if (k.brush == platform::Brush::solid(farbe) && k.rect.left > 100 &&
                        k.rect.top > 55 && k.rect.width() == 98 && k.rect.height() == 53)
                        r.push_back(k.rect);
        return r;
    }
};

TEST_F(Tafeldruck, ASheetWiderAndTallerThanAPageIsSplitWithTheTitlesRepeated) {
    plan.tafel.gibkzelle(4, 3, 0).kartenfarbe = 1;
    drucken({0, 0, false});
    EXPECT_EQ(p.printer.previews, 1);
    EXPECT_EQ(p.printer.owner, platform::mainWindow);
    EXPECT_EQ(p.printer.started, 1);
    EXPECT_EQ(p.printer.document, "");
    EXPECT_EQ(p.printer.ejects, 6);
    EXPECT_EQ(p.printer.ended, 1);
    ASSERT_EQ(p.printer.drawings.size(), 6u);
    // A band of rows from left to right, then the next band below.
    const std::vector<std::vector<std::string>> seiten = {
        {"S1", "S2", "S3", "Z1", "Z2"}, {"S4", "S5", "S6", "Z1", "Z2"},
        {"S1", "S2", "S3", "Z3", "Z4"}, {"S4", "S5", "S6", "Z3", "Z4"},
        {"S1", "S2", "S3", "Z5", "Z6"}, {"S4", "S5", "S6", "Z5", "Z6"}};
    for (int s = 1; s <= 6; ++s) {
        const scripted::PageDrawing& d = p.printer.drawings[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(d.page, s);
        EXPECT_EQ(d.box, (Rect{0, 100, 1400, 700}));
        EXPECT_FLOAT_EQ(d.scale, bildpunkt);
        EXPECT_EQ(titel(s), seiten[static_cast<std::size_t>(s - 1)]) << s;
        // The corner with the sheet title on every page.
        const std::vector<std::string> t = d.canvas.texts();
        EXPECT_NE(std::find(t.begin(), t.end(), "Woche A"), t.end()) << s;
        EXPECT_EQ(zellen(s, platform::black).size() + zellen(s, platform::white).size(), 6u);
    }
    // The card in column 5, row 4 is the second column and row of page 4.
    EXPECT_EQ(zellen(4, platform::white), (std::vector<Rect>{{201, 111, 299, 164}}));
    for (int s : {1, 2, 3, 5, 6}) EXPECT_TRUE(zellen(s, platform::white).empty()) << s;
}

TEST_F(Tafeldruck, EachPageHasTheHeadAndFootLinesOfThePageSetup) {
    drucken({0, 1, false});
    ASSERT_EQ(p.printer.ejects, 12);
    for (int s = 1; s <= 12; ++s) {
        const std::vector<scripted::Printed> zeilen = p.printer.page(s);
        ASSERT_EQ(zeilen.size(), 2u) << s;
        const std::string blatt = s <= 6 ? "Woche A" : "Woche B";
        EXPECT_EQ(zeilen[0].text, "Kopf " + std::to_string(s) + " " + blatt);
        EXPECT_EQ(zeilen[0].rect, (Rect{0, 0, 1400, 50}));
        EXPECT_EQ(zeilen[1].text, "Fuss " + std::to_string(s));
        EXPECT_EQ(zeilen[1].rect, (Rect{0, 750, 1400, 800}));
        EXPECT_EQ(zeilen[1].align, platform::LineAlign::right);
    }
    const std::vector<std::string> t = p.printer.drawings[6].canvas.texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "Woche B"), t.end());
}

TEST_F(Tafeldruck, OnPageWidthASheetIsMadeSmallerAndSplitOnlyDownwards) {
    // 700 pixels across into 1400 units: 2 units a pixel, 300 pixels down.
    drucken({1, 1, true});
    ASSERT_EQ(p.printer.drawings.size(), 2u);
    EXPECT_FLOAT_EQ(p.printer.drawings[0].scale, 2.0f);
    EXPECT_EQ(titel(1), (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5", "S6", "Z1", "Z2",
                                                  "Z3", "Z4"}));
    EXPECT_EQ(titel(2), (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5", "S6", "Z5", "Z6"}));
}

TEST_F(Tafeldruck, ANarrowSheetIsNeverEnlarged) {
    p.printer.size = {2800, 800};
    drucken({0, 0, true});
    ASSERT_FALSE(p.printer.drawings.empty());
    EXPECT_FLOAT_EQ(p.printer.drawings[0].scale, bildpunkt);
}

TEST_F(Tafeldruck, OnlyThePagesChosenArePrintedWithTheirNumbers) {
    drucken({0, 0, false}, {{{2, 3}}, 1});
    EXPECT_EQ(p.printer.ejects, 2);
    ASSERT_EQ(p.printer.drawings.size(), 2u);
    EXPECT_EQ(titel(1), (std::vector<std::string>{"S4", "S5", "S6", "Z1", "Z2"}));
    EXPECT_EQ(p.printer.texts(1)[0], "Kopf 2 Woche A");
    EXPECT_EQ(p.printer.texts(2)[0], "Kopf 3 Woche A");
}

TEST_F(Tafeldruck, ClosingThePreviewPrintsNothing) {
    p.printer.choice = std::nullopt;
    tafelvorschau(platform::mainWindow, plan, tafel.umfeld().druckbezug(), {0, 1, false});
    EXPECT_EQ(p.printer.previews, 1);
    EXPECT_EQ(p.printer.started, 0);
}

TEST_F(Tafeldruck, APrinterWithoutPageOrDocumentSaysSo) {
    p.printer.size = {};
    const Ergebnis ohneSeite = drucken({0, 0, false});
    EXPECT_EQ(p.printer.started, 0);
    p.printer.size = {1400, 800};
    p.printer.starts = false;
    const Ergebnis ohneStart = drucken({0, 0, false});
    EXPECT_TRUE(p.printer.drawings.empty());
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(ohneSeite.art, Ergebnis::Art::abgelehnt);
    ASSERT_EQ(ohneSeite.meldungen.size(), 1u);
    EXPECT_EQ(ohneSeite.meldungen[0].text,
              "Keine Seitengr\xF6\xDF"
              "e.Druck nicht m\xF6glich.");
    EXPECT_EQ(ohneStart.art, Ergebnis::Art::abgelehnt);
    ASSERT_EQ(ohneStart.meldungen.size(), 1u);
    EXPECT_EQ(ohneStart.meldungen[0].text, "Druck starten nicht m\xF6glich.");
}

// The picture is painted in bands of rows, one after the other: in one band
// or in several, it has the head once and every row and cell of the sheet,
// each row in every band it reaches into, and the file holds its pixels.
TEST_F(Tafeldruck, ThePictureIsTheWholeSheetAtTheScreensScale) {
    plan.spalten.setzbreite(5, 140);
    plan.tafel.gibkzelle(5, 5, 1).kartenfarbe = 1;
    struct Fall {
        int bandRows;
        std::vector<Rect> baender;
        int z1;  // the bands that draw row 1, from 55 to 110
    } faelle[] = {
        {0, {{0, 0, 740, 385}}, 1},
        {100, {{0, 0, 740, 100}, {0, 100, 740, 200}, {0, 200, 740, 300}, {0, 300, 740, 385}}, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bandRows);
        p.printer.bandRows = f.bandRows;
        ASSERT_TRUE(blattbildschreiben(plan, 1, p.files.path("blatt.png")));
        EXPECT_EQ(p.printer.pictureSize, (platform::Size{100 + 5 * 100 + 140, 55 + 6 * 55}));
        EXPECT_EQ(p.printer.pictureBands, f.baender);
        const std::vector<std::string> t = p.printer.pictureCanvas.texts();
        for (const char* s : {"Woche B", "S1", "S6", "Z2", "Z6"})
            EXPECT_EQ(std::count(t.begin(), t.end(), s), 1) << s;
        EXPECT_EQ(std::count(t.begin(), t.end(), "Z1"), f.z1);
        // The card in the last cell, at the bottom right.
        bool karte = false;
        for (const Drawn& d : p.printer.pictureCanvas.only(Drawn::rectangle))
            karte |= d.rect == Rect{601, 331, 739, 384} &&
                     d.brush == platform::Brush::solid(platform::white);
        EXPECT_TRUE(karte);

        // The recording printer's pixels are white.
        const std::vector<std::uint8_t> datei = p.files.get("blatt.png");
        png_image bild{};
        bild.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&bild, datei.data(), datei.size()));
        EXPECT_EQ(bild.width, 740u);
        EXPECT_EQ(bild.height, 385u);
        bild.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> pixel(PNG_IMAGE_SIZE(bild));
        ASSERT_TRUE(png_image_finish_read(&bild, nullptr, pixel.data(), 0, nullptr));
        EXPECT_EQ(std::count(pixel.begin(), pixel.end(), 0xFF), 740 * 385 * 3);
    }
}

TEST_F(Tafeldruck, APictureThatCannotBeWrittenSaysSo) {
    p.files.failWrite = platform::FileResult::notWritten;
    const Ergebnis e = blattbildschreiben(plan, 1, p.files.path("blatt.png"));
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].text,
              "Das Bild " + p.files.path("blatt.png") + " kann nicht gespeichert werden!");
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(p.files.path("blatt.png")));
}

}  // namespace
