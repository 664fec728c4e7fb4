// The operations on whole columns, rows and sheets: marking them by their
// titles, and copying, moving and swapping the titles, with the cards of the
// marked columns, rows or sheet when the marking began with CTRL. The three
// axes share one definition of each operation; Lage says what an axis works on.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "plan/markierung.h"
#include "plan/menuestand.h"
#include "plan/planer.h"
#include "plan/schritt.h"
#include "plan/sicht.h"
#include "plan/versatz.h"
#include "platform/message.h"

namespace {

using Ort = std::array<int, 3>;  // column, row, sheet

// The texts of an axis's messages.
struct Texte {
    const char* wort;  // in the target check; nullptr: the axis has none
    const char* titelkopie;
    const char* titelverschieben;
    const char* schritt;  // what the steps of the history call the entries
};

constexpr Texte spaltentexte{"Spalte", "Im Titelfeld in der Spalte ", "Im Titelfeld in der Spalte ",
                             "Spalten"};
constexpr Texte zeilentexte{"Zeile", "Im Titelfeld in der Zeile ", "Im Titelfeld in der Zeile ",
                            "Zeilen"};
constexpr Texte blatttexte{nullptr, "Im Titelfeld auf dem Blatt ", "Im Titelfeld auf dem Blatt  ",
                           "Blatt"};

struct Lage {
    Markierung& m;
    Planer& p;
    Achse achse;
    Achsentitel& titel;
    int& markiert;
    int& von;  // the marked range: von .. bis, either way round
    int& bis;
    int ziel;    // the target of the first marked entry
    int anzahl;  // entries on the axis
    int quer1;   // the cells of one entry: quer1 x quer2
    int quer2;
    Texte texte;
};

Lage lage(Markierung& m, Achse a) {
    Planer& p = m.plan;
    const int x = p.tafel.gibanzx(), y = p.tafel.gibanzy(), z = p.tafel.gibanzz();
    switch (a) {
        case Achse::x:
            return {m,      p,         a, p.spalten, m.xmarkiert, m.xvon,
                    m.xbis, m.cursorx, x, y,         z,           spaltentexte};
        case Achse::y:
            return {m,      p,         a, p.zeilen, m.ymarkiert, m.yvon,
                    m.ybis, m.cursory, y, x,        z,           zeilentexte};
        case Achse::z:
            break;
    }
    return {m, p, a, p.blaetter, m.zmarkiert, m.zblatt, m.zblatt, m.sicht.aktblatt,
            z, x, y, blatttexte};
}

// Cell (u, v) of entry c: a column's cells by row and sheet, a row's by
// column and sheet, a sheet's by column and row.
Ort ort(const Lage& l, int c, int u, int v) {
    switch (l.achse) {
        case Achse::x:
            return {c, u, v};
        case Achse::y:
            return {u, c, v};
        case Achse::z:
            break;
    }
    return {u, v, c};
}

karte& zelle(const Lage& l, const Ort& o) {
    return l.p.tafel.gibkzelle(o[0], o[1], o[2]);
}

// The cells of entries a to b.
Quader eintraege(const Lage& l, int a, int b) {
    const int x = l.p.tafel.gibanzx() - 1, y = l.p.tafel.gibanzy() - 1, z = l.p.tafel.gibanzz() - 1;
    switch (l.achse) {
        case Achse::x:
            return {a, b, 0, y, 0, z};
        case Achse::y:
            return {0, x, a, b, 0, z};
        case Achse::z:
            break;
    }
    return {0, x, 0, y, a, b};
}

void zellneu(const Lage& l, int c) {
    l.p.meldezellen(eintraege(l, c, c));
}

void titelneu(const Lage& l, int c) {
    l.p.meldetitel(l.achse, c);
}

// The width of a column or the height of a row; sheets have no size.
int groesse(const Lage& l, int c) {
    switch (l.achse) {
        case Achse::x:
            return l.p.spalten.angabebreite(c);
        case Achse::y:
            return l.p.zeilen.angabehoehe(c);
        case Achse::z:
            break;
    }
    return 0;
}

void setzgroesse(const Lage& l, int c, int g) {
    if (l.achse == Achse::x) l.p.spalten.setzbreite(c, g);
    if (l.achse == Achse::y) l.p.zeilen.setzhoehe(c, g);
}

bool istmarkiert(const Lage& l, int c) {
    return c >= std::min(l.von, l.bis) && c <= std::max(l.von, l.bis);
}

std::vector<int> achsversaetze(const Lage& l) {
    return versaetze(l.von, l.bis);
}

// From the end nearest an overlapping target, so that nothing is overwritten
// before it is carried.
std::vector<int> versaetzesicher(const Lage& l) {
    const int d = l.ziel - l.von;
    return versaetze(l.von, l.bis, ueberlappt(l.von, l.bis, d) ? d : 0);
}

// An operation of the axis as a step of the history: the title list, and
// the cards of the marked entries and of their targets when they go along.
void aufzeichnen(const Lage& l, Aufzeichnung& schritt, bool mitkarten) {
    schritt.satz(l.achse == Achse::x   ? Satz::spalten
                 : l.achse == Achse::y ? Satz::zeilen
                                       : Satz::blaetter);
    if (!mitkarten) return;
    const int lang = std::abs(l.bis - l.von);
    const int ziel = l.ziel + std::min(0, l.bis - l.von);
    schritt.zellen(eintraege(l, std::min(l.von, l.bis), std::min(l.von, l.bis) + lang),
                   eintraege(l, ziel, ziel + lang));
}

Ergebnis meldung(const char* caption, const char* format, auto... werte) {
    char text[300];
    std::snprintf(text, sizeof text, format, werte...);
    return Ergebnis::abgelehnt(text, caption);
}

// Sets or clears the marking flags of every cell of entry c.
void karten(const Lage& l, int c, bool an) {
    for (int u = 0; u < l.quer1; ++u)
        for (int v = 0; v < l.quer2; ++v) {
            const Ort o = ort(l, c, u, v);
            if (an)
                l.p.tafel.setzen(o[0], o[1], o[2]);
            else
                l.p.tafel.setzenaus(o[0], o[1], o[2]);
        }
    zellneu(l, c);
}

void markieren(const Lage& l, int c) {
    l.titel.setzen(c);
    titelneu(l, c);
    if (l.m.mitkarten) karten(l, c, true);
}

void setzbeg(const Lage& l) {
    l.von = l.bis = l.ziel;
    markieren(l, l.ziel);
    l.markiert = 1;
    l.m.menue.beaxmenue(l.m.mitkarten);
}

void loesch(const Lage& l) {
    if (!l.markiert) return;
    for (int o : achsversaetze(l)) {
        l.titel.setzenaus(l.von + o);
        titelneu(l, l.von + o);
        if (l.m.mitkarten) karten(l, l.von + o, false);
    }
    l.markiert = 0;
    l.m.auswahl = 0;
    l.m.menue.endfeldmenue();
}

void setzend(const Lage& l) {
    loesch(l);
    l.bis = l.ziel;
    for (int o : achsversaetze(l)) markieren(l, l.von + o);
    l.markiert = 1;
    l.m.menue.beaxmenue(l.m.mitkarten);
}

Ergebnis achseok(const Lage& l) {
    if (!l.texte.wort) return {};
    for (int o : achsversaetze(l)) {
        const int t = l.ziel + o;
        if (t >= 0 && t < l.anzahl) continue;
        const std::string von = std::string(
                                    "Die \xDC"
                                    "bertragung von ") +
                                l.texte.wort;
        const std::string nach = std::string("\nnach ") + l.texte.wort;
        return meldung("Auswahlfehler!", "%s  %d  %s  %d  %s", von.c_str(), l.von + o + 1,
                       nach.c_str(), t + 1, "\nist nicht m\xF6glich!");
    }
    return {};
}

Ergebnis zuwenigspeicher() {
    return Ergebnis::abgelehnt("Zu wenig Speicher!!", "Fehler!");
}

// The titles copied are only ever empty ones, so an overlapping target is
// copied from its far end and copies no title twice.
Ergebnis achsekop(const Lage& l) {
    Aufzeichnung schritt(l.p, std::string(l.texte.schritt) + " duplizieren");
    aufzeichnen(l, schritt, false);
    for (int o : achsversaetze(l)) {
        if (l.titel.akzelle(l.ziel + o)) continue;
        return meldung("Duplizierfehler", "%s %d %s", l.texte.titelkopie, l.ziel + o + 1,
                       "ist noch ein Text vorhanden!");
    }
    const std::vector<int> os = versaetzesicher(l);
    std::vector<int> groessen;
    for (int o : os) groessen.push_back(groesse(l, l.ziel + o));
    const auto gespeichert = l.p.stand.altdatei;
    for (std::size_t n = 0; n < os.size(); ++n) {
        if (l.titel.cpzelle(l.von + os[n], l.ziel + os[n])) {
            titelneu(l, l.ziel + os[n]);
            continue;
        }
        for (std::size_t k = 0; k < n; ++k) {
            l.titel.nuzelle(l.ziel + os[k]);
            setzgroesse(l, l.ziel + os[k], groessen[k]);
            titelneu(l, l.ziel + os[k]);
        }
        l.p.stand.altdatei = gespeichert;  // undone completely: the plan is as before
        return zuwenigspeicher();
    }
    return {};
}

// The first card that stands in the way of moving the cards, in the order in
// which each axis looks: for columns offset, row, sheet; for rows column,
// offset, sheet; for the sheet column, row. A card of a marked column or row
// does not stand in the way: it is moved before.
std::optional<Ort> imweg(const Lage& l) {
    const std::vector<int> os = achsversaetze(l);
    auto karte = [&](int o, int u, int v) -> std::optional<Ort> {
        const int t = l.ziel + o;
        if (l.achse != Achse::z && istmarkiert(l, t)) return std::nullopt;
        const Ort w = ort(l, t, u, v);
        if (zelle(l, w).aktiv()) return w;
        return std::nullopt;
    };
    if (l.achse == Achse::x) {
        for (int o : os)
            for (int u = 0; u < l.quer1; ++u)
                for (int v = 0; v < l.quer2; ++v)
                    if (auto w = karte(o, u, v)) return w;
    } else {
        for (int u = 0; u < l.quer1; ++u)
            for (int o : os)
                for (int v = 0; v < l.quer2; ++v)
                    if (auto w = karte(o, u, v)) return w;
    }
    return std::nullopt;
}

// Whole columns and rows keep their cards together, so no count changes; the
// cards of a sheet change the counts of the current sheet.
void blattzaehlen(const Lage& l) {
    if (l.achse == Achse::z && l.m.mitkarten) l.p.blattsetzen(l.p.blatt());
}

Ergebnis achsever(const Lage& l) {
    Aufzeichnung schritt(l.p, std::string(l.texte.schritt) + " verschieben");
    aufzeichnen(l, schritt, l.m.mitkarten);
    for (int o : achsversaetze(l)) {
        const int t = l.ziel + o;
        if (l.titel.akzelle(t) || istmarkiert(l, t)) continue;
        return meldung("Duplizierfehler", "%s %d %s", l.texte.titelverschieben, t + 1,
                       "ist noch ein Text vorhanden!");
    }
    if (l.m.mitkarten) {
        if (const std::optional<Ort> w = imweg(l)) {
            // The search begins one column behind zielpos: from there its
            // next step finds this card.
            l.m.suche.zielpos = {(*w)[0] - 1, (*w)[1], (*w)[2]};
            return meldung("Duplizierfehler", "%s \n Blatt %d\n Zeile %d\n Spalte %d",
                           "Eine Karte ist im Feld ", (*w)[2] + 1, (*w)[1] + 1, (*w)[0] + 1);
        }
    }
    const std::vector<int> os = versaetzesicher(l);
    std::vector<int> groessen;
    for (int o : os) groessen.push_back(groesse(l, l.ziel + o));
    const auto gespeichert = l.p.stand.altdatei;
    for (std::size_t n = 0; n < os.size(); ++n) {
        const int a = l.von + os[n], t = l.ziel + os[n];
        if (l.titel.mvzelle(a, t)) {
            titelneu(l, a);
            titelneu(l, t);
            continue;
        }
        Ergebnis e = zuwenigspeicher();
        for (std::size_t k = n; k-- > 0;) {
            if (!l.titel.mvzelle(l.ziel + os[k], l.von + os[k]))
                return e.dazu(meldung("Schwerer Fehler!", "%s \n %s", "Speicher fehlt",
                                      "Die \xC4nderung bleibt bestehen!!"));
            titelneu(l, l.von + os[k]);
        }
        for (std::size_t k = 0; k < n; ++k) {
            setzgroesse(l, l.ziel + os[k], groessen[k]);
            titelneu(l, l.ziel + os[k]);
        }
        l.p.stand.altdatei = gespeichert;  // undone completely: the plan is as before
        return e;
    }
    if (l.m.mitkarten && l.ziel != l.von) {
        for (int o : os) {
            for (int u = 0; u < l.quer1; ++u)
                for (int v = 0; v < l.quer2; ++v) {
                    const Ort q = ort(l, l.von + o, u, v);
                    const Ort w = ort(l, l.ziel + o, u, v);
                    zelle(l, w) = zelle(l, q);
                    zelle(l, w).zustand = 0;
                    l.p.tafel.nullsetzen(q[0], q[1], q[2]);
                }
            zellneu(l, l.von + o);
            zellneu(l, l.ziel + o);
        }
    }
    blattzaehlen(l);
    loesch(l);
    return {};
}

Ergebnis achsetau(const Lage& l) {
    Aufzeichnung schritt(l.p, std::string(l.texte.schritt) + " tauschen");
    aufzeichnen(l, schritt, l.m.mitkarten);
    if (l.achse != Achse::z) {
        for (int o : achsversaetze(l)) {
            if (!istmarkiert(l, l.ziel + o)) continue;
            return meldung("Auswahlfehler", "%s %d ",
                           "Der Tauschbereich \xFC"
                           "berschneidet sich im Titelfeld ",
                           l.ziel + o + 1);
        }
    }
    for (int o : achsversaetze(l)) {
        l.titel.tazelle(l.von + o, l.ziel + o);
        titelneu(l, l.von + o);
        titelneu(l, l.ziel + o);
    }
    if (l.m.mitkarten) {
        for (int o : achsversaetze(l)) {
            for (int u = 0; u < l.quer1; ++u)
                for (int v = 0; v < l.quer2; ++v) {
                    karte& q = zelle(l, ort(l, l.von + o, u, v));
                    karte& w = zelle(l, ort(l, l.ziel + o, u, v));
                    std::swap(q, w);
                    q.zustand = w.zustand = 0;
                }
            zellneu(l, l.von + o);
            zellneu(l, l.ziel + o);
        }
    }
    blattzaehlen(l);
    loesch(l);
    return {};
}

}  // namespace

