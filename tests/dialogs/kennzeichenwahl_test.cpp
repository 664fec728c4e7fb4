/*
 * Plays scripted dialogs against a small plan to check how colour paths and texts are put on a
 * card or into a search pattern, and how the maxima of a text are entered. A test prepares the
 * catalogue and the card, queues its scripts in p.dialogs and then calls the Read function, which
 * runs them; so the scripts must be queued before the call. Afterwards it compares the card, the
 * use counters, the messages shown and plan.stand.altdatei, which stays 1 when nothing was changed
 * and is 0 after a change. List indices count from 0, while the numbers stored in a card count
 * from 1 with 0 for none.
 */
#include "dialogs/kennzeichenwahl.h"

#include <gtest/gtest.h>

#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

constexpr platform::WindowId karte_ = 4711;  // the card dialog that opens the choice

class Kennzeichenwahl : public PlanFixture {
protected:
    void SetUp() override { anlegen(4, 3, 2); }

    // The entry at the end of the path of indices, sub-groups made on the way.
    static farbe& eintrag(FZelle& f, std::initializer_list<int> pfad) {
        // The first index picks from the root group. A sub-group is made only when a further index
        // follows, so the last entry gets none: {2, 3, 0} makes groups below 2 and below 2, 3. The
        // path needs at least one index, because e is null until the first is taken.
        farbe* gruppe = f.gibwurzel();
        farbe* e = nullptr;
        for (int i : pfad) {
            if (e) {
                if (!e->unter) e->unter = FZelle::neub2();
                gruppe = e->unter.get();
            }
            e = FZelle::eintrag(gruppe, i);
        }
        return *e;
    }
    // A card at (x, y, z) with the square path, counted in areas 1 and 2.
    karte& legen(int x, int y, int z, std::initializer_list<std::uint8_t> vier) {
        // The reference leads into the board itself, so a change made by the dialog shows up in k.
        // Levels left out of vier are not written; at most five values fit.
        karte& k = plan.tafel.gibkzelle(x, y, z);
        std::copy(vier.begin(), vier.end(), k.viereckfarbe);
        plan.setzsammler(k, bereichAlles);
        plan.setzsammler(k, bereichBlatt);
        return k;
    }
    static std::vector<std::uint8_t> pfad(const karte& k) {
        // Copies the five bytes, so an expectation also covers the unused levels, which must be 0.
        return {k.viereckfarbe, k.viereckfarbe + 5};
    }
    // The square dialog, each level played by its script.
    int vier(karte& k, std::initializer_list<std::function<void(OpenDialog&)>> ebenen) {
        // One script per level, in the order in which the levels open, because a deeper dialog
        // takes its script while the one above is still running.
        for (const auto& s : ebenen) p.dialogs.expect("dialog_12", s);
        return ReadDiafarbeabfrage(tafel.umfeld(), plan.viereckfarben, karte_, &k);
    }
    std::vector<std::string> titel() const {
        std::vector<std::string> t;
        for (const auto& o : p.dialogs.opened) t.push_back(o.caption);
        return t;
    }
};

// Goes one level down through entry i.
auto hinab(int i) {
    // In the colour dialog 2203 is the list and 1 goes to the sub-group, while 2412 is OK and 3
    // gives up. The press returns once the deeper level has ended. i is captured by value because
    // the script runs after hinab has returned.
    return [i](OpenDialog& d) {
        d.choose(2203, i);
        d.press(1);
    };
}

TEST_F(Kennzeichenwahl, AbbrechenAtTheThirdLevelClosesAllThreeAndLeavesTheCardUnchanged) {
    // Makes the two sub-groups that the scripts go down through; without them there would be no
    // third level to cancel.
    eintrag(plan.viereckfarben, {2, 3, 0});
    karte& k = legen(1, 1, 0, {1});
    // A copy, not a reference, as a reference would change along with the counters and the
    // comparison at the end would prove nothing.
    const Nutzung vorher = eintrag(plan.viereckfarben, {0}).nutzung;
    bool offen = false;
    EXPECT_EQ(vier(k, {hinab(2), hinab(3),
                       [&](OpenDialog& d) {
                           offen = true;
                           d.press(3);
                       }}),
              0);
    EXPECT_TRUE(offen);
    EXPECT_EQ(titel(), (std::vector<std::string>{"FARBE VIERECK Gruppe 3", "FARBE VIERECK Gruppe 2",
                                                 "FARBE VIERECK Gruppe 1"}));
    EXPECT_EQ(pfad(k), (std::vector<std::uint8_t>{1, 0, 0, 0, 0}));
    EXPECT_EQ(eintrag(plan.viereckfarben, {0}).nutzung, vorher);
    // The catalogue itself holds the selection and the level reached, so both must be back at 0
    // after giving up from a depth of three.
    EXPECT_EQ(plan.viereckfarben.gewaehlt, 0);
    EXPECT_EQ(plan.viereckfarben.ebene, 0);
    EXPECT_EQ(plan.stand.altdatei, 1);
}

