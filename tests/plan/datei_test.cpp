// Whole plan files: saving, loading, the file commands, the change of the
// plan size, and files that are damaged or hostile.
#include "format/datei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plan/planer.h"
#include "shell/idm.h"
#include "shell/tafel.h"
#include "support/bytes.h"
#include "support/kind.h"
#include "support/scripted_platform.h"
#include "support/zaehler.h"
#include "titles/woche.h"

namespace {

using scripted::Bytes;

// ---- a plan made through the model

farbe& eintrag(FZelle& c, std::initializer_list<int> weg) {
    // The path starts as keinpfad and the given steps overwrite its first places, so {0, 2} names
    // entry 2 of the subgroup under entry 0. The result is dereferenced unchecked: every group
    // along the way must exist already.
    FZelle::Pfad pfad = FZelle::keinpfad;
    std::copy(weg.begin(), weg.end(), pfad.begin());
    return *c.lpfarbzahl(pfad);
}

// Hangs a new group of gruppengroesse entries under e and titles them name0, name1 and so on. A
// deeper level can be reached through eintrag only after this has run for the level above it.
void untergruppe(farbe& e, const std::string& name) {
    e.unter = FZelle::neub2();
    for (int i = 0; i < farbe::gruppengroesse; ++i) e.unter[i].setztitel(name + std::to_string(i));
}

karte karteAus(int farbe, std::initializer_list<int> vier, std::initializer_list<int> drei,
               int oben, int unten) {
    // Value initialisation zeroes the card, so levels that the lists leave out read as 0, no
    // colour. The copies below check no bounds; a list must not be longer than the card's array.
    karte k{};
    k.kartenfarbe = static_cast<std::uint8_t>(farbe);
    std::copy(vier.begin(), vier.end(), k.viereckfarbe);
    std::copy(drei.begin(), drei.end(), k.dreieckfarbe);
    k.obentext = static_cast<std::int16_t>(oben);
    k.untentext = static_cast<std::int16_t>(unten);
    return k;
}

// A 3 x 2 x 1 plan with something in every part.
void kleinerPlan(Planer& plan) {
    // ASSERT in a helper leaves just the helper: after a failed allocation the calling test goes
    // on with an unfilled plan.
    ASSERT_GT(plan.AnlegenSpeicher(3, 2, 1), 0);
    // The catalogues must cover the indices and numbers used below: top text number 4 on the first
    // discarded card, bottom text index 2 and mask title index 10.
    ASSERT_GT(plan.AnlegenSpeKen(4, 3, 11, 12), 0);
    plan.spalten.setztize1(WDAYNAME);
    plan.spalten.setztize2(WDAYDATE);
    plan.spalten.setzreserviert(3);
    plan.spalten.setztitel(0, "Mo");
    plan.spalten.setztitel2(2, "Achtzehn");
    plan.spalten.setztext(1, NNZelle::textkopie("Dienstag\r\nmit \xC4nderung"));
    plan.spalten.setzbreite(2, 130);
    // The column's mark is editing state and not part of the file; the loading test expects it
    // gone afterwards.
    plan.spalten.setzen(1);
    plan.zeilen.setztitel(1, "B\xFChne 2");
    plan.zeilen.setzhoehe(0, 70);
    plan.blaetter.setztize1(WEEKNUM);
    plan.blaetter.setzvorgabejahr(2025);
    plan.blaetter.setztext(0, NNZelle::textkopie("Woche mit Inventur"));
    plan.blaetter.gibwoche().grwe(10, 1, 2025);

    plan.texteoben.setztitel(0, "Jens");
    plan.texteoben.setztext(0, NNZelle::textkopie("Meister"));
    plan.texteoben.gibnutzung(0)->maxspalte = 1;
    plan.texteoben.gibnutzung(3)->maxalles = 0;
    plan.texteunten.setztitel(2, "T\xDCV");
    plan.texteunten.gibnutzung(2)->maxblatt = 2;

    plan.kartenfarben.gibwurzel()[0].setztitel("offen");
    plan.kartenfarben.gibwurzel()[0].text = NNZelle::textkopie("noch nicht begonnen");
    plan.kartenfarben.anzeige = 0;
    plan.kartenfarben.farben[4] = 0x00112233;
    // Cards number colours from 1 and paths from 0. The card at (0, 0, 0) has the square levels
    // {1, 3, 4}, which is the path {0, 2, 3} with the text "Hochvolt"; its triangle levels {2, 5}
    // are entry 4 of the subgroup under entry 1. The calls must go from the upper to the lower
    // level, since each looks up its parent in the group made before.
    untergruppe(eintrag(plan.dreieckfarben, {1}), "eil");
    untergruppe(eintrag(plan.viereckfarben, {0}), "pkw");
    untergruppe(eintrag(plan.viereckfarben, {0, 2}), "el");
    eintrag(plan.viereckfarben, {0, 2, 3}).nutzung.maxzeile = 2;
    eintrag(plan.viereckfarben, {0, 2, 3}).text = NNZelle::textkopie("Hochvolt");

    plan.maskenkatalog.setztext(0, NNZelle::textkopie("{TITLE(TU)}"));
    plan.maskenkatalog.setztitel(10, "Extra");
    plan.maskenkatalog.setzpos(0, 10);
    plan.maskenkatalog.setzpos(8, 3);

    plan.tafel.gibkzelle(0, 0, 0) = karteAus(1, {1, 3, 4}, {2, 5}, 1, 3);
    plan.tafel.gibkzelle(2, 0, 0) = karteAus(0, {}, {}, 2, 0);
    plan.tafel.gibkzelle(1, 1, 0) = karteAus(3, {1}, {}, 0, 0);
    // State flags such as these are not saved. They are set here so that a reader can show that
    // they come back as 0.
    plan.tafel.gibkzelle(1, 1, 0).zustand = karte::gesetzt | karte::anfang;
    plan.tafel.gibkzelle(2, 1, 0) = karteAus(0, {0, 4}, {}, 0, 0);  // only deeper levels: empty

    // Two cards in the tray put its last used place at index 1, and the automatic mode is switched
    // off because a tray made afresh has it on; a loader that forgot the tray section would show
    // in both.
    karte weg1 = karteAus(2, {}, {}, 4, 1), weg2 = karteAus(0, {1}, {}, 0, 0);
    plan.ablage.karteablegen(weg1);
    plan.ablage.karteablegen(weg2);
    plan.ablage.loautoaus();
    // The cells above were written straight through references, which counts nothing, so the uses
    // in the catalogues are set from the board at the end.
    plan.Zaehlersetzen();
}

// ---- comparing two plans part by part

void expectSameTitles(const Achsentitel& a, const Achsentitel& b,
                      int (*groesse)(const Achsentitel&, int)) {
    // Stops this helper when the lengths differ, because the loop below indexes both objects with
    // the length of a.
    ASSERT_EQ(a.gibanz(), b.gibanz()) << a.gibrahmentitel();
    EXPECT_EQ(a.gibtize1(), b.gibtize1());
    EXPECT_EQ(a.gibtize2(), b.gibtize2());
    EXPECT_EQ(a.gibreserviert(), b.gibreserviert());
    for (int i = 0; i < a.gibanz(); ++i) {
        EXPECT_STREQ(a.gibtitel(i), b.gibtitel(i)) << a.gibrahmentitel() << i;
        EXPECT_STREQ(a.gibtitel2(i), b.gibtitel2(i)) << a.gibrahmentitel() << i;
        // STREQ treats a null pointer and "" as different. The file writes a missing text as an
        // empty one, so both are brought to "" before they are compared.
        EXPECT_STREQ(a.gibtext(i) ? a.gibtext(i) : "", b.gibtext(i) ? b.gibtext(i) : "");
        // Columns pass their width and rows their height; sheets have no size and pass nullptr.
        if (groesse) {
            EXPECT_EQ(groesse(a, i), groesse(b, i)) << a.gibrahmentitel() << i;
        }
    }
}

// Compares titles, texts and the five maxima of each entry. The counters beside the maxima are
// left out, as they follow from the board and are recounted after loading; zaehlerFrisch checks
// them apart.
void expectSameTexts(ZellText& a, ZellText& b) {
    ASSERT_EQ(a.gibanz(), b.gibanz());
    for (int i = 0; i < a.gibanz(); ++i) {
        EXPECT_STREQ(a.gibtitel(i), b.gibtitel(i));
        EXPECT_STREQ(a.gibtext(i) ? a.gibtext(i) : "", b.gibtext(i) ? b.gibtext(i) : "");
        const Nutzung& x = *a.gibnutzung(i);
        const Nutzung& y = *b.gibnutzung(i);
        EXPECT_EQ(std::tie(x.maxalles, x.maxblatt, x.maxhinter, x.maxzeile, x.maxspalte),
                  std::tie(y.maxalles, y.maxblatt, y.maxhinter, y.maxzeile, y.maxspalte));
    }
}

// One group of a colour tree in a form that can be compared without following pointers: its level,
// the path that leads to it, and its entries as strings.
struct Gruppe {
    int stufe;
    std::array<std::uint8_t, 4> pfad;
    std::vector<std::string> eintraege;  // title, text and maxima of each entry
};

// Flattens a colour tree in the order of jedegruppe's walk. The catalogue's own pfad is the cursor
// of that walk, so it is copied inside the callback, where it belongs to the group at hand, and
// the catalogue cannot be const.
std::vector<Gruppe> baum(FZelle& c) {
    std::vector<Gruppe> g;
    c.jedegruppe([&](int stufe, farbe* gruppe) {
        Gruppe x{stufe, c.pfad, {}};
        for (int i = 0; i < farbe::gruppengroesse; ++i) {
            const farbe& e = gruppe[i];
            const Nutzung& n = e.nutzung;
            // An entry "el3" with the text "Hochvolt", a row maximum of 2 and the others at -1
            // becomes "el3|Hochvolt|-1-1-12-1". A "+" at the end marks a subgroup, so a lost or
            // added branch shows in its parent as well as in the number of groups.
            x.eintraege.push_back(std::string(e.gibtitel()) + "|" +
                                  (e.gibtext() ? e.gibtext() : "") + "|" +
                                  std::to_string(n.maxalles) + std::to_string(n.maxblatt) +
                                  std::to_string(n.maxhinter) + std::to_string(n.maxzeile) +
                                  std::to_string(n.maxspalte) + (e.unter ? "+" : ""));
        }
        g.push_back(x);
        return true;
    });
    return g;
}

// Compares the colour values and the display mode directly and the tree through baum. The group
// count is asserted first, since the loop indexes both lists by the size of x.
void expectSameColours(FZelle& a, FZelle& b) {
    EXPECT_EQ(a.farben, b.farben) << a.gibrahmentitel();
    EXPECT_EQ(a.anzeige, b.anzeige) << a.gibrahmentitel();
    const std::vector<Gruppe> x = baum(a), y = baum(b);
    ASSERT_EQ(x.size(), y.size()) << a.gibrahmentitel();
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].stufe, y[i].stufe);
        EXPECT_EQ(x[i].pfad, y[i].pfad);
        EXPECT_EQ(x[i].eintraege, y[i].eintraege);
    }
}

