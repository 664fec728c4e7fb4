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

#include "plan/planer.h"
#include "plan/schritt.h"
#include "plan/versatz.h"
#include "platform/message.h"
#include "platform/messages.h"

namespace {

using Ort = std::array<int, 3>;  // column, row, sheet

enum class Achse { x, y, z };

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

Lage lage(Planer& p, Achse a) {
    const int x = p.tafel.gibanzx(), y = p.tafel.gibanzy(), z = p.tafel.gibanzz();
    switch (a) {
        case Achse::x:
            return {p,
                    a,
                    p.spalten,
                    p.markierung.xmarkiert,
                    p.markierung.xvon,
                    p.markierung.xbis,
                    p.markierung.cursorx,
                    x,
                    y,
                    z,
                    spaltentexte};
        case Achse::y:
            return {p,
                    a,
                    p.zeilen,
                    p.markierung.ymarkiert,
                    p.markierung.yvon,
                    p.markierung.ybis,
                    p.markierung.cursory,
                    y,
                    x,
                    z,
                    zeilentexte};
        case Achse::z:
            break;
    }
    return {p,
            a,
            p.blaetter,
            p.markierung.zmarkiert,
            p.markierung.zblatt,
            p.markierung.zblatt,
            p.sicht.aktblatt,
            z,
            x,
            y,
            blatttexte};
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

void zellneu(const Lage& l, const Ort& o) {
    l.p.feldneu(platform::feld, o[0], o[1], o[2]);
}

void titelneu(const Lage& l, int c) {
    switch (l.achse) {
        case Achse::x:
            l.p.xneu(c);
            break;
        case Achse::y:
            l.p.yneu(c);
            break;
        case Achse::z:
            l.p.zneu(c);
            break;
    }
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
    const auto eintraege = [&](int a, int b) -> Quader {
        const int x = l.p.tafel.gibanzx() - 1, y = l.p.tafel.gibanzy() - 1,
                  z = l.p.tafel.gibanzz() - 1;
        switch (l.achse) {
            case Achse::x:
                return {a, b, 0, y, 0, z};
            case Achse::y:
                return {0, x, a, b, 0, z};
            case Achse::z:
                break;
        }
        return {0, x, 0, y, a, b};
    };
    const int ziel = l.ziel + std::min(0, l.bis - l.von);
    schritt.zellen(eintraege(std::min(l.von, l.bis), std::min(l.von, l.bis) + lang),
                   eintraege(ziel, ziel + lang));
}

void meldung(platform::WindowId window, const char* caption, const char* format, auto... werte) {
    char text[300];
    std::snprintf(text, sizeof text, format, werte...);
    platform::messageBox(window, text, caption);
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
            zellneu(l, o);
        }
}

void markieren(const Lage& l, int c) {
    l.titel.setzen(c);
    titelneu(l, c);
    if (l.p.markierung.mitkarten) karten(l, c, true);
}

void setzbeg(const Lage& l) {
    l.von = l.bis = l.ziel;
    markieren(l, l.ziel);
    l.markiert = 1;
    l.p.beaxmenue(l.p.markierung.mitkarten);
}

void loesch(const Lage& l) {
    if (!l.markiert) return;
    for (int o : achsversaetze(l)) {
        l.titel.setzenaus(l.von + o);
        titelneu(l, l.von + o);
        if (l.p.markierung.mitkarten) karten(l, l.von + o, false);
    }
    l.markiert = 0;
    l.p.markierung.auswahl = 0;
    l.p.endfeldmenue();
}

void setzend(const Lage& l) {
    loesch(l);
    l.bis = l.ziel;
    for (int o : achsversaetze(l)) markieren(l, l.von + o);
    l.markiert = 1;
    l.p.beaxmenue(l.p.markierung.mitkarten);
}

int achseok(const Lage& l, platform::WindowId window) {
    if (!l.texte.wort) return 1;
    for (int o : achsversaetze(l)) {
        const int t = l.ziel + o;
        if (t >= 0 && t < l.anzahl) continue;
        const std::string von = std::string(
                                    "Die \xDC"
                                    "bertragung von ") +
                                l.texte.wort;
        const std::string nach = std::string("\nnach ") + l.texte.wort;
        meldung(window, "Auswahlfehler!", "%s  %d  %s  %d  %s", von.c_str(), l.von + o + 1,
                nach.c_str(), t + 1, "\nist nicht m\xF6glich!");
        return 0;
    }
    return 1;
}

void zuwenigspeicher(platform::WindowId window) {
    platform::messageBox(window, "Zu wenig Speicher!!", "Fehler!");
}

// The titles copied are only ever empty ones, so an overlapping target is
// copied from its far end and copies no title twice.
int achsekop(const Lage& l, platform::WindowId window) {
    Aufzeichnung schritt(l.p, std::string(l.texte.schritt) + " duplizieren");
    aufzeichnen(l, schritt, false);
    for (int o : achsversaetze(l)) {
        if (l.titel.akzelle(l.ziel + o)) continue;
        meldung(window, "Duplizierfehler", "%s %d %s", l.texte.titelkopie, l.ziel + o + 1,
                "ist noch ein Text vorhanden!");
        return 0;
    }
    const std::vector<int> os = versaetzesicher(l);
    std::vector<int> groessen;
    for (int o : os) groessen.push_back(groesse(l, l.ziel + o));
    const auto gespeichert = altdatei;
    for (std::size_t n = 0; n < os.size(); ++n) {
        if (l.titel.cpzelle(l.von + os[n], l.ziel + os[n])) {
            titelneu(l, l.ziel + os[n]);
            continue;
        }
        zuwenigspeicher(window);
        for (std::size_t k = 0; k < n; ++k) {
            l.titel.nuzelle(l.ziel + os[k]);
            setzgroesse(l, l.ziel + os[k], groessen[k]);
            titelneu(l, l.ziel + os[k]);
        }
        altdatei = gespeichert;  // undone completely: the plan is as before
        return 0;
    }
    return 1;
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
    if (l.achse == Achse::z && l.p.markierung.mitkarten) l.p.blattsetzen(l.p.sicht.aktblatt);
}

int achsever(const Lage& l, platform::WindowId window) {
    Aufzeichnung schritt(l.p, std::string(l.texte.schritt) + " verschieben");
    aufzeichnen(l, schritt, l.p.markierung.mitkarten);
    for (int o : achsversaetze(l)) {
        const int t = l.ziel + o;
        if (l.titel.akzelle(t) || istmarkiert(l, t)) continue;
        meldung(window, "Duplizierfehler", "%s %d %s", l.texte.titelverschieben, t + 1,
                "ist noch ein Text vorhanden!");
        return 0;
    }
    if (l.p.markierung.mitkarten) {
        if (const std::optional<Ort> w = imweg(l)) {
            meldung(window, "Duplizierfehler", "%s \n Blatt %d\n Zeile %d\n Spalte %d",
                    "Eine Karte ist im Feld ", (*w)[2] + 1, (*w)[1] + 1, (*w)[0] + 1);
            // The search begins one column behind zielpos: from there its
            // next step finds this card.
            l.p.suche.zielpos = {(*w)[0] - 1, (*w)[1], (*w)[2]};
            return 0;
        }
    }
    const std::vector<int> os = versaetzesicher(l);
    std::vector<int> groessen;
    for (int o : os) groessen.push_back(groesse(l, l.ziel + o));
    const auto gespeichert = altdatei;
    for (std::size_t n = 0; n < os.size(); ++n) {
        const int a = l.von + os[n], t = l.ziel + os[n];
        if (l.titel.mvzelle(a, t)) {
            titelneu(l, a);
            titelneu(l, t);
            continue;
        }
        zuwenigspeicher(window);
        for (std::size_t k = n; k-- > 0;) {
            if (!l.titel.mvzelle(l.ziel + os[k], l.von + os[k])) {
                meldung(window, "Schwerer Fehler!", "%s \n %s", "Speicher fehlt",
                        "Die \xC4nderung bleibt bestehen!!");
                return 0;
            }
            titelneu(l, l.von + os[k]);
        }
        for (std::size_t k = 0; k < n; ++k) {
            setzgroesse(l, l.ziel + os[k], groessen[k]);
            titelneu(l, l.ziel + os[k]);
        }
        altdatei = gespeichert;  // undone completely: the plan is as before
        return 0;
    }
    if (l.p.markierung.mitkarten && l.ziel != l.von) {
        for (int o : os)
            for (int u = 0; u < l.quer1; ++u)
                for (int v = 0; v < l.quer2; ++v) {
                    const Ort q = ort(l, l.von + o, u, v);
                    const Ort w = ort(l, l.ziel + o, u, v);
                    zelle(l, w) = zelle(l, q);
                    zelle(l, w).zustand = 0;
                    l.p.tafel.nullsetzen(q[0], q[1], q[2]);
                    zellneu(l, q);
                    zellneu(l, w);
                }
    }
    blattzaehlen(l);
    loesch(l);
    return 1;
}

int achsetau(const Lage& l, platform::WindowId window) {
    Aufzeichnung schritt(l.p, std::string(l.texte.schritt) + " tauschen");
    aufzeichnen(l, schritt, l.p.markierung.mitkarten);
    if (l.achse != Achse::z) {
        for (int o : achsversaetze(l)) {
            if (!istmarkiert(l, l.ziel + o)) continue;
            meldung(window, "Auswahlfehler", "%s %d ",
                    "Der Tauschbereich \xFC"
                    "berschneidet sich im Titelfeld ",
                    l.ziel + o + 1);
            return 0;
        }
    }
    for (int o : achsversaetze(l)) {
        l.titel.tazelle(l.von + o, l.ziel + o);
        titelneu(l, l.von + o);
        titelneu(l, l.ziel + o);
    }
    if (l.p.markierung.mitkarten) {
        for (int o : achsversaetze(l))
            for (int u = 0; u < l.quer1; ++u)
                for (int v = 0; v < l.quer2; ++v) {
                    karte& q = zelle(l, ort(l, l.von + o, u, v));
                    karte& w = zelle(l, ort(l, l.ziel + o, u, v));
                    std::swap(q, w);
                    q.zustand = w.zustand = 0;
                    zellneu(l, ort(l, l.von + o, u, v));
                    zellneu(l, ort(l, l.ziel + o, u, v));
                }
    }
    blattzaehlen(l);
    loesch(l);
    return 1;
}

// The left button on a title window; the target is already the hit entry.
int mopoke(const Lage& l, platform::WindowId fenster, int keys) {
    Planer& p = l.p;
    if (l.achse == Achse::z) {
        p.loeschx(platform::randx);
        p.loeschy(platform::randy);
        p.loeschfeld(platform::feld);
    } else {
        p.loeschfeld(platform::feld);
        if (l.achse == Achse::x)
            p.loeschy(platform::randy);
        else
            p.loeschx(platform::randx);
        p.loeschz(platform::ecke);
    }
    const int strg = (keys & platform::controlKey) ? 1 : 0;
    if (keys & platform::shiftKey) {
        if (l.achse == Achse::z || !l.markiert || p.markierung.auswahl != 0) return 0;
        setzend(l);
        return 1;
    }
    if (l.titel.setzenok(l.ziel)) {
        loesch(l);
        p.markierung.auswahl = 0;
        p.endfeldmenue();
        p.markierung.mitkarten = strg;
    } else if (p.markierung.auswahl > 0 && l.markiert) {
        switch (p.markierung.auswahl) {
            case 1:
                return achseok(l, fenster) && achsever(l, fenster);
            case 2:
                return achseok(l, fenster) && achsekop(l, fenster);
            case 3:
                return achseok(l, fenster) && achsetau(l, fenster);
            default:
                return 0;
        }
    } else {
        loesch(l);
        p.markierung.mitkarten = strg;
    }
    setzbeg(l);
    return 1;
}

}  // namespace