TEST_F(Kennzeichenwahl, ZurueckReturnsToTheFirstLevelStillOpen) {
    eintrag(plan.viereckfarben, {2, 0});
    karte& k = legen(0, 0, 0, {});
    std::string knopf;
    // The second script runs inside the first one: hinab(2) presses the button, zweite plays to
    // its end, and the lines after it see the first level again.
    auto erste = [&](OpenDialog& d) {
        EXPECT_EQ(d.text(2410), "Nicht Verwenden");
        hinab(2)(d);
        // The literal is split after \xFC because the c of "ck" is a hex digit and would be read
        // as part of the escape.
        EXPECT_FALSE(d.ended) << "Zur\xFC"
                                 "ck ends the second level only";
        d.choose(2203, 4);
        d.press(2412);
    };
    auto zweite = [&](OpenDialog& d) {
        knopf = d.text(2410);
        d.press(2410);
    };
    EXPECT_EQ(vier(k, {erste, zweite}), 1);
    EXPECT_EQ(knopf,
              "Zur\xFC"
              "ck");
    // Entry 4 chosen on the first level gives 5. The visit to the group below entry 2 leaves
    // nothing in the path.
    EXPECT_EQ(pfad(k), (std::vector<std::uint8_t>{5, 0, 0, 0, 0}));
}