void expectSamePlan(Planer& a, Planer& b) {
    // The lambda downcasts without a check, so it has to stay paired with the columns, as the next
    // one with the rows. Neither captures anything, which lets them convert to the plain function
    // pointer that expectSameTitles takes.
    expectSameTitles(a.spalten, b.spalten, [](const Achsentitel& t, int i) {
        return static_cast<const TZelleX&>(t).angabebreite(i);
    });
    expectSameTitles(a.zeilen, b.zeilen, [](const Achsentitel& t, int i) {
        return static_cast<const TZelleY&>(t).angabehoehe(i);
    });
    expectSameTitles(a.blaetter, b.blaetter, nullptr);
    EXPECT_EQ(a.blaetter.gibvorgabejahr(), b.blaetter.gibvorgabejahr());
    ASSERT_EQ(a.tafel.gibanzx(), b.tafel.gibanzx());
    ASSERT_EQ(a.tafel.gibanzy(), b.tafel.gibanzy());
    ASSERT_EQ(a.tafel.gibanzz(), b.tafel.gibanzz());
    // Cells are compared in their saved form. The flags in zustand are no part of it: kleinerPlan
    // marks a cell, the loaded plan has that cell unmarked, and the two still have to be equal
    // here.
    for (int z = 0; z < a.tafel.gibanzz(); ++z)
        for (int y = 0; y < a.tafel.gibanzy(); ++y)
            for (int x = 0; x < a.tafel.gibanzx(); ++x)
                EXPECT_EQ(a.tafel.gibkzelle(x, y, z).gespeichert(),
                          b.tafel.gibkzelle(x, y, z).gespeichert());
    expectSameTexts(a.texteoben, b.texteoben);
    expectSameTexts(a.texteunten, b.texteunten);
    expectSameColours(a.kartenfarben, b.kartenfarben);
    expectSameColours(a.dreieckfarben, b.dreieckfarben);
    expectSameColours(a.viereckfarben, b.viereckfarben);
    ASSERT_EQ(a.maskenkatalog.gibanz(), b.maskenkatalog.gibanz());
    for (int i = 0; i < ZellMask::bereichsanzahl; ++i)
        EXPECT_EQ(a.maskenkatalog.gibpos(i), b.maskenkatalog.gibpos(i));
    for (int i = 0; i < a.maskenkatalog.gibanz(); ++i) {
        EXPECT_STREQ(a.maskenkatalog.gibtiteldipos(i), b.maskenkatalog.gibtiteldipos(i));
        const char* s = a.maskenkatalog.gibtextdipos(i);
        const char* t = b.maskenkatalog.gibtextdipos(i);
        EXPECT_STREQ(s ? s : "", t ? t : "");
    }
    EXPECT_EQ(a.ablage.gibanzrei(), b.ablage.gibanzrei());
    EXPECT_EQ(a.ablage.gibletztepos(), b.ablage.gibletztepos());
    EXPECT_EQ(a.ablage.gibauto(), b.ablage.gibauto());
    // Compares just the used places. An empty tray has the last position -1, and the loop then
    // does not run.
    for (int i = 0; i <= a.ablage.gibletztepos(); ++i)
        EXPECT_EQ(a.ablage.platz(i).gespeichert(), b.ablage.platz(i).gespeichert());
}

