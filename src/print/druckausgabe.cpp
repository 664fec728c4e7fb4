/*
 * Lays out a text on pages and prints it with a head and foot line on each page drawn. drucken()
 * splits the text into words, tabs, line ends and command lines and hands them one by one to
 * druckwort(), which moves the pen position x_, y_ and breaks lines and pages. The starting step
 * has to come first, as it sets the position, the bottom limit and the TAB stops that the others
 * use. Pages outside the choice are laid out too but not drawn, so page numbers and breaks do not
 * depend on it. A false from any step ends the copy.
 */
#include "print/druckausgabe.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The default TAB stops, in cm from the left margin.
constexpr std::array<float, 5> grundstopps = {2.0f, 4.0f, 6.0f, 8.0f, 10.0f};

// A stop further out than any paper reaches ends the ".TAB " numbers.
constexpr float weitesterstopp = 999;

}  // namespace

// On a page 2478 units wide, margins of 2 cm (236 units) on both sides give a frame from 236 to
// 2242.
platform::Rect seitenrahmen(const Seite& s, platform::Size seite) {
    return {einheiten(s.randlinks), einheiten(s.randoben), seite.width - einheiten(s.randrechts),
            seite.height - einheiten(s.randunten)};
}

Ergebnis raumpruefen(const Seite& s, platform::Size seite) {
    const platform::Rect r = seitenrahmen(s, seite);
    std::string text;
    // One line for each direction whose room is too small.
    const auto pruefen = [&](int raum, const char* erster, float a, const char* zweiter, float b,
                             int laenge, const char* wie, const char* wofuer) {
        // 2 cm are 236 units: a room of 236 passes, 235 is refused, and so is a negative one from
        // margins that overlap.
        if (raum >= einheiten(mindestraum)) return;
        char zeile[300];
        std::snprintf(zeile, sizeof zeile,
                      "Die R\xE4nder %s (%.2f cm) und %s (%.2f cm) lassen von der %.1f cm %s "
                      "Seite weniger als %g cm f\xFCr %s.",
                      erster, double(a), zweiter, double(b),
                      double(laenge) / double(platform::unitsPerCm), wie, double(mindestraum),
                      wofuer);
        text += (text.empty() ? "" : "\n") + std::string(zeile);
    };
    pruefen(r.width(), "links", s.randlinks, "rechts", s.randrechts, seite.width, "breiten",
            "die Zeilen");
    pruefen(r.height(), "oben", s.randoben, "unten", s.randunten, seite.height, "hohen",
            "den Text");
    if (text.empty()) return {};
    return Ergebnis::abgelehnt(text, "Seite einrichten");
}

namespace {

// The line cut to the width: a line on the left loses its end, one on the
// right its start, a centred one both, its end first.
std::string abschneiden(platform::Printer& drucker, std::string text, platform::LineAlign a,
                        int breite) {
    // For a centred line the side changes after each character: "ABCDE" loses E, then A, then D if
    // only "BC" fits.
    bool ende = a != platform::LineAlign::right;
    while (!text.empty() && drucker.textWidth(text) > breite) {
        if (ende)
            text.pop_back();
        else
            text.erase(0, 1);
        if (a == platform::LineAlign::centre) ende = !ende;
    }
    return text;
}

}  // namespace

void kfdrucken(platform::Printer& drucker, const std::string& vorlage, Druckmodus modus,
               std::string_view titel, std::string_view planname, int seite,
               const platform::Rect& rahmen, int y, int zeilenhoehe) {
    const Kopfzeile z = kfzeil(vorlage, modus, titel, seite, planname);
    // The box spans the whole frame, so the alignment is relative to the margins and not to the
    // text.
    drucker.text({rahmen.left, y, rahmen.right, y + zeilenhoehe},
                 abschneiden(drucker, z.text, z.ausrichtung, rahmen.width()), z.ausrichtung);
}

