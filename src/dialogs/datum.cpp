// The date titles ("dialog_18", "Vorgabe Datum"): the date kind of each title
// line of the three axes, the year and the weeks the titles count from.
#include <array>
#include <span>

#include "dialogs/datum.h"
#include "dialogs/readdialog.h"
#include "dialogs/zahlfeld.h"
#include "plan/planer.h"
#include "platform/messages.h"

namespace {

constexpr int ok = 1;
constexpr int abbrechen = 3;
constexpr int jahrfeld = 2523;
constexpr int beginnfeld = 2520;
constexpr int turnusfeld = 2521;

// The kinds each axis offers, in the order of its combo boxes.
constexpr int achsenarten[] = {BLANK,    DAYNAME,  DAYNUM,   MONTH,   YEAR,
                               YDAYNAME, YDAYDATE, WDAYNAME, WDAYDATE};
constexpr int blattarten[] = {BLANK, MONTH, YEAR, YDAYNAME, YDAYDATE, WEEKNUM, WEEKYEAR};

// A number field checked against its range: the caption of the message
// when it holds no number, and caption and message when it is outside.
struct Pruefung {
    int feld, von, bis;
    const char* keinezahl;
    const char* titel;
    const char* bereichsfehler;
};
constexpr Pruefung jahrpruefung{jahrfeld,
                                1971,
                                2029,
                                "Fehler bei Jahr",
                                "Fehler bei Jahreszahl",
                                "Mu\xDF zwischen 1970 und 2030 sein!"};
constexpr Pruefung beginnpruefung{beginnfeld,
                                  0,
                                  51,
                                  "Fehler bei Wochenverschiebung",
                                  "Fehler bei Wochenverschiebung",
                                  "Eingabe von 0 bis 51 m\xF6glich!"};
constexpr Pruefung turnuspruefung{turnusfeld,
                                  1,
                                  51,
                                  "Fehler bei Wochenturnus",
                                  "Fehler bei Wochenturnus",
                                  "Turnus kann von 1 bis 51 gehen!"};

class diatiteldatum : public platform::DialogProcedure {
public:
    explicit diatiteldatum(Planer& p) : p_(p) {}

    void init(platform::Dialog& d) override {
        for (int i = 0; i < 6; ++i) {
            const Achsentitel& a = achse(i);
            const int art = i % 2 ? a.gibtize2() : a.gibtize1();
            const std::span<const int> arten = angebot(i);
            for (std::size_t k = 0; k < arten.size(); ++k) {
                d.addItem(2500 + i, datumswort(arten[k]));
                if (arten[k] == art) d.select(2500 + i, static_cast<int>(k));
            }
        }
        int beginn, turnus;
        p_.blaetter.gibwoche().gibgrwe(beginn, turnus);
        setzezahl(d, jahrfeld, p_.blaetter.gibvorgabejahr());
        setzezahl(d, beginnfeld, beginn);
        setzezahl(d, turnusfeld, turnus);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == abbrechen) return d.end(0);
        if (id != ok) return;
        const auto vorher = einstellung();
        for (int i = 0; i < 6; ++i) {
            const int k = d.selected(2500 + i);
            if (k < 0) continue;
            Achsentitel& a = achse(i);
            const int art = angebot(i)[k];
            i % 2 ? a.setztize2(art) : a.setztize1(art);
        }
        // A valid year is kept even when a later field fails, as are the
        // kinds: then the plan has changed, though the dialog stays open.
        int jahr, beginn, turnus;
        bool gueltig = gelesen(d, jahrpruefung, jahr);
        if (gueltig) p_.blaetter.setzvorgabejahr(jahr);
        gueltig =
            gueltig && gelesen(d, beginnpruefung, beginn) && gelesen(d, turnuspruefung, turnus);
        if (!gueltig) {
            if (einstellung() != vorher) p_.geaendert();
            return;
        }
        p_.blaetter.gibwoche().grwe(beginn, turnus, jahr);
        p_.geaendert();
        d.end(1);
    }

private:
    // The date kinds of the three axes and the year.
    std::array<int, 7> einstellung() const {
        return {p_.blaetter.gibtize1(),      p_.blaetter.gibtize2(), p_.zeilen.gibtize1(),
                p_.zeilen.gibtize2(),        p_.spalten.gibtize1(),  p_.spalten.gibtize2(),
                p_.blaetter.gibvorgabejahr()};
    }
    // Combos 2500, 2501 are the sheet's lines 1 and 2, then the rows', then
    // the columns'.
    Achsentitel& achse(int i) {
        Achsentitel* achsen[] = {&p_.blaetter, &p_.zeilen, &p_.spalten};
        return *achsen[i / 2];
    }
    static std::span<const int> angebot(int i) {
        if (i < 2) return blattarten;
        return achsenarten;
    }

    // The field's number; false after its message when it holds none or one
    // outside the range.
    static bool gelesen(platform::Dialog& d, const Pruefung& p, int& wert) {
        if (!zahlfeld(d, p.feld, wert)) {
            platform::messageBox(d.window(), "Eingabe falsch!", p.keinezahl);
            return false;
        }
        if (wert < p.von || wert > p.bis) {
            platform::messageBox(d.window(), p.bereichsfehler, p.titel);
            return false;
        }
        return true;
    }

    Planer& p_;
};

}  // namespace

int ReadDiatiteldatum(Planer& plan, platform::WindowId window) {
    diatiteldatum procedure(plan);
    return ReadDialog(window, "dialog_18", procedure);
}
