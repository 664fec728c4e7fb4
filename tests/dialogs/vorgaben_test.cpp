#include "dialogs/vorgaben.h"

#include <gtest/gtest.h>

#include "dialogs/readdialog.h"
#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

class Vorgaben : public PlanFixture {
protected:
    // The dialog runs with the procedure; the script plays the user.
    int zeigen(const char* name, platform::DialogProcedure& proc,
               std::function<void(OpenDialog&)> script) {
        p.dialogs.expect(name, std::move(script));
        return ReadDialog(platform::mainWindow, name, proc);
    }
    std::vector<std::string> texte(OpenDialog& d, std::initializer_list<int> ids) {
        std::vector<std::string> t;
        for (int id : ids) t.push_back(d.text(id));
        return t;
    }
    std::array<int, 3> groesse() {
        std::array<int, 3> g{};
        plan.AbfrageVorgaben(g[0], g[1], g[2]);
        return g;
    }
    std::array<int, 4> kataloge() {
        std::array<int, 4> k{};
        plan.AbfrageVorKen(k[0], k[1], k[2], k[3]);
        return k;
    }
};

TEST_F(Vorgaben, TheSizeDialogOffersTheDefaultsOrTheSizeOfThePlanThatIsOpen) {
    diavorgaben proc(plan);
    std::vector<std::string> gezeigt;
    auto ansehen = [&](OpenDialog& d) {
        gezeigt = texte(d, {2010, 2020, 2030});
        for (int id : {2010, 2020, 2030}) EXPECT_EQ(d.controls[id].limit, 3);
        d.press(3);
    };
    EXPECT_EQ(zeigen("dialog_1", proc, ansehen), 0);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"10", "10", "3"}));
    anlegen(7, 8, 2);
    EXPECT_EQ(zeigen("dialog_1", proc, ansehen), 0);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"7", "8", "2"}));
    EXPECT_EQ(groesse(), (std::array{7, 8, 2})) << "Abbrechen changes nothing";
}

TEST_F(Vorgaben, OkMakesANewEmptyBoardRaisedToTheFloors) {
    struct Fall {
        const char* spalten;
        const char* zeilen;
        const char* blaetter;
        std::array<int, 3> groesse;
    };
    for (const Fall& f : {Fall{"12", "7", "2", {12, 7, 2}}, Fall{"0", "0", "0", {1, 1, 1}},
                          Fall{"999", "1 ", " 5", {999, 1, 5}}}) {
        SCOPED_TRACE(f.spalten);
        anlegen(3, 3, 3);
        plan.tafel.gibkzelle(0, 0, 0).obentext = 1;
        plan.planpfad = "/tmp/alt.pla";
        diavorgaben proc(plan);
        EXPECT_EQ(zeigen("dialog_1", proc,
                         [&](OpenDialog& d) {
                             d.type(2010, f.spalten);
                             d.type(2020, f.zeilen);
                             d.type(2030, f.blaetter);
                             d.press(1);
                         }),
                  1);
        EXPECT_EQ(groesse(), f.groesse);
        EXPECT_FALSE(plan.tafel.gibkzelle(0, 0, 0).aktiv());
        EXPECT_EQ(p.windows.captions[platform::mainWindow], " KW36   Datei: ");
    }
}

TEST_F(Vorgaben, OkWithAFieldThatHoldsNoNumberDoesNothing) {
    anlegen(4, 4, 1);
    diavorgaben proc(plan);
    EXPECT_EQ(zeigen("dialog_1", proc,
                     [&](OpenDialog& d) {
                         for (const char* falsch : {"", "1a", "-2", "  "}) {
                             d.type(2020, falsch);
                             d.press(1);
                             EXPECT_FALSE(d.ended) << falsch;
                         }
                         d.press(3);
                     }),
              0);
    EXPECT_EQ(groesse(), (std::array{4, 4, 1}));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(Vorgaben, ABoardThatDoesNotFitIsReportedAndLeavesNoBoard) {
    anlegen(4, 4, 1);
    diavorgaben proc(plan);
    p.memory.failAt(4);  // the board, after the three title lists
    EXPECT_EQ(zeigen("dialog_1", proc, [](OpenDialog& d) { d.press(1); }), 0);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "speicher=0");
    EXPECT_EQ(p.messages.shown[0].caption, "Speicher-fehler!");
    EXPECT_GT(p.messages.shown[0].owner, 0) << "owned by the dialog";
    EXPECT_NE(p.messages.shown[0].owner, platform::mainWindow);
    EXPECT_FALSE(plan.AbfrageAngelegt());
}

TEST_F(Vorgaben, TheCatalogueDialogRaisesTextsToOneAndMasksAndTrayToTen) {
    plan.init();
    diavorken proc(plan);
    EXPECT_EQ(zeigen("dialog_6", proc,
                     [&](OpenDialog& d) {
                         EXPECT_EQ(texte(d, {2040, 2050, 2060, 2070}),
                                   (std::vector<std::string>{"20", "20", "10", "20"}));
                         d.type(2040, "0");
                         d.type(2050, "3");
                         d.type(2060, "5");
                         d.type(2070, "9");
                         d.press(1);
                     }),
              1);
    EXPECT_EQ(kataloge(), (std::array{1, 3, 10, 10}));
    // Opened again, it shows the sizes there are now.
    EXPECT_EQ(zeigen("dialog_6", proc,
                     [&](OpenDialog& d) {
                         EXPECT_EQ(texte(d, {2040, 2050, 2060, 2070}),
                                   (std::vector<std::string>{"1", "3", "10", "10"}));
                         d.press(3);
                     }),
              0);
}

