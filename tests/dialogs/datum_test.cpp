/*
 * Tests the dialog for the date titles of sheets, rows and columns, the default year and the week
 * numbering. Settings go into the plan, ReadDiatiteldatum plays the script queued for "dialog_18",
 * and the plan is read back afterwards. The six lists 2500 to 2505 hold two kinds each for sheets,
 * rows and columns, in this order; the fields 2523, 2520 and 2521 hold year, first week and turn.
 * Button 1 checks and stores, button 3 leaves.
 */
#include <gtest/gtest.h>

#include "dialogs/datum.h"
#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

constexpr platform::WindowId haupt = platform::mainWindow;

class Datum : public PlanFixture {
protected:
    // Two sheets are needed, because the week numbers are read for sheet 1 further down.
    void SetUp() override { anlegen(4, 3, 2); }
    static std::vector<std::string> zeigen(OpenDialog& d, int id) { return d.controls[id].items; }
};

TEST_F(Datum, TheDialogShowsTheKindsInTheirOrderAndTheSettings) {
    plan.blaetter.setztize1(WEEKNUM);
    plan.zeilen.setztize2(WDAYDATE);
    plan.spalten.setztize1(DAYNAME);
    plan.blaetter.setzvorgabejahr(1996);
    plan.blaetter.gibwoche().grwe(3, 2, 1996);
    std::vector<std::vector<std::string>> listen;
    std::vector<int> gewaehlt;
    std::vector<std::string> felder;
    p.dialogs.expect("dialog_18", [&](OpenDialog& d) {
        for (int i = 0; i < 6; ++i) {
            listen.push_back(d.controls[2500 + i].items);
            gewaehlt.push_back(d.selected(2500 + i));
        }
        for (int id : {2523, 2520, 2521}) felder.push_back(d.text(id));
        d.press(3);
    });
    EXPECT_EQ(ReadDiatiteldatum(plan, haupt), 0);
    EXPECT_EQ(p.dialogs.opened[0].caption, "Vorgabe Datum");
    const std::vector<std::string> blatt{"BLANK",    "MONTH",   "YEAR",    "YDAYNAME",
                                         "YDAYDATE", "WEEKNUM", "WEEKYEAR"};
    const std::vector<std::string> achse{"BLANK",    "DAYNAME",  "DAYNUM",   "MONTH",   "YEAR",
                                         "YDAYNAME", "YDAYDATE", "WDAYNAME", "WDAYDATE"};
    EXPECT_EQ(listen,
              (std::vector<std::vector<std::string>>{blatt, blatt, achse, achse, achse, achse}));
    // The numbers are places in the lists, and the same place means different kinds: 5 is WEEKNUM
    // for sheets but YDAYNAME for rows and columns. WDAYDATE is place 8 and DAYNAME place 1 of the
    // longer list.
    EXPECT_EQ(gewaehlt, (std::vector<int>{5, 0, 0, 8, 1, 0}));
    EXPECT_EQ(felder, (std::vector<std::string>{"1996", "3", "2"}));
}

TEST_F(Datum, OkStoresTheKindsTheYearAndTheWeeks) {
    plan.stand.altdatei = 1;
    p.dialogs.expect("dialog_18", [](OpenDialog& d) {
        d.choose(2500, 6);  // WEEKYEAR
        d.choose(2503, 7);  // WDAYNAME
        d.choose(2504, 2);  // DAYNUM
        d.type(2523, "1990");
        d.type(2520, "0");
        d.type(2521, "2");
        d.press(1);
    });
    EXPECT_EQ(ReadDiatiteldatum(plan, haupt), 1);
    EXPECT_EQ(plan.blaetter.gibtize1(), WEEKYEAR);
    EXPECT_EQ(plan.zeilen.gibtize2(), WDAYNAME);
    EXPECT_EQ(plan.spalten.gibtize1(), DAYNUM);
    EXPECT_EQ(plan.blaetter.gibvorgabejahr(), 1990);
    // Both start at -1, a value the dialog does not accept, so a call that fills nothing in is
    // noticed.
    int beginn = -1, turnus = -1;
    plan.blaetter.gibwoche().gibgrwe(beginn, turnus);
    EXPECT_EQ(beginn, 1) << "1990 begins on a Monday: it has no week 0";
    EXPECT_EQ(turnus, 2);
    EXPECT_EQ(plan.stand.altdatei, 0);
    sicht.aktblatt = 1;
    // Weeks start at 1 and each sheet covers 2, so sheet 0 has weeks 1 and 2 and sheet 1 has 3 and
    // 4.
    EXPECT_EQ(plan.blaetter.gibwoche().woeckwe(sicht.aktblatt).num(), "3/4");
}

