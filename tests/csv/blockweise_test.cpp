// The import checks the cards of all lines at once, per mark value, and goes
// card by card only when one is refused; card by card it names every line
// refused. On many random boards, with random maxima in all five areas and
// random lists with failing lines, both ways must give the same: the same
// report, the same board and the same counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "csv/karten.h"
#include "plan/planer.h"
#include "support/scripted_platform.h"
#include "support/zaehler.h"

namespace {

using Zufall = std::mt19937;

int wuerfel(Zufall& z, int von, int bis) {
    return std::uniform_int_distribution(von, bis)(z);
}

constexpr int nx = 5, ny = 4, nz = 3;

// What an import leaves behind.
struct Ergebnis {
    std::vector<std::string> fehler;
    int karten = 0, altdatei = 0;
    std::vector<karte> zellen;     // every cell, flags included
    std::vector<Nutzung> zaehler;  // all five counters of every entry
};

class Blockweise : public ::testing::Test {
protected:
    // Small maxima in random areas, one in selten: they often bite on this
    // board.
    static void maxima(Zufall& z, Nutzung& n, int selten) {
        auto klein = [&](int bis) { return wuerfel(z, 1, selten) == 1 ? wuerfel(z, 0, bis) : -1; };
        n.maxalles = klein(20);
        n.maxblatt = klein(8);
        n.maxhinter = static_cast<std::int16_t>(klein(2));
        n.maxzeile = static_cast<std::int16_t>(klein(4));
        n.maxspalte = static_cast<std::int16_t>(klein(3));
    }

    // A mark as the list names it: mostly one of the first entries, with
    // fehler at times one that does not exist.
    static std::string text(Zufall& z, bool fehler) {
        const int n = wuerfel(z, 0, 40);
        return n == 0 && fehler ? "#9" : n < 10 ? "" : "#" + std::to_string(1 + n % 3);
    }
    static std::string farbpfad(Zufall& z, bool unter) {
        const int a = wuerfel(z, -2, 3);
        if (a < 0) return "";
        std::string pfad = "#" + std::to_string(a);
        if (unter && a == 0 && wuerfel(z, 0, 1)) pfad += " > #" + std::to_string(wuerfel(z, 0, 3));
        return pfad;
    }
    // A line for the cell at o, or with fehler at times for one outside the
    // plan or with a field too many.
    static std::string zeile(Zufall& z, int o, bool fehler) {
        std::string zeile = std::to_string(o / (nx * ny) + 1) + ";" +
                            std::to_string(o / nx % ny + 1) + ";" + std::to_string(o % nx + 1);
        if (fehler && wuerfel(z, 0, 40) == 0) zeile = "1;" + std::to_string(ny + 1) + ";1";
        zeile += ";B;Z;S;" + farbpfad(z, false) + ";" + farbpfad(z, false) + ";" +
                 farbpfad(z, true) + ";" + text(z, fehler) + ";" + text(z, fehler);
        if (fehler && wuerfel(z, 0, 40) == 0) zeile += ";";
        return zeile + "\r\n";
    }

