/*
 * Runs a Planer against a scripted platform and checks how it creates its memory, counts the use
 * of each mark and resets the view. Cards are written straight into the cells, so the usage
 * counters follow only through setzsammler and senksammler or through a later recount. Most tests
 * start with anlegen, which creates the board and then the catalogues. Marks in a card count from
 * 1 while the catalogues are indexed from 0, so text 3 is looked up at index 2.
 */
#include "plan/planer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "print/seite.h"
#include "shell/tafel.h"
#include "support/scripted_platform.h"
#include "support/zaehler.h"

namespace {

class PlanerTest : public ::testing::Test {
protected:
    // A 4 x 3 x 2 board, 5 top and bottom texts, 10 masks, 10 tray places.
    void anlegen() {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with whatever was created.
        ASSERT_GT(plan.AnlegenSpeicher(4, 3, 2), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    }
    // Puts the card at (x, y, z) and counts it as the editing operations do.
    void legen(int x, int y, int z, const karte& k) {
        // The old content of the cell is not taken out of the counters, so the cell must be empty
        // or its card stays counted.
        plan.tafel.gibkzelle(x, y, z) = k;
        plan.setzsammler(k, bereichAlles);
        if (z == plan.blatt()) plan.setzsammler(k, bereichBlatt);
    }
    // The counters are lowered first because senksammler gets the card from the cell; once the
    // cell is cleared, nothing tells which marks to take out.
    void nehmen(int x, int y, int z) {
        plan.senksammler(plan.tafel.gibkzelle(x, y, z), bereichAlles);
        if (z == plan.blatt()) plan.senksammler(plan.tafel.gibkzelle(x, y, z), bereichBlatt);
        plan.tafel.gibkzelle(x, y, z) = karte{};
    }
    // The list fills dreieckfarbe from its first byte and leaves the rest 0. Nothing checks i, so
    // a list must not be longer than the array.
    static karte karteMit(int oben, std::initializer_list<int> dreieck = {}) {
        karte k{};
        k.obentext = static_cast<std::int16_t>(oben);
        int i = 0;
        for (int b : dreieck) k.dreieckfarbe[i++] = static_cast<std::uint8_t>(b);
        return k;
    }

    // Members are built in this order and destroyed in reverse, so the platform is there before
    // plan and tafel and outlives both.
    scripted::Platform p;
    Planer plan;
    // The main window of the plan, with its view and its selection.
    Tafel tafel{plan, ""};
    // Both references point into tafel and must therefore be declared after it.
    Sicht& sicht = tafel.sicht;
    Markierung& markierung = tafel.markierung;
};

TEST_F(PlanerTest, APlanIsCompleteOnlyWithBoardAndCatalogues) {
    ASSERT_GT(plan.AnlegenSpeicher(10, 10, 3), 0);
    int x = 0, y = 0, z = 0;
    EXPECT_EQ(plan.AbfrageVorgaben(x, y, z), 1);
    EXPECT_EQ(std::tie(x, y, z), std::make_tuple(10, 10, 3));
    EXPECT_FALSE(plan.AbfrageAngelegt());
    int o = 0, u = 0, m = 0, a = 0;
    EXPECT_EQ(plan.AbfrageVorKen(o, u, m, a), 0);

    ASSERT_GT(plan.AnlegenSpeKen(20, 20, 10, 20), 0);
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.AbfrageVorKen(o, u, m, a), 1);
    EXPECT_EQ(std::tie(o, u, m, a), std::make_tuple(20, 20, 10, 20));
    // A tray that has just been created reports -1, as 0 is already a valid place.
    EXPECT_EQ(plan.ablage.gibletztepos(), -1);
    EXPECT_EQ(plan.maskenkatalog.gibtitel(0), std::string("Karte"));
}

TEST_F(PlanerTest, ANewBoardStartsEmptyAtTheOrigin) {
    anlegen();
    sicht.xerst = 2;
    sicht.aktblatt = 1;
    plan.planpfad = "/tmp/alt.pla";
    // The cell (1, 1, 1) lies inside both the 4 x 3 x 2 board and the 3 x 3 x 3 one, so a card
    // left over from the old board would show up in the new one.
    plan.tafel.gibkzelle(1, 1, 1).kartenfarbe = 3;
    ASSERT_GT(plan.AnlegenSpeicher(3, 3, 3), 0);
    EXPECT_EQ(plan.tafel.kzelleaktiv(1, 1, 1), 0);
    // With xerst 2 and aktblatt 1 from above, a view that was not reset would add up to 3.
    EXPECT_EQ(sicht.xerst + sicht.yerst + sicht.aktblatt, 0);
    EXPECT_EQ(plan.planpfad, "");
    EXPECT_EQ(plan.spalten.gibanz(), 3);
    EXPECT_EQ(plan.spalten.angabebreite(2), 100);
    EXPECT_EQ(plan.zeilen.angabehoehe(0), 55);
}

// Every request of the creation may be the one that fails: the step then
// leaves nothing of what it created, and the creation that follows works.
TEST_F(PlanerTest, CreationIsAllOrNothingAtEveryRequest) {
    // A first run without failures measures how many requests each step makes and how many blocks
    // it leaves alive; the loops below take their bounds and expected values from it.
    p.memory.failAt(0);
    ASSERT_GT(plan.AnlegenSpeicher(3, 2, 2), 0);
    const long boardRequests = p.memory.requests;
    const long boardBlocks = p.memory.liveBlocks;
    ASSERT_GT(plan.AnlegenSpeKen(2, 2, 10, 10), 0);
    const long catalogueRequests = p.memory.requests - boardRequests;
    const long allBlocks = p.memory.liveBlocks;

    // The first round starts from a complete plan, the later ones from a plan without a board. In
    // both cases only the blocks of the catalogues may remain, so a failed creation gives up the
    // previous board as well.
    for (long n = 1; n <= boardRequests; ++n) {
        p.memory.failAt(n);
        EXPECT_EQ(plan.AnlegenSpeicher(3, 2, 2), 0) << n;
        EXPECT_EQ(plan.angelegt, 0) << n;
        EXPECT_EQ(p.memory.liveBlocks, allBlocks - boardBlocks) << "board request " << n;
        EXPECT_EQ(plan.spalten.gibstatus(), TZelle::nichts) << n;
        EXPECT_EQ(plan.tafel.gibspeicherstand(), KZelle::nichts) << n;
    }
    p.memory.failAt(0);
    // The board has to be back before the catalogues fail, because the next loop expects exactly
    // its blocks to survive.
    ASSERT_GT(plan.AnlegenSpeicher(3, 2, 2), 0);
    for (long n = 1; n <= catalogueRequests; ++n) {
        p.memory.failAt(n);
        EXPECT_EQ(plan.AnlegenSpeKen(2, 2, 10, 10), 0) << n;
        EXPECT_EQ(plan.kenangelegt, 0) << n;
        EXPECT_EQ(p.memory.liveBlocks, boardBlocks) << "catalogue request " << n;
    }
    p.memory.failAt(0);
    EXPECT_GT(plan.AnlegenSpeKen(2, 2, 10, 10), 0);
    // The same number of blocks as after the first run shows that the failed rounds neither leaked
    // a block nor lost one.
    EXPECT_EQ(p.memory.liveBlocks, allBlocks);
}

TEST_F(PlanerTest, CatalogueSizesGrowKeepingTheirContents) {
    anlegen();
    // Index 4 is the last of the 5 top texts, so the title survives only if the old entries are
    // kept right to their end.
    plan.texteoben.setztitel(4, "Frueh");
    EXPECT_NE(plan.aento(8), 0);
    EXPECT_NE(plan.aentu(6), 0);
    EXPECT_NE(plan.aenma(12), 0);
    EXPECT_NE(plan.aenab(15), 0);
    int o, u, m, a;
    plan.AbfrageVorKen(o, u, m, a);
    EXPECT_EQ(std::tie(o, u, m, a), std::make_tuple(8, 6, 12, 15));
    EXPECT_EQ(plan.texteoben.gibtitel(4), std::string("Frueh"));
}

TEST_F(PlanerTest, AreaRecountsCountTheirCells) {
    anlegen();
    // Top text 2 at (0..3, 2, 0) -- row 3 shown to the user -- and at (2, 0..1, 0).
    for (int x = 0; x < 4; ++x) plan.tafel.gibkzelle(x, 2, 0) = karteMit(2);
    plan.tafel.gibkzelle(2, 0, 0) = karteMit(2);
    plan.tafel.gibkzelle(2, 1, 0) = karteMit(2);
    plan.tafel.gibkzelle(2, 2, 1) = karteMit(2);
    // Index 1 is the usage of text 2, the mark that all the cards above carry. They were written
    // without counting, so each number below comes from the recount before it.
    const Nutzung& n = *plan.texteoben.gibnutzung(1);

    plan.spaltesetzen(0, 2);
    EXPECT_EQ(n.anzzeile, 4) << "row 3 of sheet 1 fills area Zeile";
    // Column 2 holds the mark at rows 0, 1 and 2 of sheet 0; the card on sheet 1 does not count
    // here.
    plan.zeilesetzen(0, 2);
    EXPECT_EQ(n.anzspalte, 3) << "column 3 of sheet 1 fills area Spalte";
    // This area runs through the sheets at one place: (2, 2, 0) and (2, 2, 1) give 2.
    plan.verdecktsetzen(2, 2);
    EXPECT_EQ(n.anzhinter, 2);
    plan.blattsetzen(1);
    EXPECT_EQ(n.anzblatt, 1);
    plan.gesamtsetzen();
    // Four cards in the row, two more in the column and one on the other sheet make 7.
    EXPECT_EQ(n.anzalles, 7);
}

TEST_F(PlanerTest, MaximumErrorNamesTheExceededAreasOfEachMark) {
    anlegen();
    Nutzung& oben3 = *plan.texteoben.gibnutzung(2);
    // Two cards in the column reach this limit and are still accepted; only the third, with 3 > 2,
    // is refused.
    oben3.maxspalte = 2;
    karte k = karteMit(3, {2, 1});
    legen(1, 0, 0, k);
    legen(1, 1, 0, k);
    const Ergebnis gehalten = plan.setzfeld(1, 1, 0);
    EXPECT_TRUE(gehalten);
    EXPECT_TRUE(gehalten.meldungen.empty());

    legen(1, 2, 0, k);
    // legen raised only Alles and Blatt, so the column count that exceeds the limit comes from
    // setzfeld itself.
    const Ergebnis e = plan.setzfeld(1, 2, 0);
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_TRUE(p.messages.shown.empty()) << "the window that asked shows it";
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].titel, "Maximumfehler!");
    // The place is given from 1 as sheet, row and column, so (1, 2, 0) reads Blatt 1 Zeile 3
    // Spalte 2. The text is Latin-1, and the literal is split after \xFC because a following b
    // would be read as another hex digit.
    EXPECT_EQ(e.meldungen[0].text,
              "Karte oder Inhalt k\xF6nnen nicht in das Feld Blatt 1 Zeile 3 Spalte 2 "
              "\n\xFC"
              "bertragen  werden! \nMaximum \xFC"
              "berschritten bei: "
              "\nText oben   :  Spalte -    ");
    EXPECT_EQ(oben3.anzspalte, 3) << "the counters stay as they are";
}

