// "Tafel drucken...": the sheets chosen in its dialog go to the print
// preview; "Blatt als Bild speichern...": the sheet on show into the PNG
// file the save dialog names.
#include <gtest/gtest.h>

#include <set>

#include "screen/planfixture.h"
#include "shell/idm.h"

using scripted::OpenDialog;

namespace {

class TafelBefehle : public PlanFixture {
protected:
    void SetUp() override {
        anlegen(2, 2, 4);
        // Sheets count from 0 here, so the one on show is the third, titled B3.
        sicht.aktblatt = 2;
        for (int z = 0; z < 4; ++z) plan.blaetter.setztitel(z, "B" + std::to_string(z + 1));
        // The head line is the sheet's title. It is the first text of a printed page and tells the
        // tests which sheet a page belongs to.
        tafel.seite = {0, 0, 0, 0, "&T", ""};
    }
    ~TafelBefehle() override { tafel.seite = {}; }
    // The dialog as the script leaves it, then the preview; the sheets
    // printed, by their head lines.
    std::set<std::string> drucken(std::function<void(OpenDialog&)> script) {
        p.dialogs.expect("dialog_tafeldruck", std::move(script));
        tafel.CommandMsg(platform::mainWindow, idm::tafeldrucken);
        std::set<std::string> blaetter;
        // Pages are numbered from 1. The set merges the pages of one sheet and drops their order,
        // so only the choice of sheets is compared.
        for (int s = 1; s <= p.printer.ejects; ++s) blaetter.insert(p.printer.texts(s)[0]);
        return blaetter;
    }
};

TEST_F(TafelBefehle, TheDialogChoosesTheSheetOnShowAllOrARange) {
    struct Fall {
        std::function<void(OpenDialog&)> script;
        std::set<std::string> blaetter;
    };
    // Left untouched, the dialog prints the sheet on show; 2901 stands for all sheets, 2902 for a
    // range, and button 3 cancels. The range accepts blanks around a number and includes both
    // ends, so 2 to 3 gives B2 and B3.
    const Fall faelle[] = {
        {[](OpenDialog& d) { d.press(1); }, {"B3"}},
        {[](OpenDialog& d) {
             d.press(2901);
             d.press(1);
         },
         {"B1", "B2", "B3", "B4"}},
        {[](OpenDialog& d) {
             d.press(2902);
             d.type(2903, "2");
             d.type(2904, " 3 ");
             d.press(1);
         },
         {"B2", "B3"}},
        {[](OpenDialog& d) { d.press(3); }, {}},
    };
    for (const Fall& f : faelle) {
        // The printer adds up over the runs, and drucken reads pages 1 to ejects; without the
        // reset, a case would also see the pages of the one before.
        p.printer.ejects = 0;
        p.printer.printed.clear();
        p.printer.started = 0;
        EXPECT_EQ(drucken(f.script), f.blaetter);
    }
    // This count is not reset in the loop: three of the four cases reach the preview, the
    // cancelled one does not.
    EXPECT_EQ(p.printer.previews, 3);
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST_F(TafelBefehle, TheRangeFieldsStartAtTheSheetOnShowAndCountOnlyForARange) {
    drucken([](OpenDialog& d) {
        EXPECT_EQ(d.caption, "Tafel drucken");
        EXPECT_TRUE(d.checked(2900));
        EXPECT_FALSE(d.checked(2905));
        // Sheet index 2 is shown as 3 in both fields.
        EXPECT_EQ(d.text(2903), "3");
        EXPECT_EQ(d.text(2904), "3");
        // The range fields can be used only while 2902 is chosen; going on to 2901 locks them
        // again.
        EXPECT_FALSE(d.controls[2903].enabled);
        d.press(2902);
        EXPECT_TRUE(d.controls[2903].enabled);
        EXPECT_TRUE(d.controls[2904].enabled);
        d.press(2901);
        EXPECT_FALSE(d.controls[2904].enabled);
        d.press(3);
    });
}

TEST_F(TafelBefehle, ARangeOutsideTheSheetsIsRefusedAndTheDialogStays) {
    // One case each for a start below 1, an end above the four sheets, an end before the start,
    // and a start that is no number.
    for (auto [von, bis] : {std::pair{"0", "2"}, {"3", "5"}, {"3", "2"}, {"x", "2"}}) {
        p.messages.shown.clear();
        const auto gedruckt = drucken([&, von = von, bis = bis](OpenDialog& d) {
            d.press(2902);
            d.type(2903, von);
            d.type(2904, bis);
            d.press(1);
            EXPECT_FALSE(d.ended) << von << " " << bis;
            // The focus goes to the first field even where the second one is wrong, as with 3 to
            // 5.
            EXPECT_EQ(d.focused, 2903);
            d.press(3);
        });
        EXPECT_TRUE(gedruckt.empty());
        ASSERT_EQ(p.messages.shown.size(), 1u);
        EXPECT_EQ(p.messages.shown[0].text, "Die Bl\xE4tter reichen von 1 bis 4.");
    }
    EXPECT_EQ(p.printer.previews, 0);
}

TEST_F(TafelBefehle, OnPageWidthGoesToTheLayout) {
    // A column this wide does not fit at full size, so option 2905 has to reduce the scale below
    // 1.
    plan.spalten.setzbreite(1, 3000);
    drucken([](OpenDialog& d) {
        d.press(2905);
        d.press(1);
    });
    ASSERT_FALSE(p.printer.drawings.empty());
    EXPECT_LT(p.printer.drawings[0].scale, 1.0f);
}

TEST_F(TafelBefehle, ThePictureOfTheSheetOnShowGoesIntoAPngFile) {
    // The name is chosen without an extension; the file read below is woche.png, so the command
    // adds it.
    p.files.saveAnswers.push_back(platform::ChosenFile{p.files.path("woche"), "woche"});
    tafel.CommandMsg(platform::mainWindow, idm::blattbild);
    ASSERT_EQ(p.files.filtersShown.size(), 1u);
    EXPECT_EQ(p.files.filtersShown[0],
              (std::vector<platform::FileFilter>{{"PNG-Bild (*.png)", "*.png"}}));
    EXPECT_FALSE(p.files.get("woche.png").empty());
    const std::vector<std::string> t = p.printer.pictureCanvas.texts();
    // The title B3 in the picture shows that the sheet on show was drawn.
    EXPECT_NE(std::find(t.begin(), t.end(), "B3"), t.end());

    // From here on writing fails. This must give one message and leave no file; the success before
    // gave no message, as the count of 1 shows.
    p.files.failWrite = platform::FileResult::notWritten;
    p.files.saveAnswers.push_back(platform::ChosenFile{p.files.path("neu.png"), "neu.png"});
    tafel.CommandMsg(platform::mainWindow, idm::blattbild);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].caption, "Blatt als Bild speichern");
    EXPECT_TRUE(p.files.get("neu.png").empty());
}

