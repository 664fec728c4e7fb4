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
#include "shell/idm.h"
#include "shell/malen.h"
#include "shell/zeiger.h"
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

// The press and the release as the field's window procedure hands them on:
// each shows what the operation it carried out reported.
void druecken(Tafel& t, int tasten, Point wo) {
    zeigen(feld, t.ziehen.druecken(feld, tasten, wo));
}
void loslassen(Tafel& t, int tasten, Point wo) {
    zeigen(feld, t.ziehen.loslassen(feld, tasten, wo));
}

// The press on von, moves in four steps with the button held to nach (Strg
// held from the second step when tasten has it), and the release there.
void ziehen(Tafel& t, Point von, Point nach, int tasten = 0) {
    druecken(t, 0, von);
    for (int s = 1; s <= 4; ++s)
        t.ziehen.bewegen(feld, leftButton | (s > 1 ? tasten : 0),
                         {von.x + (nach.x - von.x) * s / 4, von.y + (nach.y - von.y) * s / 4});
    loslassen(t, tasten, nach);
}

// A plan of 6 x 6 cells and 3 sheets, all in view, with the main menu.
void vorbereiten(Tafel& t) {
    EXPECT_GT(t.plan.AnlegenSpeicher(6, 6, 3), 0);
    EXPECT_GT(t.plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    t.menue.Menuevor(platform::mainWindow);
    t.sicht.xletzt = t.sicht.yletzt = 5;
}

// A card put on sheet 0 and counted.
void legenIn(Planer& pl, int x, int y, const karte& k) {
    pl.tafel.gibkzelle(x, y, 0) = k;
    pl.setzsammler(k, bereichAlles);
    pl.setzsammler(k, bereichBlatt);
}

// The press on von and a move far enough to drag.
void anheben(Tafel& t, Point von, int tasten = 0) {
    druecken(t, tasten, von);
    t.ziehen.bewegen(feld, leftButton | tasten, {von.x + 20, von.y + 15});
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
        EXPECT_FALSE(tafel.ziehen.zieht());
        EXPECT_TRUE(p.windows.timers.empty());
        EXPECT_EQ(zeigerwahl(markierung, tafel.ziehen, feld), nullptr);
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
    anheben(tafel, mitte(1, 1));
    EXPECT_TRUE(tafel.ziehen.zieht());
    EXPECT_EQ(p.windows.timers[feld], std::chrono::milliseconds(100));
    EXPECT_STREQ(zeigerwahl(markierung, tafel.ziehen, feld), "cursor_3");
    tafel.ziehen.bewegen(feld, leftButton | a.tasten, mitte(4, 3));
    EXPECT_STREQ(zeigerwahl(markierung, tafel.ziehen, feld), a.kopiert ? "cursor_5" : "cursor_3");
    p.windows.invalidations.clear();
    loslassen(tafel, a.tasten, mitte(4, 3));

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
    ASSERT_NE(schrittnehmen(true), nullptr);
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
        markierung.loeschfeld();
        if (f.flaeche) markieren(1, 1, 2, 1);
        p.messages.shown.clear();
        anheben(tafel, mitte(1, 1), f.tasten);
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        tafel.ziehen.bewegen(feld, leftButton | f.tasten, f.ziel);
        const Point zelle{f.ziel.x / 100, f.ziel.y / 55};
        EXPECT_TRUE(tafel.ziehen.gesperrt(zelle.x, zelle.y)) << "shaded";
        loslassen(tafel, f.tasten, f.ziel);
        ASSERT_EQ(p.messages.shown.size(), 1u);
        EXPECT_EQ(p.messages.shown[0].caption, f.caption);
        EXPECT_EQ(p.messages.shown[0].owner, feld);
        EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
        EXPECT_FALSE(tafel.ziehen.zieht());
    }
    EXPECT_EQ(p.messages.shown[0].text,
              "Die \xDC"
              "bertragung vom Feld Blatt 1 Zeile 2 Spalte 3 \nin das Feld Blatt  1 "
              "Zeile 5 Spalte 7 \nist nicht m\xF6glich!");
}