// ---- a small whole plan built from bytes: 2 x 1 x 1, one text each

using Abschnitte = std::vector<std::pair<std::string, Bytes>>;

// Writes a colour section under the given tag, so that the same layout serves the newer and the
// older version. The maximum goes into the first of the five limits of each entry, the others stay
// at -1, and entry 0 alone has a title. Colour values differ by entry, for example 0x303 for entry
// 3.
Bytes farbkatalog(const char* tag, int anzahl, int maximum) {
    Bytes b;
    b.tag(tag);
    for (int i = 0; i < anzahl; ++i) b.i32(0x00000101 * i);
    b.i16(1).i32(0);  // display mode, root path
    for (int i = 0; i < anzahl; ++i)
        b.maxima(maximum, -1, -1, -1, -1).i16(0).title(i == 0 ? "rot" : "").text("");
    return b.i32(0);
}

// Builds the file as a list of sections instead of one run of bytes, so that tests can drop,
// replace, repeat or insert a section before datei joins them. The order matters to callers that
// use positions: index 3 is the board and index 4 the top texts.
Abschnitte handplan() {
    Abschnitte a;
    a.push_back({"@QZTAX1.00", Bytes{}
                                   .tag("@QZTAX1.00")
                                   .i16(0)
                                   .i16(0)
                                   .i16(0)
                                   .i16(2)
                                   .i16(100)
                                   .title("A")
                                   .title("")
                                   .text("")
                                   .i16(90)
                                   .title("B")
                                   .title("b")
                                   .text("Spalte B")});
    a.push_back({"@QZTAY1.00", Bytes{}
                                   .tag("@QZTAY1.00")
                                   .i16(0)
                                   .i16(0)
                                   .i16(0)
                                   .i16(1)
                                   .i16(55)
                                   .title("R")
                                   .title("")
                                   .text("")});
    // After the three leading numbers come the default year 1999, the week settings 4 and 2, and
    // the number of sheets. The older version 1.00 of this section has no week settings: there the
    // number of sheets follows the year directly.
    a.push_back({"@QZTAZ1.01", Bytes{}
                                   .tag("@QZTAZ1.01")
                                   .i16(0)
                                   .i16(0)
                                   .i16(0)
                                   .i16(1999)
                                   .i16(4)
                                   .i16(2)
                                   .i16(1)
                                   .title("S")
                                   .title("")
                                   .text("")});
    // The three sizes are 2 columns, 1 row and 1 sheet, so exactly two cards follow. The first
    // uses colour 1 and text 1 of the catalogues below, the second is empty.
    a.push_back({"@QZTAF1.00", Bytes{}
                                   .tag("@QZTAF1.00")
                                   .i16(2)
                                   .i16(1)
                                   .i16(1)
                                   .card(1, {1}, {1}, 1, 1)
                                   .card(0, {}, {}, 0, 0)});
    a.push_back(
        {"@QZKTO1.01",
         Bytes{}.tag("@QZKTO1.01").i16(1).maxima(-1, -1, -1, -1, 0).title("Oben").text("")});
    a.push_back(
        {"@QZKTU1.01",
         Bytes{}.tag("@QZKTU1.01").i16(1).maxima(-1, -1, -1, -1, -1).title("Unten").text("")});
    a.push_back({"@QZKFF1.01", farbkatalog("@QZKFF1.01", 10, -1)});
    a.push_back({"@QZKFD1.01", farbkatalog("@QZKFD1.01", 10, -1)});
    a.push_back({"@QZKFV1.01", farbkatalog("@QZKFV1.01", 10, -1)});
    Bytes m;
    m.tag("@QZMAS1.00");
    // Ten default mask numbers come before the number of masks and the masks themselves. Here each
    // position i points to mask i, so all of them lie inside the catalogue of ten.
    for (int i = 0; i < 10; ++i) m.i16(i);
    m.i16(10);
    for (int i = 0; i < 10; ++i) m.title("M" + std::to_string(i)).text(i == 0 ? "{TITLE(CO)}" : "");
    a.push_back({"@QZMAS1.00", m});
    // 12 places, last used place 0, automatic mode off. The number of cards that follow is the
    // last used place plus one, here a single card; a last place of -1 means that none follows.
    a.push_back(
        {"@QZKAB1.00", Bytes{}.tag("@QZKAB1.00").i16(12).i16(0).i16(0).card(2, {}, {}, 0, 0)});
    a.push_back({"@QZPLA1.04", Bytes{}.tag("@QZPLA1.04")});
    return a;
}

// Joins the sections in list order and checks nothing, which lets the tests build files that no
// save would write.
std::vector<std::uint8_t> datei(const Abschnitte& a) {
    Bytes b;
    for (const auto& [tag, bytes] : a) b += bytes;
    return b.v;
}

// Works on its own copy, so the caller's list stays whole. All sections with the tag go; a tag
// that is not in the list changes nothing.
Abschnitte ohne(Abschnitte a, const std::string& tag) {
    a.erase(std::remove_if(a.begin(), a.end(), [&](const auto& s) { return s.first == tag; }),
            a.end());
    return a;
}

// Replaces the bytes but keeps the key. A section of an older version is therefore put in under
// the newer tag, and a later call must still look for it by that key. The bytes are moved into the
// match, so a tag must occur once in the list.
Abschnitte mit(Abschnitte a, const std::string& tag, Bytes neu) {
    for (auto& s : a)
        if (s.first == tag) s.second = std::move(neu);
    return a;
}

// The fixture for whole files. The scripted platform is declared first because the plan and its
// window use it: it has to exist before them and outlive them. The window in turn refers to the
// plan, so their order matters too.
class PlanFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        tafel.menue.Menuevor(platform::mainWindow);
        // The plan starts as saved. Tests that watch this flag set it again after kleinerPlan, so
        // that the value they check comes from the operation under test.
        plan.stand.altdatei = 1;
    }
    // Loads the bytes as a file.
    Ergebnis laden(const std::vector<std::uint8_t>& bytes) {
        // Each call overwrites the same hand.pla with the new bytes. Messages come back inside the
        // outcome; this route shows no message box, which several tests check.
        return plan.laden(frage, p.files.put("hand.pla", bytes), "hand.pla");
    }
    // Caption and text of each message box shown, and of each message of an
    // outcome.
    std::vector<std::string> meldungen() const {
        // The two overloads keep two channels apart: this one lists what the platform has shown,
        // the static one what an operation has returned. Loading through the plan fills the
        // second, a command of the window the first.
        std::vector<std::string> m;
        for (const scripted::Message& s : p.messages.shown) m.push_back(s.caption + ": " + s.text);
        return m;
    }
    static std::vector<std::string> meldungen(const Ergebnis& e) {
        std::vector<std::string> m;
        for (const Meldung& s : e.meldungen) m.push_back(s.titel + ": " + s.text);
        return m;
    }
    static std::string erstemeldung(const Ergebnis& e) {
        return e.meldungen.empty() ? "" : e.meldungen[0].titel + ": " + e.meldungen[0].text;
    }

    scripted::Platform p;
    Planer plan;
    // The main window of the plan, and the questions asked in it.
    Tafel tafel{plan, ""};
    Sicht& sicht = tafel.sicht;
    Markierung& markierung = tafel.markierung;
    Fensterfrage frage{platform::mainWindow};
};

