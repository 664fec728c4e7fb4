// The position dialog ("dialog_19"), which moves the view to a column, row
// and sheet typed, and the search dialog ("dialog_21"), which sets the
// pattern of the card search and finds the first card from a start typed.
#include <array>
#include <string>

#include "dialogs/kennzeichenwahl.h"
#include "dialogs/readdialog.h"
#include "dialogs/suchen.h"
#include "dialogs/zahlfeld.h"
#include "plan/kartezeichnen.h"
#include "plan/planer.h"
#include "platform/messages.h"

namespace {

constexpr int spalte = 3050, zeile = 3040, blatt = 3020;
constexpr int schliessen = 3;

void zeigeziel(platform::Dialog& d, const std::array<int, 3>& ziel) {
    setzezahl(d, spalte, ziel[0] + 1);
    setzezahl(d, zeile, ziel[1] + 1);
    setzezahl(d, blatt, ziel[2] + 1);
}

// The column, row and sheet typed, counted from 1, each within the plan: true
// and ziel the cell counted from 0; else the message, and the dialog stays
// with the numbers as typed. A field that holds no number is out of range.
bool zielgelesen(platform::Dialog& d, const Planer& p, std::array<int, 3>& ziel) {
    const int anzahl[3] = {p.tafel.gibanzx(), p.tafel.gibanzy(), p.tafel.gibanzz()};
    const int felder[3] = {spalte, zeile, blatt};
    std::array<int, 3> gelesen{};
    for (int i = 0; i < 3; ++i) {
        int n = 0;
        if (!zahlfeld(d, felder[i], n) || n < 1 || n > anzahl[i]) {
            platform::messageBox(d.window(), "Zahl zu gro\xDF oder zu klein!",
                                 "Sprungziel fehler!");
            return false;
        }
        gelesen[i] = n - 1;
    }
    ziel = gelesen;
    return true;
}

class diaposition : public platform::DialogProcedure {
public:
    diaposition(Markierung& m, Sicht& s) : m_(m), s_(s) {}

    void init(platform::Dialog& d) override {
        setzezahl(d, 2520, s_.xerst + 1);
        setzezahl(d, 2521, s_.yerst + 1);
        setzezahl(d, 2522, s_.aktblatt + 1);
        for (int i = 0; i < 3; ++i) setzezahl(d, 2523 + i, m_.suche.merkpos[i] + 1);
        zeigeziel(d, m_.suche.zielpos);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == schliessen) d.end(1);
        if (id != 3100 || !zielgelesen(d, m_.plan, m_.suche.zielpos)) return;
        stellen(m_, s_);
        d.end(1);
    }

private:
    Markierung& m_;
    Sicht& s_;
};

class diasuchen : public platform::DialogProcedure {
public:
    diasuchen(Markierung& m, Sicht& s, platform::WindowId haupt)
        : m_(m), s_(s), p_(m.plan), haupt_(haupt) {}

    void init(platform::Dialog& d) override {
        m_.suche.zielpos = {0, 0, 0};
        zeigeziel(d, m_.suche.zielpos);
    }

    void paint(platform::Dialog&, platform::Canvas& c) override {
        rahmenindiasuka(p_, c, 8, 50, m_.suche.suchkarte);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        karte* muster = &m_.suche.suchkarte;
        switch (id) {
            case 2301:
                return neu(d, ReadDiafarbesuchen(p_.kartenfarben, d.window(), muster));
            case 2302:
                return neu(d, ReadDiafarbesuchen(p_.viereckfarben, d.window(), muster));
            case 2310:
                return neu(d, ReadDiafarbesuchen(p_.dreieckfarben, d.window(), muster));
            case 2303:
                return neu(d, ReadDiatextsuchen(p_.texteoben, d.window(), muster));
            case 2311:
                return neu(d, ReadDiatextsuchen(p_.texteunten, d.window(), muster));
            case 2202:
                return starten(d);
            case schliessen:
                return d.end(0);
        }
    }

private:
    static void neu(platform::Dialog& d, int geaendert) {
        if (geaendert) d.invalidate();
    }

    // The search begins one column behind zielpos: one column before the
    // start cell, so that the cell typed is the first one looked at.
    void starten(platform::Dialog& d) {
        std::array<int, 3> start{};
        if (!zielgelesen(d, p_, start)) return;
        m_.suche.zielpos = {start[0] - 1, start[1], start[2]};
        if (!zeigen(haupt_, suchen(m_))) return;
        zeigen(haupt_, stellensu(m_, s_));
        d.end(1);
    }

    Markierung& m_;
    Sicht& s_;
    Planer& p_;
    platform::WindowId haupt_;
};

}  // namespace

int ReadDiaposition(Markierung& m, Sicht& s, platform::WindowId haupt) {
    diaposition procedure(m, s);
    return ReadDialog(haupt, "dialog_19", procedure);
}

int ReadDiasuchen(Markierung& m, Sicht& s, platform::WindowId haupt) {
    diasuchen procedure(m, s, haupt);
    return ReadDialog(haupt, "dialog_21", procedure);
}
