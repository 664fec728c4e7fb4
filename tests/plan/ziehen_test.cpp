// Cards dragged with the mouse in the field: the press, the moves with the
// button held and the release as the field's window procedure hands them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "brett.h"
#include "support/recording_canvas.h"

namespace {

using brett::karteMit;
using platform::controlKey;
using platform::leftButton;
using platform::Point;

constexpr platform::WindowId feld = platform::feld;

// The middle of cell (x, y) while the first column and row are in view:
// columns are 100 pixels wide, rows 55 high.
Point mitte(int x, int y) {
    return {100 * x + 50, 55 * y + 27};
}

// The press on von, moves in four steps with the button held to nach (Strg
// held from the second step when tasten has it), and the release there.
void ziehen(Planer& plan, Point von, Point nach, int tasten = 0) {
    plan.ziehen.druecken(feld, 0, von);
    for (int s = 1; s <= 4; ++s)
        plan.ziehen.bewegen(feld, leftButton | (s > 1 ? tasten : 0),
                            {von.x + (nach.x - von.x) * s / 4, von.y + (nach.y - von.y) * s / 4});
    plan.ziehen.loslassen(feld, tasten, nach);
}

// A plan of 6 x 6 cells and 3 sheets, all in view, with the main menu.
void vorbereiten(Planer& pl) {
    EXPECT_GT(pl.AnlegenSpeicher(6, 6, 3), 0);
    EXPECT_GT(pl.AnlegenSpeKen(5, 5, 10, 10), 0);
    pl.Menueposer(platform::mainWindow);
    pl.sicht.xletzt = pl.sicht.yletzt = 5;
}

// A card put on sheet 0 and counted.
void legenIn(Planer& pl, int x, int y, const karte& k) {
    pl.tafel.gibkzelle(x, y, 0) = k;
    pl.setzsammler(k, bereichAlles);
    pl.setzsammler(k, bereichBlatt);
}

// The press on von and a move far enough to drag.
void anheben(Planer& plan, Point von, int tasten = 0) {
    plan.ziehen.druecken(feld, tasten, von);
    plan.ziehen.bewegen(feld, leftButton | tasten, {von.x + 20, von.y + 15});
}

class Ziehen : public brett::Brett {
protected:
    void SetUp() override {
        Brett::SetUp();
        p.windows.sizes[feld] = {600, 330};
        plan.stand.altdatei = 1;
    }
    karte marken(int x, int y, int z = 0) {
        karte k = zelle(x, y, z);
        k.zustand = 0;
        return k;
    }
    bool leer(int x, int y, int z = 0) { return !zelle(x, y, z).aktiv(); }
    Nutzung& oben(int text) { return *plan.texteoben.gibnutzung(text - 1); }
    // The drag has ended and left nothing behind.
    void erwarteEnde() {
        EXPECT_FALSE(plan.ziehen.zieht());
        EXPECT_TRUE(p.windows.timers.empty());
        EXPECT_EQ(plan.zeigerwahl(feld), nullptr);
        EXPECT_TRUE(p.windows.invalidated(feld)) << "the shading is painted away";
    }
};

struct Ablage {
    const char* name;
    int tasten;
    bool kopiert;
    const char* schritt;  // the step of the history
};

class Ablegen : public Ziehen, public ::testing::WithParamInterface<Ablage> {};

TEST_P(Ablegen, TheCardGoesWhereTheButtonIsReleased) {
    const Ablage& a = GetParam();
    legen(1, 1, 0, karteMit(2, 1, 3));
    anheben(plan, mitte(1, 1));
    EXPECT_TRUE(plan.ziehen.zieht());
    EXPECT_EQ(p.windows.timers[feld], std::chrono::milliseconds(100));
    EXPECT_STREQ(plan.zeigerwahl(feld), "cursor_3");
    plan.ziehen.bewegen(feld, leftButton | a.tasten, mitte(4, 3));
    EXPECT_STREQ(plan.zeigerwahl(feld), a.kopiert ? "cursor_5" : "cursor_3");
    p.windows.invalidations.clear();
    plan.ziehen.loslassen(feld, a.tasten, mitte(4, 3));

    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(marken(4, 3), karteMit(2, 1, 3));
    EXPECT_EQ(leer(1, 1), !a.kopiert);
    EXPECT_EQ(plan.stand.altdatei, 0);
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    // As after the operation from the menu: a move ends the marking, a copy
    // keeps it on the card copied.
    EXPECT_EQ(markierung.feldmarkiert, a.kopiert ? 1 : 0);
    EXPECT_EQ(plan.tafel.setzenok(1, 1, 0), a.kopiert ? 1 : 0);
    EXPECT_EQ(zelle(4, 3, 0).zustand, 0);
    EXPECT_EQ(markierung.cursorx, 4);
    EXPECT_EQ(markierung.cursory, 3);
    erwarteEnde();

    // The drop is one step, undone as the operation from the menu is.
    ASSERT_EQ(plan.verlauf.schritte(), 1u);
    EXPECT_EQ(plan.verlauf.rueckschritt()->name, a.schritt);
    ASSERT_NE(plan.schrittnehmen(true), nullptr);
    EXPECT_TRUE(leer(4, 3));
    EXPECT_EQ(marken(1, 1), karteMit(2, 1, 3));
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

INSTANTIATE_TEST_SUITE_P(MitUndOhneStrg, Ablegen,
                         ::testing::Values(Ablage{"verschoben", 0, false, "Verschieben"},
                                           Ablage{"kopiert", controlKey, true, "Duplizieren"}),
                         [](const auto& i) { return std::string(i.param.name); });

// Cards A (1, 1) and D (2, 1) with top text 2, which row 2 allows once and
// C (0, 2) has there, and B (4, 3) in the way.
class Abgelehnt : public Ziehen {
protected:
    void SetUp() override {
        Ziehen::SetUp();
        legen(1, 1, 0, karteMit(2));
        legen(2, 1, 0, karteMit(3));
        legen(0, 2, 0, karteMit(2));
        legen(4, 3, 0, karteMit(1));
        oben(2).maxzeile = 1;
    }
};

TEST_F(Abgelehnt, ARefusedDropGivesTheOperationsMessageAndLeavesThePlan) {
    struct Fall {
        const char* name;
        bool flaeche;  // A and D marked, A dragged
        int tasten;
        Point ziel;
        const char* caption;
    };
    const Fall faelle[] = {
        {"a taken target", false, 0, mitte(4, 3), "Verschiebefehler!"},
        {"a taken target, copied", false, controlKey, mitte(4, 3), "Duplizierfehler!"},
        {"a maximum broken", false, 0, mitte(3, 2), "Maximumfehler!"},
        {"a maximum broken, copied", false, controlKey, mitte(3, 2), "Maximumfehler!"},
        {"the area beyond the plan", true, 0, mitte(5, 4), "Auswahlfehler!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        plan.loeschfeld(feld);
        if (f.flaeche) markieren(1, 1, 2, 1);
        p.messages.shown.clear();
        anheben(plan, mitte(1, 1), f.tasten);
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        plan.ziehen.bewegen(feld, leftButton | f.tasten, f.ziel);
        const Point zelle{f.ziel.x / 100, f.ziel.y / 55};
        EXPECT_TRUE(plan.ziehen.gesperrt(zelle.x, zelle.y)) << "shaded";
        plan.ziehen.loslassen(feld, f.tasten, f.ziel);
        ASSERT_EQ(p.messages.shown.size(), 1u);
        EXPECT_EQ(p.messages.shown[0].caption, f.caption);
        EXPECT_EQ(p.messages.shown[0].owner, feld);
        EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
        EXPECT_FALSE(plan.ziehen.zieht());
    }
    EXPECT_EQ(p.messages.shown[0].text,
              "Die \xDC"
              "bertragung vom Feld Blatt 1 Zeile 2 Spalte 3 \nin das Feld Blatt  1 "
              "Zeile 5 Spalte 7 \nist nicht m\xF6glich!");
}

TEST_F(Abgelehnt, TheTextOfATakenTargetNamesItsCell) {
    ziehen(plan, mitte(1, 1), mitte(4, 3));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text,
              "In dem Feld Blatt 1 Zeile 4 Spalte 5 \nbefindet sich noch eine Karte");
}

TEST_F(Ziehen, EscapeOrAReleaseOffTheFieldOrOnTheCardsOwnCellLeavesEverything) {
    struct Fall {
        const char* name;
        std::function<void(Planer&)> ende;
    };
    const Fall faelle[] = {
        {"Escape",
         [](Planer& pl) {
             pl.ziehen.abbrechen(feld);
             pl.ziehen.loslassen(feld, 0, mitte(4, 4));
         }},
        {"left of the field",
         [](Planer& pl) {
             pl.ziehen.loslassen(feld, 0, {-5, 100});
         }},
        {"below the field",
         [](Planer& pl) {
             pl.ziehen.loslassen(feld, 0, {300, 330});
         }},
        {"on its own cell", [](Planer& pl) { pl.ziehen.loslassen(feld, controlKey, mitte(1, 1)); }},
        {"a release the field did not see",
         [](Planer& pl) {
             pl.ziehen.bewegen(feld, 0, mitte(4, 4));
             pl.ziehen.loslassen(feld, 0, mitte(4, 4));
         }},
    };
    legen(1, 1, 0, karteMit(2));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        anheben(plan, mitte(1, 1));
        plan.ziehen.bewegen(feld, leftButton, mitte(4, 4));
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        p.windows.invalidations.clear();
        f.ende(plan);
        EXPECT_TRUE(p.messages.shown.empty());
        EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
        erwarteEnde();
        plan.ziehen.bewegen(feld, leftButton, mitte(3, 3));
        EXPECT_FALSE(plan.ziehen.zieht()) << "only a new press drags again";
    }
}

// Undo or redo while a card is dragged ends the drag: the release then
// drops nothing, and the step undone can still be redone.
TEST_F(Ziehen, UndoWhileACardIsDraggedEndsTheDrag) {
    legen(1, 1, 0, karteMit(2));
    ziehen(plan, mitte(1, 1), mitte(3, 3));
    ASSERT_EQ(marken(3, 3), karteMit(2));
    anheben(plan, mitte(3, 3));
    plan.ziehen.bewegen(feld, leftButton, mitte(4, 4));
    ASSERT_TRUE(plan.ziehen.zieht());
    p.windows.invalidations.clear();
    ASSERT_NE(plan.schrittnehmen(true), nullptr);
    const auto zurueck = brett::dateibytes(plan);
    EXPECT_EQ(marken(1, 1), karteMit(2));
    erwarteEnde();
    plan.ziehen.bewegen(feld, leftButton, mitte(5, 5));
    plan.ziehen.loslassen(feld, 0, mitte(5, 5));
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(brett::dateibytes(plan), zurueck);
    EXPECT_NE(plan.verlauf.vorschritt(), nullptr) << "the redo is kept";
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// A press while a card seems dragged still (its release went elsewhere, to a
// dialog say) ends that drag first: its timer and shading go.
TEST_F(Ziehen, APressDuringADragEndsIt) {
    legen(1, 1, 0, karteMit(2));
    anheben(plan, mitte(1, 1));
    ASSERT_TRUE(plan.ziehen.zieht());
    p.windows.invalidations.clear();
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    plan.ziehen.druecken(feld, 0, mitte(4, 4));
    plan.ziehen.loslassen(feld, 0, mitte(4, 4));
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
    erwarteEnde();
}

// The press and the release without a move beyond the drag distance do
// what the click does today, on a plan alike.
TEST_F(Ziehen, APressAndReleaseWithoutADragIsTheClick) {
    auto klick = [](Planer& pl, Point wo, int tasten = 0) {
        pl.MoPoKeFeld(feld, tasten, wo.x, wo.y);
    };
    auto flaeche = [&](Planer& pl) {
        klick(pl, mitte(1, 1));
        klick(pl, mitte(2, 2), platform::shiftKey);
    };
    struct Fall {
        const char* name;
        std::function<void(Planer&)> vorher;
        Point wo;
        int tasten;
    };
    const Fall faelle[] = {
        {"a card of the marked area", flaeche, mitte(2, 2), 0},
        {"a card of the marked area, copy chosen",
         [&](Planer& pl) {
             flaeche(pl);
             pl.auswahlkop();
         },
         mitte(2, 1), 0},
        {"a card outside it", flaeche, mitte(4, 0), 0},
        {"an empty cell", flaeche, mitte(5, 5), 0},
        {"Shift on a card", flaeche, mitte(4, 0), platform::shiftKey},
        {"the target of a move chosen",
         [&](Planer& pl) {
             flaeche(pl);
             pl.auswahlver();
         },
         mitte(3, 4), 0},
    };
    const int abstand = p.windows.dragDistance();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto einrichten = [&](Planer& pl) {
            vorbereiten(pl);
            for (auto [x, y, oben] : {std::tuple{1, 1, 1}, {2, 1, 2}, {2, 2, 3}, {4, 0, 4}})
                legenIn(pl, x, y, karteMit(oben));
            f.vorher(pl);
            plan.stand.altdatei = 1;
            p.messages.shown.clear();
        };
        Planer geklickt, gedrueckt;
        einrichten(geklickt);
        klick(geklickt, f.wo, f.tasten);
        const brett::Schnappschuss erwartet = brett::schnappschuss(geklickt);
        const std::vector<std::string> erwarteteMeldungen = meldungen();

        einrichten(gedrueckt);
        gedrueckt.ziehen.druecken(feld, f.tasten, f.wo);
        gedrueckt.ziehen.bewegen(feld, leftButton, {f.wo.x + abstand / 2, f.wo.y - abstand / 2});
        gedrueckt.ziehen.loslassen(feld, 0, f.wo);
        EXPECT_FALSE(gedrueckt.ziehen.zieht());
        EXPECT_TRUE(brett::gleich(erwartet, brett::schnappschuss(gedrueckt)));
        EXPECT_EQ(meldungen(), erwarteteMeldungen);
        const Planer::Markierung& a = geklickt.markierung;
        const Planer::Markierung& b = gedrueckt.markierung;
        EXPECT_EQ(std::tuple(a.feldmarkiert, a.begx, a.begy, a.endx, a.endy, a.auswahl, a.cursorx,
                             a.cursory),
                  std::tuple(b.feldmarkiert, b.begx, b.begy, b.endx, b.endy, b.auswahl, b.cursorx,
                             b.cursory));
    }
}

// Cards at (1, 1), (2, 1) and (2, 2) marked as the rectangle (1, 1) .. (2, 2)
// and its card at (2, 2) pressed: the area keeps its marking while the button
// is down, and follows with the pressed card under the mouse.
TEST_F(Ziehen, AMarkedAreaGoesAlongWithThePressedCardUnderTheMouse) {
    legen(1, 1, 0, karteMit(1));
    legen(2, 1, 0, karteMit(2));
    legen(2, 2, 0, karteMit(3));
    markieren(1, 1, 2, 2);
    plan.ziehen.druecken(feld, 0, mitte(2, 2));
    EXPECT_EQ(plan.tafel.setzenok(1, 2, 0), 1) << "the click waits for the release";
    plan.ziehen.bewegen(feld, leftButton, mitte(4, 4));
    ASSERT_TRUE(plan.ziehen.zieht());

    // The cells the area would cover are outlined.
    scripted::RecordingCanvas c;
    plan.zeifeld(feld, c);
    const std::vector<scripted::Drawn> kaesten = c.only(scripted::Drawn::rectangle);
    ASSERT_FALSE(kaesten.empty());
    EXPECT_EQ(kaesten.back().rect, (platform::Rect{300, 165, 500, 275}));
    EXPECT_EQ(kaesten.back().pen.width, 3);
    EXPECT_TRUE(kaesten.back().brush.none);

    plan.ziehen.loslassen(feld, 0, mitte(4, 4));
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(marken(3, 3), karteMit(1));
    EXPECT_EQ(marken(4, 3), karteMit(2));
    EXPECT_EQ(marken(4, 4), karteMit(3));
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {2, 2}}) EXPECT_TRUE(leer(x, y));
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
    EXPECT_EQ(markierung.feldmarkiert, 0);
}

