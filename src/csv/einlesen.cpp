#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <numeric>
#include <optional>

#include "csv/felder.h"
#include "csv/karten.h"
#include "csv/namen.h"
#include "plan/blockzaehlung.h"
#include "plan/planer.h"
#include "plan/schluesselwerte.h"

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

// A number from 1 to hoechstens; 0 when it lies outside, -1 for no number.
// Its digits are added up with the value held above hoechstens once it is.
int zahl(std::string_view s, int hoechstens) {
    if (s.empty()) return -1;
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        n = std::min(n * 10 + (c - '0'), (long long)hoechstens + 1);
    }
    return n >= 1 && n <= hoechstens ? int(n) : 0;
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

// The number of the area of the kind around o among those of its kind, and
// how many there are.
std::size_t gebiet(const KZelle& t, int bereich, const Ort& o) {
    const std::size_t nx = t.gibanzx(), ny = t.gibanzy();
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
std::size_t gebiete(const KZelle& t, int bereich) {
    const std::size_t nx = t.gibanzx(), ny = t.gibanzy(), nz = t.gibanzz();
    const std::size_t anzahl[] = {1, nz, nx * ny, nz * ny, nz * nx};
    return anzahl[bereich - bereichAlles];
}

// Calls f with each cell of the board in the area of the kind around o.
template <class F>
void jedezelle(const KZelle& t, int bereich, const Ort& o, F f) {
    const bool allex = bereich != bereichHinter && bereich != bereichSpalte;
    const bool alley = bereich != bereichHinter && bereich != bereichZeile;
    const bool allez = bereich == bereichAlles || bereich == bereichHinter;
    for (int z = allez ? 0 : o.z; z < (allez ? t.gibanzz() : o.z + 1); ++z)
        for (int y = alley ? 0 : o.y; y < (alley ? t.gibanzy() : o.y + 1); ++y)
            for (int x = allex ? 0 : o.x; x < (allex ? t.gibanzx() : o.x + 1); ++x)
                f(t.gibkzelle(x, y, z));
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
        for (int b = bereichAlles; b <= bereichSpalte; ++b)
            gezaehlt_[b - bereichAlles].assign(gebiete(p.tafel, b), false);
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
        const std::uint64_t nummer = gebiet(p_.tafel, bereich, o);
        const std::uint64_t g = nummer << 3 | std::uint64_t(bereich);
        if (!gezaehlt_[bereich - bereichAlles][nummer]) {
            gezaehlt_[bereich - bereichAlles][nummer] = true;
            jedezelle(p_.tafel, bereich, o, [&](const karte& k) {
                if (!k.aktiv()) return;
                for (std::size_t i = 0; i < kataloge_.size(); ++i)
                    if (const int t = kataloge_[i]->schluessel(k))
                        ++anzahl_[g << 21 | std::uint64_t(i) << 18 | std::uint64_t(t)];
            });
        }
        return g << 21 | std::uint64_t(c) << 18 | std::uint64_t(s);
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

    std::optional<std::string> lesen(const std::vector<std::string_view>& f, karte& k) {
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

bool kopfzeile(const std::vector<std::string_view>& f) {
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

// The lines after the first: the reasons of those refused, in the order of
// the lines, and the cards of the others with their places.
struct Zeilen {
    std::vector<std::string> fehler;
    std::vector<karte> karten;
    std::vector<Ort> orte;
};

// Reads the lines of the list after the first. With zaehlung each card is
// checked against the maxima as it comes and taken only when it keeps them;
// without, every card that names a free cell is taken.
Zeilen zeilenlesen(Planer& p, std::string_view text, Zaehlung* zaehlung) {
    Zeilen z;
    auto melden = [&z](int zeile, const std::string& grund) {
        z.fehler.push_back("Zeile " + std::to_string(zeile) + ": " + grund);
    };
    Zeilenleser leser(text);
    std::vector<std::string_view> f;
    std::string fehler;
    leser.naechste(f, fehler);
    const KZelle& t = p.tafel;
    const long long felder = (long long)t.gibanzx() * t.gibanzy() * t.gibanzz();
    const int hoechst[] = {t.gibanzz(), t.gibanzy(), t.gibanzx()};
    Kartenleser kartenleser(p);
    std::vector<int> belegt(std::size_t(felder), 0);  // per cell the line whose card takes it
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
        if (std::all_of(f.begin(), f.end(), [](std::string_view s) { return s.empty(); })) continue;
        if (f.size() != spalten.size()) {
            melden(nr, std::to_string(spalten.size()) + " Felder erwartet, " +
                           std::to_string(f.size()) + " gefunden");
            continue;
        }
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
            melden(nr, "Das Feld Blatt " + std::string(f[blatt]) + " Zeile " +
                           std::string(f[zeile]) + " Spalte " + std::string(f[spalte]) +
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
        int& zelle = belegt[(std::size_t(o.z) * t.gibanzy() + o.y) * t.gibanzx() + o.x];
        if (t.kzelleaktiv(o.x, o.y, o.z)) {
            melden(nr, feldname(o) + " ist schon belegt");
            continue;
        }
        if (zelle) {
            melden(nr, feldname(o) + " ist schon von Zeile " + std::to_string(zelle) + " belegt");
            continue;
        }
        if (zaehlung) {
            const std::string ueber = zaehlung->pruefen(kennungen(p.kennzeichen(), k), o);
            if (!ueber.empty()) {
                melden(nr,
                       "Maximum \xFC"
                       "berschritten bei" +
                           ueber);
                continue;
            }
            zaehlung->nehmen();
        }
        zelle = nr;
        z.karten.push_back(k);
        z.orte.push_back(o);
    }
    return z;
}

// The cards of the lines checked all at once: when they keep every maximum
// placed all together, none is refused card by card either, as the counts
// there only grow. The uses of each value are counted once; areas 2 to 5 are
// counted only for the values whose uses in the whole plan are more than the
// area's maximum, and on the board only when such a value has cards there.
class Gesamtpruefung {
public:
    // karten: the cards of the lines, counted.
    Gesamtpruefung(Planer& p, const Zeilen& z, const Blockzaehlung& karten)
        : p_(p), z_(z), karten_(karten), kataloge_(p.kennzeichen()) {}
    ~Gesamtpruefung() { nummer_.leeren(); }
    Gesamtpruefung(const Gesamtpruefung&) = delete;
    Gesamtpruefung& operator=(const Gesamtpruefung&) = delete;

    bool haelt() {
        nummer_.vorbereiten(kataloge_);
        werte_.push_back({});  // number 0: no value to count
        int alle = 0;          // the areas to count for some value
        bool gebrochen = false;
        karten_.buchen(bereichAlles, 1);
        // Area 2 is counted on each card's own sheet.
        karten_.jederwert(0, [&](int c, int s, int anzahl, int bereiche) {
            if (bereiche < 0) gebrochen = true;
            if (bereiche <= 0) return;
            const Nutzung& n = *kataloge_[c]->schluesselnutzung(s);
            Wert w;
            for (int b = bereichBlatt; b <= bereichSpalte; ++b)
                if (const int m = bereichsmaximum(n, b); (bereiche & (1 << b)) && m >= 0)
                    w.hoechstens[b] = unsigned(m);
            nummer_.addieren(c, s, int(werte_.size()));
            werte_.push_back(w);
            alle |= bereiche;
            if (n.anzalles > anzahl) auftafel_ |= bereiche;
        });
        karten_.buchen(bereichAlles, -1);
        if (gebrochen) return false;
        if (!alle) return true;
        kartenwerte_.resize(z_.karten.size());
        std::vector<int> schluessel(z_.karten.size());
        for (std::size_t c = 0; c < kataloge_.size(); ++c) {
            kataloge_[c]->schluesselreihe(z_.karten, schluessel.data());
            for (std::size_t i = 0; i < schluessel.size(); ++i)
                kartenwerte_[i][c] = nummer_.wert(int(c), schluessel[i]);
        }
        anzahl_.assign(werte_.size(), 0);
        for (int b : {bereichBlatt, bereichHinter, bereichZeile, bereichSpalte})
            if ((alle & (1 << b)) && !bereichhaelt(b)) return false;
        return true;
    }

private:
    // A value to count: its maximum in each area in which it is counted,
    // else one that no count reaches.
    struct Wert {
        static constexpr unsigned frei = ~0u;
        std::array<unsigned, bereichSpalte + 1> hoechstens = {frei, frei, frei, frei, frei, frei};
    };

    // The cards in each area of the kind keep its maximum of each value to
    // count there.
    bool bereichhaelt(int bereich) {
        const KZelle& t = p_.tafel;
        // The values of the cards area by area: those of area g are
        // werte[anfang[g]] to werte[anfang[g + 1] - 1], one after the other
        // for a loop without a jump.
        std::vector<int> anfang(gebiete(t, bereich) + 1, 0);
        for (const Ort& o : z_.orte) ++anfang[gebiet(t, bereich, o) + 1];
        std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
        std::vector<std::array<int, 5>> werte(z_.karten.size());
        std::vector<Ort> orte(anfang.size() - 1);  // a place in each area
        {
            std::vector<int> platz(anfang.begin(), anfang.end() - 1);
            for (std::size_t i = 0; i < z_.orte.size(); ++i) {
                const std::size_t g = gebiet(t, bereich, z_.orte[i]);
                werte[std::size_t(platz[g]++)] = kartenwerte_[i];
                orte[g] = z_.orte[i];
            }
        }
        // Every value is counted, those not to count in the area too, and
        // number 0 for none: only those to count have a maximum. Each value
        // is checked where it is first met, and its count cleared there.
        std::vector<int> tafel;  // the values of the cards of the board in the area
        for (std::size_t g = 0; g + 1 < anfang.size(); ++g) {
            const std::span<const std::array<int, 5>> karten(werte.data() + anfang[g],
                                                             werte.data() + anfang[g + 1]);
            if (karten.empty()) continue;
            for (const auto& k : karten)
                for (int w : k) ++anzahl_[std::size_t(w)];
            if (auftafel_ & (1 << bereich))
                jedezelle(t, bereich, orte[g], [&](const karte& k) {
                    if (!k.aktiv()) return;
                    for (std::size_t c = 0; c < kataloge_.size(); ++c)
                        tafel.push_back(nummer_.wert(int(c), kataloge_[c]->schluessel(k)));
                });
            for (int w : tafel) ++anzahl_[std::size_t(w)];
            bool gehalten = true;
            for (const auto& k : karten)
                for (int w : k) {
                    gehalten &=
                        anzahl_[std::size_t(w)] <= werte_[std::size_t(w)].hoechstens[bereich];
                    anzahl_[std::size_t(w)] = 0;
                }
            for (int w : tafel) anzahl_[std::size_t(w)] = 0;
            tafel.clear();
            if (!gehalten) return false;
        }
        return true;
    }

    Planer& p_;
    const Zeilen& z_;
    const Blockzaehlung& karten_;
    const Kataloge kataloge_;
    std::vector<Wert> werte_;                             // the values to count, by their number
    Schluesselwerte& nummer_ = p_.zaehltabellen.nummern;  // per value to count: its number
    std::vector<std::array<int, 5>> kartenwerte_;  // per card and catalogue: its value's number
    int auftafel_ = 0;                             // the areas to count on the board
    std::vector<unsigned> anzahl_;                 // per value: its uses in one area
};

}  // namespace

std::uint64_t groesstedatei(const KZelle& t) {
    const std::uint64_t felder = std::uint64_t(t.gibanzx()) * t.gibanzy() * t.gibanzz();
    // A line the reader takes has at most laengste bytes before its "\n".
    return bom.size() + (felder + 1) * (Zeilenleser::laengste + 1);
}

std::string zugross(std::string_view name) {
    return "Die Datei " + (name.empty() ? std::string() : std::string(name) + " ") +
           "ist gr\xF6\xDF"
           "er, als eine Kartenliste dieses Plans sein kann (eine Zeile je Feld, jede bis " +
           std::to_string(Zeilenleser::laengste) + " Bytes).";
}

Einlesung karteneinlesen(Planer& p, std::string_view datei) {
    Einlesung e;
    if (datei.size() > groesstedatei(p.tafel)) {
        e.fehler.push_back(zugross({}));
        return e;
    }
    std::string umgewandelt;
    const std::string_view text = alsutf8(datei, umgewandelt);
    {
        Zeilenleser leser(text);
        std::vector<std::string_view> f;
        std::string fehler;
        if (!leser.naechste(f, fehler) || !kopfzeile(f)) {
            e.fehler.push_back("Zeile 1: Die erste Zeile muss die Spalten nennen: " + kopf());
            return e;
        }
    }
    // The cards are checked all at once; only when one is refused are they
    // read again and checked card by card, to name those refused.
    Zeilen z;
    std::optional<Blockzaehlung> karten;  // the cards taken, counted per value
    if (p.blockweise) {
        z = zeilenlesen(p, text, nullptr);
        if (!Gesamtpruefung(p, z, karten.emplace(p, z.karten)).haelt()) karten.reset();
    }
    if (!karten) {
        Zaehlung zaehlung(p, p.kennzeichen());
        z = zeilenlesen(p, text, &zaehlung);
    }
    e.fehler = std::move(z.fehler);
    if (!e.fehler.empty()) return e;
    if (!karten) karten.emplace(p, z.karten);
    std::vector<karte> gezeigt;  // the cards on the sheet on show
    for (std::size_t i = 0; i < z.karten.size(); ++i) {
        // The cell keeps its marking flags.
        const Ort& o = z.orte[i];
        karte& zelle = p.tafel.gibkzelle(o.x, o.y, o.z);
        const std::uint8_t flags = zelle.zustand;
        zelle = z.karten[i];
        zelle.zustand = flags;
        if (o.z == p.blatt()) gezeigt.push_back(z.karten[i]);
    }
    karten->buchen(bereichAlles, 1);
    Blockzaehlung(p, gezeigt).buchen(bereichBlatt, 1);
    e.karten = int(z.karten.size());
    if (e.karten) {
        p.geaendert();
        const KZelle& t = p.tafel;
        p.meldezellen({0, t.gibanzx() - 1, 0, t.gibanzy() - 1, 0, t.gibanzz() - 1});
    }
    return e;
}

}  // namespace csv
