/*
 * Runs the dialogs that create or resize a plan's board and its catalogues, and draws the about
 * box. The creating and the changing dialogs follow one path: init fills the number fields from
 * the plan, OK reads them back through lesen, and the Planer does the work. An entry that is no
 * number leaves the dialog open. The changing dialogs keep the sizes found by init in alt_,
 * because the comparison with the entries decides about warnings, refusals and which catalogues
 * are touched.
 */
#include "dialogs/vorgaben.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/zahlfeld.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr int ok = 1;
constexpr int abbrechen = 3;

// The edit fields of a dialog with the smallest value each accepts.
template <std::size_t N>
struct Felder {
    // id[i] and boden[i] belong together, and their order is also the order in which the values go
    // to the Planer.
    std::array<int, N> id;
    std::array<int, N> boden;
};
constexpr Felder<3> groesse{{2010, 2020, 2030}, {1, 1, 1}};
constexpr Felder<4> kataloge{{2040, 2050, 2060, 2070}, {1, 1, 10, 10}};

template <std::size_t N>
void zeigen(platform::Dialog& d, const Felder<N>& f, const std::array<int, N>& werte) {
    // The limit of three characters keeps a typed size at 999 or below.
    for (std::size_t i = 0; i < N; ++i) {
        d.limitText(f.id[i], 3);
        setzezahl(d, f.id[i], werte[i]);
    }
}

// The numbers of the fields, each raised to its floor; false when a field
// holds no number.
template <std::size_t N>
bool lesen(platform::Dialog& d, const Felder<N>& f, std::array<int, N>& werte) {
    // Small entries are raised without a message: 5 masks become 10. When a later field fails, the
    // earlier values are already written, so the caller must drop the whole array.
    for (std::size_t i = 0; i < N; ++i) {
        if (!zahlfeld(d, f.id[i], werte[i])) return false;
        werte[i] = std::max(werte[i], f.boden[i]);
    }
    return true;
}

// One smaller entry is enough, whatever the others do: {12, 12, 2} against {10, 10, 3} counts as
// smaller.
template <std::size_t N>
bool kleiner(const std::array<int, N>& neu, const std::array<int, N>& alt) {
    for (std::size_t i = 0; i < N; ++i)
        if (neu[i] < alt[i]) return true;
    return false;
}

void speicherfehler(platform::Dialog& d, long ergebnis) {
    char text[40];
    std::snprintf(text, sizeof text, "speicher=%ld", ergebnis);
    platform::messageBox(d.window(), text, "Speicher-fehler!");
    d.end(0);
}

// The presets stand in g before the plan is asked, and da passes on its answer. The dialog for a
// new plan ignores da, the one for a change closes without a plan.
std::array<int, 3> jetzigegroesse(const Planer& p, bool& da) {
    std::array<int, 3> g{10, 10, 3};
    da = p.AbfrageVorgaben(g[0], g[1], g[2]);
    return g;
}

std::array<int, 4> jetzigekataloge(const Planer& p, bool& da) {
    std::array<int, 4> k{20, 20, 10, 20};
    da = p.AbfrageVorKen(k[0], k[1], k[2], k[3]);
    return k;
}

}  // namespace

// ---- The size of a new plan

void diavorgaben::init(platform::Dialog& d) {
    bool da;
    zeigen(d, groesse, jetzigegroesse(plan_, da));
}

void diavorgaben::command(platform::Dialog& d, int id, platform::Notify) {
    // No return is needed here: the test for ok below leaves the method for this id too.
    if (id == abbrechen) d.end(0);
    std::array<int, 3> n;
    if (id != ok || !lesen(d, groesse, n)) return;
    const long ergebnis = plan_.AnlegenSpeicher(n[0], n[1], n[2]);
    // A result of 0 means that the board was not made. The caption is renewed only after this
    // test.
    if (ergebnis == 0) return speicherfehler(d, ergebnis);
    plan_.meldedatei();
    d.end(1);
}

// ---- A change of the plan's size

void diavorgabenaendern::init(platform::Dialog& d) {
    bool da;
    alt_ = jetzigegroesse(plan_, da);
    if (!da) return d.end(0);
    zeigen(d, groesse, alt_);
}

