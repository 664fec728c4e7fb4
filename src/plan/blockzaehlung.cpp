#include "plan/blockzaehlung.h"

#include <span>

#include "plan/planer.h"

namespace {

// A number per key of each of the five catalogues, 0 between uses: only the
// keys given a number are cleared, so a large catalogue costs nothing.
class Schluesselwerte {
public:
    void vorbereiten(const std::array<Kennzeichen*, 5>& kataloge) {
        for (std::size_t c = 0; c < kataloge.size(); ++c) {
            const auto n = static_cast<std::size_t>(kataloge[c]->schluesselanzahl());
            if (feld_[c].size() < n) feld_[c].resize(n);
        }
    }
    int wert(int c, int s) const { return feld_[c][s]; }
    void addieren(int c, int s, int n) {
        if (feld_[c][s] == 0) benutzt_[c].push_back(s);
        feld_[c][s] += n;
    }
    // One use of each key of the run but 0 (no entry), which are moved out
    // of it first: the empty cells would make a test of each key an
    // unpredictable branch, and counting them one long chain of additions.
    void zaehlen(int c, std::span<int> schluessel) {
        std::size_t n = 0;
        for (int s : schluessel) {
            schluessel[n] = s;
            n += s != 0;
        }
        int* feld = feld_[c].data();
        std::vector<int>& benutzt = benutzt_[c];
        for (int s : schluessel.first(n))
            if (feld[s]++ == 0) benutzt.push_back(s);
    }
    const std::vector<int>& benutzt(int c) const { return benutzt_[c]; }
    void leeren() {
        for (std::size_t c = 0; c < feld_.size(); ++c) {
            for (int s : benutzt_[c]) feld_[c][s] = 0;
            benutzt_[c].clear();
        }
    }

private:
    std::array<std::vector<int>, 5> feld_;
    std::array<std::vector<int>, 5> benutzt_;
};

// The keys of the cards of a rectangle, row by row, per catalogue.
class Schluesselfeld {
public:
    Schluesselfeld(const KZelle& tafel, const std::array<Kennzeichen*, 5>& kataloge, const Rechteck& r)
        : breite_(r.x1 - r.x0 + 1) {
        const std::size_t n = std::size_t(breite_) * (r.y1 - r.y0 + 1);
        for (std::size_t c = 0; c < kataloge.size(); ++c) {
            s_[c].resize(n);
            for (int y = r.y0; y <= r.y1; ++y)
                kataloge[c]->schluesselreihe({&tafel.gibkzelle(r.x0, y, r.z), std::size_t(breite_)},
                                             &s_[c][std::size_t(y - r.y0) * breite_]);
        }
    }
    int operator()(int c, int i, int j) const { return s_[c][std::size_t(j) * breite_ + i]; }

private:
    int breite_;
    std::array<std::vector<int>, 5> s_;
};

Schluesselwerte& ablage(int welche) {
    static std::array<Schluesselwerte, 3> ablagen;
    return ablagen[welche];
}

bool ueber(int anzahl, int maximum) { return maximum >= 0 && anzahl > maximum; }

int maximum(const Nutzung& n, int bereich) {
    switch (bereich) {
        case bereichBlatt: return n.maxblatt;
        case bereichHinter: return n.maxhinter;
        case bereichZeile: return n.maxzeile;
        case bereichSpalte: return n.maxspalte;
        default: return n.maxalles;
    }
}

}  // namespace

Blockzaehlung::Blockzaehlung(Planer& p, const Rechteck& r) : p_(p) {
    const auto kataloge = p.kennzeichen();
    Schluesselwerte& h = ablage(0);
    h.vorbereiten(kataloge);
    std::vector<int> reihe(std::size_t(r.x1 - r.x0 + 1));
    for (int y = r.y0; y <= r.y1; ++y) {
        const std::span<const karte> karten{&p.tafel.gibkzelle(r.x0, y, r.z), reihe.size()};
        for (std::size_t c = 0; c < kataloge.size(); ++c) {
            kataloge[c]->schluesselreihe(karten, reihe.data());
            h.zaehlen(int(c), reihe);
        }
    }
    for (std::size_t c = 0; c < kataloge.size(); ++c)
        for (int s : h.benutzt(int(c)))
            if (s) werte_[c].push_back({s, h.wert(int(c), s), kataloge[c]->schluesselnutzung(s)});
    h.leeren();
}

void Blockzaehlung::buchen(int bereich, int vorzeichen) const {
    for (const auto& werte : werte_)
        for (const Wert& w : werte)
            if (w.nutzung) w.nutzung->zaehle(bereich, vorzeichen * w.anzahl);
}

// Of areas 2 to 5 only the values whose count in the whole plan is above
// the area's maximum are counted: no smaller area holds more uses.
int Blockzaehlung::zuzaehlen(const Wert& w, int blatt) const {
    if (!w.nutzung) return 0;
    const Nutzung& n = *w.nutzung;
    const int fest = (1 << bereichAlles) | (blatt >= 0 ? 0 : 1 << bereichBlatt);
    if (n.ueberschritten() & fest) return -1;
    int bereiche = 0;
    for (int b : {bereichBlatt, bereichHinter, bereichZeile, bereichSpalte})
        if ((b != bereichBlatt || blatt >= 0) && ueber(n.anzalles, maximum(n, b))) bereiche |= 1 << b;
    return bereiche;
}