TEST_F(PlanerTest, MaximumErrorListsEveryCatalogueInItsOrder) {
    anlegen();
    karte k = karteMit(1, {1});
    k.untentext = 2;
    k.kartenfarbe = 4;
    k.viereckfarbe[0] = 5;
    // A limit of 0 is exceeded by a single card. Three catalogues are limited, each in a different
    // area, while the top text and the triangle colour stay within theirs and must not be listed.
    plan.texteunten.gibnutzung(1)->maxalles = 0;
    plan.kartenfarben.gibwurzel()[3].nutzung.maxhinter = 0;
    plan.viereckfarben.gibwurzel()[4].nutzung.maxblatt = 0;
    legen(0, 0, 0, k);
    const Ergebnis e = plan.setzfeld(0, 0, 0);
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_EQ(e.meldungen.at(0).text,
              "Karte oder Inhalt k\xF6nnen nicht in das Feld Blatt 1 Zeile 1 Spalte 1 "
              "\n\xFC"
              "bertragen  werden! \nMaximum \xFC"
              "berschritten bei:  "
              "\nText unten  :  Gesamt - \nFarbe Karte :  Hinter -  \nFarbe Vier  :  Blatt -");
}

TEST_F(PlanerTest, SenkfeldTakesTheCardOutOfAllesAndBlatt) {
    anlegen();
    legen(3, 2, 0, karteMit(4, {3}));
    // senkfeld gets only the coordinates and lowers the counters, so the card must still be in its
    // cell; the test clears the cell afterwards.
    plan.senkfeld(3, 2, 0);
    plan.tafel.gibkzelle(3, 2, 0) = karte{};
    EXPECT_EQ(plan.texteoben.gibnutzung(3)->anzalles, 0);
    EXPECT_EQ(plan.dreieckfarben.gibwurzel()[2].nutzung.anzblatt, 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// Any sequence of placements and removals keeps Alles and Blatt as a
// recount gives them, also across sub-groups of the colour trees.
TEST_F(PlanerTest, CountersFollowPlacementsAndRemovals) {
    anlegen();
    // Entry 2 of the square colours gets a sub-group, so a card whose first two square bytes are 2
    // and 7 leads to entry 7 of that group.
    farbe& e = plan.viereckfarben.gibwurzel()[1];
    e.unter = FZelle::neub2();
    ASSERT_TRUE(e.unter);
    // The fixed seed gives the same sequence on every run, so a failing step can be repeated.
    std::mt19937 rng(36);
    for (int step = 0; step < 500; ++step) {
        int x = rng() % 4, y = rng() % 3, z = rng() % 2;
        // An occupied cell is emptied instead of overwritten, which keeps the precondition of
        // legen.
        if (plan.tafel.kzelleaktiv(x, y, z)) {
            nehmen(x, y, z);
        } else {
            karte k{};
            k.obentext = rng() % 6;
            k.untentext = rng() % 6;
            k.kartenfarbe = rng() % 11;
            // A first byte from 1 to 3 means that no card is entirely blank and that about a third
            // of them enter the sub-group.
            k.viereckfarbe[0] = 1 + rng() % 3;
            k.viereckfarbe[1] = rng() % 11;
            k.dreieckfarbe[0] = rng() % 11;
            legen(x, y, z, k);
        }
        // At steps 0, 50 and so on up to 450, area Blatt is counted anew for the other of the two
        // sheets.
        if (step % 50 == 0) plan.blattzaehlen((plan.blatt() + 1) % 2);
        ASSERT_TRUE(scripted::zaehlerFrisch(plan)) << "step " << step;
    }
}

// A large area is recounted per mark value, the plan and a sheet each by
// several threads, or both at once as after a load; it must give what
// counting card by card gives, also for paths that end early, lead below the
// tree or hold bytes that name no entry, and for text numbers beyond the
// catalogue.
TEST_F(PlanerTest, ALargeAreaIsCountedAsCardByCard) {
    constexpr int nx = 700, ny = 800;  // more than a million cells
    ASSERT_GT(plan.AnlegenSpeicher(nx, ny, 2), 0);
    ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    // Entry 3 gets a sub-group whose entry 5 gets another, so the path 3, 5, 1 ends three levels
    // deep.
    for (FZelle* f :
         {static_cast<FZelle*>(&plan.dreieckfarben), static_cast<FZelle*>(&plan.viereckfarben)}) {
        farbe& e = f->gibwurzel()[2];
        e.unter = FZelle::neub2();
        e.unter[4].unter = FZelle::neub2();
    }
    std::mt19937 rng(7);
    // The groups have ten entries: 0 names none of them, 11 and 200 lie beyond them, and 3 and 5
    // can lead further down.
    const std::uint8_t bytes[] = {0, 1, 3, 5, 10, 11, 200};
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                if (rng() % 3 == 0) continue;
                karte k{};
                k.kartenfarbe = bytes[rng() % 7];
                for (int i = 0; i < 5; ++i) {
                    // Starting each triangle path with 3 sends every card into the sub-group, so
                    // that enough of them reach the third level.
                    k.dreieckfarbe[i] = i == 0 ? 3 : bytes[rng() % 7];
                    k.viereckfarbe[i] = bytes[rng() % 7];
                }
                // Values run from -1 to 7 with only 5 texts in the catalogue, so -1, 0, 6 and 7
                // must count nowhere.
                k.obentext = static_cast<std::int16_t>(int(rng() % 9) - 1);
                k.untentext = static_cast<std::int16_t>(rng() % 6);
                plan.tafel.gibkzelle(x, y, z) = k;
            }
    for (const bool geladen : {false, true}) {
        SCOPED_TRACE(geladen);
        // The first pass counts sheet 1 and the second sheet 0, so counts of Blatt left from the
        // first pass would be noticed.
        const int blatt = geladen ? 0 : 1;
        if (geladen) {
            plan.Zaehlersetzen();
        } else {
            plan.gesamtsetzen();
            plan.blattsetzen(blatt);
        }
        // A board of one cell is enough, because setzsammler is handed each card directly. The
        // catalogues and sub-groups must match those of plan, or the paths would end elsewhere.
        Planer einzeln;  // the same cards counted one by one
        ASSERT_GT(einzeln.AnlegenSpeicher(1, 1, 1), 0);
        ASSERT_GT(einzeln.AnlegenSpeKen(5, 5, 10, 10), 0);
        for (FZelle* f : {static_cast<FZelle*>(&einzeln.dreieckfarben),
                          static_cast<FZelle*>(&einzeln.viereckfarben)}) {
            farbe& e = f->gibwurzel()[2];
            e.unter = FZelle::neub2();
            e.unter[4].unter = FZelle::neub2();
        }
        for (int z = 0; z < 2; ++z)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    einzeln.setzsammler(plan.tafel.gibkzelle(x, y, z), bereichAlles);
                    if (z == blatt)
                        einzeln.setzsammler(plan.tafel.gibkzelle(x, y, z), bereichBlatt);
                }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(*plan.texteoben.gibnutzung(i), *einzeln.texteoben.gibnutzung(i)) << i;
            EXPECT_EQ(*plan.texteunten.gibnutzung(i), *einzeln.texteunten.gibnutzung(i)) << i;
        }
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(plan.kartenfarben.gibwurzel()[i].nutzung,
                      einzeln.kartenfarben.gibwurzel()[i].nutzung)
                << i;
            for (auto [a, b] :
                 {std::pair{plan.dreieckfarben.gibwurzel(), einzeln.dreieckfarben.gibwurzel()},
                  {plan.viereckfarben.gibwurzel(), einzeln.viereckfarben.gibwurzel()}}) {
                EXPECT_EQ(a[i].nutzung, b[i].nutzung) << i;
                EXPECT_EQ(a[2].unter[i].nutzung, b[2].unter[i].nutzung) << i;
                EXPECT_EQ(a[2].unter[4].unter[i].nutzung, b[2].unter[4].unter[i].nutzung) << i;
            }
        }
        // Without this check the comparison would also pass if both sides were 0 because no card
        // got that deep.
        EXPECT_GT(plan.dreieckfarben.gibwurzel()[2].unter[4].unter[0].nutzung.anzalles, 0)
            << "the deep entries are used";
    }
}