// A board of 12 x 10 cells of which 6 x 6 are in view: the mouse held near
// an edge scrolls the view with each tick of the timer, and the drop goes to
// the cell under it in the view that scrolled.
TEST_F(Ziehen, NearTheEdgeTheViewScrollsWithTheTimer) {
    ASSERT_GT(plan.AnlegenSpeicher(12, 10, 1), 0);
    ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    sicht.xletzt = sicht.yletzt = 5;
    sicht.randbreite = 600;
    sicht.randhoehe = 330;
    plan.VorgabeScroll(feld);
    legen(1, 1, 0, karteMit(2));
    anheben(plan, mitte(1, 1));
    plan.ziehen.takt(feld);
    EXPECT_EQ(sicht.xerst, 0) << "away from the edges nothing scrolls";

    plan.ziehen.bewegen(feld, leftButton, {595, 320});
    p.windows.updates.clear();
    for (int i = 0; i < 3; ++i) {
        plan.ziehen.takt(feld);
        // The strips painted at once find their last visible titles.
        scripted::RecordingCanvas c;
        plan.zeirandx(platform::randx, c);
        plan.zeirandy(platform::randy, c);
    }
    EXPECT_EQ(sicht.xerst, 3);
    EXPECT_EQ(sicht.yerst, 3);
    EXPECT_EQ((p.windows.scrolls[{feld, platform::Bar::horizontal}].pos), 3);
    EXPECT_EQ(std::count(p.windows.updates.begin(), p.windows.updates.end(), platform::randx), 3);
    EXPECT_TRUE(p.windows.invalidated(feld));
    plan.ziehen.bewegen(feld, leftButton, {-20, 320});  // beyond the left edge
    plan.ziehen.takt(feld);
    EXPECT_EQ(sicht.xerst, 2);
    plan.ziehen.loslassen(feld, 0, {595, 320});
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(marken(7, 9), karteMit(2));
    EXPECT_TRUE(leer(1, 1));
}

