// Head and foot line templates.
#include "print/kfzeil.h"

#include <gtest/gtest.h>

#include "druckfixture.h"

using platform::LineAlign;

namespace {

using Kfzeil = DruckFixture;

TEST_F(Kfzeil, CodesAreReplacedAndTheLaterAlignmentCounts) {
    // The arguments are day, month, year, hour and minute: the row with &D and &U reads them back
    // as 04.03.2026 07:05, filled up to two digits.
    p.clock.stellen(4, 3, 2026, 7, 5);
    struct Fall {
        const char* vorlage;
        Druckmodus modus;
        const char* text;
        LineAlign ausrichtung;
    };
    // A code is the & with the character after it. S, N, T, D and U put in text, R and Z only set
    // the alignment. Any other pair drops out whole, small letters too, and so does a lone & at
    // the end: a&xb gives ab.
    const Fall faelle[] = {
        {"Seite &S von &N&R", Druckmodus::karte, "Seite 3 von PLAN.PLA", LineAlign::right},
        {"&D &U", Druckmodus::karte, "04.03.2026 07:05", LineAlign::left},
        {"&T", Druckmodus::karte, "Karte", LineAlign::left},
        {"&T", Druckmodus::maske, "MASKE: Karte", LineAlign::left},
        {"&T", Druckmodus::liste, "TITEL: Karte", LineAlign::left},
        {"a&&b", Druckmodus::karte, "ab", LineAlign::left},
        {"a&xb", Druckmodus::karte, "ab", LineAlign::left},
        {"ab&", Druckmodus::karte, "ab", LineAlign::left},
        {"&Rmitte&Z", Druckmodus::karte, "mitte", LineAlign::centre},
        {"&Z&Rrechts", Druckmodus::karte, "rechts", LineAlign::right},
        {"&r&z&s&n", Druckmodus::karte, "", LineAlign::left},
    };
    for (const Fall& f : faelle) {
        const Kopfzeile z = kfzeil(f.vorlage, f.modus, "Karte", 3, bezug.planname);
        EXPECT_EQ(z.text, f.text) << f.vorlage;
        EXPECT_EQ(z.ausrichtung, f.ausrichtung) << f.vorlage;
    }
}

TEST_F(Kfzeil, TheLineKeeps255Characters) {
    // Two names of 200 make 400 characters, so the cut falls inside the second, after its 55th.
    const std::string planname(200, 'n');
    EXPECT_EQ(kfzeil("&N&N", Druckmodus::karte, "", 1, planname).text, std::string(255, 'n'));
}

}  // namespace