// ---- saving and loading

TEST_F(PlanFileTest, APlanSavedAndLoadedIsTheSamePlan) {
    kleinerPlan(plan);
    const std::string pfad = p.files.path("plan.pla");
    // Cleared first, so that the 1 expected after saving can only have been set by the save.
    plan.stand.altdatei = 0;
    ASSERT_TRUE(plan.allesspeichern(frage, pfad));
    EXPECT_EQ(plan.stand.altdatei, 1);
    const std::vector<std::uint8_t> erste = p.files.get("plan.pla");

    Planer zurueck;
    // The fixture's window belongs to the other plan, so the plan that loads gets a window of its
    // own.
    Tafel fenster{zurueck, ""};
    // A week start of 0 differs from the saved 10, so finding 10 after loading proves that it was
    // read from the file.
    zurueck.blaetter.gibwoche().grwe(0, 1, 1971);
    zurueck.stand.altdatei = 0;
    const Ergebnis geladen = zurueck.laden(frage, pfad, "plan.pla");
    EXPECT_TRUE(geladen);
    EXPECT_TRUE(geladen.meldungen.empty()) << erstemeldung(geladen);
    // The text after << is evaluated only when the expectation fails. At least one message exists
    // then, so front() never meets an empty list.
    EXPECT_TRUE(p.messages.shown.empty()) << meldungen().front();
    ASSERT_TRUE(zurueck.AbfrageAngelegt());
    expectSamePlan(plan, zurueck);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(zurueck.tafel.gibkzelle(x, y, 0).zustand, 0);
    EXPECT_EQ(zurueck.spalten.setzenok(1), 0);
    int beginn = 0, turnus = 0;
    zurueck.blaetter.gibwoche().gibgrwe(beginn, turnus);
    EXPECT_EQ(std::tie(beginn, turnus), std::make_tuple(10, 1));
    EXPECT_TRUE(scripted::zaehlerFrisch(zurueck));
    EXPECT_EQ(zurueck.texteoben.gibnutzung(0)->anzalles, 1);
    EXPECT_EQ(zurueck.planpfad, pfad);
    EXPECT_EQ(zurueck.planname, "plan.pla");
    EXPECT_EQ(p.windows.captions[platform::mainWindow], " KW36   Datei: " + pfad);
    EXPECT_TRUE(p.windows.invalidated(platform::mainWindow));
    EXPECT_EQ(zurueck.stand.altdatei, 1);

    // Saving the loaded plan must give the same bytes again. This also catches a saved field that
    // expectSamePlan does not compare.
    ASSERT_TRUE(zurueck.allesspeichern(frage, p.files.path("wieder.pla")));
    EXPECT_EQ(p.files.get("wieder.pla"), erste);
}

TEST_F(PlanFileTest, LoadingStartsTheEditingStateAfresh) {
    ASSERT_TRUE(laden(datei(handplan())));
    ASSERT_TRUE(plan.AbfrageAngelegt());
    // Column 1 and sheet 1 are set by hand to leave old editing state behind; the file has a
    // single sheet, so a sheet index of 1 kept over the second load would point outside the plan.
    markierung.auswahl = 2;
    markierung.feldmarkiert = 1;
    sicht.xerst = sicht.aktblatt = 1;
    markierung.suche.merkpos = {1, 0, 0};
    ASSERT_TRUE(laden(datei(handplan())));
    EXPECT_EQ(markierung.auswahl, 0);
    EXPECT_EQ(markierung.feldmarkiert, 0);
    EXPECT_EQ(sicht.xerst + sicht.aktblatt, 0);
    EXPECT_EQ(markierung.suche.merkpos, (std::array<int, 3>{0, 0, 0}));
    // The extra parentheses are needed: the preprocessor would take the comma inside the braces
    // for the end of a macro argument.
    EXPECT_EQ((p.windows.scrolls[{platform::feld, platform::Bar::horizontal}].pos), 0);
}

TEST_F(PlanFileTest, AHandMadeFileLoads) {
    // The main window has laid out its children.
    sicht.fensterneu();
    // Forgets the first layout, so that the placement found at the end comes from loading.
    p.windows.placed.clear();
    const Ergebnis e = laden(datei(handplan()));
    EXPECT_TRUE(e);
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_TRUE(p.messages.shown.empty());
    ASSERT_TRUE(plan.AbfrageAngelegt());
    EXPECT_STREQ(plan.spalten.gibtext(1), "Spalte B");
    EXPECT_EQ(plan.spalten.angabebreite(1), 90);
    EXPECT_EQ(plan.tafel.gibkzelle(0, 0, 0).obentext, 1);
    EXPECT_EQ(plan.texteoben.gibnutzung(0)->anzalles, 1);
    EXPECT_EQ(plan.ablage.gibanzrei(), 12);
    EXPECT_TRUE(p.menus.checked(idm::loeschsperre)) << "the file's tray has the deletion lock on";
    EXPECT_TRUE(p.windows.placed.count(platform::feld)) << "the children are laid out again";
}

// While the main window is being created its children do not exist yet.
TEST_F(PlanFileTest, LoadingAtStartLeavesTheChildWindowsAlone) {
    Planer start;
    // The constructor gets the path, but the file is loaded when the create message arrives.
    Tafel fenster{start, p.files.put("start.pla", datei(handplan()))};
    fenster.WINPROC(platform::mainWindow, platform::Message(platform::Message::create));
    EXPECT_TRUE(start.AbfrageAngelegt());
    EXPECT_EQ(start.planname, "start.pla");
    EXPECT_TRUE(p.windows.placed.empty());
}

TEST_F(PlanFileTest, OlderSheetTitlesKeepTheWeekSettings) {
    // Sets a week start and cycle before loading. The older section cannot replace them, so 7 and
    // 3 must survive while the default year changes to 2003.
    plan.blaetter.gibwoche().grwe(7, 3, 1980);
    laden(datei(mit(handplan(), "@QZTAZ1.01",
                    Bytes{}
                        .tag("@QZTAZ1.00")
                        .i16(0)
                        .i16(0)
                        .i16(0)
                        .i16(2003)
                        .i16(1)
                        .title("S")
                        .title("")
                        .text(""))));
    ASSERT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.blaetter.gibvorgabejahr(), 2003);
    int beginn = 0, turnus = 0;
    plan.blaetter.gibwoche().gibgrwe(beginn, turnus);
    EXPECT_EQ(std::tie(beginn, turnus), std::make_tuple(7, 3));
}

TEST_F(PlanFileTest, OlderColoursReadAMaximumOfZeroAsNoLimit) {
    // The older section has nine colours where the newer has ten. Entries 0 to 8 turn the stored 0
    // into -1, and entry 9, which the file does not have, must be as new.
    laden(datei(mit(handplan(), "@QZKFF1.01", farbkatalog("@QZKFF1.00", 9, 0))));
    ASSERT_TRUE(plan.AbfrageAngelegt());
    const farbe* wurzel = plan.kartenfarben.gibwurzel();
    EXPECT_EQ(wurzel[0].gibtitel(), "rot");
    EXPECT_EQ(wurzel[0].nutzung.maxalles, -1);
    EXPECT_EQ(wurzel[8].nutzung.maxalles, -1);
    EXPECT_EQ(wurzel[9].nutzung, Nutzung{});
    EXPECT_EQ(wurzel[9].gibtitel(), "");
    EXPECT_EQ(wurzel[0].nutzung.anzalles, 1);  // recounted: the card has colour 1
}