    // A random plan, board and list from the seed, then the import.
    Ergebnis laufen(unsigned seed, bool blockweise) {
        Zufall z(seed);
        Planer plan;
        EXPECT_GT(plan.AnlegenSpeicher(nx, ny, nz), 0);
        EXPECT_GT(plan.AnlegenSpeKen(3, 3, 10, 10), 0);
        plan.dreieckfarben.gibwurzel()[0].unter = FZelle::neub2();
        const int selten = wuerfel(z, 2, 30);
        for (int i = 0; i < 4; ++i) {
            if (i < 3) {
                maxima(z, *plan.texteoben.gibnutzung(i), selten);
                maxima(z, *plan.texteunten.gibnutzung(i), selten);
            }
            maxima(z, plan.kartenfarben.gibwurzel()[i].nutzung, selten);
            maxima(z, plan.dreieckfarben.gibwurzel()[i].nutzung, selten);
            maxima(z, plan.dreieckfarben.gibwurzel()[0].unter[i].nutzung, selten);
            maxima(z, plan.viereckfarben.gibwurzel()[i].nutzung, selten);
        }
        const int dichte = wuerfel(z, 0, 4);
        for (int k = 0; k < nz; ++k)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    if (wuerfel(z, 0, 9) >= dichte) continue;
                    karte& c = plan.tafel.gibkzelle(x, y, k);
                    c.obentext = static_cast<std::int16_t>(wuerfel(z, 0, 3));
                    c.untentext = static_cast<std::int16_t>(wuerfel(z, 0, 3));
                    c.kartenfarbe = static_cast<std::uint8_t>(wuerfel(z, 0, 3));
                    c.dreieckfarbe[0] = static_cast<std::uint8_t>(wuerfel(z, 1, 3));
                    if (c.dreieckfarbe[0] == 1)
                        c.dreieckfarbe[1] = static_cast<std::uint8_t>(wuerfel(z, 0, 3));
                }
        plan.tafel.setzen(wuerfel(z, 0, nx - 1), wuerfel(z, 0, ny - 1), wuerfel(z, 0, nz - 1));
        const int blatt = wuerfel(z, 0, nz - 1);
        plan.Zaehlersetzen();
        plan.blattzaehlen(blatt);  // the sheet on show
        // The lines name the cells in a random order; with fehler they name
        // cells taken on the board or by a line before, too, and give other
        // faults.
        std::string liste =
            "Blatt;Zeile;Spalte;Blatttitel;Zeilentitel;Spaltentitel;Kartenfarbe;"
            "Viereckfarbe;Dreieckfarbe;Text oben;Text unten\r\n";
        const bool fehler = wuerfel(z, 0, 1);
        std::vector<int> orte(nx * ny * nz);
        for (int i = 0; i < nx * ny * nz; ++i) orte[std::size_t(i)] = i;
        std::shuffle(orte.begin(), orte.end(), z);
        for (int n = wuerfel(z, 0, nx * ny * nz / 2), i = 0; n > 0; --n, ++i) {
            if (fehler && i > 0 && wuerfel(z, 0, 20) == 0) --i;
            const int o = orte[std::size_t(i)];
            if (!fehler && plan.tafel.kzelleaktiv(o % nx, o / nx % ny, o / (nx * ny))) continue;
            liste += zeile(z, o, fehler);
        }

        plan.stand.altdatei = 1;
        plan.blockweise = blockweise;
        const csv::Einlesung e = csv::karteneinlesen(plan, liste);
        EXPECT_TRUE(scripted::zaehlerFrisch(plan));
        Ergebnis r{e.fehler, e.karten, plan.stand.altdatei, {}, {}};
        for (int k = 0; k < nz; ++k)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) r.zellen.push_back(plan.tafel.gibkzelle(x, y, k));
        plan.jedenutzung([&](Nutzung& n) { r.zaehler.push_back(n); });
        return r;
    }

    scripted::Platform pf;
};

::testing::AssertionResult gleich(const Ergebnis& a, const Ergebnis& b) {
    if (a.fehler != b.fehler) {
        auto f = ::testing::AssertionFailure() << "other reports:";
        for (const std::string& s : a.fehler) f << "\n  " << s;
        f << "\nagainst";
        for (const std::string& s : b.fehler) f << "\n  " << s;
        return f;
    }
    if (a.karten != b.karten || a.altdatei != b.altdatei)
        return ::testing::AssertionFailure() << "other cards taken or altdatei";
    for (std::size_t i = 0; i < a.zellen.size(); ++i)
        if (!(a.zellen[i] == b.zellen[i])) return ::testing::AssertionFailure() << "cell " << i;
    for (std::size_t i = 0; i < a.zaehler.size(); ++i)
        if (!(a.zaehler[i] == b.zaehler[i])) return ::testing::AssertionFailure() << "entry " << i;
    return ::testing::AssertionSuccess();
}

TEST_F(Blockweise, GivesTheSameAsCardByCardOnRandomBoards) {
    int angenommen = 0, maximumfehler = 0, nurmaximum = 0;
    for (unsigned seed = 0; seed < 20000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Ergebnis einzeln = laufen(seed, false);
        ASSERT_TRUE(gleich(laufen(seed, true), einzeln));
        if (einzeln.karten > 0) ++angenommen;
        int maximum = 0;
        for (const std::string& f : einzeln.fehler) maximum += f.find("Maximum") != f.npos;
        maximumfehler += maximum > 0;
        nurmaximum += maximum > 0 && maximum == int(einzeln.fehler.size());
    }
    // Each way is taken often enough to count.
    EXPECT_GT(angenommen, 2000);
    EXPECT_GT(maximumfehler, 4000);
    EXPECT_GT(nurmaximum, 2000);
}

}  // namespace
