// The dialogs of a double click on a shared plan: OK sends their change to
// the other planners while the dialog is still open, and a change they
// refused leaves it open on what the plan holds now.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>

#include "dialogs/doppelklick.h"
#include "dokument.h"

namespace geteilt {
namespace {

using scripted::OpenDialog;

constexpr int ok = 2202;
constexpr int abbrechen = 3;
constexpr int beschreibung = 2300;
constexpr int titel = 2200;

const std::string vonanna = "Die Karte wurde inzwischen von anna ge\xE4ndert.";

struct Gezeigt {
    std::string text;
    platform::WindowId owner;
    friend bool operator==(const Gezeigt&, const Gezeigt&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Gezeigt& g) {
        return o << '"' << g.text << "\" owned by " << g.owner;
    }
};

class GeteilteDialoge : public GeteilterPlan {
protected:
    // bernd's card dialog on the cell (x, y) of the first sheet, played by s.
    void kartendialog(int x, int y, std::function<void(OpenDialog&)> s) {
        p.dialogs.expect("dialog_5", std::move(s));
        Markierung& m = bernd->tafel.markierung;
        m.cursorx = x;
        m.cursory = y;
        kartedialog(bernd->tafel.umfeld(), m, platform::feld);
    }
    // In the card dialog: the top text t (1-based) chosen from its list.
    void obentext(OpenDialog& d, int t) {
        p.dialogs.expect("dialog_8", [t](OpenDialog& w) {
            w.choose(2203, t - 1);
            w.press(1);
        });
        d.press(2303);
    }
    // In the card dialog: the card colour f (1-based) chosen.
    void kartenfarbe(OpenDialog& d, int f) {
        p.dialogs.expect("dialog_12", [f](OpenDialog& w) {
            w.choose(2203, f - 1);
            w.press(2412);
        });
        d.press(2301);
    }
    // The messages shown since the last look, each with the beginning of
    // its text that the test names.
    std::vector<Gezeigt> gezeigt(std::size_t laenge = std::string::npos) {
        std::vector<Gezeigt> m;
        for (const scripted::Message& s : p.messages.shown)
            m.push_back({s.text.substr(0, laenge), s.owner});
        p.messages.shown.clear();
        return m;
    }
    karte bei(Ort o) const {
        karte k = bernd->plan.tafel.gibkzelle(o[0], o[1], o[2]);
        k.zustand = 0;
        return k;
    }
    // Both planners on a database of their own.
    void neu() {
        bernd.reset();
        anna.reset();
        datenbank = datenbankmitplan();
        anna = std::make_unique<Dokument>(adresse("anna"));
        bernd = std::make_unique<Dokument>(adresse("bernd"));
    }

