// The page setup dialog from "Blatt&rand einstellen ...".
#include <gtest/gtest.h>

#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

class Seite : public PlanFixture {
protected:
    // The initialiser order is left, right, top, bottom, head line, foot line; the four margins
    // differ so that a mix-up of two fields shows.
    Seite() { tafel.seite = {2.0f, 1.5f, 0.0f, 12.25f, "Kopf &S", "Fuss"}; }
    // The setup is put back to its defaults, so that the values of one test do not outlast it.
    ~Seite() override { tafel.seite = {}; }
    void oeffnen(std::function<void(OpenDialog&)> script) {
        p.dialogs.expect("dialog_22", std::move(script));
        tafel.CommandMsg(platform::mainWindow, 1155);
        // ASSERT in a helper leaves only the helper: the test itself runs on after a failure here.
        ASSERT_EQ(p.dialogs.opened.size(), 1u);
        EXPECT_EQ(p.dialogs.opened[0].owner, platform::mainWindow);
        EXPECT_EQ(p.dialogs.opened[0].caption, "Seite einrichten");
    }
    std::array<float, 4> raender() const {
        // The fixture bears the name of the settings type, so only the leading :: reaches the
        // global one.
        const ::Seite& s = tafel.seite;
        return {s.randlinks, s.randrechts, s.randoben, s.randunten};
    }
};

TEST_F(Seite, TheDialogShowsTheSetupAndAbbrechenChangesNothing) {
    oeffnen([](OpenDialog& d) {
        // The fields show two decimals, right-aligned to six characters; the ini file below uses a
        // width of five.
        EXPECT_EQ(d.text(2520), "  2.00");
        EXPECT_EQ(d.text(2521), "  1.50");
        EXPECT_EQ(d.text(2522), "  0.00");
        EXPECT_EQ(d.text(2523), " 12.25");
        EXPECT_EQ(d.text(2524), "Kopf &S");
        EXPECT_EQ(d.text(2525), "Fuss");
        d.type(2520, "5");
        d.type(2524, "anders");
        d.press(3);
    });
    EXPECT_EQ(raender(), (std::array{2.0f, 1.5f, 0.0f, 12.25f}));
    EXPECT_EQ(tafel.seite.kopfzeile, "Kopf &S");
    EXPECT_TRUE(p.profile.files.empty());
}

TEST_F(Seite, OkTakesWhatFormsANumberBetween0And99AndWritesKw36Ini) {
    oeffnen([](OpenDialog& d) {
        d.type(2520, "abc");
        d.type(2521, "120");
        d.type(2522, "2,5");
        d.type(2523, " 1.5 cm");
        d.type(2524, "&N &D&Z");
        d.type(2525, "Seite &S&R");
        d.press(1);
    });
    // "abc" holds no number and "120" exceeds 99, so both margins become 0 and do not keep 2.0 and
    // 1.5. "2,5" is read up to the comma, giving 2; " 1.5 cm" gives 1.5, the blank skipped and the
    // unit ignored.
    EXPECT_EQ(raender(), (std::array{0.0f, 0.0f, 2.0f, 1.5f}));
    EXPECT_EQ(tafel.seite.kopfzeile, "&N &D&Z");
    EXPECT_EQ(tafel.seite.fusszeile, "Seite &S&R");
    EXPECT_EQ(p.profile.files["kw36.ini"], (std::map<std::string, std::string>{
                                               {"PAGE/Left", " 0.00"},
                                               {"PAGE/Right", " 0.00"},
                                               {"PAGE/Top", " 2.00"},
                                               {"PAGE/Bottom", " 1.50"},
                                               {"PAGE/Headline", "&N &D&Z"},
                                               {"PAGE/Footline", "Seite &S&R"},
                                           }));
    // What was written is what the next start reads.
    tafel.seite = {};
    // The setup was emptied just before, so these values can come only from the profile.
    tafel.seite = randholen(platform::profile());
    EXPECT_EQ(raender(), (std::array{0.0f, 0.0f, 2.0f, 1.5f}));
    EXPECT_EQ(tafel.seite.fusszeile, "Seite &S&R");
}

}  // namespace