TEST_F(Kennzeichenwahl, TwoLevelsToOkMoveTheCardsUseToTheNewEntryInAllFiveCounters) {
    eintrag(plan.viereckfarben, {2, 6});
    karte& k = legen(1, 2, 1, {1});
    // legen has already counted the card in two areas. Counting it again in all five without
    // clearing would leave 2 in those two, and the old entry would not come down to 0.
    plan.viereckfarben.loeschzaehler(alleBereiche);
    plan.setzsammler(k, alleBereiche);
    EXPECT_EQ(vier(k, {hinab(2),
                       [](OpenDialog& d) {
                           d.choose(2203, 6);
                           d.press(2412);
                       }}),
              1);
    // Index 2 and then index 6 are stored as 3 and 7.
    EXPECT_EQ(pfad(k), (std::vector<std::uint8_t>{3, 7, 0, 0, 0}));
    const Nutzung& alt = eintrag(plan.viereckfarben, {0}).nutzung;
    const Nutzung& neu = eintrag(plan.viereckfarben, {2, 6}).nutzung;
    // std::array deduces its type from its elements, which must agree, so the three counters that
    // are not int are widened first.
    EXPECT_EQ((std::array{alt.anzalles, alt.anzblatt, int{alt.anzhinter}, int{alt.anzzeile},
                          int{alt.anzspalte}}),
              (std::array{0, 0, 0, 0, 0}));
    EXPECT_EQ((std::array{neu.anzalles, neu.anzblatt, int{neu.anzhinter}, int{neu.anzzeile},
                          int{neu.anzspalte}}),
              (std::array{1, 1, 1, 1, 1}));
    // A use belongs to the last entry of a path; entries passed on the way down are not counted.
    EXPECT_EQ(eintrag(plan.viereckfarben, {2}).nutzung.anzalles, 0) << "the group's entry itself";
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Kennzeichenwahl, NichtVerwendenClearsTheMarkAndLowersAllFiveCounters) {
    eintrag(plan.viereckfarben, {3, 1});
    karte& k = legen(0, 0, 0, {4, 2});
    plan.viereckfarben.loeschzaehler(alleBereiche);
    plan.setzsammler(k, alleBereiche);
    // On the first level 2410 takes the mark away instead of going back, and that counts as a
    // change, so the result is 1 and not 0.
    EXPECT_EQ(vier(k, {[](OpenDialog& d) { d.press(2410); }}), 1);
    EXPECT_EQ(pfad(k), (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(eintrag(plan.viereckfarben, {3, 1}).nutzung, Nutzung{});
    // The square path was the one thing set on this card, so without it the card is no longer in
    // use.
    EXPECT_FALSE(k.aktiv());
}

TEST_F(Kennzeichenwahl, NaechsteGruppeIsOfferedOnlyForAnEntryWithASubGroup) {
    eintrag(plan.viereckfarben, {1, 0});
    karte& k = legen(0, 0, 0, {});
    std::vector<bool> angeboten;
    vier(k, {[&](OpenDialog& d) {
             // The button is read after every choice, as it has to follow the selection: entry 1
             // has a sub-group, entries 0 and 2 have none.
             for (int i : {0, 1, 2}) {
                 d.choose(2203, i);
                 angeboten.push_back(d.controls[1].enabled);
             }
             d.press(3);
         }});
    EXPECT_EQ(angeboten, (std::vector<bool>{false, true, false}));

    // The card colour has one level only.
    eintrag(plan.kartenfarben, {0}).unter = FZelle::neub2();
    // Starts as true so that the check fails if the script never runs. From here to the end of the
    // test the name hides the type karte.
    bool karte = true;
    p.dialogs.expect("dialog_12", [&](OpenDialog& d) {
        karte = d.controls[1].enabled;
        d.press(3);
    });
    ReadDiafarbeabfrage(tafel.umfeld(), plan.kartenfarben, karte_, &k);
    EXPECT_FALSE(karte);
}

TEST_F(Kennzeichenwahl, TheCardsOwnUseCountsAgainstTheMaximum) {
    farbe& e = eintrag(plan.viereckfarben, {1});
    e.nutzung.maxzeile = 1;
    karte& k = legen(2, 1, 0, {2});
    // legen counts in areas 1 and 2 only; this step brings in the row counters, so that the card's
    // own use reaches the maximum of 1.
    plan.spaltesetzen(0, 1);
    bool offen = false;
    EXPECT_EQ(vier(k, {[&](OpenDialog& d) {
                       d.choose(2203, 1);
                       d.press(2412);
                       // The refused OK leaves the dialog open, so the script has to give up with
                       // 3, and the call returns 0.
                       offen = !d.ended;
                       d.press(3);
                   }}),
              0);
    EXPECT_TRUE(offen);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Farbauswahl nicht mehr m\xF6glich!");
    EXPECT_EQ(p.messages.shown[0].caption, "Maximalwerte erreicht");
    EXPECT_EQ(pfad(k), (std::vector<std::uint8_t>{2, 0, 0, 0, 0}));
}

TEST_F(Kennzeichenwahl, TheSearchAcceptsAnEntryAtItsMaximumAtEveryLevelAndCountsNothing) {
    // A maximum of 0 would allow no use at all on a card. It is set on the group's entry and on
    // the one below it, so both levels are tried.
    eintrag(plan.viereckfarben, {5}).nutzung.maxalles = 0;
    eintrag(plan.viereckfarben, {5, 2}).nutzung.maxalles = 0;
    karte muster{};
    bool wertung = true;
    p.dialogs.expect("dialog_12", [&](OpenDialog& d) {
        wertung = d.controls[2970].visible;
        d.choose(2203, 5);
        d.press(2412);  // at its maximum, and chosen
    });
    EXPECT_EQ(ReadDiafarbesuchen(plan.viereckfarben, karte_, &muster), 1);
    EXPECT_FALSE(wertung);
    EXPECT_EQ(pfad(muster), (std::vector<std::uint8_t>{6, 0, 0, 0, 0}));

    // The second search starts from the pattern that already holds {6} and adds a level: indices 5
    // and 2 become 6, 3. The double click does the work of choosing and pressing OK.
    p.dialogs.expect("dialog_12", hinab(5));
    p.dialogs.expect("dialog_12", [](OpenDialog& d) { d.doubleClick(2203, 2); });
    EXPECT_EQ(ReadDiafarbesuchen(plan.viereckfarben, karte_, &muster), 1);
    EXPECT_EQ(pfad(muster), (std::vector<std::uint8_t>{6, 3, 0, 0, 0}));
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(eintrag(plan.viereckfarben, {5, 2}).nutzung.anzalles, 0);
    // Filling a pattern is no change to the plan, so neither the counters nor this flag move.
    EXPECT_EQ(plan.stand.altdatei, 1);
}

TEST_F(Kennzeichenwahl, TheItemsAreFortyPixelsHighAndGrayWhenTheyAllowNoFurtherUse) {
    farbe& e = eintrag(plan.viereckfarben, {1});
    e.setztitel("Gesperrt");
    e.nutzung.maxalles = 0;
    karte& k = legen(0, 0, 0, {});
    vier(k, {[&](OpenDialog& d) {
             d.drawItem(2203, 1, c);
             d.press(3);
         }});
    // Without this check the loop below would pass even if no text had been drawn.
    ASSERT_FALSE(c.only(scripted::Drawn::text).empty());
    for (const scripted::Drawn& t : c.only(scripted::Drawn::text)) {
        // Items are 40 high, so item 1 lies between 40 and 80.
        EXPECT_GE(t.rect.top, 40);
        EXPECT_LE(t.rect.bottom, 80);
        if (t.string == "Gesperrt") {
            EXPECT_NE(t.textColour, platform::black);
        }
    }
}

TEST_F(Kennzeichenwahl, WertungShowsTheMaximaAndUsesOfTheSelectedEntry) {
    farbe& e = eintrag(plan.viereckfarben, {3});
    e.nutzung.maxblatt = 7;
    karte& k = legen(0, 0, 0, {4});
    std::vector<std::string> werte;
    // Pressing 2970 opens the second dialog and returns when it is closed; the first must still be
    // open then and is ended with 3.
    p.dialogs.expect("dialog_12", [](OpenDialog& d) {
        d.choose(2203, 3);
        d.press(2970);
        EXPECT_FALSE(d.ended);
        d.press(3);
    });
    p.dialogs.expect("dialog_15", [&](OpenDialog& d) {
        // The ids go in pairs, maximum and then use, one pair for each of the five areas. legen
        // counts two areas, which gives the uses 1, 1, 0, 0, 0, and the second maximum is the 7
        // set above.
        for (int id : {2910, 2911, 2920, 2921, 2930, 2931, 2940, 2941, 2950, 2951})
            werte.push_back(d.text(id));
        d.press(1);
    });
    ReadDiafarbeabfrage(tafel.umfeld(), plan.viereckfarben, karte_, &k);
    EXPECT_EQ(werte,
              (std::vector<std::string>{"-1", "1", "7", "1", "-1", "0", "-1", "0", "-1", "0"}));
}

// ---- Texts

class Textwahl : public Kennzeichenwahl {
protected:
    void SetUp() override {
        Kennzeichenwahl::SetUp();
        for (int i = 0; i < 3; ++i) {
            // setzpos picks the text that gibtitel() without an index refers to. The first three
            // texts become A, B and C; later ones stay blank.
            plan.texteoben.setzpos(i);
            plan.texteoben.gibtitel()[0] = static_cast<char>('A' + i);
        }
    }
    int oben(karte& k, std::function<void(OpenDialog&)> s) {
        p.dialogs.expect("dialog_8", std::move(s));
        return ReadDiatextabfrage(plan.texteoben, karte_, &k);
    }
};

TEST_F(Textwahl, TheListMarksTextsAtTheirMaximumAndSelectsTheCardsText) {
    plan.texteoben.gibnutzung(1)->maxspalte = 0;
    karte& k = plan.tafel.gibkzelle(0, 0, 0);
    k.obentext = 3;
    std::vector<std::string> zeilen;
    // Starts at -2, since -1 is a real answer and means that nothing is selected.
    int gewaehlt = -2;
    std::string titel;
    oben(k, [&](OpenDialog& d) {
        zeilen = d.controls[2203].items;
        gewaehlt = d.selected(2203);
        titel = d.caption;
        d.press(3);
    });
    EXPECT_EQ(titel, "TEXT OBEN");
    // The card holds 3, which is the text with index 2.
    EXPECT_EQ(gewaehlt, 2);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], "--- T-Nr.:001 -> A");
    EXPECT_EQ(zeilen[1], "MAX T-Nr.:002 -> B");
    EXPECT_EQ(zeilen[3], "--- T-Nr.:004 -> ");

    karte ohne{};
    oben(ohne, [&](OpenDialog& d) {
        gewaehlt = d.selected(2203);
        d.press(3);
    });
    EXPECT_EQ(gewaehlt, -1) << "a card without text selects nothing";
}