TEST_F(PlanFileTest, AFileWithoutTrayGetsAnEmptyTrayOfTwentyPlaces) {
    // A tray of 5 places, the automatic mode off and the menu item checked are the opposite of the
    // defaults expected below, so each of the three has to be reset by the load.
    plan.ablage.neu(5);
    plan.ablage.loautoaus();
    tafel.menue.checkmenue(true);
    laden(datei(ohne(handplan(), "@QZKAB1.00")));
    ASSERT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.ablage.gibanzrei(), 20);
    EXPECT_EQ(plan.ablage.gibletztepos(), -1);
    EXPECT_EQ(plan.ablage.gibauto(), 1);
    EXPECT_FALSE(p.menus.checked(idm::loeschsperre));
}

// A tray of no places, which no save writes, would refuse every card that
// "Entfernen" takes off the board: it reads as no tray.
TEST_F(PlanFileTest, ATrayOfNoPlacesReadsAsNoTray) {
    for (int autom : {0, 1}) {
        // A last place of -1 promises no cards, so the section is complete as it stands and the
        // end tag follows correctly. The test is thus about the size 0 and not about a damaged
        // section.
        const Bytes ablage = Bytes{}.tag("@QZKAB1.00").i16(0).i16(-1).i16(autom);
        laden(datei(mit(handplan(), "@QZKAB1.00", ablage)));
        ASSERT_TRUE(plan.AbfrageAngelegt());
        EXPECT_EQ(plan.ablage.gibanzrei(), 20);
        EXPECT_EQ(plan.ablage.gibletztepos(), -1);
        EXPECT_EQ(plan.ablage.gibauto(), 1);
        // 1 means the card was accepted, which a tray without places could not do.
        EXPECT_EQ(plan.ablage.karteablegen(plan.tafel.gibkzelle(0, 0, 0)), 1) << autom;
    }
}

// The sum of the sections must be a whole plan, at its end tag.
TEST_F(PlanFileTest, IncompleteFilesFailSilentlyAndLeaveNoPlan) {
    Abschnitte doppelt = handplan();
    // Index 4 is the top text section. Inserting an element of the same vector is allowed for a
    // single value; the library must cope with the reference into itself.
    doppelt.insert(doppelt.begin(), doppelt[4]);
    // Two column sections add up to the row section's share of the sum.
    Abschnitte stattzeilen = ohne(handplan(), "@QZTAY1.00");
    stattzeilen.insert(stattzeilen.begin(), stattzeilen[0]);
    const std::vector<std::uint8_t> faelle[] = {
        datei(ohne(handplan(), "@QZMAS1.00")),  // the sum is 511
        datei(ohne(handplan(), "@QZPLA1.04")),  // ends after the tray
        datei(doppelt),                         // the top texts twice
        datei(stattzeilen),
        {},
        {'@', 'Q', 'Z'},
    };
    for (const auto& f : faelle) {
        // A good plan is loaded before each case, so that finding none afterwards shows that the
        // failed load has cleared it.
        laden(datei(handplan()));
        ASSERT_TRUE(plan.AbfrageAngelegt());
        p.windows.captions.clear();
        const Ergebnis e = laden(f);
        EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
        EXPECT_FALSE(plan.AbfrageAngelegt());
        // Both parts are checked, as the plan counts as absent already when one of them is
        // missing.
        EXPECT_EQ(plan.angelegt + plan.kenangelegt, 0);
        EXPECT_TRUE(e.meldungen.empty()) << erstemeldung(e);
        EXPECT_TRUE(p.messages.shown.empty()) << meldungen().front();
        EXPECT_TRUE(p.windows.captions.empty());
    }
}

TEST_F(PlanFileTest, AnUnknownTagIsAFileTypeError) {
    Abschnitte a = handplan();
    // The unknown tag stands before the board, after the three title sections, so a part of the
    // plan has been read when the error is met.
    a.insert(a.begin() + 3, {"x", Bytes{}.tag("@QZXYZ9.99")});
    const Ergebnis e = laden(datei(a));
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_FALSE(plan.AbfrageAngelegt());
    EXPECT_EQ(meldungen(e), std::vector<std::string>{
                                "Datei typenfehler: Dateityp oder Dateiabschnitt nicht bekannt!"});
    // Opened through the menu, the main window shows it.
    p.files.openAnswers.push_back(platform::ChosenFile{p.files.put("x.pla", datei(a)), "x.pla"});
    tafel.CommandMsg(platform::mainWindow, idm::oeffnen);
    EXPECT_FALSE(plan.AbfrageAngelegt());
    EXPECT_EQ(meldungen(), std::vector<std::string>{
                               "Datei typenfehler: Dateityp oder Dateiabschnitt nicht bekannt!"});
    EXPECT_EQ(p.messages.shown[0].owner, platform::mainWindow);
}

TEST_F(PlanFileTest, TitlesThatDoNotFitTheBoardAreRefused) {
    // The section is well formed by itself and describes two rows. It is wrong only against the
    // board, which has one row, and the message names the titles and not the board.
    const Ergebnis e = laden(datei(mit(handplan(), "@QZTAY1.00",
                                       Bytes{}
                                           .tag("@QZTAY1.00")
                                           .i16(0)
                                           .i16(0)
                                           .i16(0)
                                           .i16(2)
                                           .i16(55)
                                           .title("R")
                                           .title("")
                                           .text("")
                                           .i16(55)
                                           .title("R2")
                                           .title("")
                                           .text(""))));
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_FALSE(plan.AbfrageAngelegt());
    EXPECT_EQ(meldungen(e), std::vector<std::string>{
                                "Datei typenfehler: Dateiabschnitt @QZTAY1.00 ist fehlerhaft!"});
}

// Text numbers beyond the catalogues and default masks beyond the mask
// catalogue come only from damaged files: they read as no text and no mask.
TEST_F(PlanFileTest, NumbersBeyondTheCataloguesReadAsNone) {
    Bytes m;
    m.tag("@QZMAS1.00");
    // The default masks are numbers 30 to 39, while the catalogue holds a single mask. The cards
    // likewise name the top texts 9 and 2 and the bottom text -4, with one text in each catalogue.
    for (int i = 0; i < 10; ++i) m.i16(i + 30);
    m.i16(1).title("M").text("");
    laden(datei(mit(mit(handplan(), "@QZTAF1.00",
                        Bytes{}
                            .tag("@QZTAF1.00")
                            .i16(2)
                            .i16(1)
                            .i16(1)
                            .card(0, {}, {}, 9, -4)
                            .card(0, {}, {}, 2, 0)),
                    "@QZMAS1.00", m)));
    ASSERT_TRUE(plan.AbfrageAngelegt());
    // No card has top text 1 any more, and the numbers outside the catalogue must not be counted
    // for another entry.
    EXPECT_EQ(plan.texteoben.gibnutzung(0)->anzalles, 0);
    EXPECT_STREQ(plan.texteoben.gibtitel(8), "++");
    EXPECT_TRUE(plan.setzfeld(0, 0, 0));
    EXPECT_EQ(plan.maskenkatalog.gibtextpos(0), nullptr);
    EXPECT_STREQ(plan.maskenkatalog.gibtitelpos(5), "");
}