TEST_F(TafelBefehle, AnExistingPictureIsReplacedOnlyAfterYes) {
    const std::vector<std::uint8_t> alt = {'a', 'l', 't'};
    const std::string pfad = p.files.put("woche.png", alt);
    // Both answers are queued for a single command: after No it asks for a file name again, and
    // after Yes it replaces the picture. Hence two names and two questions.
    for (platform::Answer antwort : {platform::Answer::no, platform::Answer::yes}) {
        p.files.saveAnswers.push_back(platform::ChosenFile{pfad, "woche.png"});
        p.messages.answer(antwort);
    }
    tafel.CommandMsg(platform::mainWindow, idm::blattbild);
    ASSERT_EQ(p.messages.shown.size(), 2u);
    EXPECT_EQ(p.messages.shown[0].text,
              "woche.png ist bereits vorhanden.\nSoll die Datei ersetzt werden?");
    EXPECT_EQ(p.messages.shown[0].caption, "Blatt als Bild speichern");
    EXPECT_NE(p.files.get("woche.png"), alt);
}

TEST_F(TafelBefehle, WithoutAPlanBothCommandsDoNothing) {
    // Clearing the board and setting up the plan anew leaves no plan, so neither the dialog nor
    // the file choice may open.
    plan.tafel.null();
    plan.init();
    tafel.CommandMsg(platform::mainWindow, idm::tafeldrucken);
    tafel.CommandMsg(platform::mainWindow, idm::blattbild);
    EXPECT_TRUE(p.dialogs.opened.empty());
    EXPECT_TRUE(p.files.filtersShown.empty());
}

}  // namespace