bool Druckausgabe::drucken(std::string_view t) {
    if (!druckwort(Schritt::anfang)) return false;
    // Behind a CR its LF.
    auto weiter = [&](std::size_t cr) {
        return cr + (cr + 1 < t.size() && t[cr + 1] == '\n' ? 2 : 1);
    };
    bool zeilenanfang = true;
    std::size_t i = 0;
    while (i < t.size()) {
        if (zeilenanfang && a_.punktbefehle && t[i] == '.') {
            const std::size_t cr = t.find('\r', i);
            // Without a CR, cr - i is still larger than what is left, and substr stops at the end
            // of the text. No line end step follows, so a command line takes up no height, and
            // zeilenanfang stays true for another one right after it.
            if (!druckwort(Schritt::punktbefehl, t.substr(i, cr - i))) return false;
            i = cr == std::string_view::npos ? t.size() : weiter(cr);
            continue;
        }
        zeilenanfang = false;
        const std::size_t e = t.find_first_of(" \t\r", i);
        if (e == std::string_view::npos) {
            if (!druckwort(Schritt::wort, t.substr(i)) || !druckwort(Schritt::zeilenende))
                return false;
            break;
        }
        if (t[e] == ' ') {
            // The blank stays with its word, so it counts in the width and moves x_ on to the next
            // word.
            if (!druckwort(Schritt::wort, t.substr(i, e + 1 - i))) return false;
            i = e + 1;
        } else if (t[e] == '\t') {
            if (e > i && !druckwort(Schritt::wort, t.substr(i, e - i))) return false;
            if (!druckwort(Schritt::tab)) return false;
            i = e + 1;
        } else {
            if (!druckwort(Schritt::wort, t.substr(i, e - i)) || !druckwort(Schritt::zeilenende))
                return false;
            i = weiter(e);
            zeilenanfang = true;
        }
    }
    return druckwort(Schritt::ende);
}

bool Druckausgabe::druckwort(Schritt art, std::string_view wort) {
    // abbruch_ refers to the caller's flag and is read anew at each step, so a job ended in the
    // middle of the text stops at the next word.
    if (abbruch_) return false;
    const platform::Rect& r = a_.rahmen;
    const int h = a_.zeilenhoehe;
    switch (art) {
        case Schritt::anfang:
            seite_ = 1;
            tabindex_ = -1;
            rechts_ = false;
            y_ = r.top;
            kopf();
            x_ = r.left;
            // With a frame bottom of 3268 and lines of 50, the limit is (65 - 2) * 50 = 3150 and
            // the foot line stands at 3200.
            unten_ = inhaltunten(r, h);
            // A ".TAB " line of an earlier copy must not carry over into this one.
            stopps_ = grundstopps;
            return true;
        case Schritt::wort:
            return wortsetzen(wort);
        case Schritt::zeilenende:
            y_ += h;
            tabindex_ = -1;
            rechts_ = false;
            x_ = r.left;
            // True at once if another line fits above the limit; otherwise the result is that of
            // the page break.
            return y_ + h < unten_ || umbruch();
        case Schritt::ende:
            return fuss();
        case Schritt::punktbefehl:
            if (wort.starts_with(".PAGE")) {
                if (!umbruch()) return false;
                // umbruch() sets only the height and the page number, so the return to the left
                // margin is done here.
                x_ = r.left;
            } else if (wort.starts_with(".TAB ")) {
                tabstopps(wort.substr(5));
            }
            return true;
        case Schritt::tab:
            tab();
            return true;
    }
    return false;
}

