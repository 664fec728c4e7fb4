// Random editing on random small boards, through the entry points a user
// reaches: clicks on cells and titles, the commands the menu offers, the
// tray's "Übertragen" and the content dialog. After every step the counters
// of areas 1 and 2 equal a recount, the marking flags match the marking, no
// maximum is exceeded anywhere in the plan, no card is lost or made twice
// except by a copy, and a refusal changes nothing, not even the changed state.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "brett.h"
#include "plan/verlauf.h"
#include "shell/idm.h"

namespace {

using Zufall = std::mt19937;

// Both bounds are inclusive, so wuerfel(z, 0, 3) yields one of four values. Each call advances z,
// so adding, dropping or reordering a draw anywhere changes the rest of that seed's run.
int wuerfel(Zufall& z, int von, int bis) {
    return std::uniform_int_distribution(von, bis)(z);
}

// Each mark is drawn from 1 to 3 because anlegen gives maxima to just the first three entries of
// each catalogue. With so few values many cards share a mark, which is what makes the maxima bite.
karte zufallskarte(Zufall& z) {
    return brett::karteMit(wuerfel(z, 1, 3), wuerfel(z, 1, 3), wuerfel(z, 1, 3), wuerfel(z, 1, 3),
                           wuerfel(z, 1, 3));
}

// All five fields are overwritten, so no maximum is left from the seed before. A field gets a
// limit in one of four cases and is otherwise -1, which maximaGehalten takes as unlimited. The
// drawn limit is at least 1, so no mark is forbidden outright.
void zufallsmaxima(Zufall& z, Nutzung& n) {
    auto klein = [&](int bis) { return wuerfel(z, 0, 3) == 0 ? wuerfel(z, 1, bis) : -1; };
    n.maxalles = klein(8);
    n.maxblatt = klein(5);
    n.maxhinter = static_cast<std::int16_t>(klein(2));
    n.maxzeile = static_cast<std::int16_t>(klein(3));
    n.maxspalte = static_cast<std::int16_t>(klein(2));
}

// The checks work out their expectations from the cells, the tray and the marking rather than from
// the plan's counters, so a counter that has drifted cannot hide a mistake. The tests call anlegen
// once per seed on the same plan, then let schritt edit it.
class Eigenschaft : public brett::Brett {
protected:
    // A failed ASSERT in here leaves only this method, not the test that called it. The maxima
    // have to be in place before the cards are laid, since each card is tested against them.
    void anlegen(Zufall& z) {
        // Four columns, three rows and two sheets. These sizes are repeated as plain numbers in
        // the loops below, in the ranges schritt draws from and in its cell index arithmetic, so
        // they have to change together.
        ASSERT_GT(plan.AnlegenSpeicher(4, 3, 2), 0);
        ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 3), 0);
        plan.unsetautoab();  // a full tray refuses instead of dropping its oldest card
        // A title on each axis, so that moving titles changes something.
        plan.spalten.setztitel(1, "Spalte");
        plan.zeilen.setztitel(0, "Zeile");
        plan.blaetter.setztitel(1, "Blatt");
        sicht.xletzt = 3;
        sicht.yletzt = 2;
        for (int i = 0; i < 3; ++i) {
            zufallsmaxima(z, *plan.texteoben.gibnutzung(i));
            zufallsmaxima(z, *plan.texteunten.gibnutzung(i));
            zufallsmaxima(z, plan.kartenfarben.gibwurzel()[i].nutzung);
            zufallsmaxima(z, plan.dreieckfarben.gibwurzel()[i].nutzung);
            zufallsmaxima(z, plan.viereckfarben.gibwurzel()[i].nutzung);
        }
        // The plan starts within its maxima: a card that breaks one is not laid.
        for (int k = 0; k < 2; ++k)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x) {
                    // About half the cells are left empty, so that moves and copies find free
                    // targets.
                    if (!wuerfel(z, 0, 1)) continue;
                    zelle(x, y, k) = zufallskarte(z);
                    // The plan kept its maxima before this card, so a failure can only come from
                    // it, and emptying the cell restores the rule. With maxzeile 1 for a mark and
                    // such a card at 0,0,0, a second one at 2,0,0 makes two in the row and is
                    // taken out again.
                    if (!maximaGehalten()) zelle(x, y, k) = karte{};
                }
        // The cards were written straight into the cells, so these two calls have to follow the
        // last of them.
        plan.gesamtsetzen();
        plan.blattsetzen(0);
    }

    // The maxima of the card's entry in catalogue c (top text, bottom text,
    // card, triangle and square colour), Alles to Spalte.
    std::array<int, 5> maxima(int c, const karte& k) {
        // The result is always in the order Alles, Blatt, Hinter, Zeile, Spalte, which
        // maximaGehalten uses as an index. Text mark 1 is entry 0, so mark 0 would ask for entry
        // -1; the caller skips cards with key 0 before it gets here.
        if (c < 2) {
            const Nutzung& n = *(c == 0 ? plan.texteoben.gibnutzung(k.obentext - 1)
                                        : plan.texteunten.gibnutzung(k.untentext - 1));
            return {n.maxalles, n.maxblatt, n.maxhinter, n.maxzeile, n.maxspalte};
        }
        // The casts give all three branches the common type FZelle, so one gibmaxmax call serves
        // every colour catalogue.
        const FZelle& f = c == 2   ? static_cast<const FZelle&>(plan.kartenfarben)
                          : c == 3 ? static_cast<const FZelle&>(plan.dreieckfarben)
                                   : static_cast<const FZelle&>(plan.viereckfarben);
        // Starting at -1 means that an area gibmaxmax leaves untouched counts as unlimited.
        std::int32_t alles = -1, blatt = -1;
        std::int16_t hinter = -1, zeile = -1, spalte = -1;
        f.gibmaxmax(k, alles, blatt, hinter, zeile, spalte);
        return {alles, blatt, hinter, zeile, spalte};
    }

    // No maximum is exceeded anywhere in the plan: for every card and each of
    // its marks, the cards with the same mark are counted afresh in the five
    // areas around it and held against the maxima of the mark's entry.
    ::testing::AssertionResult maximaGehalten() {
        // The positions must match the numbering of c in maxima: 0 and 1 are the texts, 2 to 4 the
        // colours.
        const std::array<const Kennzeichen*, 5> kataloge{&plan.texteoben, &plan.texteunten,
                                                         &plan.kartenfarben, &plan.dreieckfarben,
                                                         &plan.viereckfarben};
        static const char* const bereiche[] = {"Alles", "Blatt", "Hinter", "Zeile", "Spalte"};
        struct Zelle {
            int x, y, k;
        };
        // Inside this method the local list hides the member function karten().
        std::vector<Zelle> karten;
        for (int k = 0; k < 2; ++k)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x)
                    if (zelle(x, y, k).aktiv()) karten.push_back({x, y, k});
        // Each card takes its turn as the centre, so an overfull area is found from any of the
        // cards in it. The centre is counted as well, so a limit of 1 allows the card itself and
        // no second one.
        for (const Zelle& a : karten)
            for (int c = 0; c < 5; ++c) {
                // Key 0 stands for a card without a mark of this kind, which has nothing to count.
                // Keys are only compared within one catalogue.
                const int s = kataloge[c]->schluessel(zelle(a.x, a.y, a.k));
                if (s == 0) continue;
                std::array<int, 5> anzahl{};
                for (const Zelle& b : karten) {
                    if (kataloge[c]->schluessel(zelle(b.x, b.y, b.k)) != s) continue;
                    const bool blatt = b.k == a.k;
                    const bool spalte = b.x == a.x, zeile = b.y == a.y;
                    // The row and column areas lie within one sheet, while Hinter is the same
                    // place across the sheets. For a at 1,2,0 and b at 1,2,1 only Alles and Hinter
                    // hold, so b adds 1 to those two counts and 0 to the other three.
                    const bool imbereich[] = {true, blatt, spalte && zeile, blatt && zeile,
                                              blatt && spalte};
                    for (int i = 0; i < 5; ++i) anzahl[i] += imbereich[i];
                }
                const std::array<int, 5> m = maxima(c, zelle(a.x, a.y, a.k));
                for (int i = 0; i < 5; ++i)
                    if (m[i] >= 0 && anzahl[i] > m[i])
                        return ::testing::AssertionFailure()
                               << "mark kind " << c << " of the card at " << a.x << "," << a.y
                               << "," << a.k << ": " << bereiche[i] << " " << anzahl[i]
                               << " above its maximum " << m[i];
            }
        return ::testing::AssertionSuccess();
    }

    // The cards of the board and the tray, by their marks.
    std::multiset<karte::Stored> karten() {
        // A multiset keeps equal cards apart by number, so losing one of two identical cards
        // shows. Board and tray are counted together, which keeps the total the same when a card
        // passes between them. An empty tray has last position -1 and the loop does not run.
        std::multiset<karte::Stored> m;
        for (int k = 0; k < 2; ++k)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x)
                    if (zelle(x, y, k).aktiv()) m.insert(zelle(x, y, k).gespeichert());
        for (int i = 0; i <= plan.ablage.gibletztepos(); ++i)
            m.insert(plan.ablage.platz(i).gespeichert());
        return m;
    }

    // The cards of the marked field area.
    std::multiset<karte::Stored> markierte() {
        // The end corner may lie left of or above the start corner, hence min and max on both
        // axes. With no field marked this still reads the old corners, so the result means
        // something only when schritt finds ziel true.
        std::multiset<karte::Stored> m;
        for (int x = std::min(markierung.begx, markierung.endx);
             x <= std::max(markierung.begx, markierung.endx); ++x)
            for (int y = std::min(markierung.begy, markierung.endy);
                 y <= std::max(markierung.begy, markierung.endy); ++y)
                if (zelle(x, y, markierung.begz).aktiv())
                    m.insert(zelle(x, y, markierung.begz).gespeichert());
        return m;
    }

    ::testing::AssertionResult flaggenStimmen() {
        auto zwischen = [](int i, int a, int b) {
            return i >= std::min(a, b) && i <= std::max(a, b);
        };
        for (int k = 0; k < 2; ++k)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x) {
                    // The expected flag is built from the marking alone and then compared with
                    // what the cell carries, so both a missing flag and a leftover one fail.
                    bool soll = false;
                    if (markierung.feldmarkiert)
                        soll = k == markierung.begz &&
                               zwischen(x, markierung.begx, markierung.endx) &&
                               zwischen(y, markierung.begy, markierung.endy);
                    // Marked titles flag cells only when mitkarten is set. Columns and rows then
                    // reach through both sheets, since no sheet is compared, whereas zmarkiert
                    // covers the single sheet zblatt.
                    if (markierung.mitkarten) {
                        soll = soll ||
                               (markierung.xmarkiert &&
                                zwischen(x, markierung.xvon, markierung.xbis)) ||
                               (markierung.ymarkiert &&
                                zwischen(y, markierung.yvon, markierung.ybis)) ||
                               (markierung.zmarkiert && k == markierung.zblatt);
                    }
                    // Only the corner where a field marking began carries the start flag; a
                    // marking made through titles has no such cell.
                    const bool anfang = markierung.feldmarkiert && x == markierung.begx &&
                                        y == markierung.begy && k == markierung.begz;
                    if (plan.tafel.setzenok(x, y, k) != soll ||
                        plan.tafel.setzenokanfang(x, y, k) != anfang)
                        return ::testing::AssertionFailure()
                               << "flags " << int(zelle(x, y, k).zustand) << " at " << x << "," << y
                               << "," << k;
                }
        // The flags are added as numbers, so a field and a column marked at once give 2 and fail.
        // No marking at all gives 0 and is fine.
        const int arten = markierung.feldmarkiert + markierung.xmarkiert + markierung.ymarkiert +
                          markierung.zmarkiert;
        if (arten > 1) return ::testing::AssertionFailure() << arten << " kinds of marking";
        return ::testing::AssertionSuccess();
    }

    // One random step; beschreibung says what it was.
    void schritt(Zufall& z, std::string& beschreibung) {
        // Position and shift are drawn for every step, even for kinds that ignore them. Of the ten
        // equally likely kinds, three are cell clicks and two are title clicks.
        const int x = wuerfel(z, 0, 3), y = wuerfel(z, 0, 2);
        const int keys = wuerfel(z, 0, 2) == 0 ? platform::shiftKey : 0;
        // A disabled menu entry cannot be chosen by a user, so the commands are sent only after
        // asking this.
        auto frei = [&](int id) { return p.menus.enabled(id); };
        switch (wuerfel(z, 0, 9)) {
            case 0:
            case 1:
            case 2: {
                beschreibung = "click " + std::to_string(x) + "," + std::to_string(y) +
                               (keys ? " with shift" : "");
                // True when this click is the target of a pending command: a field is marked, a
                // command is chosen and the clicked cell lies outside the marking. It has to be
                // worked out before klick, which may change the marking, and the same goes for the
                // copies taken below.
                const bool ziel = !keys && markierung.feldmarkiert && markierung.auswahl > 0 &&
                                  !plan.tafel.setzenok(x, y, sicht.aktblatt);
                const int auswahl = markierung.auswahl;
                const auto vorher = karten();
                const auto quelle = markierte();
                const std::array<int, 3> b{markierung.begx, markierung.begy, markierung.begz};
                const brett::Schnappschuss s = brett::schnappschuss(plan);
                const int ergebnis = klick(x, y, keys);
                // Choice 2 is the copy, the one case in which the number of cards may grow: five
                // cards and a marking that holds two must give seven. A copy that does not return
                // 1 falls through to the last branch, where nothing may be added.
                if (ziel && auswahl == 2 && ergebnis == 1) {
                    auto erwartet = vorher;
                    erwartet.insert(quelle.begin(), quelle.end());
                    EXPECT_EQ(karten(), erwartet) << "a copy adds the marked cards";
                } else if (ziel && auswahl >= 6) {
                    // Only the two cards of a content transfer change.
                    const brett::Schnappschuss n = brett::schnappschuss(plan);
                    // The snapshot runs through x fastest, then y, then the sheet, with twelve
                    // cells to a sheet. Index 17 gives x = 1, y = 4 % 3 = 1 and sheet 1.
                    for (std::size_t i = 0; i < s.karten.size(); ++i) {
                        const int zx = i % 4, zy = (i / 4) % 3, zk = static_cast<int>(i / 12);
                        const bool beteiligt = (zx == x && zy == y && zk == sicht.aktblatt) ||
                                               (zx == b[0] && zy == b[1] && zk == b[2]);
                        if (!beteiligt) {
                            EXPECT_EQ(n.karten[i].gespeichert(), s.karten[i].gespeichert())
                                << "cell " << i;
                        }
                    }
                } else {
                    // Moves, swaps, refused copies and clicks that only mark may rearrange cards
                    // but must keep the same set.
                    EXPECT_EQ(karten(), vorher);
                }
                return;
            }
            case 3:
                beschreibung = "sheet change";
                blatt(1 - sicht.aktblatt);
                return;
            case 4: {
                const int id =
                    std::array{idm::verschieben, idm::duplizieren, idm::tauschen}[wuerfel(z, 0, 2)];
                // The description is set before the early return, so a trace also names a step
                // that did nothing.
                beschreibung = "command " + std::to_string(id);
                if (!frei(id)) return;
                tafel.CommandMsg(platform::mainWindow, id);
                return;
            }
            case 5:
                beschreibung = "content dialog";
                if (!p.menus.item("Karteninhalt").enabled) return;
                // The dialog's result is written directly into the marking: one of five kinds of
                // transfer, and choice 6 or 7. A later plain click on an unmarked cell is then
                // checked by the branch for choices from 6 up.
                markierung.suche.uebertragart = wuerfel(z, 1, 5);
                markierung.auswahl = wuerfel(z, 6, 7);
                tafel.menue.ausfeldmenue();
                return;
            case 6:
                // The literal is split because a hex escape takes in all following hex digits, and
                // the b after it would be one.
                beschreibung =
                    "tray dialog, \xDC"
                    "bertragen";
                // An empty tray reports -1, which would leave no valid range for the draw below.
                if (plan.ablage.gibletztepos() < 0) return;
                plan.ablage.setauswahlpos(wuerfel(z, 0, plan.ablage.gibletztepos()));
                markierung.loeschfeld();
                markierung.auswahl = 5;
                tafel.menue.ausfeldmenue();
                return;
            case 7: {
                beschreibung = "command 1240 or 1225";
                const auto vorher = karten();
                // The second command asks the menu again, because the first may have changed what
                // is enabled. The set of cards must stay equal, so a card taken off the board has
                // to turn up in the tray.
                if (frei(idm::entfernen)) tafel.CommandMsg(platform::mainWindow, idm::entfernen);
                if (frei(idm::abbrechen)) tafel.CommandMsg(platform::mainWindow, idm::abbrechen);
                EXPECT_EQ(karten(), vorher);
                return;
            }
            case 8:
            case 9: {
                const int art = wuerfel(z, 0, 2);
                // Title clicks draw their own key, since they also know control, which cell clicks
                // here never use.
                const int taste =
                    std::array{0, platform::shiftKey, platform::controlKey}[wuerfel(z, 0, 2)];
                beschreibung =
                    "title click " + std::to_string(art) + " keys " + std::to_string(taste);
                const auto vorher = karten();
                if (art == 0) xklick(x, taste);
                if (art == 1) yklick(y, taste);
                if (art == 2) zklick(taste);
                EXPECT_EQ(karten(), vorher);
                return;
            }
        }
    }
};