// Each field refused with its message, in the order year, weeks, turn; the
// dialog stays open. A valid year is stored even when a later field fails,
// and so are the kinds; "Abbrechen" keeps them, and the plan counts as
// changed, so that leaving the program asks to save them.
TEST_F(Datum, AFieldOutOfRangeIsRefusedWithItsMessageAndAValidYearStaysStored) {
    struct Fall {
        const char* jahr;
        const char* beginn;
        const char* turnus;
        const char* text;
        const char* titel;
        int gespeichertesjahr;
    };
    // Both years named in the message are themselves refused; 1971 and 2029 are accepted. Where
    // the year fails, the 1971 set beforehand remains. Unreadable input, such as "19x0", an empty
    // field or the turn "-1", gets "Eingabe falsch!" instead of the message with the range.
    const Fall faelle[] = {
        {"2030", "1", "1", "Mu\xDF zwischen 1970 und 2030 sein!", "Fehler bei Jahreszahl", 1971},
        {"1970", "1", "1", "Mu\xDF zwischen 1970 und 2030 sein!", "Fehler bei Jahreszahl", 1971},
        {"19x0", "1", "1", "Eingabe falsch!", "Fehler bei Jahr", 1971},
        {"2000", "52", "1", "Eingabe von 0 bis 51 m\xF6glich!", "Fehler bei Wochenverschiebung",
         2000},
        {"2001", "", "1", "Eingabe falsch!", "Fehler bei Wochenverschiebung", 2001},
        {"2029", "0", "0", "Turnus kann von 1 bis 51 gehen!", "Fehler bei Wochenturnus", 2029},
        {"1971", "0", "-1", "Eingabe falsch!", "Fehler bei Wochenturnus", 1971},
    };
    for (const Fall& f : faelle) {
        // Every case starts from the same state, otherwise the year, the kind or the mark of
        // change left by the case before could make a check pass.
        plan.blaetter.setzvorgabejahr(1971);
        plan.spalten.setztize2(0);
        plan.stand.altdatei = 1;
        p.messages.shown.clear();
        bool offen = false;
        p.dialogs.expect("dialog_18", [&](OpenDialog& d) {
            d.choose(2505, 3);
            d.type(2523, f.jahr);
            d.type(2520, f.beginn);
            d.type(2521, f.turnus);
            d.press(1);
            // Read between the two buttons: after button 3 the dialog has ended in any case.
            offen = !d.ended;
            d.press(3);
        });
        EXPECT_EQ(ReadDiatiteldatum(plan, haupt), 0) << f.jahr;
        EXPECT_TRUE(offen) << f.jahr;
        ASSERT_EQ(p.messages.shown.size(), 1u) << f.jahr;
        EXPECT_EQ(p.messages.shown[0].text, f.text) << f.jahr;
        EXPECT_EQ(p.messages.shown[0].caption, f.titel) << f.jahr;
        EXPECT_EQ(plan.blaetter.gibvorgabejahr(), f.gespeichertesjahr) << f.jahr;
        EXPECT_EQ(plan.spalten.gibtize2(), MONTH) << f.jahr;
        EXPECT_EQ(plan.stand.altdatei, 0) << f.jahr;
    }
}

}  // namespace