void diavorgabenaendern::command(platform::Dialog& d, int id, platform::Notify) {
    if (id == abbrechen) d.end(0);
    std::array<int, 3> n;
    if (id != ok || !lesen(d, groesse, n)) return;
    // Shrinking the board is allowed but has to be confirmed before the rebuild starts; any other
    // answer closes the dialog with the plan untouched.
    if (kleiner(n, alt_)) {
        char text[200];
        std::snprintf(text, sizeof text, "%s\n%s\n%s", "Der Planer wird an einer Seite kleiner.",
                      "Es gehen daher beim Neuaufbau", "Daten verloren!!");
        if (platform::messageBox(d.window(), text, "Planer \xC4nderung",
                                 platform::Buttons::okCancel) != platform::Answer::ok)
            return d.end(0);
    }
    Fensterfrage frage(d.window());
    // This zeigen is the overload for an Ergebnis, not the template above. It hands the result
    // back, so that it can be tested after it was shown.
    const Ergebnis e = zeigen(d.window(), plan_.planerumbauen(frage, n[0], n[1], n[2]));
    if (e.art == Ergebnis::Art::abgebrochen) return d.end(0);
    // A rebuild that failed leaves the plan as it was, but counted as changed.
    if (!e) plan_.geaendert();
    d.end(1);
}

// ---- The catalogues of a new plan

void diavorken::init(platform::Dialog& d) {
    bool da;
    zeigen(d, kataloge, jetzigekataloge(plan_, da));
}

void diavorken::command(platform::Dialog& d, int id, platform::Notify) {
    if (id == abbrechen) d.end(0);
    std::array<int, 4> n;
    if (id != ok || !lesen(d, kataloge, n)) return;
    const long ergebnis = plan_.AnlegenSpeKen(n[0], n[1], n[2], n[3]);
    if (ergebnis == 0) return speicherfehler(d, ergebnis);
    d.end(1);
}

// ---- A change of the catalogue sizes

void diavorkenaendern::init(platform::Dialog& d) {
    bool da;
    alt_ = jetzigekataloge(plan_, da);
    if (!da) return d.end(0);
    zeigen(d, kataloge, alt_);
}

void diavorkenaendern::command(platform::Dialog& d, int id, platform::Notify) {
    if (id == abbrechen) d.end(0);
    std::array<int, 4> n;
    if (id != ok || !lesen(d, kataloge, n)) return;
    // Unlike the board, a catalogue may not shrink. The dialog stays open here, so that the
    // entries can be corrected.
    if (kleiner(n, alt_)) {
        char text[200];
        std::snprintf(text, sizeof text, "%s\n%s\n%s", "Eine oder mehrer Vorgaben sind kleiner ",
                      "als vorher angegeben worden!!", "Dies ist nicht m\xF6glich!!");
        platform::messageBox(d.window(), text, "Vorgaben Eckwerte \xC4nderung");
        return;
    }
    // Pairs the method that resizes a catalogue with the caption of its error message, in the
    // order of the fields.
    struct Schritt {
        int (Planer::*aendern)(int);
        const char* vorgabe;
    };
    constexpr Schritt schritte[] = {{&Planer::aento, "Vorgabe Text oben"},
                                    {&Planer::aentu, "Vorgabe Text unten"},
                                    {&Planer::aenma, "Vorgabe Masken"},
                                    {&Planer::aenab, "Vorgabe Ablage"}};
    // Steps recorded with the old sizes cannot be taken back; with the sizes
    // as they were, they can.
    if (n != alt_) {
        plan_.verlauf.leeren();
        plan_.meldeverlauf();
    }
    for (int i = 0; i < 4; ++i) {
        // An unchanged size skips the call: going from {20, 20, 10, 20} to {20, 30, 10, 20} runs
        // only aentu(30).
        if (n[i] == alt_[i] || (plan_.*schritte[i].aendern)(n[i])) continue;
        platform::messageBox(d.window(), "Speicher zu klein !", schritte[i].vorgabe);
        return d.end(0);
    }
    plan_.geaendert();
    d.end(1);
}

// ---- The about box

void diainfo::command(platform::Dialog& d, int id, platform::Notify) {
    if (id == 2202) d.end(1);
}

void diainfo::paint(platform::Dialog&, platform::Canvas& c) {
    const char* zeilen[] = {"- KW36 -", "Plantafel am Bildschirm", "Version 1.07 vom 10.01.1995"};
    c.setTransparent(true);
    // Each line has a box 370 wide and 20 high, directly below the one before; the third reaches
    // from 50 to 70.
    for (int i = 0; i < 3; ++i)
        c.text({10, 10 + 20 * i, 10 + 370, 30 + 20 * i}, zeilen[i], platform::Align::centre);
}