// Only captions listed here count as refusals, and they are compared whole, so the variants with
// and without an exclamation mark are separate entries. A refusal with a new caption would escape
// the unchanged-plan check until it is added.
bool ablehnung(const std::string& caption) {
    static const std::set<std::string> ablehnungen = {"Auswahlfehler!",
                                                      "Auswahlfehler",
                                                      "Duplizierfehler!",
                                                      "Duplizierfehler",
                                                      "Maximumfehler!",
                                                      "Verschiebefehler!",
                                                      "Karteninhalt \xFC"
                                                      "bertragen.",
                                                      "Karteninhalt tauschen."};
    return ablehnungen.contains(caption);
}

TEST_F(Eigenschaft, RandomEditingKeepsCountersCardsAndMarksTrue) {
    int ablehnungen = 0, schritte = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        Zufall z(seed);
        anlegen(z);
        for (int n = 0; n < 250; ++n) {
            std::string beschreibung;
            // Set before the snapshot is taken, so that a refusal which wrongly clears it shows up
            // as a difference.
            plan.stand.altdatei = 1;  // as saved, which a refusal keeps
            const brett::Schnappschuss vorher = brett::schnappschuss(plan);
            // A larger count after the step means that a message appeared during it; the last one
            // shown decides whether it was a refusal.
            const std::size_t meldungen = p.messages.shown.size();
            schritt(z, beschreibung);
            ++schritte;
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " step " << n << ": " << beschreibung);
            ASSERT_TRUE(scripted::zaehlerFrisch(plan));
            ASSERT_TRUE(flaggenStimmen());
            ASSERT_TRUE(maximaGehalten());
            if (p.messages.shown.size() > meldungen && ablehnung(p.messages.shown.back().caption)) {
                ++ablehnungen;
                ASSERT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)))
                    << p.messages.shown.back().caption << ": " << p.messages.shown.back().text;
            }
            // The EXPECT checks inside schritt do not stop anything themselves. Leaving here keeps
            // one broken step from causing a flood of later failures.
            if (HasFailure()) return;
        }
    }
    // Without enough refusals the comparison above would hardly be exercised and the test could
    // pass while proving little.
    EXPECT_GT(ablehnungen, 100) << "the random steps should meet refusals";
    RecordProperty("steps", schritte);
}