TEST_F(Textwahl, ATextAtItsMaximumIsRefusedAndTheDialogStays) {
    plan.texteoben.gibnutzung(1)->maxalles = 0;
    karte& k = plan.tafel.gibkzelle(0, 0, 0);
    EXPECT_EQ(oben(k,
                   [](OpenDialog& d) {
                       // The refusal keeps the selection and the dialog, so the same script can go
                       // on to a free text. Here 1 is OK, unlike in the colour dialog.
                       d.doubleClick(2203, 1);
                       EXPECT_FALSE(d.ended);
                       EXPECT_EQ(d.selected(2203), 1);
                       d.choose(2203, 2);
                       d.press(1);
                   }),
              1);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, "Textauswahl nicht mehr m\xF6glich!");
    EXPECT_EQ(p.messages.shown[0].caption, "Maximalwerte erreicht");
    EXPECT_EQ(k.obentext, 3);
    EXPECT_EQ(plan.texteoben.gibnutzung(2)->anzalles, 1);
    EXPECT_EQ(plan.texteoben.gibnutzung(2)->anzspalte, 1);
}

TEST_F(Textwahl, KeinTextTakesTheTextAwayAndOneUseFromAllFiveCounters) {
    karte& k = plan.tafel.gibkzelle(1, 1, 0);
    k.obentext = 2;
    plan.setzsammler(k, alleBereiche);
    EXPECT_EQ(oben(k, [](OpenDialog& d) { d.press(2411); }), 1);
    EXPECT_EQ(k.obentext, 0);
    // Equal to a fresh Nutzung: the five uses are back at 0 and the maxima are as they were at the
    // start.
    EXPECT_EQ(*plan.texteoben.gibnutzung(1), Nutzung{});
}