Blockzaehlung::Vorpruefung Blockzaehlung::vorpruefen(int blatt) const {
    int alle = 0;
    for (const auto& werte : werte_)
        for (const Wert& w : werte) {
            const int bereiche = zuzaehlen(w, blatt);
            if (bereiche < 0) return Vorpruefung::gebrochen;
            alle |= bereiche;
        }
    return alle ? Vorpruefung::nachzaehlen : Vorpruefung::gehalten;
}

// zaehlen holds, per value, the areas to count as bits 1 << bereich, and
// gefunden the uses found.
bool Blockzaehlung::haelt(const Rechteck& r, int blatt) const {
    const auto kataloge = p_.kennzeichen();
    const int anders = blatt >= 0 ? 1 << bereichBlatt : 0;
    Schluesselwerte& zaehlen = ablage(1);
    zaehlen.vorbereiten(kataloge);
    int alle = 0;  // the areas to count for some value
    for (std::size_t c = 0; c < kataloge.size(); ++c)
        for (const Wert& w : werte_[c]) {
            const int bereiche = zuzaehlen(w, blatt);
            if (bereiche < 0) {
                zaehlen.leeren();
                return false;
            }
            if (bereiche) zaehlen.addieren(int(c), w.schluessel, bereiche);
            alle |= bereiche;
        }
    if (!alle) return true;

    const KZelle& tafel = p_.tafel;
    const Schluesselfeld schluessel(tafel, kataloge, r);
    Schluesselwerte& gefunden = ablage(2);
    gefunden.vorbereiten(kataloge);
    // Area b for the cards of the block in columns i0 .. i1 and rows j0 ..
    // j1 of r, whose area holds the cells that zellen visits: the values of
    // those cards to count there are counted among the cells; false when one
    // is above its maximum.
    auto pruefen = [&](int b, int i0, int i1, int j0, int j1, auto zellen) {
        auto jederwert = [&](auto besuch) {
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i)
                    for (std::size_t c = 0; c < kataloge.size(); ++c) {
                        const int s = schluessel(int(c), i, j);
                        if (s && (zaehlen.wert(int(c), s) & (1 << b)) && !besuch(int(c), s)) return false;
                    }
            return true;
        };
        if (jederwert([](int, int) { return false; })) return true;  // none to count
        zellen([&](int c, int s) {
            if (s && (zaehlen.wert(c, s) & (1 << b))) gefunden.addieren(c, s, 1);
        });
        const bool gehalten = jederwert([&](int c, int s) {
            return !ueber(gefunden.wert(c, s), maximum(*kataloge[c]->schluesselnutzung(s), b));
        });
        gefunden.leeren();
        return gehalten;
    };
    std::vector<int> reihe(std::size_t(tafel.gibanzx()));
    // The cells of row y of sheet z.
    auto zeile = [&](int y, int z) {
        return [&, y, z](auto besuch) {
            for (std::size_t c = 0; c < kataloge.size(); ++c) {
                kataloge[c]->schluesselreihe({&tafel.gibkzelle(0, y, z), reihe.size()}, reihe.data());
                for (int s : reihe) besuch(int(c), s);
            }
        };
    };
    // The cells that jede visits one by one.
    auto einzeln = [&](auto jede) {
        return [&, jede](auto besuch) {
            jede([&](const karte& k) {
                for (std::size_t c = 0; c < kataloge.size(); ++c) besuch(int(c), kataloge[c]->schluessel(k));
            });
        };
    };
    const int w = r.x1 - r.x0, h = r.y1 - r.y0;
    bool gehalten = true;
    if (alle & anders)
        gehalten = pruefen(bereichBlatt, 0, w, 0, h, [&](auto besuch) {
            for (int y = 0; y < tafel.gibanzy(); ++y) zeile(y, blatt)(besuch);
        });
    if (alle & (1 << bereichSpalte))
        for (int i = 0; i <= w && gehalten; ++i)
            gehalten = pruefen(bereichSpalte, i, i, 0, h, einzeln([&](auto besuch) {
                for (int y = 0; y < tafel.gibanzy(); ++y) besuch(tafel.gibkzelle(r.x0 + i, y, r.z));
            }));
    if (alle & (1 << bereichZeile))
        for (int j = 0; j <= h && gehalten; ++j)
            gehalten = pruefen(bereichZeile, 0, w, j, j, zeile(r.y0 + j, r.z));
    if (alle & (1 << bereichHinter))
        for (int j = 0; j <= h && gehalten; ++j)
            for (int i = 0; i <= w && gehalten; ++i)
                gehalten = pruefen(bereichHinter, i, i, j, j, einzeln([&](auto besuch) {
                    for (int z = 0; z < tafel.gibanzz(); ++z) besuch(tafel.gibkzelle(r.x0 + i, r.y0 + j, z));
                }));
    zaehlen.leeren();
    return gehalten;
}