// Random editing, then every step undone: the plan's file bytes are those
// of the start and the plan counts as saved; redone: those of the end. Half
// undone and edited on, then undone to the start, the steps that could have
// been redone are gone. After every undo and redo the counters equal a
// recount and no maximum is exceeded.
TEST_F(Eigenschaft, RandomEditingUndoneAndRedoneGivesBackEveryState) {
    // Collected over all seeds, since a single run need not meet each kind of step.
    std::set<std::string> namen;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        Zufall z(seed);
        anlegen(z);
        plan.stand.altdatei = 1;
        // Marks the current point of the history as the saved one, to which undoing must return.
        // It belongs before the first edit, together with the bytes in anfang.
        plan.verlauf.gespeichert();
        const std::vector<std::uint8_t> anfang = brett::dateibytes(plan);
        auto bearbeiten = [&](int n) {
            // Editing stops once the history holds its maximum, because the comparison with anfang
            // needs each step since the start to be still undoable.
            for (int i = 0; i < n && plan.verlauf.schritte() < Verlauf::hoechstschritte; ++i) {
                std::string beschreibung;
                schritt(z, beschreibung);
            }
        };
        // A failed ASSERT leaves only this lambda, so the caller goes on until its own HasFailure
        // check.
        auto nehmen = [&](bool zurueck, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) {
                const Verlaufsschritt* s = schrittnehmen(zurueck);
                ASSERT_NE(s, nullptr) << (zurueck ? "undo " : "redo ") << i;
                namen.insert(s->name);
                ASSERT_TRUE(scripted::zaehlerFrisch(plan)) << s->name;
                ASSERT_TRUE(maximaGehalten()) << s->name;
                ASSERT_TRUE(flaggenStimmen()) << s->name;
            }
        };
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        bearbeiten(250);
        const std::vector<std::uint8_t> ende = brett::dateibytes(plan);
        const std::size_t schritte = plan.verlauf.schritte();
        // A change that changed nothing (a card moved onto itself) is no step.
        const int gespeichert = schritte ? 1 : plan.stand.altdatei;
        nehmen(true, schritte);
        EXPECT_EQ(brett::dateibytes(plan), anfang);
        EXPECT_EQ(plan.stand.altdatei, gespeichert);
        EXPECT_EQ(schrittnehmen(true), nullptr);
        nehmen(false, schritte);
        EXPECT_EQ(brett::dateibytes(plan), ende);
        if (schritte) {
            EXPECT_EQ(plan.stand.altdatei, 0);
        }
        EXPECT_EQ(schrittnehmen(false), nullptr);

        // Rounds down: of nine steps four are undone and five remain beneath the new edits.
        nehmen(true, schritte / 2);
        bearbeiten(50);
        // Read before the loop, which runs until nothing can be undone. Only if something was
        // undone is the saved state expected to be back.
        const bool rueck = plan.verlauf.rueckschritt();
        while (plan.verlauf.rueckschritt()) nehmen(true, 1);
        EXPECT_EQ(brett::dateibytes(plan), anfang);
        if (rueck) {
            EXPECT_EQ(plan.stand.altdatei, 1);
        }
        if (HasFailure()) return;
    }
    // Guards the test's own reach: a name missing here means that the random steps no longer
    // produce that command, even though all comparisons passed.
    for (const char* name :
         {"Verschieben", "Duplizieren", "Tauschen", "Inhalt duplizieren", "Inhalt tauschen",
          "Zur\xFC"
          "cklegen",
          "Entfernen", "Zeilen verschieben", "Zeilen duplizieren", "Spalten tauschen",
          "Blatt verschieben", "Blatt tauschen"})
        EXPECT_TRUE(namen.contains(name)) << name << " was never undone";
}

}  // namespace
