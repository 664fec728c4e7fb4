#include "plan/blockzaehlung.h"

#include <algorithm>
#include <span>

#include "plan/planer.h"
#include "plan/schluesselwerte.h"

namespace {

// The keys of the cards of a rectangle, row by row, per catalogue.
class Schluesselfeld {
public:
    Schluesselfeld(const KZelle& tafel, const std::array<Kennzeichen*, 5>& kataloge,
                   const Rechteck& r)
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
    const int* reihe(int c, int j) const { return &s_[c][std::size_t(j) * breite_]; }

private:
    int breite_;
    std::array<std::vector<int>, 5> s_;
};

bool ueber(int anzahl, int maximum) {
    return maximum >= 0 && anzahl > maximum;
}

}  // namespace

int bereichsmaximum(const Nutzung& n, int bereich) {
    switch (bereich) {
        case bereichBlatt:
            return n.maxblatt;
        case bereichHinter:
            return n.maxhinter;
        case bereichZeile:
            return n.maxzeile;
        case bereichSpalte:
            return n.maxspalte;
        default:
            return n.maxalles;
    }
}

Blockzaehlung::Blockzaehlung(Planer& p, const Rechteck& r) : p_(p) {
    const auto kataloge = p.kennzeichen();
    Schluesselwerte& h = p.zaehltabellen.block[0];
    h.vorbereiten(kataloge);
    for (int y = r.y0; y <= r.y1; ++y)
        h.zaehlereihe(kataloge, {&p.tafel.gibkzelle(r.x0, y, r.z), std::size_t(r.x1 - r.x0 + 1)});
    uebernehmen(h);
}

Blockzaehlung::Blockzaehlung(Planer& p, std::span<const karte> karten) : p_(p) {
    const auto kataloge = p.kennzeichen();
    Schluesselwerte& h = p.zaehltabellen.block[0];
    h.vorbereiten(kataloge);
    h.zaehlereihe(kataloge, karten);
    uebernehmen(h);
}

void Blockzaehlung::uebernehmen(Schluesselwerte& h) {
    const auto kataloge = p_.kennzeichen();
    for (std::size_t c = 0; c < kataloge.size(); ++c)
        for (int s : h.benutzt(int(c)))
            werte_[c].push_back({s, h.wert(int(c), s), kataloge[c]->schluesselnutzung(s)});
    h.leeren();
}

void Blockzaehlung::buchen(int bereich, int vorzeichen) const {
    for (const auto& werte : werte_)
        for (const Wert& w : werte)
            if (w.nutzung) w.nutzung->zaehle(bereich, vorzeichen * w.anzahl);
}