// The left button on a title window; the target is already the hit entry.
Klick Markierung::mopoke(Achse a, int keys) {
    const Lage l = lage(*this, a);
    if (a == Achse::z) {
        loesch(Achse::x);
        loesch(Achse::y);
        loeschfeld();
    } else {
        loeschfeld();
        loesch(a == Achse::x ? Achse::y : Achse::x);
        loesch(Achse::z);
    }
    const int strg = (keys & platform::controlKey) ? 1 : 0;
    if (keys & platform::shiftKey) {
        if (a == Achse::z || !l.markiert || auswahl != 0) return {};
        ::setzend(l);
        return {1, {}};
    }
    if (l.titel.setzenok(l.ziel)) {
        ::loesch(l);
        auswahl = 0;
        menue.endfeldmenue();
        mitkarten = strg;
    } else if (auswahl > 0 && l.markiert) {
        Ergebnis e;
        switch (auswahl) {
            case 1:
                e = verschieben(a);
                break;
            case 2:
                e = duplizieren(a);
                break;
            case 3:
                e = tauschen(a);
                break;
            default:
                return {};
        }
        const int wert = e ? 1 : 0;
        return {wert, std::move(e)};
    } else {
        ::loesch(l);
        mitkarten = strg;
    }
    ::setzbeg(l);
    return {1, {}};
}