TEST_F(Textwahl, AbbrechenChangesNothing) {
    karte& k = plan.tafel.gibkzelle(1, 1, 0);
    k.obentext = 2;
    EXPECT_EQ(oben(k,
                   [](OpenDialog& d) {
                       // A selection alone must not reach the card; it is taken over on OK.
                       d.choose(2203, 0);
                       d.press(3);
                   }),
              0);
    EXPECT_EQ(k.obentext, 2);
}

TEST_F(Textwahl, TheSearchListsEveryTextAsFreeAndAcceptsIt) {
    // In the dialog for a card this text would be marked MAX and refused.
    plan.texteunten.gibnutzung(0)->maxalles = 0;
    karte muster{};
    std::string zeile;
    bool wertung = true;
    p.dialogs.expect("dialog_8", [&](OpenDialog& d) {
        zeile = d.controls[2203].items[0];
        wertung = d.controls[2970].visible;
        d.choose(2203, 0);
        d.press(1);
    });
    EXPECT_EQ(ReadDiatextsuchen(plan.texteunten, karte_, &muster), 1);
    EXPECT_EQ(zeile, "--- T-Nr.:001 -> ");
    EXPECT_FALSE(wertung);
    EXPECT_EQ(muster.untentext, 1);
    EXPECT_EQ(plan.texteunten.gibnutzung(0)->anzalles, 0);
}

// ---- Maxima

class Maxima : public Kennzeichenwahl {
protected:
    // Text 1 on two cells of sheet 2 in row 1, and on one of sheet 1.
    void SetUp() override {
        Kennzeichenwahl::SetUp();
        for (auto [x, y, z] : {std::array{1, 0, 1}, {2, 0, 1}, {0, 2, 0}})
            plan.tafel.gibkzelle(x, y, z).obentext = 1;
        // The cells were written directly, past the counters, so the whole plan is counted before
        // any maximum is compared with the uses.
        plan.gesamtsetzen();
        plan.texteoben.setzpos(0);
    }
    // The five fields entered and OK pressed: the lines listed and the result.
    int eingeben(std::array<const char*, 5> felder, std::vector<std::string>& zeilen) {
        p.dialogs.expect("dialog_13", [&](OpenDialog& d) {
            for (int i = 0; i < 5; ++i) d.type(3010 + 10 * i, felder[i]);
            d.press(1);
            // Read after OK, because a refused OK is what fills the list. The dialog then stays
            // open and has to be ended with 3.
            zeilen = d.controls[3000].items;
            if (!d.ended) d.press(3);
        });
        return ReadDiamax(tafel.umfeld(), plan.texteoben, karte_);
    }
    std::array<int, 5> maxima() {
        const Nutzung& n = *plan.texteoben.gibnutzung(0);
        return {n.maxalles, n.maxblatt, n.maxhinter, n.maxzeile, n.maxspalte};
    }
};