TEST_F(PlanFileTest, AFileThatCannotBeOpenedLeavesThePlanAsItWas) {
    laden(datei(handplan()));
    // The path is never written to. The refusal must come before the old plan is given up, so plan
    // and name are still those of hand.pla.
    const std::string pfad = p.files.path("fehlt.pla");
    const Ergebnis e = plan.laden(frage, pfad, "fehlt.pla");
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.planname, "hand.pla");
    EXPECT_EQ(meldungen(e), std::vector<std::string>{"open fehler: " + pfad});
}

// Reading waits neither for the writer of a FIFO nor for a device: it is
// refused at once, as a file that cannot be opened. Loaded in a child, so
// that a load that waits fails the test instead of stopping it.
TEST_F(PlanFileTest, AFifoIsRefusedWithoutWaiting) {
    laden(datei(handplan()));
    const std::string pfad = p.files.path("fifo.pla");
    ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
    // Nothing opens the FIFO for writing, and a plain blocking open would wait for that. The plan
    // as changed by the child is not seen here, so the conditions are evaluated in the child and
    // come back as one value, 1 when both hold.
    const int r = scripted::imKind([&] {
        const Ergebnis e = plan.laden(frage, pfad, "fifo.pla");
        return plan.AbfrageAngelegt() &&
               meldungen(e) == std::vector<std::string>{"open fehler: " + pfad};
    });
    EXPECT_EQ(r, 1);
}

// A file larger than the block the reader holds reads back card by card,
// also where a card or a row lies across the end of a block.
TEST_F(PlanFileTest, APlanLargerThanABlockReadsBackTheSame) {
    // 97 x 53 x 3 gives 15423 cards.
    ASSERT_GT(plan.AnlegenSpeicher(97, 53, 3), 0);
    ASSERT_GT(plan.AnlegenSpeKen(100, 100, 10, 20), 0);
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 53; ++y)
            for (int x = 0; x < 97; ++x) {
                karte& k = plan.tafel.gibkzelle(x, y, z);
                // Colours run from 1 to 10 and texts from 1 to 100, the exact size of the text
                // catalogue. At x = 10, y = 10 the product 100 leaves the remainder 0 and so text
                // 1.
                k.kartenfarbe = static_cast<std::uint8_t>(1 + (x + y + z) % 10);
                k.obentext = static_cast<std::int16_t>(1 + (x * y) % 100);
            }
    const std::string pfad = p.files.path("gross.pla");
    ASSERT_TRUE(plan.allesspeichern(frage, pfad));
    Planer zweiter;
    const Ergebnis e = zweiter.laden(frage, pfad, "gross.pla");
    ASSERT_TRUE(e);
    expectSamePlan(plan, zweiter);
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_TRUE(p.messages.shown.empty());
    // Recounted: the plan's uses over all sheets, the sheet's over sheet 0.
    int alles[2] = {}, blatt[2] = {};
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 53; ++y)
            for (int x = 0; x < 97; ++x) {
                const karte& k = plan.tafel.gibkzelle(x, y, z);
                // Card numbers start at 1 and catalogue entries at 0: text 1 is counted at entry 0
                // and colour 3 at entry 2, the two entries read from the loaded plan below.
                const bool mit[2] = {k.obentext == 1, k.kartenfarbe == 3};
                for (int i = 0; i < 2; ++i) {
                    alles[i] += mit[i];
                    if (z == 0) blatt[i] += mit[i];
                }
            }
    const Nutzung& oben = *zweiter.texteoben.gibnutzung(0);
    const Nutzung& farbe = zweiter.kartenfarben.gibwurzel()[2].nutzung;
    EXPECT_EQ(std::tie(oben.anzalles, oben.anzblatt), std::tie(alles[0], blatt[0]));
    EXPECT_EQ(std::tie(farbe.anzalles, farbe.anzblatt), std::tie(alles[1], blatt[1]));
}

// A file that becomes shorter while it is read ends the section being read.
TEST_F(PlanFileTest, AFileThatShrinksWhileReadLeavesNoPlan) {
    ASSERT_GT(plan.AnlegenSpeicher(97, 53, 3), 0);
    ASSERT_GT(plan.AnlegenSpeKen(100, 100, 10, 20), 0);
    const std::string pfad = p.files.path("gross.pla");
    ASSERT_TRUE(plan.allesspeichern(frage, pfad));
    const std::vector<std::string> brett = {
        "Datei typenfehler: Dateiabschnitt @QZTAF1.00 ist fehlerhaft!"};
    // Each pair is the number of bytes that can be read and the messages expected. The first tag
    // has ten characters, so 5 ends inside it and stays silent; 1000 falls into the 97 column
    // titles, and the larger limits fall into the board.
    const std::pair<std::size_t, std::vector<std::string>> faelle[] = {
        {5, {}},  // inside the first tag, as a file too short for one
        {1000, {"Datei typenfehler: Dateiabschnitt @QZTAX1.00 ist fehlerhaft!"}},
        {40000, brett},
        {65536, brett},
        {100001, brett},
    };
    for (const auto& [grenze, meldung] : faelle) {
        p.messages.shown.clear();
        // The file itself keeps its full length; the limit makes reading stop early, as if the
        // file had been cut after it was opened.
        p.files.readLimit = grenze;
        Planer zweiter;
        const Ergebnis e = zweiter.laden(frage, pfad, "gross.pla");
        EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt) << grenze;
        EXPECT_FALSE(zweiter.AbfrageAngelegt());
        EXPECT_EQ(meldungen(e), meldung) << grenze;
        EXPECT_TRUE(p.messages.shown.empty()) << grenze;
    }
}

// Cut anywhere, a file gives at most one message and never a plan.
TEST_F(PlanFileTest, AFileCutAnywhereLeavesNoPlan) {
    const std::vector<std::uint8_t> ganz = datei(handplan());
    // The loop stops one byte short of the whole file, so the last case lacks just the final
    // character of the end tag.
    for (std::size_t n = 0; n < ganz.size(); ++n) {
        p.messages.shown.clear();
        const Ergebnis e = laden(std::vector<std::uint8_t>(ganz.begin(), ganz.begin() + n));
        EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt) << n;
        EXPECT_FALSE(plan.AbfrageAngelegt()) << n;
        // No message is right too: a cut inside a tag is silent, as with the three bytes "@QZ" in
        // an earlier test, while a cut inside a section names that section.
        EXPECT_LE(e.meldungen.size(), 1u) << n;
        EXPECT_TRUE(p.messages.shown.empty()) << n;
    }
}