TEST_F(PlanerTest, ZaehlersetzenShowsTheFirstSheetFromItsStart) {
    anlegen();
    sicht.xerst = 2;
    sicht.yerst = 1;
    sicht.aktblatt = 1;
    plan.tafel.gibkzelle(0, 0, 0) = karteMit(1);
    plan.tafel.gibkzelle(0, 0, 1) = karteMit(1);
    plan.Zaehlersetzen();
    EXPECT_EQ(sicht.xerst + sicht.yerst + sicht.aktblatt, 0);
    // Both sheets hold text 1, so Alles is 2, while Blatt counts only the card on the first sheet.
    EXPECT_EQ(plan.texteoben.gibnutzung(0)->anzalles, 2);
    EXPECT_EQ(plan.texteoben.gibnutzung(0)->anzblatt, 1);
    using platform::Bar;
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((p.windows.scrolls[{platform::blattscroll, Bar::control}].pos), 0);
    EXPECT_TRUE(p.windows.scrolls.count({platform::feld, Bar::horizontal}));
    EXPECT_TRUE(p.windows.scrolls.count({platform::feld, Bar::vertical}));
}

TEST_F(PlanerTest, InitForgetsThePlanAndTheEditingState) {
    anlegen();
    tafel.menue.Menuevor(platform::mainWindow);
    tafel.menue.beafeldmenuevm(1, 0, 0, 0, 0);
    // Each value is moved away from what init should leave, so that a field it forgets is noticed.
    markierung.feldmarkiert = markierung.xmarkiert = markierung.ymarkiert = markierung.zmarkiert =
        1;
    markierung.auswahl = 2;
    markierung.mitkarten = 1;
    markierung.suche.zielpos = {1, 2, 3};
    markierung.suche.merkpos = {3, 2, 1};
    markierung.suche.uebertragart = 4;
    markierung.suche.suchkarte = karteMit(2);
    // The call goes to the plan alone, yet it must also reset the selection and the menu of the
    // tafel built on it.
    plan.init();
    EXPECT_FALSE(plan.AbfrageAngelegt());
    EXPECT_EQ(markierung.feldan() + markierung.xan() + markierung.yan() + markierung.zan() +
                  markierung.beauswahl(),
              0);
    EXPECT_EQ(markierung.mitkarten, 0);
    EXPECT_EQ(markierung.suche.zielpos, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(markierung.suche.merkpos, (std::array<int, 3>{0, 0, 0}));
    // The kind of transfer goes back to 1, not to 0 like the other fields.
    EXPECT_EQ(markierung.suche.uebertragart, 1);
    EXPECT_FALSE(markierung.suche.suchkarte.aktiv());
    EXPECT_EQ(p.menus.bearbeiten(), "------") << "the menu shows that nothing is marked";
}

TEST_F(PlanerTest, CaptionNamesThePlanFile) {
    tafel.ausgabename(platform::mainWindow);
    EXPECT_EQ(p.windows.captions[platform::mainWindow], " KW36   Datei: ");
    // The caption is Latin-1, so the two bytes C3 A4 of the path become the single byte E4.
    plan.planpfad = "/home/planer/Schichten M\xC3\xA4rz.pla";  // a UTF-8 path
    tafel.ausgabename(platform::mainWindow);
    EXPECT_EQ(p.windows.captions[platform::mainWindow],
              " KW36   Datei: /home/planer/Schichten M\xE4rz.pla");
}

TEST_F(PlanerTest, PageSettingsComeFromTheProfileWithDefaults) {
    Seite seite = randholen(platform::profile());
    EXPECT_FLOAT_EQ(seite.randlinks, 2.0f);
    EXPECT_FLOAT_EQ(seite.randunten, 2.0f);
    EXPECT_EQ(seite.kopfzeile, "");

    auto& page = p.profile.files["kw36.ini"];
    // A missing entry gives the default of 2 cm, but one that is present and unusable gives 0: 120
    // is above the upper bound of 99, and x is no number. The blank before 1.25 is skipped.
    page["PAGE/Left"] = " 1.25";
    page["PAGE/Right"] = "120";
    page["PAGE/Top"] = "x";
    page["PAGE/Headline"] = "Plan &N";
    page["PAGE/Footline"] = std::string(300, 'f');
    seite = randholen(platform::profile());
    EXPECT_FLOAT_EQ(seite.randlinks, 1.25f);
    EXPECT_FLOAT_EQ(seite.randrechts, 0.0f);
    EXPECT_FLOAT_EQ(seite.randoben, 0.0f);
    EXPECT_FLOAT_EQ(seite.randunten, 2.0f);
    EXPECT_EQ(seite.kopfzeile, "Plan &N");
    // The 300 characters are cut to 254.
    EXPECT_EQ(seite.fusszeile.size(), 254u);
}

TEST_F(PlanerTest, ProgramDirectoryIsWhereThePlatformSaysTheProgramLies) {
    tafel.nameholen();
    EXPECT_EQ(tafel.programmdatei, "/opt/kw36/kw36");
    // The path keeps its final slash, so a file name can be appended directly.
    EXPECT_EQ(tafel.programmpfad, "/opt/kw36/");
}

TEST_F(PlanerTest, TheTrayLockIsThePlansSetting) {
    anlegen();
    EXPECT_EQ(plan.gibautoab(), 1);
    plan.unsetautoab();
    // Asking the tray itself shows that the plan passes the setting on to it.
    EXPECT_EQ(plan.ablage.gibauto(), 0);
    plan.setautoab();
    EXPECT_EQ(plan.gibautoab(), 1);
}

}  // namespace