TEST_F(Maxima, MaximaAlreadyExceededAreListedPlaceByPlaceAndNothingIsStored) {
    struct Fall {
        std::array<const char*, 5> felder;
        std::vector<std::string> zeilen;
    };
    // A field of -1 sets no limit. A value is exceeded when the use is greater: with 3 uses in
    // total, 2 gives "Alles: -> 3 mal", while a sheet maximum of 1 lists sheet 2 with its 2 uses
    // and leaves out sheet 1 with its single one. A maximum of 0 lists every place where the text
    // occurs.
    const Fall faelle[] = {
        {{"-1", "0", "-1", "-1", "-1"}, {"Blatt: 1 -> 1 mal", "Blatt: 2 -> 2 mal"}},
        {{"-1", "1", "-1", "-1", "-1"}, {"Blatt: 2 -> 2 mal"}},
        {{"2", "-1", "-1", "1", "-1"}, {"Alles: -> 3 mal", "Blatt: 2 Zeile: 1 -> 2 mal"}},
        {{"-1", "-1", "0", "-1", "-1"},
         {"Spalte: 2 Zeile: 1 -> 1 mal", "Spalte: 3 Zeile: 1 -> 1 mal",
          "Spalte: 1 Zeile: 3 -> 1 mal"}},
        {{"-1", "-1", "-1", "-1", "0"},
         {"Blatt: 1 Spalte: 1 -> 1 mal", "Blatt: 2 Spalte: 2 -> 1 mal",
          "Blatt: 2 Spalte: 3 -> 1 mal"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> zeilen;
        EXPECT_EQ(eingeben(f.felder, zeilen), 0);
        EXPECT_EQ(zeilen, f.zeilen)
            << f.felder[0] << f.felder[1] << f.felder[2] << f.felder[3] << f.felder[4];
        // The cases share one plan, so a value stored by one would falsify the next.
        EXPECT_EQ(maxima(), (std::array{-1, -1, -1, -1, -1}));
    }
    EXPECT_EQ(plan.stand.altdatei, 1);
}

TEST_F(Maxima, MaximaEqualToTheUseAreStoredAndLettersReadAsZero) {
    std::vector<std::string> zeilen;
    EXPECT_EQ(eingeben({"3", " 2 ", "1", "-1", "1"}, zeilen), 1);
    EXPECT_TRUE(zeilen.empty());
    EXPECT_EQ(maxima(), (std::array{3, 2, 1, -1, 1}));
    EXPECT_EQ(plan.stand.altdatei, 0);

    // On an empty board, counted afresh, the maxima of 0 below are not exceeded and can be stored.
    plan.tafel.grund();
    plan.gesamtsetzen();
    EXPECT_EQ(eingeben({"abc", "-5", "99999", "-1", "7x"}, zeilen), 1);
    // Letters, a number with a letter behind it and 99999 are stored as 0, while -5 is kept as
    // entered.
    EXPECT_EQ(maxima(), (std::array{0, -5, 0, -1, 0}));
}

TEST_F(Maxima, TheFieldsShowTheMaximaAndAbbrechenKeepsThem) {
    plan.texteoben.gibnutzung(0)->maxhinter = 4;
    std::vector<std::string> felder;
    std::vector<int> grenzen;
    p.dialogs.expect("dialog_13", [&](OpenDialog& d) {
        for (int id : {3010, 3020, 3030, 3040, 3050}) {
            felder.push_back(d.text(id));
            grenzen.push_back(d.controls[id].limit);
        }
        d.type(3030, "0");
        d.press(3);
    });
    EXPECT_EQ(ReadDiamax(tafel.umfeld(), plan.texteoben, karte_), 0);
    EXPECT_EQ(felder, (std::vector<std::string>{"-1", "-1", "4", "-1", "-1"}));
    // Five fields with a limit of 5 characters each; in round brackets the first number is the
    // count and the second the value.
    EXPECT_EQ(grenzen, (std::vector<int>(5, 5)));
    EXPECT_EQ(maxima(), (std::array{-1, -1, 4, -1, -1}));
    EXPECT_EQ(p.dialogs.opened[0].caption, "MAXIMAL");
}

}  // namespace
