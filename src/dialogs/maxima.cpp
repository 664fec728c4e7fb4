// The rating of a mark ("dialog_15": its maxima against its uses) and the
// setting of its maxima ("dialog_13"), for colour entries and texts alike.
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <string>

#include "dialogs/kennzeichenwahl.h"
#include "dialogs/readdialog.h"
#include "dialogs/zahlfeld.h"

namespace {

constexpr int ok = 1;
constexpr int abbrechen = 3;

// The five areas in the order Alles, Blatt, Hinter, Zeile, Spalte.
std::array<int, 5> maxima(const Nutzung& n) {
    // The index is a contract: the dialogs compute control ids from it, and diamaxima::command
    // stores m[0] to m[4] back in this order.
    return {n.maxalles, n.maxblatt, n.maxhinter, n.maxzeile, n.maxspalte};
}
// Same order as maxima(), so that one index pairs a limit with its count.
std::array<int, 5> anzahlen(const Nutzung& n) {
    return {n.anzalles, n.anzblatt, n.anzhinter, n.anzzeile, n.anzspalte};
}

class diawertung : public platform::DialogProcedure {
public:
    explicit diawertung(const Nutzung& n) : n_(n) {}
    void init(platform::Dialog& d) override {
        const std::array<int, 5> m = maxima(n_), a = anzahlen(n_);
        // Each area has two neighbouring controls, ten ids from the next: for i = 2 (Hinter) the
        // maximum goes to 2930, the count to 2931.
        for (int i = 0; i < 5; ++i) {
            setzezahl(d, 2910 + 10 * i, m[i]);
            setzezahl(d, 2911 + 10 * i, a[i]);
        }
    }
    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == ok) d.end(1);
    }

private:
    const Nutzung& n_;
};

// A field read as a signed number; 0 when it holds none or one outside
// -32768 .. 32767.
int vorzeichenzahl(const std::string& text) {
    // Spaces are dropped at both ends only: " -1 " gives -1, but "12a" stops before letzt and
    // gives 0. So does "+5", as from_chars takes no plus sign.
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return 0;
    const auto ende = text.find_last_not_of(' ') + 1;
    int wert = 0;
    const char* erst = text.data() + anfang;
    const char* letzt = text.data() + ende;
    const auto [rest, fehler] = std::from_chars(erst, letzt, wert);
    // The bounds are those of std::int16_t, to which command casts three of the maxima; a number
    // too big for int already shows in fehler.
    if (fehler != std::errc() || rest != letzt || wert < -32768 || wert > 32767) return 0;
    return wert;
}

// The places where a mark is already used more often than the new maxima
// allow, one line each.
class diamaxima : public platform::DialogProcedure {
public:
    using Gleich = std::function<bool(const karte&)>;
    diamaxima(const Umfeld& u, Nutzung& n, Gleich gleich)
        : u_(u), n_(n), gleich_(std::move(gleich)), tafel_(u.plan.tafel) {}

    void init(platform::Dialog& d) override {
        d.setCaption("MAXIMAL");
        const std::array<int, 5> m = maxima(n_);
        for (int i = 0; i < 5; ++i) {
            d.limitText(feld(i), 5);
            setzezahl(d, feld(i), m[i]);
        }
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == abbrechen) return d.end(0);
        if (id != ok) return;
        // Lines left from an earlier OK would keep itemCount above 0, and no later numbers could
        // be accepted.
        d.clearItems(3000);
        std::array<int, 5> m;
        for (int i = 0; i < 5; ++i) m[i] = vorzeichenzahl(d.text(feld(i)));
        auflisten(d, m);
        // The list is itself the check: a single line means some maximum lies below the present
        // use. Then none of the five is stored, and the dialog stays open for other numbers.
        if (d.itemCount(3000) > 0) return;
        n_.maxalles = m[0];
        n_.maxblatt = m[1];
        n_.maxhinter = static_cast<std::int16_t>(m[2]);
        n_.maxzeile = static_cast<std::int16_t>(m[3]);
        n_.maxspalte = static_cast<std::int16_t>(m[4]);
        u_.geaendert();
        d.end(1);
    }