// What a drop on every visible cell would do, on random plans with small
// maxima in all five areas: the shaded cells are those where it is refused.
// Each drop is tried on a plan of its own built alike, every other one with
// the operation going card by card.
class Schattierung : public Ziehen {
protected:
    // A random plan from the seed on pl, all its 6 x 6 cells in view, and a
    // card to drag on the sheet on show: alone, or in a marked area around
    // it. False when the sheet has no card.
    static bool aufbauen(Planer& pl, unsigned seed, Point& karte_) {
        std::mt19937 z(seed);
        auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution(von, bis)(z); };
        vorbereiten(pl);
        auto klein = [&](int bis) { return wuerfel(0, 3) == 0 ? wuerfel(1, bis) : -1; };
        pl.jedenutzung([&](Nutzung& n) {
            n.maxalles = klein(20);
            n.maxblatt = klein(10);
            n.maxhinter = static_cast<std::int16_t>(klein(2));
            n.maxzeile = static_cast<std::int16_t>(klein(3));
            n.maxspalte = static_cast<std::int16_t>(klein(3));
        });
        const int dichte = wuerfel(2, 7);
        for (int k = 0; k < 3; ++k)
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x)
                    if (wuerfel(0, 9) < dichte)
                        pl.tafel.gibkzelle(x, y, k) =
                            karteMit(wuerfel(0, 3), wuerfel(0, 3), wuerfel(0, 3), 0, wuerfel(0, 2));
        pl.gesamtsetzen();
        pl.sicht.aktblatt = wuerfel(0, 2);
        pl.blattsetzen(pl.sicht.aktblatt);
        std::vector<Point> karten;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                if (pl.tafel.kzelleaktiv(x, y, pl.sicht.aktblatt)) karten.push_back({x, y});
        if (karten.empty()) return false;
        karte_ = karten[std::size_t(wuerfel(0, int(karten.size()) - 1))];
        if (wuerfel(0, 1)) {
            auto cursor = [&](int x, int y) {
                pl.markierung.cursorx = std::clamp(x, 0, 5);
                pl.markierung.cursory = std::clamp(y, 0, 5);
            };
            cursor(karte_.x - wuerfel(0, 2), karte_.y - wuerfel(0, 1));
            pl.setzfeldbeg(feld);
            cursor(karte_.x + wuerfel(0, 1), karte_.y + wuerfel(0, 2));
            pl.setzfeldend2(feld);
        }
        return true;
    }
};