// Short memory anywhere while loading gives its message and no plan.
TEST_F(PlanFileTest, ShortMemoryWhileLoadingLeavesNoPlan) {
    const std::vector<std::uint8_t> ganz = datei(handplan());
    // With 0 no request fails, so this load runs through and shows how many requests there are.
    // The loop then lets each of them fail in turn.
    p.memory.failAt(0);
    laden(ganz);
    const long anfragen = p.memory.requests;
    // Guards the loop: with a count near zero it would pass without testing anything.
    EXPECT_GT(anfragen, 20);
    for (long n = 1; n <= anfragen; ++n) {
        p.messages.shown.clear();
        p.memory.failAt(n);
        const Ergebnis e = laden(ganz);
        EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt) << n;
        EXPECT_FALSE(plan.AbfrageAngelegt()) << n;
        EXPECT_EQ(meldungen(e), std::vector<std::string>{"Fehlermeldung: Speicher zu klein!"}) << n;
    }
}

// ---- saving never harms the file it replaces

TEST_F(PlanFileTest, AFailedSaveKeepsTheOldFileAndTheChangedFlag) {
    kleinerPlan(plan);
    // Three bytes that are no plan stand for the old file; they must be unchanged after each
    // failure.
    const std::string pfad = p.files.put("alt.pla", {1, 2, 3});
    // The o umlaut is written in octal because a hexadecimal escape has no fixed length: in
    // "ge\xF6ffnet" the two letters f would be taken as further digits.
    const struct {
        platform::FileResult fehler;
        std::string meldung;
    } faelle[] = {
        {platform::FileResult::notCreated,
         "DATEI OPENFEHLER: Die Datei " + pfad + " kann nicht ge\366ffnet werden!"},
        {platform::FileResult::notWritten, "DATEI SCHREIBFEHLER: Die Datei " + pfad +
                                               " kann nicht vollst\xE4ndig geschrieben werden!"},
    };
    for (const auto& f : faelle) {
        p.messages.shown.clear();
        p.files.failWrite = f.fehler;
        // Set in each pass, so that a save that reports the failure but still marks the plan as
        // saved is noticed.
        plan.stand.altdatei = 0;
        const Ergebnis e = plan.allesspeichern(frage, pfad);
        EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
        EXPECT_EQ(meldungen(e), std::vector<std::string>{f.meldung});
        EXPECT_EQ(plan.stand.altdatei, 0);
        EXPECT_EQ(p.files.get("alt.pla"), (std::vector<std::uint8_t>{1, 2, 3}));
    }
}

// The folder of the file does not exist: it is a regular file.
TEST_F(PlanFileTest, AFolderThatRefusesTheFileIsReported) {
    kleinerPlan(plan);
    p.files.put("keinordner", {});
    const std::string pfad = p.files.path("keinordner/plan.pla");
    plan.stand.altdatei = 0;
    const Ergebnis e = plan.allesspeichern(frage, pfad);
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    const std::vector<std::string> openfehler = {"DATEI OPENFEHLER: Die Datei " + pfad +
                                                 " kann nicht ge\366ffnet werden!"};
    EXPECT_EQ(meldungen(e), openfehler);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(plan.stand.altdatei, 0);

    p.files.saveAnswers.push_back(platform::ChosenFile{pfad, "plan.pla"});
    // A path that the plan already had: a failed save under a new name must not rename the plan.
    plan.planpfad = "/vorher.pla";
    EXPECT_FALSE(tafel.speichernunter(platform::mainWindow));
    EXPECT_EQ(plan.planpfad, "/vorher.pla");
    EXPECT_EQ(meldungen(), openfehler);
    EXPECT_EQ(p.messages.shown[0].owner, platform::mainWindow);
}

// ---- the file commands

TEST_F(PlanFileTest, SaveAsAsksForTheFileAndNamesThePlanAfterIt) {
    kleinerPlan(plan);
    // An empty answer is a cancelled dialog; the command then returns false but has still shown
    // its filters.
    p.files.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(tafel.speichernunter(platform::mainWindow));
    const std::vector<platform::FileFilter> filter = {{"Plandatei (*.pla)", "*.pla"},
                                                      {"Teilplandatei(*.tpl)", "*.tpl"}};
    ASSERT_EQ(p.files.filtersShown.size(), 1u);
    EXPECT_EQ(p.files.filtersShown[0], filter);

    const std::string pfad = p.files.path("neu.tpl");
    p.files.saveAnswers.push_back(platform::ChosenFile{pfad, "neu.tpl"});
    plan.stand.altdatei = 0;
    EXPECT_TRUE(tafel.speichernunter(platform::mainWindow));
    EXPECT_EQ(plan.stand.altdatei, 1);
    EXPECT_EQ(plan.planpfad, pfad);
    EXPECT_EQ(plan.planname, "neu.tpl");
    EXPECT_EQ(p.windows.captions[platform::mainWindow], " KW36   Datei: " + pfad);
    EXPECT_FALSE(p.files.get("neu.tpl").empty());

    // Saving again goes to the same file without asking.
    plan.texteoben.setztitel(1, "Ayse");
    EXPECT_TRUE(tafel.nurspeichern(platform::mainWindow));
    Planer zurueck;
    zurueck.laden(frage, pfad, "neu.tpl");
    EXPECT_STREQ(zurueck.texteoben.gibtitel(1), "Ayse");
}

TEST_F(PlanFileTest, SaveWithoutAFileAsksForOne) {
    kleinerPlan(plan);
    // This plan was built in memory and has no path, so plain saving falls back to the dialog,
    // which is cancelled here.
    p.files.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(tafel.nurspeichern(platform::mainWindow));
    EXPECT_EQ(p.files.filtersShown.size(), 1u);
}

TEST_F(PlanFileTest, OpenLoadsTheChosenFile) {
    // A cancelled dialog must neither load a plan nor cause a repaint.
    p.files.openAnswers.push_back(std::nullopt);
    tafel.CommandMsg(platform::mainWindow, idm::oeffnen);
    EXPECT_FALSE(plan.AbfrageAngelegt());
    EXPECT_TRUE(p.windows.invalidations.empty());

    const std::string pfad = p.files.put("offen.pla", datei(handplan()));
    p.files.openAnswers.push_back(platform::ChosenFile{pfad, "offen.pla"});
    tafel.CommandMsg(platform::mainWindow, idm::oeffnen);
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.planname, "offen.pla");
    EXPECT_EQ(p.files.filtersShown.size(), 2u);
}

// ---- the change of the plan size

