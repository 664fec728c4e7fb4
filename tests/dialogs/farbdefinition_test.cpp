/*
 * Tests the dialogs that describe and colour the entries of a colour catalogue: the group list
 * "dialog_4", the entry editor "dialog_10", the maxima "dialog_13" and the choice of colour or
 * number "dialog_14". The dialogs nest, so definieren queues all scripts first and then makes one
 * call; a button pressed in one script opens the next dialog and plays its script before the press
 * returns. The catalogue keeps the place reached in ebene, knoten and mpos. Tests that call an
 * inner dialog directly have to set or inherit that place.
 */
#include "dialogs/farbdefinition.h"

#include <gtest/gtest.h>

#include "screen/planfixture.h"

using scripted::OpenDialog;

namespace {

constexpr platform::WindowId haupt = platform::mainWindow;

class Farbdefinition : public PlanFixture {
protected:
    void SetUp() override { anlegen(3, 3, 2); }
    // Gives the entry itself, not a copy, so tests can prepare it and see what the dialogs stored.
    static farbe& wurzel(FZelle& f, int i) { return *FZelle::eintrag(f.gibwurzel(), i); }
    // The group list of the catalogue, each dialog that opens played by its script.
    int definieren(
        FZelle& f,
        std::initializer_list<std::pair<const char*, std::function<void(OpenDialog&)>>> s) {
        // Scripts queued under the same name are used up in the order given, so a list that opens
        // the editor twice needs two "dialog_10" scripts.
        for (const auto& [name, script] : s) p.dialogs.expect(name, script);
        return ReadDiafarbestart(tafel.umfeld(), f, haupt);
    }
    // A dialog is noted here when it closes, so an inner dialog comes before the one that opened
    // it.
    std::vector<std::string> titel() const {
        std::vector<std::string> t;
        for (const auto& o : p.dialogs.opened) t.push_back(o.caption);
        return t;
    }
};

// Selects an entry in the list and confirms it, which opens the editor or, in the palette, the
// colour chooser. The call comes back after that inner dialog has closed, so a script can go on to
// inspect the list.
auto zeigen(int i) {
    return [i](OpenDialog& d) {
        d.choose(2203, i);
        d.press(1);
    };
}
auto schliessen = [](OpenDialog& d) { d.press(3); };

TEST_F(Farbdefinition, OkStoresTheTitleAndTheDescriptionAndTheListDrawsTheItemAnew) {
    wurzel(plan.viereckfarben, 3).setztitel("alt");
    std::string vorher;
    int gewaehlt = -1;
    // The result is 1 although the list itself is left with button 3: the change was already
    // stored by the editor's own button 2202.
    EXPECT_EQ(definieren(plan.viereckfarben, {{"dialog_4",
                                               [&](OpenDialog& d) {
                                                   zeigen(3)(d);
                                                   gewaehlt = d.selected(2203);
                                                   EXPECT_EQ(d.itemCount(2203), 10);
                                                   d.press(3);
                                               }},
                                              {"dialog_10",
                                               [&](OpenDialog& d) {
                                                   vorher = d.text(2200);
                                                   d.type(2200, "Montag");
                                                   d.type(2201, "Erster Tag\r\nder Woche");
                                                   d.press(2202);
                                               }}}),
              1);
    EXPECT_EQ(vorher, "alt");
    // The entry appears with its index counted from 0, the group with its level counted from 1:
    // entry 3 on level 0 reads "Farbe 3  Gruppe 1".
    EXPECT_EQ(titel(), (std::vector<std::string>{"FARBE VIERECK Farbe 3  Gruppe 1",
                                                 "FARBE VIERECK Gruppe 1"}));
    const farbe& e = wurzel(plan.viereckfarben, 3);
    EXPECT_EQ(e.gibtitel(), "Montag");
    ASSERT_NE(e.gibtext(), nullptr);
    EXPECT_STREQ(e.gibtext(), "Erster Tag\r\nder Woche");
    EXPECT_EQ(gewaehlt, 3);
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Farbdefinition, AnEmptyDescriptionIsStoredAsAnEmptyTextAndAbbrechenKeepsTheEntry) {
    farbe& e = wurzel(plan.dreieckfarben, 0);
    // The entry receives a copy of its own, because the dialog replaces the text later and a
    // literal could not be given up.
    e.text = NNZelle::textkopie("weg");
    definieren(plan.dreieckfarben, {{"dialog_4",
                                     [](OpenDialog& d) {
                                         zeigen(0)(d);
                                         zeigen(0)(d);
                                         d.press(3);
                                     }},
                                    {"dialog_10",
                                     [](OpenDialog& d) {
                                         d.type(2200, "neu");
                                         d.press(3);
                                     }},
                                    {"dialog_10", [](OpenDialog& d) {
                                         EXPECT_EQ(d.text(2201), "weg");
                                         d.type(2201, "");
                                         d.press(2202);
                                     }}});
    // The title typed in the first editor was dropped with button 3, and the second editor stored
    // the title it showed, which was still empty.
    EXPECT_EQ(e.gibtitel(), "");
    ASSERT_NE(e.gibtext(), nullptr);
    EXPECT_STREQ(e.gibtext(), "");
}

TEST_F(Farbdefinition, UntergruppeIsOfferedOnlyWhereASubGroupCanBe) {
    struct Fall {
        FZelle* f;
        int ebene;
        bool angeboten;
    };
    // Levels count from 0, so level 3 can still have a sub-group and level 4, the fifth, is the
    // innermost. The card colours offer none even at level 0.
    const Fall faelle[] = {{&plan.kartenfarben, 0, false},
                           {&plan.viereckfarben, 0, true},
                           {&plan.viereckfarben, 3, true},
                           {&plan.viereckfarben, 4, false},
                           {&plan.dreieckfarben, 4, false}};
    for (const Fall& fall : faelle) {
        FZelle& f = *fall.f;
        // ReadDiatitel takes the entry from the catalogue's current place, so level, group and
        // index are set by hand; the root group serves at every level, since just the button is
        // looked at.
        f.ebene = fall.ebene;
        f.knoten[fall.ebene] = f.gibwurzel();
        f.mpos[fall.ebene] = 2;
        // Starts as the opposite of what is expected, so a dialog that never plays its script
        // fails the check.
        bool angeboten = !fall.angeboten;
        p.dialogs.expect("dialog_10", [&](OpenDialog& d) {
            angeboten = d.controls[2120].visible;
            d.press(3);
        });
        ReadDiatitel(tafel.umfeld(), f, haupt);
        EXPECT_EQ(angeboten, fall.angeboten) << f.gibrahmentitel() << " level " << fall.ebene + 1;
        // The next case or a later call would otherwise begin on the deeper level.
        f.ebene = 0;
    }
}

TEST_F(Farbdefinition, UntergruppeMakesASubGroupOnceAndOpensItsList) {
    farbe& e = wurzel(plan.viereckfarben, 5);
    const farbe* erste = nullptr;
    auto editor = [](OpenDialog& d) {
        // Opens the list one level down and returns when that list is closed; the editor must
        // still be open then.
        d.press(2120);
        EXPECT_FALSE(d.ended);
        d.press(3);  // the new sub-group stays
    };
    auto unten = [&](OpenDialog& d) {
        EXPECT_EQ(plan.viereckfarben.ebene, 1);
        d.press(3);
    };
    // The outer list runs through the whole sequence: editor, inner list, editor, inner list. The
    // pointer is kept between the two rounds, so that a sub-group made anew the second time would
    // show as a different address.
    definieren(plan.viereckfarben, {{"dialog_4",
                                     [&](OpenDialog& d) {
                                         zeigen(5)(d);
                                         erste = e.unter.get();
                                         zeigen(5)(d);
                                         d.press(3);
                                     }},
                                    {"dialog_10", editor},
                                    {"dialog_4", unten},
                                    {"dialog_10", editor},
                                    {"dialog_4", unten}});
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(e.unter.get(), erste) << "the sub-group that is there opens";
    EXPECT_EQ(titel()[0], "FARBE VIERECK Gruppe 2") << "the innermost list closes first";
    EXPECT_EQ(plan.viereckfarben.ebene, 0);

    // Its list item shows ">".
    plan.viereckfarben.knoten[0] = plan.viereckfarben.gibwurzel();
    p.dialogs.expect("dialog_4", [&](OpenDialog& d) {
        d.drawItem(2203, 5, c);
        d.press(3);
    });
    // Called directly and not through ReadDiafarbestart, so the root group has been put into level
    // 0 beforehand.
    ReadDiafarbe(tafel.umfeld(), plan.viereckfarben, haupt);
    const std::vector<std::string> texte = c.texts();
    EXPECT_NE(std::find(texte.begin(), texte.end(), ">"), texte.end());
}

TEST_F(Farbdefinition, MaximalOpensTheMaximaOfTheEntryOnThePlansBoard) {
    // The card holds the index plus 1, so 2 means entry 1, the one the list opens below. Both
    // cards stand in row 1 of sheet 1.
    plan.tafel.gibkzelle(1, 1, 1).dreieckfarbe[0] = 2;
    plan.tafel.gibkzelle(2, 1, 1).dreieckfarbe[0] = 2;
    std::vector<std::string> zeilen;
    definieren(plan.dreieckfarben, {{"dialog_4",
                                     [](OpenDialog& d) {
                                         zeigen(1)(d);
                                         d.press(3);
                                     }},
                                    {"dialog_10",
                                     [](OpenDialog& d) {
                                         d.press(2415);
                                         d.press(3);
                                     }},
                                    {"dialog_13", [&](OpenDialog& d) {
                                         // With 1 entered here, the row that holds two such cards
                                         // is over its maximum. Sheet 1 and row 1 are listed
                                         // counted from 1, as "Blatt: 2 Zeile: 2".
                                         d.type(3040, "1");
                                         d.press(1);
                                         zeilen = d.controls[3000].items;
                                         d.press(3);
                                     }}});
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Blatt: 2 Zeile: 2 -> 2 mal"}));
}

TEST_F(Farbdefinition, TheEditMenuWorksOnTheDescriptionThroughTheClipboard) {
    std::vector<bool> einfuegen;
    std::string nachher;
    definieren(plan.viereckfarben, {{"dialog_4",
                                     [](OpenDialog& d) {
                                         zeigen(0)(d);
                                         d.press(3);
                                     }},
                                    {"dialog_10", [&](OpenDialog& d) {
                                         EXPECT_EQ(d.menu, "menu_2");
                                         d.type(2201, "Text");
                                         d.chooseMenu(2610);  // cut
                                         // The state of the menu items is read after opening the
                                         // menu again, because the cut has just filled the
                                         // clipboard.
                                         d.openMenu();
                                         einfuegen.push_back(d.menuEnabled[2630]);
                                         EXPECT_EQ(d.text(2201), "");
                                         d.chooseMenu(2630);
                                         // The second paste replaces the first one, so the field
                                         // holds "Text" once and not "TextText".
                                         d.chooseMenu(2630);
                                         nachher = d.text(2201);
                                         d.chooseMenu(2640);
                                         EXPECT_EQ(d.text(2201), "");
                                         d.press(3);
                                     }}});
    EXPECT_EQ(einfuegen, (std::vector<bool>{true}));
    EXPECT_EQ(nachher, "Text");
    EXPECT_EQ(p.dialogs.clipboard, "Text");

    p.dialogs.clipboard.clear();
    // Starts as true, so the check fails if the menu is never opened.
    bool frei = true;
    plan.viereckfarben.mpos[0] = 0;
    p.dialogs.expect("dialog_10", [&](OpenDialog& d) {
        d.openMenu();
        frei = d.menuEnabled[2630];
        d.press(3);
    });
    // No list runs before this call, so it uses level 0 with the root group left by definieren and
    // the index 0 set above.
    ReadDiatitel(tafel.umfeld(), plan.viereckfarben, haupt);
    EXPECT_FALSE(frei) << "nothing to paste: Einf\xFCgen grayed";
}

// Drucken prints the description as it stands, the entry's title after
// "TITEL: " for &T, and a line beginning with "." as text.
TEST_F(Farbdefinition, DruckenPrintsTheDescriptionBeingEditedWithItsTitle) {
    // The head line is &T and the foot line is empty, which is why the expected page begins with
    // the title and ends with an empty text.
    tafel.seite = {2.0f, 2.0f, 2.0f, 2.0f, "&T", ""};
    definieren(plan.viereckfarben, {{"dialog_4",
                                     [](OpenDialog& d) {
                                         zeigen(0)(d);
                                         d.press(3);
                                     }},
                                    {"dialog_10", [&](OpenDialog& d) {
                                         d.type(2200, "Rot");
                                         d.type(2201, "eins\r\n.PAGE");
                                         d.chooseMenu(2700);
                                         d.press(3);
                                     }}});
    EXPECT_EQ(p.printer.dialogs, 1);
    // One page: ".PAGE" taken as a command would have begun a second one. The title and text are
    // printed from the fields, though button 3 then drops both.
    EXPECT_EQ(p.printer.ejects, 1);
    EXPECT_EQ(p.printer.texts(1), (std::vector<std::string>{"TITEL: Rot", "eins", ".PAGE", ""}));
}

TEST_F(Farbdefinition, ThePaletteTakesTheColourChosenAndKeepsItWhenTheChooserIsCancelled) {
    // A copy, since the entry in the catalogue is overwritten before the starting colours are
    // compared.
    const platform::Colour drei = plan.dreieckfarben.farben[3];
    // One colour is queued for two calls of the chooser: the first takes it, the second finds none
    // and counts as cancelled.
    p.dialogs.colours.push_back(platform::rgb(1, 2, 3));
    std::string titel;
    std::vector<std::pair<int, int>> neu;
    p.dialogs.expect("dialog_4", [&](OpenDialog& d) {
        titel = d.caption;
        zeigen(3)(d);  // confirmed
        // Taken before the second chooser opens, so the list of items drawn anew shows the effect
        // of the confirmed colour alone.
        neu = d.redrawn;
        d.doubleClick(2203, 4);  // cancelled
        EXPECT_EQ(d.selected(2203), 4);
        d.press(3);
    });
    EXPECT_EQ(ReadDiafarbeausw(tafel.umfeld(), plan.dreieckfarben, haupt), 1);
    EXPECT_EQ(titel, "Farbeinstellung");
    EXPECT_EQ(p.dialogs.colourStarts,
              (std::vector<platform::Colour>{drei, plan.dreieckfarben.farben[4]}));
    EXPECT_EQ(plan.dreieckfarben.farben[3], platform::rgb(1, 2, 3));
    EXPECT_EQ(neu, (std::vector<std::pair<int, int>>{{2203, 3}}));
    EXPECT_EQ(plan.stand.altdatei, 0);

    // Every triangle of index 3 takes the new colour.
    karte k{};
    // The card stores 4 for index 3, because its colour numbers begin at 1.
    k.dreieckfarbe[0] = 4;
    k.dreieckfarbe[1] = 4;
    scripted::RecordingCanvas karte_;
    plan.dreieckfarben.zeika(karte_, {0, 0, 100, 55}, k);
    const auto ecken = karte_.only(scripted::Drawn::polygon);
    ASSERT_EQ(ecken.size(), 5u);
    // The first two of the five polygons are the triangles 0 and 1 set above, and both take the
    // new colour from the catalogue.
    EXPECT_EQ(ecken[0].brush.colour, platform::rgb(1, 2, 3));
    EXPECT_EQ(ecken[1].brush.colour, platform::rgb(1, 2, 3));
}

TEST_F(Farbdefinition, ColourOrNumberFollowsTheRadioButtons) {
    std::vector<bool> farbe_;
    std::string titel;
    p.dialogs.expect("dialog_14", [&](OpenDialog& d) {
        titel = d.caption;
        farbe_ = {d.checked(2800), d.checked(2810)};
        d.press(2810);
        d.press(1);
    });
    EXPECT_EQ(ReadDiafarbeozahl(tafel.umfeld(), plan.viereckfarben, haupt), 1);
    EXPECT_EQ(titel, "FARBE VIERECK  oder Zahl?");
    // Box 2800 stands for the colour and 2810 for the number. anzeige is 1 for colour and 0 for
    // number, so the second opening must start with 2810 checked.
    EXPECT_EQ(farbe_, (std::vector<bool>{true, false}));
    EXPECT_EQ(plan.viereckfarben.anzeige, 0);
    EXPECT_EQ(plan.stand.altdatei, 0);

    p.dialogs.expect("dialog_14", [&](OpenDialog& d) {
        farbe_ = {d.checked(2800), d.checked(2810)};
        d.press(2800);
        d.press(1);
    });
    ReadDiafarbeozahl(tafel.umfeld(), plan.viereckfarben, haupt);
    EXPECT_EQ(farbe_, (std::vector<bool>{false, true}));
    EXPECT_EQ(plan.viereckfarben.anzeige, 1);
}

}  // namespace