TEST_F(Schattierung, TheShadedCellsAreThoseWhereADropIsRefused) {
    int frei = 0;
    std::map<std::string, int> refused;  // by the message's caption
    for (unsigned seed = 0; seed < 400; ++seed)
        for (int tasten : {0, controlKey}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (tasten ? " copied" : " moved"));
            Point k;
            if (!aufbauen(plan, seed, k)) continue;
            anheben(plan, mitte(k.x, k.y), tasten);
            ASSERT_TRUE(plan.ziehen.zieht());
            const brett::Schnappschuss vorher = brett::schnappschuss(plan);
            std::set<std::pair<int, int>> schattiert;
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x)
                    if (plan.ziehen.gesperrt(x, y)) schattiert.insert({x, y});
            ASSERT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)))
                << "the shading leaves the plan as it was";
            ASSERT_TRUE(scripted::zaehlerFrisch(plan));
            plan.ziehen.abbrechen(feld);

            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) {
                    Planer kopie;
                    Point k2;
                    ASSERT_TRUE(aufbauen(kopie, seed, k2));
                    kopie.blockweise = seed % 2 == 0;  // the same either way
                    const std::size_t meldungen = p.messages.shown.size();
                    ziehen(kopie, mitte(k.x, k.y), mitte(x, y), tasten);
                    const bool abgelehnt = p.messages.shown.size() > meldungen;
                    EXPECT_EQ(schattiert.contains({x, y}), abgelehnt)
                        << "cell " << x << ", " << y
                        << (abgelehnt ? ": " + p.messages.shown.back().caption : "");
                    if (!abgelehnt && (x != k.x || y != k.y)) {
                        EXPECT_EQ(plan.stand.altdatei, 0) << "cell " << x << ", " << y;
                    }
                    if (abgelehnt)
                        ++refused[p.messages.shown.back().caption];
                    else
                        ++frei;
                    plan.stand.altdatei = 1;
                }
        }
    // Every kind of refusal is met often enough to count.
    for (const char* caption :
         {"Auswahlfehler!", "Verschiebefehler!", "Duplizierfehler!", "Maximumfehler!"})
        EXPECT_GT(refused[caption], 1000) << caption;
    EXPECT_GT(frei, 1000);
}

// The painting shades exactly the cells that are refused: a line in every
// third pixel row of each.
TEST_F(Schattierung, ThePaintingShadesTheRefusedCells) {
    Point k;
    unsigned seed = 0;
    while (!aufbauen(plan, seed, k)) ++seed;
    anheben(plan, mitte(k.x, k.y));
    scripted::RecordingCanvas c;
    plan.zeifeld(feld, c);
    std::set<std::pair<int, int>> gemalt, gesperrt;
    for (const scripted::Drawn& d : c.only(scripted::Drawn::line))
        if (d.pen.colour == platform::rgb(128, 128, 128))
            gemalt.insert({d.points[0].x / 100, d.points[0].y / 55});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (plan.ziehen.gesperrt(x, y)) gesperrt.insert({x, y});
    EXPECT_FALSE(gesperrt.empty());
    EXPECT_EQ(gemalt, gesperrt);
}

}  // namespace
