#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "board/altdatei.h"
#include "csv/felder.h"
#include "csv/karten.h"
#include "csv/namen.h"
#include "plan/planer.h"

namespace csv {
namespace {

// The places of the columns in a line that are read.
enum Spalte {
    blatt,
    zeile,
    spalte,
    kartenfarbe = 6,
    viereckfarbe,
    dreieckfarbe,
    textoben,
    textunten
};
// What the maxima message calls the catalogues, in the order in which the
// plan counts them.
constexpr const char* katalognamen[] = {"Text oben", "Text unten", "Farbe Karte", "Farbe Drei",
                                        "Farbe Vier"};

struct Ort {
    int x, y, z;
};

// A card of a line that was taken.
struct Neu {
    Ort o;
    karte k;
};

// A number from 1 to hoechstens; 0 when it lies outside, -1 for no number.
int zahl(std::string_view s, int hoechstens) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    long long n = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc() && n >= 1 && n <= hoechstens ? int(n) : 0;
}

// The mark of a card in one catalogue: its key and the usage record of its
// entry with the maxima.
struct Kennung {
    int schluessel = 0;
    const Nutzung* nutzung = nullptr;
};

// The catalogues in the order in which the plan counts them (kennzeichen()).
using Kataloge = std::array<Kennzeichen*, 5>;

std::array<Kennung, 5> kennungen(const Kataloge& kataloge, const karte& k) {
    std::array<Kennung, 5> kennung;
    for (std::size_t c = 0; c < kataloge.size(); ++c) {
        const int s = kataloge[c]->schluessel(k);
        kennung[c] = {s, kataloge[c]->schluesselnutzung(s)};
    }
    return kennung;
}

// Calls f with each area's code, maximum and counter.
template <class F>
void jederbereich(Nutzung& n, F f) {
    f(bereichAlles, n.maxalles, n.anzalles);
    f(bereichBlatt, n.maxblatt, n.anzblatt);
    f(bereichHinter, n.maxhinter, n.anzhinter);
    f(bereichZeile, n.maxzeile, n.anzzeile);
    f(bereichSpalte, n.maxspalte, n.anzspalte);
}

// Counters under 64-bit keys other than 0, in one block found by open
// addressing: a counter costs no allocation of its own.
class Zaehlertabelle {
public:
    int& operator[](std::uint64_t schluessel) {
        if (2 * (belegt_ + 1) > plaetze_.size()) wachsen();
        Platz& p = suchen(plaetze_, schluessel);
        if (p.schluessel == 0) {
            p.schluessel = schluessel;
            ++belegt_;
        }
        return p.anzahl;
    }

private:
    struct Platz {
        std::uint64_t schluessel = 0;
        int anzahl = 0;
    };
    static Platz& suchen(std::vector<Platz>& plaetze, std::uint64_t schluessel) {
        const std::size_t maske = plaetze.size() - 1;
        std::size_t i = (schluessel * 0x9E3779B97F4A7C15ull) >> 20 & maske;
        while (plaetze[i].schluessel != 0 && plaetze[i].schluessel != schluessel)
            i = (i + 1) & maske;
        return plaetze[i];
    }
    void wachsen() {
        std::vector<Platz> neu(plaetze_.size() * 2);
        for (const Platz& p : plaetze_)
            if (p.schluessel != 0) suchen(neu, p.schluessel) = p;
        plaetze_ = std::move(neu);
    }

    std::vector<Platz> plaetze_ = std::vector<Platz>(1024);  // a power of 2
    std::size_t belegt_ = 0;
};

// How often each mark is used in each area around the cards, as the
// board and the cards taken so far give it. An area is counted on the board
// when a card in it is first checked there.
class Zaehlung {
public:
    Zaehlung(const Planer& p, const Kataloge& kataloge) : p_(p), kataloge_(kataloge) {
        const std::size_t nx = p.tafel.gibanzx(), ny = p.tafel.gibanzy(), nz = p.tafel.gibanzz();
        const std::size_t gebiete[] = {1, nz, nx * ny, nz * ny, nz * nx};
        for (int b = 0; b < 5; ++b) gezaehlt_[b].assign(gebiete[b], false);
    }

