// kw36-tool describe FILE --cell COLUMN,ROW,SHEET [--area NAME] [--mask N]
//                   [--time-limit SECONDS]
#include "tool/describe.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iterator>

#include "evaluator/maauf.h"
#include "plan/planer.h"
#include "platform/basic/basic.h"
#include "platform/basic/codepage.h"
#include "platform/messages.h"

namespace {

// The area names of the card dialog, in the order of its area list.
const char* const bereiche[] = {"Karte", "Spalte", "Zeile", "Hinter", "Blatt", "Alles"};

// A whole number from 1 on.
bool nummer(std::string_view text, int& wert) {
    // from_chars stops at the first character that is no digit, so the end check turns down "3x";
    // " 3" and "+3" fail at once, and a number too large for int fails through ec. "0" parses but
    // misses the lower limit.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), wert);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && wert >= 1;
}

bool zelle(const std::string& text, Beschreibung& b) {
    const auto k1 = text.find(',');
    // Without a first comma the search must not go on, since npos + 1 is 0 and would start over at
    // the beginning. A third comma ends up in the sheet part, where nummer rejects it: "1,2,3,4"
    // leaves "3,4".
    const auto k2 = k1 == std::string::npos ? k1 : text.find(',', k1 + 1);
    if (k2 == std::string::npos) return false;
    const std::string_view t = text;
    return nummer(t.substr(0, k1), b.spalte) && nummer(t.substr(k1 + 1, k2 - k1 - 1), b.zeile) &&
           nummer(t.substr(k2 + 1), b.blatt);
}

std::string zeilenenden(const std::string& text) {
    std::string t;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops a carriage return only in front of a line feed; one standing elsewhere stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        t += text[i];
    }
    return t;
}

}  // namespace

bool describeOptionen(const Argumente& optionen, Beschreibung& b, std::string& fehler) {
    bool mitzelle = false;
    for (std::size_t i = 0; i < optionen.size(); i += 2) {
        const std::string& o = optionen[i];
        // Names are checked before values, so an unknown last option is reported as unknown, and
        // the final else below can only mean --time-limit.
        if (o != "--cell" && o != "--area" && o != "--mask" && o != "--time-limit") {
            fehler = "unknown option " + o;
            return false;
        }
        if (i + 1 == optionen.size()) {
            fehler = o + " needs a value";
            return false;
        }
        const std::string& wert = optionen[i + 1];
        if (o == "--cell") {
            mitzelle = zelle(wert, b);
            if (!mitzelle) {
                fehler = "--cell wants COLUMN,ROW,SHEET counted from 1, not " + wert;
                return false;
            }
        } else if (o == "--area") {
            const auto* n = std::find(std::begin(bereiche), std::end(bereiche), wert);
            if (n == std::end(bereiche)) {
                fehler = "--area wants Karte, Spalte, Zeile, Hinter, Blatt or Alles, not " + wert;
                return false;
            }
            // The position in bereiche is the area number that gibpos and matext receive, so the
            // list must not be reordered.
            b.bereich = static_cast<int>(n - std::begin(bereiche));
        } else if (o == "--mask") {
            if (!nummer(wert, b.maske)) {
                fehler = "--mask wants a mask number counted from 1, not " + wert;
                return false;
            }
        } else if (!nummer(wert, b.zeitgrenze)) {
            fehler = "--time-limit wants whole seconds from 1 on, not " + wert;
            return false;
        }
    }
    if (!mitzelle) fehler = "--cell COLUMN,ROW,SHEET is missing";
    return mitzelle;
}

// Returns 1 with fehler set when the cell or the mask cannot be found, and 1 with fehler untouched
// when the evaluation itself left messages; text may hold a result even then. Column, row and
// sheet in b count from 1, and only their upper limits are tested here, so the caller has to rule
// out smaller values.
int auswerten(const Planer& plan, const Beschreibung& b, std::string& text, std::string& titel,
              std::string& fehler) {
    text.clear();
    int nx, ny, nz;
    if (!plan.AbfrageVorgaben(nx, ny, nz) || !plan.AbfrageKenAng()) {
        fehler = "the plan is not complete";
        return 1;
    }
    char ort[160];
    std::snprintf(ort, sizeof ort, "column %d, row %d, sheet %d", b.spalte, b.zeile, b.blatt);
    if (b.spalte > nx || b.zeile > ny || b.blatt > nz) {
        fehler = std::string("no cell at ") + ort + ": the plan has " + std::to_string(nx) +
                 " columns, " + std::to_string(ny) + " rows and " + std::to_string(nz) + " sheets";
        return 1;
    }
    const int x = b.spalte - 1, y = b.zeile - 1, z = b.blatt - 1;
    if (!plan.tafel.kzelleaktiv(x, y, z)) {
        fehler = std::string("no card at ") + ort;
        return 1;
    }
    const ZellMask& masken = plan.maskenkatalog;
    if (b.maske > masken.gibanz()) {
        fehler = "no mask " + std::to_string(b.maske) + ": the plan has " +
                 std::to_string(masken.gibanz()) + " masks";
        return 1;
    }
    // Mask 1 is position 0; with 0 no mask was chosen, and the catalogue supplies the position for
    // the area.
    const int maske = b.maske ? b.maske - 1 : masken.gibpos(b.bereich);

    platform::TimeLimit grenze(std::chrono::seconds(b.zeitgrenze));
    platform::Services dienste = platform::services();
    // Replaces only the long-work service in a copy of the current ones. grenze and dienste are
    // declared before scope and so outlive it.
    dienste.longWork = &grenze;
    const platform::ServicesScope scope(dienste);
    maauf auswerter;
    const char* ergebnis =
        auswerter.matext(platform::noWindow, masken.gibtextdipos(maske), plan, x, y, z, b.bereich);
    // A null result leaves text empty, as cleared above; the title below needs its own test
    // because a std::string must not be made from a null pointer.
    if (ergebnis) text = ergebnis;
    const char* t = masken.gibtiteldipos(maske);
    titel = t ? t : "";
    return zeigen(platform::noWindow, auswerter.ergebnis()).meldungen.empty() ? 0 : 1;
}

int beschreiben(const Planer& plan, const Beschreibung& b, std::string& text, std::string& fehler) {
    std::string titel;
    const int code = auswerten(plan, b, text, titel, fehler);
    text = zeilenenden(codepage::toUtf8(text));
    return code;
}

int describe(const Argumente& a) {
    Beschreibung b;
    std::string fehler, text;
    // a.empty() is tested first because a.begin() + 1 needs an element. It also leaves fehler
    // empty, so a call without arguments prints just the usage.
    if (a.empty() || !describeOptionen(Argumente(a.begin() + 1, a.end()), b, fehler)) {
        if (!fehler.empty()) std::fprintf(stderr, "kw36-tool describe: %s\n", fehler.c_str());
        std::fputs(
            "usage: kw36-tool describe FILE --cell COLUMN,ROW,SHEET "
            "[--area Karte|Spalte|Zeile|Hinter|Blatt|Alles] [--mask N] [--time-limit SECONDS]\n",
            stderr);
        return 2;
    }
    Planer plan;
    if (!planladen(plan, a[0])) return 1;
    const int code = beschreiben(plan, b, text, fehler);
    // Text and error are printed independently: an evaluation with messages can still deliver text
    // on standard output while the exit code is 1.
    if (!text.empty()) std::printf("%s\n", text.c_str());
    if (!fehler.empty()) std::fprintf(stderr, "kw36-tool describe: %s\n", fehler.c_str());
    return code;
}