int Planer::MoPoKeX(platform::WindowId window, int keys, int x) {
    const int spalte = spalteunter(x);
    if (spalte < 0) return 0;
    markierung.cursorx = spalte;
    return mopoke(lage(*this, Achse::x), window, keys);
}

int Planer::MoPoKeY(platform::WindowId window, int keys, int y) {
    const int zeile = zeileunter(y);
    if (zeile < 0) return 0;
    markierung.cursory = zeile;
    return mopoke(lage(*this, Achse::y), window, keys);
}

int Planer::MoPoKeZ(platform::WindowId window, int keys) {
    return mopoke(lage(*this, Achse::z), window, keys);
}

void Planer::setzxbeg(platform::WindowId) {
    setzbeg(lage(*this, Achse::x));
}
void Planer::setzybeg(platform::WindowId) {
    setzbeg(lage(*this, Achse::y));
}
void Planer::setzzbeg(platform::WindowId) {
    setzbeg(lage(*this, Achse::z));
}
void Planer::setzxend(platform::WindowId) {
    setzend(lage(*this, Achse::x));
}
void Planer::setzyend(platform::WindowId) {
    setzend(lage(*this, Achse::y));
}
void Planer::loeschx(platform::WindowId) {
    loesch(lage(*this, Achse::x));
}
void Planer::loeschy(platform::WindowId) {
    loesch(lage(*this, Achse::y));
}
void Planer::loeschz(platform::WindowId) {
    loesch(lage(*this, Achse::z));
}