    std::unique_ptr<Dokument> anna = std::make_unique<Dokument>(adresse("anna"));
    std::unique_ptr<Dokument> bernd = std::make_unique<Dokument>(adresse("bernd"));
};

// What the card dialog describes: the number of the top text.
std::string beschrieben(const karte& k) {
    if (!k.aktiv()) return "";
    char text[8];
    std::snprintf(text, sizeof text, "%3d", k.obentext);
    return text;
}

// bernd gives the empty cell (3, 3) the top text 1 in the card dialog while
// anna changes the plan; OK is refused, and the dialog shows the card as it
// is now, for OK or Abbrechen once more.
struct Fall {
    const char* was;
    std::function<Ergebnis(Dokument& anna)> inzwischen;
    std::string meldung;  // the message, or the beginning of it
    karte jetzt;          // the card after the refusal
    std::function<void(OpenDialog&)> danach;
    karte ende;  // the card when the dialog has closed
    int ergebnis;
};

TEST_F(GeteilteDialoge, ARefusedOkLeavesTheCardDialogOpenOnTheCardAsItIsNow) {
    const auto verschoben = [](Dokument& a) { return a.verschieben({2, 0, 0}, {3, 3, 0}); };
    // Top text 1 may be used once per row.
    const auto inderzeile = [](Dokument& a) { return a.duplizieren({0, 0, 0}, {5, 3, 0}); };
    const std::string maximum =
        "Karte oder Inhalt k\xF6nnen nicht in das Feld Blatt 1 Zeile 4 Spalte 4";
    const Fall faelle[] = {
        {"anna moved a card onto the cell; bernd gives it a colour", verschoben, vonanna,
         karteMit(3), [&](OpenDialog& d) { kartenfarbe(d, 5); }, karteMit(3, 5), 1},
        {"anna moved a card onto the cell; bernd cancels", verschoben, vonanna, karteMit(3),
         [](OpenDialog& d) { d.press(abbrechen); }, karteMit(3), 0},
        {"anna put top text 1 into the row; bernd takes text 2", inderzeile, maximum, karte{},
         [&](OpenDialog& d) { obentext(d, 2); }, karteMit(2), 1},
        {"anna put top text 1 into the row; bernd cancels", inderzeile, maximum, karte{},
         [](OpenDialog& d) { d.press(abbrechen); }, karte{}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        neu();
        std::vector<Gezeigt> meldungen;
        platform::WindowId fenster = 0;
        bool offen = false;
        karte jetzt{};
        std::string text;
        int gemalt = 0, ergebnis = -1;
        kartendialog(3, 3, [&](OpenDialog& d) {
            fenster = d.window();
            obentext(d, 1);
            ASSERT_TRUE(f.inzwischen(*anna));
            gemalt = d.invalidations;
            d.press(ok);
            offen = !d.ended;
            meldungen = gezeigt(f.meldung.size());
            jetzt = bei({3, 3, 0});
            text = d.text(beschreibung);
            gemalt = d.invalidations - gemalt;
            if (offen) f.danach(d);
            if (!d.ended) d.press(ok);
            ergebnis = d.result;
        });
        EXPECT_TRUE(offen);
        EXPECT_EQ((std::vector<Gezeigt>{{f.meldung, fenster}}), meldungen);
        EXPECT_EQ(f.jetzt, jetzt);
        EXPECT_EQ(beschrieben(f.jetzt), text);
        EXPECT_GT(gemalt, 0) << "the card is drawn anew in the dialog";
        EXPECT_EQ(f.ergebnis, ergebnis);
        EXPECT_EQ(f.ende, bei({3, 3, 0}));
        // Undo takes back the change that the second OK made, and nothing
        // after Abbrechen.
        const Verlaufsschritt* schritt = bernd->plan.verlauf.rueckschritt();
        EXPECT_EQ(f.ergebnis == 1 ? "Karte \xE4ndern" : "", schritt ? schritt->name : "");
        EXPECT_TRUE(maximagehalten(bernd->plan));
        // The dialog took the message: the main window has nothing to say.
        bernd->tafel.mitteilen();
        EXPECT_TRUE(gezeigt().empty());
        anna->horchen();
        EXPECT_EQ(karten(anna->plan), karten(bernd->plan));
    }
}

// A mask edited in the dialog was part of the change: it goes back with the
// card, and the mask list and the description show it as it is now.
TEST_F(GeteilteDialoge, AMaskEditedInTheRefusedDialogIsShownAsItIsNow) {
    std::vector<std::string> vorher, nachher;
    std::string text;
    kartendialog(3, 3, [&](OpenDialog& d) {
        p.dialogs.expect("dialog_9", [](OpenDialog& e) {
            e.type(2201, "");
            e.press(ok);
        });
        d.press(2205);
        obentext(d, 1);
        vorher = d.controls[2500].items;
        ASSERT_TRUE(anna->verschieben({2, 0, 0}, {3, 3, 0}));
        d.press(ok);
        ASSERT_FALSE(d.ended);
        nachher = d.controls[2500].items;
        text = d.text(beschreibung);
        d.press(abbrechen);
    });
    ASSERT_FALSE(vorher.empty());
    EXPECT_EQ("- ", vorher[0].substr(0, 2));
    vorher[0].replace(0, 2, "> ");
    EXPECT_EQ(vorher, nachher);
    EXPECT_EQ("  3", text);
    EXPECT_STREQ("{INDEX(TU)}", bernd->plan.maskenkatalog.gibtextdipos(0));
}

// A change of another cell meanwhile: OK closes the dialog at once, and both
// changes hold.
TEST_F(GeteilteDialoge, AChangeOfAnotherCellMeanwhileLetsOkCloseTheDialog) {
    int ergebnis = -1;
    kartendialog(3, 3, [&](OpenDialog& d) {
        obentext(d, 2);
        ASSERT_TRUE(anna->verschieben({2, 0, 0}, {4, 3, 0}));
        d.press(ok);
        ergebnis = d.ended ? d.result : -1;
    });
    EXPECT_EQ(1, ergebnis);
    EXPECT_TRUE(gezeigt().empty());
    EXPECT_EQ(karteMit(2), bei({3, 3, 0}));
    EXPECT_EQ(karteMit(3), bei({4, 3, 0}));
    anna->horchen();
    EXPECT_EQ(karten(anna->plan), karten(bernd->plan));
}

// The title dialogs of the column, row and sheet titles go the same way.
TEST_F(GeteilteDialoge, ARefusedTitleStaysInItsDialogWithTheTitleAsItIsNow) {
    Sicht& s = bernd->tafel.sicht;
    s.xletzt = 5;
    const platform::Rect spalte = s.feldrahmen(1, 0);
    std::vector<Gezeigt> meldungen;
    std::string jetzt;
    platform::WindowId fenster = 0;
    bool offen = false;
    p.dialogs.expect("dialog_2", [&](OpenDialog& d) {
        fenster = d.window();
        d.type(titel, "Dienstag");
        anna->spaltentitel(1, "Mittwoch");
        d.press(ok);
        offen = !d.ended;
        meldungen = gezeigt();
        jetzt = d.text(titel);
        d.type(titel, "Freitag");
        d.press(ok);
    });
    MoPoBeX(bernd->tafel.umfeld(), s, platform::randx, (spalte.left + spalte.right) / 2);
    EXPECT_TRUE(offen);
    EXPECT_EQ(
        std::vector<Gezeigt>(
            {{"Die Angabe \"Spaltentitel\" wurde inzwischen von anna ge\xE4ndert.", fenster}}),
        meldungen);
    EXPECT_EQ("Mittwoch", jetzt);
    EXPECT_STREQ("Freitag", bernd->plan.spalten.gibtitel(1));
    anna->horchen();
    EXPECT_STREQ("Freitag", anna->plan.spalten.gibtitel(1));
}

}  // namespace
}  // namespace geteilt
