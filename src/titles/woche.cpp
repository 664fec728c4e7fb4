/*
 * Works out which calendar weeks a sheet shows and turns them into titles. grwe must run first: it
 * fixes the base year and its first Monday, from which suche counts on across the years. woeckwe
 * stores what suche finds in a Blattwochen, whose title methods then need nothing more from the
 * calculator.
 */
#include "titles/woche.h"

#include <cstdio>

#include "titles/kalender.h"

namespace {

constexpr int montag = 1;

}  // namespace

int woche::grwe(int beginn, int turnus, int jahr) {
    beginn_ = beginn;
    turnus_ = turnus;
    jahr_ = jahr;
    const int w = kalender::normalisiert(jahr, 0, 1).wochentag;
    if (w == montag) {
        erstmo_ = 1;
        dezmo_ = 0;
        vorwoche_ = 0;
        if (beginn_ == 0) beginn_ = 1;
    } else {
        const int w7 = w == 0 ? 7 : w;  // Sunday counts as 7
        // A year that starts on a Sunday, such as 2023, has w7 = 7: week 0 begins on 26 December
        // and the first Monday is 2 January. dezembertag() reads jahr_ and dezmo_, so both are set
        // before it is called.
        dezmo_ = 33 - w7;
        erstmo_ = 9 - w7;
        vorwoche_ = (dezembertag() + 1) / 7 + 1;
    }
    gueltig_ = 1;
    return gueltig_;
}

int woche::dezembertag() const {
    return kalender::normalisiert(jahr_ - 1, 11, dezmo_).jahrestag;
}

woche::Woche woche::suche(int n) const {
    // The day is chosen so that wdatum lands on dezmo_ again: for base year 2023 it is 3, and 3 +
    // 7 * 51 is day 360 of 2022, 26 December.
    if (n == 0) return {vorwoche_, jahr_ - 1, dezembertag() - 7 * (vorwoche_ - 1) + 1};
    int c = jahr_;
    int f = erstmo_;
    while (n >= 53) {
        // The Monday 52 weeks after the first one, as a day of January of c.
        const kalender::Datum spaet = kalender::normalisiert(c, 0, f + 364);
        // From 2 January 2023, day 2 + 364 is already 1 January 2024, so 2023 has 52 weeks and n =
        // 53 becomes week 1 of 2024.
        if (spaet.jahr == c) {
            n -= 53;
            if (n == 0) return {53, c, f};
            f = kalender::normalisiert(c, 0, f + 364 + 7).tag;
        } else {
            n -= 52;
            f = spaet.tag;
        }
        ++c;
    }
    return {n, c, f};
}

Blattwochen woche::woeckwe(int s) const {
    const Woche erste = suche(beginn_ + s * turnus_);
    Blattwochen w;
    w.wnr_ = erste.nr;
    w.wjahr_ = erste.jahr;
    w.wmo_ = erste.mo;
    w.wnr2_ = suche(beginn_ + (s + 1) * turnus_ - 1).nr;
    w.turnus_ = turnus_;
    return w;
}

std::string Blattwochen::num() const {
    char text[32];
    if (turnus_ == 1)
        std::snprintf(text, sizeof text, "%d", wnr_);
    else
        std::snprintf(text, sizeof text, "%d/%d", wnr_, wnr2_);
    return text;
}

std::string Blattwochen::jahr() const {
    return std::to_string(wjahr_);
}

std::string Blattwochen::name(int i) const {
    if (i < 0 || i >= 7 * turnus_) return "XX";
    return kalender::wochentagkurz((i + 1) % 7);
}

std::string Blattwochen::wdatum(int i) const {
    if (i < 0 || i >= 7 * turnus_) return "##.##.##";
    return kalender::datumstext(kalender::normalisiert(wjahr_, 0, wmo_ + 7 * (wnr_ - 1) + i));
}