    // The card at o as if it were placed, each maximum of its marks against
    // the uses with it, as the plan checks a placed card: the catalogues and
    // areas in which one is exceeded, "" when none is.
    std::string pruefen(const std::array<Kennung, 5>& kennung, const Ort& o) {
        std::string text;
        geprueft_.clear();
        for (int c = 0; c < 5; ++c) {
            if (!kennung[c].nutzung || !kennung[c].schluessel) continue;
            Nutzung mit = *kennung[c].nutzung;
            jederbereich(mit, [&](int bereich, auto max, auto& anz) {
                anz = 0;
                if (max < 0) return;
                const std::uint64_t z = zaehler(c, kennung[c].schluessel, bereich, o);
                geprueft_.push_back(z);
                anz = anzahl_[z] + 1;
            });
            std::string liste;
            if (mit.groessermax(liste)) text += std::string(" ") + katalognamen[c] + ":" + liste;
        }
        return text;
    }
    // The card last checked is taken.
    void nehmen() {
        for (std::uint64_t z : geprueft_) ++anzahl_[z];
    }

private:
    // The key of the counter of the mark with key s of catalogue c in the
    // area around o, the area counted on the board first.
    std::uint64_t zaehler(int c, int s, int bereich, const Ort& o) {
        const std::uint64_t nummer = gebiet(bereich, o);
        const std::uint64_t g = nummer << 3 | std::uint64_t(bereich);
        if (!gezaehlt_[bereich - bereichAlles][nummer]) {
            gezaehlt_[bereich - bereichAlles][nummer] = true;
            zaehlen(bereich, o, g);
        }
        return g << 21 | std::uint64_t(c) << 18 | std::uint64_t(s);
    }

    // The number of the area around o among those of its kind.
    std::uint64_t gebiet(int bereich, const Ort& o) const {
        const std::uint64_t nx = p_.tafel.gibanzx(), ny = p_.tafel.gibanzy();
        switch (bereich) {
            case bereichBlatt:
                return o.z;
            case bereichHinter:
                return o.y * nx + o.x;
            case bereichZeile:
                return o.z * ny + o.y;
            case bereichSpalte:
                return o.z * nx + o.x;
            default:
                return 0;
        }
    }

    void zaehlen(int bereich, const Ort& o, std::uint64_t g) {
        const KZelle& t = p_.tafel;
        const bool allex = bereich != bereichHinter && bereich != bereichSpalte;
        const bool alley = bereich != bereichHinter && bereich != bereichZeile;
        const bool allez = bereich == bereichAlles || bereich == bereichHinter;
        for (int z = allez ? 0 : o.z; z < (allez ? t.gibanzz() : o.z + 1); ++z)
            for (int y = alley ? 0 : o.y; y < (alley ? t.gibanzy() : o.y + 1); ++y)
                for (int x = allex ? 0 : o.x; x < (allex ? t.gibanzx() : o.x + 1); ++x) {
                    const karte& k = t.gibkzelle(x, y, z);
                    if (!k.aktiv()) continue;
                    for (std::size_t c = 0; c < kataloge_.size(); ++c)
                        if (const int s = kataloge_[c]->schluessel(k))
                            ++anzahl_[g << 21 | std::uint64_t(c) << 18 | std::uint64_t(s)];
                }
    }

    const Planer& p_;
    Kataloge kataloge_;
    std::array<std::vector<bool>, 5> gezaehlt_;  // per area kind: which are counted
    Zaehlertabelle anzahl_;
    std::vector<std::uint64_t> geprueft_;  // the counters of the card last checked
};

// The fields of one line as a card; the reason when they name none.
class Kartenleser {
public:
    explicit Kartenleser(const Planer& p)
        : karte_(p.kartenfarben, 1),
          vier_(p.viereckfarben, FZelle::ebenen),
          drei_(p.dreieckfarben, FZelle::ebenen),
          oben_(p.texteoben),
          unten_(p.texteunten) {}

    std::optional<std::string> lesen(const std::vector<std::string>& f, karte& k) {
        k = karte{};
        struct Farbspalte {
            int spalte;
            Farbnamen& namen;
        };
        for (const Farbspalte& s :
             {Farbspalte{kartenfarbe, karte_}, Farbspalte{viereckfarbe, vier_},
              Farbspalte{dreieckfarbe, drei_}})
            if (auto fehler = s.namen.lesen(f[s.spalte], k))
                return std::string(spalten[s.spalte]) + " " + *fehler;
        int nummer = 0;
        if (auto fehler = oben_.lesen(f[textoben], nummer))
            return std::string(spalten[textoben]) + " " + *fehler;
        k.obentext = static_cast<std::int16_t>(nummer);
        if (auto fehler = unten_.lesen(f[textunten], nummer))
            return std::string(spalten[textunten]) + " " + *fehler;
        k.untentext = static_cast<std::int16_t>(nummer);
        if (!k.aktiv()) return "Karte ohne Kennzeichen";
        return std::nullopt;
    }

private:
    Farbnamen karte_, vier_, drei_;
    Textnamen oben_, unten_;
};

std::string feldname(const Ort& o) {
    return "Das Feld Blatt " + std::to_string(o.z + 1) + " Zeile " + std::to_string(o.y + 1) +
           " Spalte " + std::to_string(o.x + 1);
}

bool kopfzeile(const std::vector<std::string>& f) {
    if (f.size() != spalten.size()) return false;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i].size() != spalten[i].size()) return false;
        for (std::size_t j = 0; j < f[i].size(); ++j)
            if (std::tolower(static_cast<unsigned char>(f[i][j])) !=
                std::tolower(static_cast<unsigned char>(spalten[i][j])))
                return false;
    }
    return true;
}

}  // namespace