TEST_F(PlanFileTest, ResizingKeepsTitlesCardsAndCatalogues) {
    kleinerPlan(plan);
    // The main window shows the plan with its children laid out.
    sicht.fensterneu();
    p.windows.placed.clear();
    // Set to saved first, since a resize that succeeds has to count as a change.
    plan.stand.altdatei = 1;
    const Ergebnis e = plan.planerumbauen(5, 2, 2);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e.meldungen.empty()) << erstemeldung(e);
    EXPECT_TRUE(p.messages.shown.empty()) << meldungen().front();
    ASSERT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_EQ(plan.tafel.gibanzx(), 5);
    EXPECT_EQ(plan.tafel.gibanzz(), 2);
    EXPECT_EQ(plan.spalten.gibanz(), 5);
    EXPECT_EQ(plan.blaetter.gibanz(), 2);
    EXPECT_STREQ(plan.spalten.gibtitel2(2), "Achtzehn");
    EXPECT_EQ(plan.spalten.angabebreite(2), 130);
    // Column 4 is new and gets the width 100, while column 2 keeps its own 130 across the resize.
    EXPECT_EQ(plan.spalten.angabebreite(4), 100);
    EXPECT_EQ(plan.tafel.gibkzelle(0, 0, 0).obentext, 1);
    EXPECT_EQ(plan.tafel.gibkzelle(1, 1, 0).zustand, 0);
    EXPECT_EQ(plan.tafel.kzelleaktiv(4, 1, 1), 0);
    // Tray and text catalogues are not in the resize file, so these two checks show that they stay
    // in memory while titles and cards are read anew.
    EXPECT_EQ(plan.ablage.gibletztepos(), 1);
    EXPECT_STREQ(plan.texteunten.gibtitel(2), "T\xDCV");
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    EXPECT_EQ(p.files.temporaries, 1);
    EXPECT_FALSE(std::filesystem::exists(p.files.path("pla-temp1")));
    EXPECT_TRUE(p.windows.placed.count(platform::feld));

    // Shrinking cuts away the cells and titles beyond the new size; the card at the origin is the
    // one that must remain.
    ASSERT_TRUE(plan.planerumbauen(1, 1, 1));
    EXPECT_EQ(plan.tafel.gibanzx(), 1);
    EXPECT_EQ(plan.zeilen.gibanz(), 1);
    EXPECT_EQ(plan.tafel.gibkzelle(0, 0, 0).obentext, 1);
}

// When the enlarged plan does not fit, the kept part is read back as it was.
TEST_F(PlanFileTest, ResizingFallsBackToTheKeptPart) {
    kleinerPlan(plan);
    // Counts the requests of a resize from 3 to 4 columns that succeeds. The plan then goes back
    // to 3 columns, so that the passes below start from the same size.
    p.memory.failAt(0);
    ASSERT_TRUE(plan.planerumbauen(4, 2, 1));
    const long anfragen = p.memory.requests;
    ASSERT_TRUE(plan.planerumbauen(3, 2, 1));
    int rueckfaelle = 0;
    for (long n = 1; n <= anfragen; ++n) {
        p.messages.shown.clear();
        p.memory.failAt(n);
        const Ergebnis e = plan.planerumbauen(4, 2, 1);
        // Either outcome is accepted, but it must be consistent: 4 columns after success, 3 after
        // a refusal, with titles and board of equal width in both cases.
        const bool neu = e.erledigt();
        ASSERT_TRUE(plan.AbfrageAngelegt()) << n;
        EXPECT_EQ(plan.tafel.gibanzx(), neu ? 4 : 3) << n;
        EXPECT_EQ(plan.spalten.gibanz(), plan.tafel.gibanzx()) << n;
        EXPECT_EQ(plan.tafel.gibkzelle(0, 0, 0).obentext, 1) << n;
        if (!neu) {
            ++rueckfaelle;
            EXPECT_EQ(meldungen(e), std::vector<std::string>{"Fehlermeldung: Speicher zu klein!"});
        }
        EXPECT_TRUE(p.messages.shown.empty()) << n;
        // The failure is switched off before the plan is brought back to 3 columns, or it could
        // hit this preparation of the next pass.
        p.memory.failAt(0);
        if (neu) plan.planerumbauen(3, 2, 1);
    }
    // Makes sure that refusals did occur; without this the test would also pass if every resize
    // had succeeded.
    EXPECT_GT(rueckfaelle, 5);
}

TEST_F(PlanFileTest, AResizeFileThatFailsTwiceLeavesNoPlan) {
    kleinerPlan(plan);
    ASSERT_TRUE(plan.planerspeichern(p.files.path("teil.pla"), 2, 2, 1));
    std::vector<std::uint8_t> teil = p.files.get("teil.pla");
    // The end tag takes ten characters, so cutting 20 bytes also reaches into the cards of the
    // board.
    teil.resize(teil.size() - 20);
    const std::string pfad = p.files.put("teil.pla", teil);
    const Ergebnis erster = plan.planerladen(pfad, 1, 0, 0);
    EXPECT_EQ(erster.art, Ergebnis::Art::abgelehnt);
    // The second read meets the same damage. No kept part is left to fall back on, so both halves
    // of the plan must be given up, and the two refusals together carry two messages.
    const Ergebnis zweiter = plan.planerladen(pfad, 0, 0, 0);
    EXPECT_EQ(zweiter.art, Ergebnis::Art::abgelehnt);
    EXPECT_FALSE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.angelegt + plan.kenangelegt, 0);
    EXPECT_EQ(erster.meldungen.size() + zweiter.meldungen.size(), 2u);
}

TEST_F(PlanFileTest, TheResizeFileHoldsOnlyTitlesAndCards) {
    kleinerPlan(plan);
    // Keeps 2 of 3 columns and 1 of 2 rows, so the sizes read below differ from those of the plan
    // and must come from the file.
    ASSERT_TRUE(plan.planerspeichern(p.files.path("teil.pla"), 2, 1, 1));
    const std::vector<std::uint8_t> teil = p.files.get("teil.pla");
    std::string tags;
    Leser d(teil);
    std::string_view tag;
    // Walk the sections by reading each as its class does.
    Aenderungsstand stand;
    TZelleX x{stand};
    TZelleY y{stand};
    TZelleZ z{stand};
    KZelle k{stand};
    // Sections carry no length. The next tag is found only if the class that owns the section
    // reads its body to the end, so each known tag needs its reader here.
    while (d.tag(tag)) {
        tags += std::string(tag) + " ";
        if (tag == "@QZTAX1.00") x.tala(d, 0);
        if (tag == "@QZTAY1.00") y.tala(d, 0);
        if (tag == "@QZTAZ1.01") z.tala(d, 0);
        if (tag == "@QZTAF1.00") k.tafla(d, 0, 0, 0);
    }
    EXPECT_EQ(tags, "@QZTAX1.00 @QZTAY1.00 @QZTAZ1.01 @QZTAF1.00 @QZPLA1.04 ");
    EXPECT_EQ(x.gibanz(), 2);
    EXPECT_EQ(k.gibanzx(), 2);
    EXPECT_EQ(k.gibanzy(), 1);

    // A file that cannot be created is passed on as a refusal by the writing step itself.
    p.files.failWrite = platform::FileResult::notCreated;
    EXPECT_EQ(plan.planerspeichern(p.files.path("teil.pla"), 2, 1, 1).art,
              Ergebnis::Art::abgelehnt);
}

// A resize whose file cannot be written leaves the plan as it was.
TEST_F(PlanFileTest, AResizeThatCannotBeWrittenChangesNothing) {
    kleinerPlan(plan);
    p.files.failWrite = platform::FileResult::notWritten;
    // The flag must still be 1 afterwards: a resize marks the plan as changed only when it is
    // carried out, and here it stops at the writing, before the old plan is touched.
    plan.stand.altdatei = 1;
    const Ergebnis e = plan.planerumbauen(5, 5, 5);
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_TRUE(plan.AbfrageAngelegt());
    EXPECT_EQ(plan.tafel.gibanzx(), 3);
    EXPECT_EQ(plan.stand.altdatei, 1);
    EXPECT_EQ(e.meldungen.size(), 1u);
}

}  // namespace