TEST_F(Abgelehnt, TheTextOfATakenTargetNamesItsCell) {
    ziehen(tafel, mitte(1, 1), mitte(4, 3));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text,
              "In dem Feld Blatt 1 Zeile 4 Spalte 5 \nbefindet sich noch eine Karte");
}

TEST_F(Ziehen, EscapeOrAReleaseOffTheFieldOrOnTheCardsOwnCellLeavesEverything) {
    struct Fall {
        const char* name;
        std::function<void(Tafel&)> ende;
    };
    const Fall faelle[] = {
        {"Escape",
         [](Tafel& t) {
             t.ziehen.abbrechen(feld);
             loslassen(t, 0, mitte(4, 4));
         }},
        {"left of the field",
         [](Tafel& t) {
             loslassen(t, 0, {-5, 100});
         }},
        {"below the field",
         [](Tafel& t) {
             loslassen(t, 0, {300, 330});
         }},
        {"on its own cell", [](Tafel& t) { loslassen(t, controlKey, mitte(1, 1)); }},
        {"a release the field did not see",
         [](Tafel& t) {
             t.ziehen.bewegen(feld, 0, mitte(4, 4));
             loslassen(t, 0, mitte(4, 4));
         }},
    };
    legen(1, 1, 0, karteMit(2));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        anheben(tafel, mitte(1, 1));
        tafel.ziehen.bewegen(feld, leftButton, mitte(4, 4));
        const brett::Schnappschuss vorher = brett::schnappschuss(plan);
        p.windows.invalidations.clear();
        f.ende(tafel);
        EXPECT_TRUE(p.messages.shown.empty());
        EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
        erwarteEnde();
        tafel.ziehen.bewegen(feld, leftButton, mitte(3, 3));
        EXPECT_FALSE(tafel.ziehen.zieht()) << "only a new press drags again";
    }
}

// Undo or redo while a card is dragged ends the drag: the release then
// drops nothing, and the step undone can still be redone.
TEST_F(Ziehen, UndoWhileACardIsDraggedEndsTheDrag) {
    legen(1, 1, 0, karteMit(2));
    ziehen(tafel, mitte(1, 1), mitte(3, 3));
    ASSERT_EQ(marken(3, 3), karteMit(2));
    anheben(tafel, mitte(3, 3));
    tafel.ziehen.bewegen(feld, leftButton, mitte(4, 4));
    ASSERT_TRUE(tafel.ziehen.zieht());
    p.windows.invalidations.clear();
    const Verlaufsschritt* schritt = plan.verlauf.rueckschritt();
    ASSERT_NE(schritt, nullptr);
    tafel.CommandMsg(platform::mainWindow, idm::rueckgaengig);
    ASSERT_EQ(plan.verlauf.vorschritt(), schritt) << "the step was undone";
    const auto zurueck = brett::dateibytes(plan);
    EXPECT_EQ(marken(1, 1), karteMit(2));
    erwarteEnde();
    tafel.ziehen.bewegen(feld, leftButton, mitte(5, 5));
    loslassen(tafel, 0, mitte(5, 5));
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(brett::dateibytes(plan), zurueck);
    EXPECT_NE(plan.verlauf.vorschritt(), nullptr) << "the redo is kept";
    EXPECT_TRUE(scripted::zaehlerFrisch(plan));
}

// A press while a card seems dragged still (its release went elsewhere, to a
// dialog say) ends that drag first: its timer and shading go.
TEST_F(Ziehen, APressDuringADragEndsIt) {
    legen(1, 1, 0, karteMit(2));
    anheben(tafel, mitte(1, 1));
    ASSERT_TRUE(tafel.ziehen.zieht());
    p.windows.invalidations.clear();
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    druecken(tafel, 0, mitte(4, 4));
    loslassen(tafel, 0, mitte(4, 4));
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
    erwarteEnde();
}