TEST_F(Vorgaben, CataloguesThatDoNotFitAreReported) {
    plan.init();
    diavorken proc(plan);
    p.memory.failAt(1);
    EXPECT_EQ(zeigen("dialog_6", proc, [](OpenDialog& d) { d.press(1); }), 0);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "speicher=0");
    EXPECT_EQ(p.messages.shown[0].caption, "Speicher-fehler!");
    EXPECT_FALSE(plan.AbfrageKenAng());
}

class Aendern : public Vorgaben {
protected:
    void SetUp() override {
        plan.init();
        ASSERT_GT(plan.AnlegenSpeicher(3, 3, 1), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
        plan.texteoben.setztitel(0, "Drehen");
        plan.texteunten.setztitel(4, "eilt");
        plan.stand.altdatei = 1;
    }
    int aendern(std::array<const char*, 4> werte, bool nochmal = false) {
        diavorkenaendern proc(plan);
        return zeigen("dialog_6", proc, [&](OpenDialog& d) {
            const int ids[] = {2040, 2050, 2060, 2070};
            for (int i = 0; i < 4; ++i) d.type(ids[i], werte[i]);
            d.press(1);
            if (nochmal) {
                EXPECT_FALSE(d.ended) << "the dialog stays open";
                d.type(2040, "5");
                d.press(1);
            }
        });
    }
};

TEST_F(Aendern, CataloguesGrowAndKeepTheirEntries) {
    EXPECT_EQ(aendern({"8", "6", "12", "30"}), 1);
    EXPECT_EQ(kataloge(), (std::array{8, 6, 12, 30}));
    EXPECT_EQ(std::string(plan.texteoben.gibtitel(0)), "Drehen");
    EXPECT_EQ(std::string(plan.texteunten.gibtitel(4)), "eilt");
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Aendern, OkWithoutChangeChangesNothingButCountsAsAChange) {
    const long bloecke = p.memory.liveBlocks;
    EXPECT_EQ(aendern({"5", "5", "10", "10"}), 1);
    EXPECT_EQ(kataloge(), (std::array{5, 5, 10, 10}));
    EXPECT_EQ(p.memory.liveBlocks, bloecke) << "nothing made anew";
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Aendern, ASmallerNumberIsRefusedAndTheDialogStaysOpen) {
    // Only the 4 is too small, as there are 5 top texts. The 0 for the masks is raised to 10
    // before it is compared, so it passes as unchanged, and the 7 and the 12 take effect with the
    // second OK.
    EXPECT_EQ(aendern({"4", "7", "0", "12"}, true), 1);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].caption, "Vorgaben Eckwerte \xC4nderung");
    EXPECT_EQ(p.messages.shown[0].text,
              "Eine oder mehrer Vorgaben sind kleiner \nals vorher angegeben worden!!\n"
              "Dies ist nicht m\xF6glich!!");
    EXPECT_EQ(kataloge(), (std::array{5, 7, 10, 12})) << "masks raised to 10: no change";
}

TEST_F(Aendern, TheFirstGrowthThatFailsStopsTheRestAndNamesItsPreset) {
    p.memory.failAt(3);  // top texts grow (list and one record), bottom texts do not
    EXPECT_EQ(aendern({"6", "6", "40", "40"}), 0);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Speicher zu klein !");
    EXPECT_EQ(p.messages.shown[0].caption, "Vorgabe Text unten");
    EXPECT_EQ(kataloge(), (std::array{6, 5, 10, 10}));
    EXPECT_EQ(plan.stand.altdatei, 1);
}

TEST_F(Vorgaben, TheChangeDialogsEndAtOnceWithoutWhatTheyChange) {
    plan.init();
    diavorkenaendern proc(plan);
    EXPECT_EQ(zeigen("dialog_6", proc, [](OpenDialog& d) { EXPECT_TRUE(d.ended); }), 0);
}

TEST_F(Vorgaben, TheAboutBoxDrawsThreeCentredLinesAndCloses) {
    diainfo proc;
    scripted::RecordingCanvas leinwand;
    EXPECT_EQ(zeigen("dialog_7", proc,
                     [&](OpenDialog& d) {
                         EXPECT_EQ(d.caption,
                                   "\xDC"
                                   "ber den Planer");
                         d.paint(leinwand);
                         d.press(2202);
                     }),
              1);
    const auto texte = leinwand.only(scripted::Drawn::text);
    ASSERT_EQ(texte.size(), 3u);
    const char* zeilen[] = {"- KW36 -", "Plantafel am Bildschirm", "Version 1.07 vom 10.01.1995"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texte[i].string, zeilen[i]);
        EXPECT_EQ(texte[i].rect, (platform::Rect{10, 10 + 20 * i, 380, 30 + 20 * i}));
        EXPECT_EQ(texte[i].align, platform::Align::centre);
        EXPECT_TRUE(texte[i].transparent);
    }
}

}  // namespace