void Blockzaehlung::ankunft(bool kopieren, bool anderesblatt, int vorzeichen) const {
    if (kopieren) buchen(bereichAlles, vorzeichen);
    if (kopieren || anderesblatt) buchen(bereichBlatt, vorzeichen);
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
        if ((b != bereichBlatt || blatt >= 0) && ueber(n.anzalles, bereichsmaximum(n, b)))
            bereiche |= 1 << b;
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
    Schluesselwerte& zaehlen = p_.zaehltabellen.block[1];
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
    Schluesselwerte& gefunden = p_.zaehltabellen.block[2];
    gefunden.vorbereiten(kataloge);
    Schluesselwerte& eintrag =
        p_.zaehltabellen.block[3];  // per value to count: its place in werte_ + 1
    eintrag.vorbereiten(kataloge);
    for (std::size_t c = 0; c < kataloge.size(); ++c)
        for (std::size_t i = 0; i < werte_[c].size(); ++i)
            if (zaehlen.wert(int(c), werte_[c][i].schluessel))
                eintrag.addieren(int(c), werte_[c][i].schluessel, int(i) + 1);
    const int breite = r.x1 - r.x0 + 1, hoehe = r.y1 - r.y0 + 1;
    // The value of catalogue c is to be counted in area b.
    auto gesucht = [&](int c, int s, int b) { return s && (zaehlen.wert(c, s) & (1 << b)); };
    // The cards of the block in columns i0 .. i1 and rows j0 .. j1 keep the
    // maximum of area b of catalogue c, their uses counted in gefunden.
    auto gehalten = [&](int b, int c, int i0, int i1, int j0, int j1) {
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const int s = schluessel(c, i, j);
                if (gesucht(c, s, b) &&
                    ueber(gefunden.wert(c, s),
                          bereichsmaximum(*werte_[c][eintrag.wert(c, s) - 1].nutzung, b)))
                    return false;
            }
        return true;
    };
    auto betroffen = [&](int b, int c, int i0, int i1, int j0, int j1) {
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                if (gesucht(c, schluessel(c, i, j), b)) return true;
        return false;
    };
    // The keys of catalogue c of n cells of row y of sheet z from column x0;
    // those of the block are known.
    auto schluesselvon = [&](int c, int y, int z, int x0, int n, int* aus) {
        auto rechnen = [&](int von, int bis) {  // columns von to bis - 1
            if (von < bis)
                kataloge[c]->schluesselreihe({&tafel.gibkzelle(von, y, z), std::size_t(bis - von)},
                                             aus + (von - x0));
        };
        if (z != r.z || y < r.y0 || y > r.y1 || x0 + n <= r.x0 || x0 > r.x1)
            return rechnen(x0, x0 + n);
        const int von = std::max(x0, r.x0), bis = std::min(x0 + n, r.x1 + 1);
        rechnen(x0, von);
        std::copy_n(schluessel.reihe(c, y - r.y0) + (von - r.x0), bis - von, aus + (von - x0));
        rechnen(bis, x0 + n);
    };
    // Counts the values of area b among the keys of one line of cells.
    auto zaehlenin = [&](int b, int c, const int* s, std::size_t n, std::size_t schritt) {
        for (std::size_t t = 0; t < n; ++t, s += schritt)
            if (gesucht(c, *s, b)) gefunden.addieren(c, *s, 1);
    };
    // Area b of the block cards of the lines of a key buffer laid out
    // [t][i], tiefe cells deep: line i holds the cards of column i, rows j0
    // to j1 of the block.
    auto linien = [&](int b, int c, const std::vector<int>& puffer, int tiefe, int j0, int j1) {
        for (int i = 0; i < breite; ++i) {
            if (j0 == j1) {  // one card of the block: its value compared along the line
                const int s = schluessel(c, i, j0);
                if (!gesucht(c, s, b)) continue;
                int n = 0;
                for (int t = 0; t < tiefe; ++t) n += puffer[std::size_t(t) * breite + i] == s;
                if (ueber(n, bereichsmaximum(*werte_[c][eintrag.wert(c, s) - 1].nutzung, b)))
                    return false;
                continue;
            }
            if (!betroffen(b, c, i, i, j0, j1)) continue;
            zaehlenin(b, c, &puffer[std::size_t(i)], std::size_t(tiefe), std::size_t(breite));
            const bool ja = gehalten(b, c, i, i, j0, j1);
            gefunden.leeren();
            if (!ja) return false;
        }
        return true;
    };
    std::vector<int> puffer;
    bool ok = true;
    for (int c = 0; c < int(kataloge.size()) && ok; ++c) {
        if ((alle & anders) && betroffen(bereichBlatt, c, 0, breite - 1, 0, hoehe - 1)) {
            puffer.resize(std::size_t(tafel.gibanzx()));
            for (int y = 0; y < tafel.gibanzy(); ++y) {
                schluesselvon(c, y, blatt, 0, tafel.gibanzx(), puffer.data());
                zaehlenin(bereichBlatt, c, puffer.data(), puffer.size(), 1);
            }
            ok = gehalten(bereichBlatt, c, 0, breite - 1, 0, hoehe - 1);
            gefunden.leeren();
        }
        if (ok && (alle & (1 << bereichSpalte))) {
            puffer.resize(std::size_t(tafel.gibanzy()) * breite);
            for (int y = 0; y < tafel.gibanzy(); ++y)
                schluesselvon(c, y, r.z, r.x0, breite, &puffer[std::size_t(y) * breite]);
            ok = linien(bereichSpalte, c, puffer, tafel.gibanzy(), 0, hoehe - 1);
        }
        if (alle & (1 << bereichZeile)) {
            puffer.resize(std::size_t(tafel.gibanzx()));
            for (int j = 0; j < hoehe && ok; ++j) {
                if (!betroffen(bereichZeile, c, 0, breite - 1, j, j)) continue;
                schluesselvon(c, r.y0 + j, r.z, 0, tafel.gibanzx(), puffer.data());
                zaehlenin(bereichZeile, c, puffer.data(), puffer.size(), 1);
                ok = gehalten(bereichZeile, c, 0, breite - 1, j, j);
                gefunden.leeren();
            }
        }
        if (alle & (1 << bereichHinter)) {
            puffer.resize(std::size_t(tafel.gibanzz()) * breite);
            for (int j = 0; j < hoehe && ok; ++j) {
                if (!betroffen(bereichHinter, c, 0, breite - 1, j, j)) continue;
                for (int z = 0; z < tafel.gibanzz(); ++z)
                    schluesselvon(c, r.y0 + j, z, r.x0, breite, &puffer[std::size_t(z) * breite]);
                ok = linien(bereichHinter, c, puffer, tafel.gibanzz(), j, j);
            }
        }
    }
    eintrag.leeren();
    zaehlen.leeren();
    return ok;
}