// The press and the release without a move beyond the drag distance do
// what the click does today, on a plan alike.
TEST_F(Ziehen, APressAndReleaseWithoutADragIsTheClick) {
    // The click shows what its operation reported, as the field does.
    auto klick = [](Tafel& t, Point wo, int tasten = 0) {
        zeigen(feld, t.markierung.MoPoKeFeld(tasten, wo.x, wo.y).ergebnis);
    };
    auto flaeche = [&](Tafel& t) {
        klick(t, mitte(1, 1));
        klick(t, mitte(2, 2), platform::shiftKey);
    };
    struct Fall {
        const char* name;
        std::function<void(Tafel&)> vorher;
        Point wo;
        int tasten;
    };
    const Fall faelle[] = {
        {"a card of the marked area", flaeche, mitte(2, 2), 0},
        {"a card of the marked area, copy chosen",
         [&](Tafel& t) {
             flaeche(t);
             t.markierung.auswahlkop();
         },
         mitte(2, 1), 0},
        {"a card outside it", flaeche, mitte(4, 0), 0},
        {"an empty cell", flaeche, mitte(5, 5), 0},
        {"Shift on a card", flaeche, mitte(4, 0), platform::shiftKey},
        {"the target of a move chosen",
         [&](Tafel& t) {
             flaeche(t);
             t.markierung.auswahlver();
         },
         mitte(3, 4), 0},
    };
    const int abstand = p.windows.dragDistance();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto einrichten = [&](Tafel& t) {
            vorbereiten(t);
            for (auto [x, y, oben] : {std::tuple{1, 1, 1}, {2, 1, 2}, {2, 2, 3}, {4, 0, 4}})
                legenIn(t.plan, x, y, karteMit(oben));
            f.vorher(t);
            t.plan.stand.altdatei = 1;
            p.messages.shown.clear();
        };
        Planer geklickt, gedrueckt;
        Tafel tg{geklickt, ""}, td{gedrueckt, ""};
        einrichten(tg);
        klick(tg, f.wo, f.tasten);
        const brett::Schnappschuss erwartet = brett::schnappschuss(geklickt);
        const std::vector<std::string> erwarteteMeldungen = meldungen();

        einrichten(td);
        druecken(td, f.tasten, f.wo);
        td.ziehen.bewegen(feld, leftButton, {f.wo.x + abstand / 2, f.wo.y - abstand / 2});
        loslassen(td, 0, f.wo);
        EXPECT_FALSE(td.ziehen.zieht());
        EXPECT_TRUE(brett::gleich(erwartet, brett::schnappschuss(gedrueckt)));
        EXPECT_EQ(meldungen(), erwarteteMeldungen);
        const Markierung& a = tg.markierung;
        const Markierung& b = td.markierung;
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
    druecken(tafel, 0, mitte(2, 2));
    EXPECT_EQ(plan.tafel.setzenok(1, 2, 0), 1) << "the click waits for the release";
    tafel.ziehen.bewegen(feld, leftButton, mitte(4, 4));
    ASSERT_TRUE(tafel.ziehen.zieht());

    // The cells the area would cover are outlined.
    scripted::RecordingCanvas c;
    zeifeld(sicht, markierung, tafel.ziehen, feld, c);
    const std::vector<scripted::Drawn> kaesten = c.only(scripted::Drawn::rectangle);
    ASSERT_FALSE(kaesten.empty());
    EXPECT_EQ(kaesten.back().rect, (platform::Rect{300, 165, 500, 275}));
    EXPECT_EQ(kaesten.back().pen.width, 3);
    EXPECT_TRUE(kaesten.back().brush.none);

    loslassen(tafel, 0, mitte(4, 4));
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
    sicht.VorgabeScroll();
    legen(1, 1, 0, karteMit(2));
    anheben(tafel, mitte(1, 1));
    tafel.ziehen.takt(feld);
    EXPECT_EQ(sicht.xerst, 0) << "away from the edges nothing scrolls";

    tafel.ziehen.bewegen(feld, leftButton, {595, 320});
    p.windows.updates.clear();
    for (int i = 0; i < 3; ++i) {
        tafel.ziehen.takt(feld);
        // The strips painted at once find their last visible titles.
        scripted::RecordingCanvas c;
        zeirandx(sicht, platform::randx, c);
        zeirandy(sicht, platform::randy, c);
    }
    EXPECT_EQ(sicht.xerst, 3);
    EXPECT_EQ(sicht.yerst, 3);
    EXPECT_EQ((p.windows.scrolls[{feld, platform::Bar::horizontal}].pos), 3);
    EXPECT_EQ(std::count(p.windows.updates.begin(), p.windows.updates.end(), platform::randx), 3);
    EXPECT_TRUE(p.windows.invalidated(feld));
    tafel.ziehen.bewegen(feld, leftButton, {-20, 320});  // beyond the left edge
    tafel.ziehen.takt(feld);
    EXPECT_EQ(sicht.xerst, 2);
    loslassen(tafel, 0, {595, 320});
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
    // A random plan from the seed in the window t, all its 6 x 6 cells in
    // view, and a card to drag on the sheet on show: alone, or in a marked
    // area around it. False when the sheet has no card.
    static bool aufbauen(Tafel& t, unsigned seed, Point& karte_) {
        std::mt19937 z(seed);
        auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution(von, bis)(z); };
        vorbereiten(t);
        Planer& pl = t.plan;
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
        t.sicht.aktblatt = wuerfel(0, 2);
        pl.blattzaehlen(t.sicht.aktblatt);
        std::vector<Point> karten;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                if (pl.tafel.kzelleaktiv(x, y, t.sicht.aktblatt)) karten.push_back({x, y});
        if (karten.empty()) return false;
        karte_ = karten[std::size_t(wuerfel(0, int(karten.size()) - 1))];
        if (wuerfel(0, 1)) {
            auto cursor = [&](int x, int y) {
                t.markierung.cursorx = std::clamp(x, 0, 5);
                t.markierung.cursory = std::clamp(y, 0, 5);
            };
            cursor(karte_.x - wuerfel(0, 2), karte_.y - wuerfel(0, 1));
            t.markierung.setzfeldbeg();
            cursor(karte_.x + wuerfel(0, 1), karte_.y + wuerfel(0, 2));
            t.markierung.setzfeldend2();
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
            if (!aufbauen(tafel, seed, k)) continue;
            anheben(tafel, mitte(k.x, k.y), tasten);
            ASSERT_TRUE(tafel.ziehen.zieht());
            const brett::Schnappschuss vorher = brett::schnappschuss(plan);
            std::set<std::pair<int, int>> schattiert;
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x)
                    if (tafel.ziehen.gesperrt(x, y)) schattiert.insert({x, y});
            ASSERT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)))
                << "the shading leaves the plan as it was";
            ASSERT_TRUE(scripted::zaehlerFrisch(plan));
            tafel.ziehen.abbrechen(feld);

            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) {
                    Planer kopie;
                    Tafel fenster{kopie, ""};
                    Point k2;
                    ASSERT_TRUE(aufbauen(fenster, seed, k2));
                    kopie.blockweise = seed % 2 == 0;  // the same either way
                    kopie.stand.altdatei = 1;
                    const std::size_t meldungen = p.messages.shown.size();
                    ziehen(fenster, mitte(k.x, k.y), mitte(x, y), tasten);
                    const bool abgelehnt = p.messages.shown.size() > meldungen;
                    EXPECT_EQ(schattiert.contains({x, y}), abgelehnt)
                        << "cell " << x << ", " << y
                        << (abgelehnt ? ": " + p.messages.shown.back().caption : "");
                    if (!abgelehnt && (x != k.x || y != k.y)) {
                        EXPECT_EQ(kopie.stand.altdatei, 0) << "cell " << x << ", " << y;
                    }
                    if (abgelehnt)
                        ++refused[p.messages.shown.back().caption];
                    else
                        ++frei;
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
    while (!aufbauen(tafel, seed, k)) ++seed;
    anheben(tafel, mitte(k.x, k.y));
    scripted::RecordingCanvas c;
    zeifeld(sicht, markierung, tafel.ziehen, feld, c);
    std::set<std::pair<int, int>> gemalt, gesperrt;
    for (const scripted::Drawn& d : c.only(scripted::Drawn::line))
        if (d.pen.colour == platform::rgb(128, 128, 128))
            gemalt.insert({d.points[0].x / 100, d.points[0].y / 55});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (tafel.ziehen.gesperrt(x, y)) gesperrt.insert({x, y});
    EXPECT_FALSE(gesperrt.empty());
    EXPECT_EQ(gemalt, gesperrt);
}

}  // namespace