int Planer::xok(platform::WindowId w) {
    return achseok(lage(*this, Achse::x), w);
}
int Planer::yok(platform::WindowId w) {
    return achseok(lage(*this, Achse::y), w);
}

int Planer::xduplizieren(platform::WindowId w) {
    return xok(w) && xokmaxkop(w);
}
int Planer::yduplizieren(platform::WindowId w) {
    return yok(w) && yokmaxkop(w);
}
int Planer::zduplizieren(platform::WindowId w) {
    return zokmaxkop(w);
}
int Planer::xverschieben(platform::WindowId w) {
    return xok(w) && xokmaxver(w);
}
int Planer::yverschieben(platform::WindowId w) {
    return yok(w) && yokmaxver(w);
}
int Planer::zverschieben(platform::WindowId w) {
    return zokmaxver(w);
}
int Planer::xtauschen(platform::WindowId w) {
    return xok(w) && xokmaxtau(w);
}
int Planer::ytauschen(platform::WindowId w) {
    return yok(w) && yokmaxtau(w);
}
int Planer::ztauschen(platform::WindowId w) {
    return zokmaxtau(w);
}

int Planer::xokmaxkop(platform::WindowId w) {
    return achsekop(lage(*this, Achse::x), w);
}
int Planer::yokmaxkop(platform::WindowId w) {
    return achsekop(lage(*this, Achse::y), w);
}
int Planer::zokmaxkop(platform::WindowId w) {
    return achsekop(lage(*this, Achse::z), w);
}
int Planer::xokmaxver(platform::WindowId w) {
    return achsever(lage(*this, Achse::x), w);
}
int Planer::yokmaxver(platform::WindowId w) {
    return achsever(lage(*this, Achse::y), w);
}
int Planer::zokmaxver(platform::WindowId w) {
    return achsever(lage(*this, Achse::z), w);
}
int Planer::xokmaxtau(platform::WindowId w) {
    return achsetau(lage(*this, Achse::x), w);
}
int Planer::yokmaxtau(platform::WindowId w) {
    return achsetau(lage(*this, Achse::y), w);
}
int Planer::zokmaxtau(platform::WindowId w) {
    return achsetau(lage(*this, Achse::z), w);
}