Einlesung karteneinlesen(Planer& p, std::string_view datei) {
    Einlesung e;
    auto melden = [&e](int zeile, const std::string& grund) {
        e.fehler.push_back("Zeile " + std::to_string(zeile) + ": " + grund);
    };
    if (datei.size() > groesstedatei) {
        e.fehler.push_back(
            "Die Datei ist gr\xF6\xDF"
            "er als " +
            std::to_string(groesstedatei >> 20) + " MB.");
        return e;
    }
    const std::string text = alsutf8(datei);
    Zeilenleser leser(text);
    std::vector<std::string> f;
    std::string fehler;
    if (!leser.naechste(f, fehler) || !kopfzeile(f)) {
        melden(1, "Die erste Zeile muss die Spalten nennen: " + kopf());
        return e;
    }

    const KZelle& t = p.tafel;
    const long long felder = (long long)t.gibanzx() * t.gibanzy() * t.gibanzz();
    Kartenleser kartenleser(p);
    const Kataloge kataloge = p.kennzeichen();
    Zaehlung zaehlung(p, kataloge);
    std::unordered_map<long long, int> belegt;  // cell -> the line whose card it takes
    std::vector<Neu> neu;
    while (leser.naechste(f, fehler)) {
        const int nr = leser.nummer();
        if (nr > felder + 1) {
            melden(nr, "Die Datei hat mehr Zeilen, als der Plan Felder hat.");
            break;
        }
        if (!fehler.empty()) {
            melden(nr, fehler);
            continue;
        }
        if (std::all_of(f.begin(), f.end(), [](const std::string& s) { return s.empty(); }))
            continue;
        if (f.size() != spalten.size()) {
            melden(nr, std::to_string(spalten.size()) + " Felder erwartet, " +
                           std::to_string(f.size()) + " gefunden");
            continue;
        }
        const int hoechst[] = {t.gibanzz(), t.gibanzy(), t.gibanzx()};
        int n[3];
        bool zahlen = true;
        for (int i = 0; i < 3 && zahlen; ++i) {
            n[i] = zahl(f[i], hoechst[i]);
            if (n[i] < 0) {
                melden(nr, std::string(spalten[i]) + " " + zitat(f[i]) + " ist keine Zahl");
                zahlen = false;
            }
        }
        if (!zahlen) continue;
        if (n[0] == 0 || n[1] == 0 || n[2] == 0) {
            melden(nr, "Das Feld Blatt " + f[blatt] + " Zeile " + f[zeile] + " Spalte " +
                           f[spalte] +
                           " liegt au\xDF"
                           "erhalb des Plans");
            continue;
        }
        const Ort o{n[2] - 1, n[1] - 1, n[0] - 1};
        karte k;
        if (auto grund = kartenleser.lesen(f, k)) {
            melden(nr, *grund);
            continue;
        }
        const long long zelle = ((long long)o.z * t.gibanzy() + o.y) * t.gibanzx() + o.x;
        if (t.kzelleaktiv(o.x, o.y, o.z)) {
            melden(nr, feldname(o) + " ist schon belegt");
            continue;
        }
        if (const auto b = belegt.find(zelle); b != belegt.end()) {
            melden(nr,
                   feldname(o) + " ist schon von Zeile " + std::to_string(b->second) + " belegt");
            continue;
        }
        const std::array<Kennung, 5> kennung = kennungen(kataloge, k);
        if (const std::string ueber = zaehlung.pruefen(kennung, o); !ueber.empty()) {
            melden(nr,
                   "Maximum \xFC"
                   "berschritten bei" +
                       ueber);
            continue;
        }
        zaehlung.nehmen();
        belegt.emplace(zelle, nr);
        neu.push_back({o, k});
    }
    if (!e.fehler.empty()) return e;
    for (const Neu& n : neu) {
        // The cell keeps its marking flags.
        karte& zelle = p.tafel.gibkzelle(n.o.x, n.o.y, n.o.z);
        const std::uint8_t flags = zelle.zustand;
        zelle = n.k;
        zelle.zustand = flags;
        p.setzsammler(n.k, bereichAlles);
        if (n.o.z == p.sicht.aktblatt) p.setzsammler(n.k, bereichBlatt);
    }
    e.karten = int(neu.size());
    if (!neu.empty()) geaendert();
    return e;
}

}  // namespace csv