bool Druckausgabe::wortsetzen(std::string_view wort) {
    const platform::Rect& r = a_.rahmen;
    const int h = a_.zeilenhoehe;
    const int breite = drucker_.textWidth(wort);
    if (x_ + breite > r.right) {
        y_ += h;
        x_ = r.left;
        if (y_ + h >= unten_) {
            rechts_ = false;
            if (!umbruch()) return false;
        }
        // Wider than a whole line: character by character.
        if (x_ + breite > r.right && wort.size() > 2) {
            // Each character goes through druckwort() again and can wrap or break the page itself.
            // The test for more than two characters ends this recursion: a single character, or
            // one with its blank, is printed even if it is too wide.
            for (std::size_t i = 0; i < wort.size(); ++i)
                if (!druckwort(Schritt::wort, wort.substr(i, 1))) return false;
            return true;
        }
    }
    // After a TAB to a right-aligned stop, x_ is already the stop. The word is set to end there,
    // in the box from where the TAB began, and x_ stays put for what follows.
    if (rechts_) {
        if (sichtbar() && !wort.empty())
            drucker_.text({tabx_, y_, x_, y_ + h}, wort, platform::LineAlign::right);
        rechts_ = false;
        return true;
    }
    if (sichtbar() && !wort.empty()) drucker_.text({x_, y_}, wort);
    x_ += breite;
    return true;
}

// Up to five numbers separated by blanks replace the stops from the first
// on; the first text that is no number ends them.
void Druckausgabe::tabstopps(std::string_view zahlen) {
    for (float& stopp : stopps_) {
        const std::size_t anfang = zahlen.find_first_not_of(" \t");
        if (anfang == std::string_view::npos) return;
        zahlen.remove_prefix(anfang);
        // from_chars skips no blanks and takes no plus sign, hence the removal of both. ".TAB 3
        // -12.5 x" gives the stops 3, -12.5, 6, 8 and 10.
        if (zahlen.starts_with('+')) zahlen.remove_prefix(1);
        float wert;
        const auto [ende, fehler] =
            std::from_chars(zahlen.data(), zahlen.data() + zahlen.size(), wert);
        // Written as a negation so that a NaN, for which each comparison is false, ends the list
        // as well.
        if (fehler != std::errc() || !(std::fabs(wert) <= weitesterstopp)) return;
        stopp = wert;
        zahlen.remove_prefix(static_cast<std::size_t>(ende - zahlen.data()));
    }
}

void Druckausgabe::tab() {
    // The search begins behind the stop used last, so a second TAB moves on even if nothing was
    // printed in between. With no stop left, the TAB does nothing.
    for (int i = tabindex_ + 1; i < static_cast<int>(stopps_.size()); ++i) {
        const float stopp = stopps_[i];
        const int ort = einheiten(std::fabs(stopp) + a_.bezug.seite.randlinks);
        // With a left margin of 2 cm and x_ at 500, the default stop at 2 cm lies at 472 and is
        // passed over; the one at 4 cm, at 708, is taken.
        if (ort < x_) continue;
        tabindex_ = i;
        tabx_ = x_;
        x_ = ort;
        if (stopp < 0) rechts_ = true;
        return;
    }
}

bool Druckausgabe::sichtbar() const {
    return a_.wahl.prints(seite_);
}

void Druckausgabe::zeile(const std::string& vorlage) {
    if (sichtbar())
        kfdrucken(drucker_, vorlage, a_.modus, a_.titel, a_.bezug.planname, seite_, a_.rahmen, y_,
                  a_.zeilenhoehe);
}

void Druckausgabe::kopf() {
    zeile(a_.bezug.seite.kopfzeile);
    y_ = inhaltoben(a_.rahmen, a_.zeilenhoehe);
}

bool Druckausgabe::fuss() {
    y_ = unten_ + a_.zeilenhoehe;
    zeile(a_.bezug.seite.fusszeile);
    // A page that is not drawn has nothing to eject and counts as done.
    return !sichtbar() || drucker_.ejectPage();
}

bool Druckausgabe::umbruch() {
    // The foot line still needs the old page number and the head line the new one, so the number
    // changes between the two.
    if (!fuss()) return false;
    ++seite_;
    y_ = a_.rahmen.top;
    kopf();
    return true;
}