private:
    // Gives 3010 for Alles up to 3050 for Spalte, in the order of maxima().
    static int feld(int bereich) { return 3010 + 10 * bereich; }

    // The uses of the mark among the cells x0..x1, y0..y1, z0..z1.
    int zaehlen(int x0, int x1, int y0, int y1, int z0, int z1) const {
        // Both ends of each range count, so a single row or column is given as the same number
        // twice; an upper end of -1 gives 0.
        int n = 0;
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) n += gleich_(tafel_.gibkzelle(x, y, z)) ? 1 : 0;
        return n;
    }

    template <class... Args>
    static void zeile(platform::Dialog& d, const char* format, Args... werte) {
        char text[80];
        std::snprintf(text, sizeof text, format, werte...);
        d.addItem(3000, text);
    }

    // A negative maximum sets no limit and its area is skipped, while 0 allows no use at all; an
    // empty field reads as 0, not as unlimited. Alles relies on the stored counter, the other four
    // areas are counted on the board.
    void auflisten(platform::Dialog& d, const std::array<int, 5>& m) const {
        const int nx = tafel_.gibanzx(), ny = tafel_.gibanzy(), nz = tafel_.gibanzz();
        if (m[0] >= 0 && n_.anzalles > m[0]) zeile(d, "Alles: -> %d mal", n_.anzalles);
        if (m[1] >= 0)
            for (int z = 0; z < nz; ++z)
                if (int n = zaehlen(0, nx - 1, 0, ny - 1, z, z); n > m[1])
                    zeile(d, "Blatt: %d -> %d mal", z + 1, n);
        // One position through all sheets: with m[2] = 1 and the mark at x = 2, y = 0 on three
        // sheets, the line is "Spalte: 3 Zeile: 1 -> 3 mal".
        if (m[2] >= 0)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x)
                    if (int n = zaehlen(x, x, y, y, 0, nz - 1); n > m[2])
                        zeile(d, "Spalte: %d Zeile: %d -> %d mal", x + 1, y + 1, n);
        // One row within one sheet: x runs over the full width while y and z stay fixed.
        if (m[3] >= 0)
            for (int z = 0; z < nz; ++z)
                for (int y = 0; y < ny; ++y)
                    if (int n = zaehlen(0, nx - 1, y, y, z, z); n > m[3])
                        zeile(d, "Blatt: %d Zeile: %d -> %d mal", z + 1, y + 1, n);
        // One column within one sheet: here y runs, and x and z stay fixed.
        if (m[4] >= 0)
            for (int z = 0; z < nz; ++z)
                for (int x = 0; x < nx; ++x)
                    if (int n = zaehlen(x, x, 0, ny - 1, z, z); n > m[4])
                        zeile(d, "Blatt: %d Spalte: %d -> %d mal", z + 1, x + 1, n);
    }

    const Umfeld& u_;
    Nutzung& n_;
    Gleich gleich_;
    const KZelle& tafel_;
};

// Callers must test for null before they use the entry's nutzung.
farbe* gewaehlteseintrag(FZelle& f) {
    return FZelle::eintrag(f.knoten[f.ebene], f.mpos[f.ebene]);
}

}  // namespace

int ReadDiawertung(FZelle& f, platform::WindowId window) {
    const farbe* e = gewaehlteseintrag(f);
    if (!e) return 0;
    diawertung wertung(e->nutzung);
    return ReadDialog(window, "dialog_15", wertung);
}

int ReadDiamax(const Umfeld& u, FZelle& f, platform::WindowId window) {
    farbe* e = gewaehlteseintrag(f);
    if (!e) return 0;
    // Capturing f by reference is enough, because the modal dialog ends before this function
    // returns. The match test is the only thing that differs between colours and texts.
    diamaxima maxima(u, e->nutzung, [&f](const karte& k) { return f.farbindexgleich(k); });
    return ReadDialog(window, "dialog_13", maxima);
}

int ReadDiawertung(ZellText& t, platform::WindowId window) {
    const Nutzung* n = t.gibnutzung(t.gibpos());
    if (!n) return 0;
    diawertung wertung(*n);
    return ReadDialog(window, "dialog_15", wertung);
}

int ReadDiamax(const Umfeld& u, ZellText& t, platform::WindowId window) {
    // The pointer is not const here, unlike in ReadDiawertung, because an accepted OK writes the
    // new maxima through it.
    Nutzung* n = t.gibnutzung(t.gibpos());
    if (!n) return 0;
    diamaxima maxima(u, *n, [&t](const karte& k) { return t.textindexgleich(k); });
    return ReadDialog(window, "dialog_13", maxima);
}