Klick Markierung::MoPoKeX(int keys, int x) {
    const int spalte = sicht.spalteunter(x);
    if (spalte < 0) return {};
    cursorx = spalte;
    return mopoke(Achse::x, keys);
}

Klick Markierung::MoPoKeY(int keys, int y) {
    const int zeile = sicht.zeileunter(y);
    if (zeile < 0) return {};
    cursory = zeile;
    return mopoke(Achse::y, keys);
}

Klick Markierung::MoPoKeZ(int keys) {
    return mopoke(Achse::z, keys);
}

void Markierung::setzbeg(Achse a) {
    ::setzbeg(lage(*this, a));
}

void Markierung::setzend(Achse a) {
    ::setzend(lage(*this, a));
}

void Markierung::satz(Satz s) {
    if (s != Satz::spalten && s != Satz::zeilen && s != Satz::blaetter) return;
    const Lage l = lage(*this, s == Satz::spalten  ? Achse::x
                               : s == Satz::zeilen ? Achse::y
                                                   : Achse::z);
    if (!l.markiert) return;
    for (int o : achsversaetze(l)) {
        l.titel.setzen(l.von + o);
        titelneu(l, l.von + o);
    }
}

void Markierung::loesch(Achse a) {
    ::loesch(lage(*this, a));
}

Ergebnis Markierung::achseok(Achse a) {
    return ::achseok(lage(*this, a));
}

Ergebnis Markierung::duplizieren(Achse a) {
    Ergebnis e = achseok(a);
    return e ? achsekop(lage(*this, a)) : e;
}

Ergebnis Markierung::verschieben(Achse a) {
    Ergebnis e = achseok(a);
    return e ? achsever(lage(*this, a)) : e;
}

Ergebnis Markierung::tauschen(Achse a) {
    Ergebnis e = achseok(a);
    return e ? achsetau(lage(*this, a)) : e;
}
