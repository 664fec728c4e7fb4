// Marking of field areas, the choice of an operation and the mouse on the
// field and on the title windows.
#include <algorithm>

#include "plan/planer.h"
#include "platform/message.h"

namespace {

// The index under pos of the visible entries erst .. letzt, whose sizes
// groesse gives: -1 when pos lies beyond the last one.
template <class Groesse>
int unter(int pos, int erst, int letzt, Groesse groesse) {
    for (int i = erst; i <= letzt; ++i) {
        pos -= groesse(i);
        if (pos <= 0) return i;
    }
    return -1;
}

// The start of entry i along its axis: the sizes of the visible ones before it.
template <class Groesse>
int anfang(int i, int erst, Groesse groesse) {
    int summe = 0;
    for (int k = erst; k < i; ++k) summe += groesse(k);
    return summe;
}

}  // namespace

// ---- Geometry

bool Planer::feldtreffer(int x, int y) {
    const int spalte = spalteunter(x);
    const int zeile = zeileunter(y);
    if (spalte >= 0) cursorx = spalte;
    if (zeile >= 0) cursory = zeile;
    return spalte >= 0 && zeile >= 0;
}

int Planer::spalteunter(int x) const {
    const int letzt = std::min(xletzt, tafel.gibanzx() - 1);
    return unter(x, xerst, letzt, [this](int i) { return spalten.angabebreite(i); });
}

int Planer::zeileunter(int y) const {
    const int letzt = std::min(yletzt, tafel.gibanzy() - 1);
    return unter(y, yerst, letzt, [this](int i) { return zeilen.angabehoehe(i); });
}

platform::Rect Planer::feldrahmen(int x, int y) const {
    const int links = anfang(x, xerst, [this](int i) { return spalten.angabebreite(i); });
    const int oben = anfang(y, yerst, [this](int i) { return zeilen.angabehoehe(i); });
    return {links, oben, links + spalten.angabebreite(x), oben + zeilen.angabehoehe(y)};
}

platform::Rect Planer::xrahmen(platform::WindowId window, int x) const {
    const platform::Rect zelle = feldrahmen(x, yerst);
    return {zelle.left, 0, zelle.right, platform::windows().clientSize(window).height};
}

platform::Rect Planer::yrahmen(platform::WindowId window, int y) const {
    const platform::Rect zelle = feldrahmen(xerst, y);
    return {0, zelle.top, platform::windows().clientSize(window).width, zelle.bottom};
}

void Planer::feldneu(platform::WindowId window, int x, int y, int z) const {
    if (z != aktblatt || x < xerst || x > xletzt || y < yerst || y > yletzt) return;
    platform::windows().invalidate(window, feldrahmen(x, y), false);
}

void Planer::xneu(int x) const {
    if (x < xerst || x > xletzt) return;
    platform::windows().invalidate(platform::randx, xrahmen(platform::randx, x), true);
}

void Planer::yneu(int y) const {
    if (y < yerst || y > yletzt) return;
    platform::windows().invalidate(platform::randy, yrahmen(platform::randy, y), true);
}

void Planer::zneu(int z) const {
    if (z == aktblatt) platform::windows().invalidate(platform::ecke, true);
}

// ---- The marked field area

void Planer::setzfeldbeg(platform::WindowId window) {
    tafel.setzen(cursorx, cursory, aktblatt);
    tafel.setzenanfang(cursorx, cursory, aktblatt);
    feldneu(window, cursorx, cursory, aktblatt);
    feldmarkiert = 1;
    begx = endx = cursorx;
    begy = endy = cursory;
    begz = aktblatt;
    beafeldmenuevm(1, begx, begy, endx, endy);
}

void Planer::setzfeldend(platform::WindowId window) {
    loeschteilfeld(window);
    endx = cursorx;
    endy = cursory;
    // Along each axis the cells from the begin to the end, without the begin
    // itself unless the axis does not change. The begin keeps its own flags,
    // also when the end is the begin.
    auto bereich = [](int beg, int end) {
        if (end < beg) return std::pair{end, beg - 1};
        return beg == end ? std::pair{beg, beg} : std::pair{beg + 1, end};
    };
    const auto [x0, x1] = bereich(begx, endx);
    const auto [y0, y1] = bereich(begy, endy);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            if (x == begx && y == begy) continue;
            tafel.setzen(x, y, begz);
            feldneu(window, x, y, begz);
        }
    feldmarkiert = 1;
    beafeldmenue();
}

void Planer::setzfeldend2(platform::WindowId window) {
    loeschteilfeld(window);
    endx = cursorx;
    endy = cursory;
    for (int x = std::min(begx, endx); x <= std::max(begx, endx); ++x)
        for (int y = std::min(begy, endy); y <= std::max(begy, endy); ++y) {
            if (x == begx && y == begy) continue;
            tafel.setzen(x, y, begz);
            feldneu(window, x, y, begz);
        }
    feldmarkiert = 1;
    beafeldmenue2();
}

void Planer::loeschteilfeld(platform::WindowId window) {
    if (!feldmarkiert) return;
    for (int x = std::min(begx, endx); x <= std::max(begx, endx); ++x)
        for (int y = std::min(begy, endy); y <= std::max(begy, endy); ++y) {
            if (x == begx && y == begy) continue;
            tafel.setzenaus(x, y, begz);
            feldneu(window, x, y, begz);
        }
}

void Planer::loeschfeld(platform::WindowId window) {
    if (!feldmarkiert) return;
    loeschteilfeld(window);
    tafel.setzenaus(begx, begy, begz);
    feldneu(window, begx, begy, begz);
    feldmarkiert = 0;
    auswahl = 0;
    endfeldmenue();
}

void Planer::auswahlver() {
    auswahl = 1;
    ausfeldmenue();
}

void Planer::auswahlkop() {
    auswahl = 2;
    ausfeldmenue();
}

void Planer::auswahltau() {
    auswahl = 3;
    ausfeldmenue();
}

void Planer::auswahlabb(platform::WindowId) {
    if (auswahl == 5)
        endfeldmenue();
    else
        menuetypesetz(feldmarkiert, begx, begy, endx, endy, mitkarten);
    auswahl = 0;
}

// ---- The mouse on the field

int Planer::MoPoKeFeld(platform::WindowId window, int keys, int x, int y) {
    if (!feldtreffer(x, y)) return 0;

    loeschx(platform::randx);
    loeschy(platform::randy);
    loeschz(platform::ecke);

    const bool karte = tafel.kzelleaktiv(cursorx, cursory, aktblatt);
    if (keys & platform::shiftKey) {
        if (auswahl > 0 || !karte || !feldmarkiert || begz != aktblatt) return 0;
        if (cursorx == begx || cursory == begy)
            setzfeldend(window);
        else
            setzfeldend2(window);
        return 1;
    }
    if (tafel.setzenok(cursorx, cursory, aktblatt)) {
        loeschfeld(window);
        auswahl = 0;
        endfeldmenue();
        setzfeldbeg(window);
        return 1;
    }
    if (auswahl == 5) {
        zurueck(window);
        return 0;
    }
    if (auswahl > 0 && feldmarkiert) {
        switch (auswahl) {
            case 1: verschieben(window); break;
            case 2: return duplizieren(window);
            case 3: tauschen(window); break;
            case 6: uebertrage(window); break;
            case 7: intausch(window); break;
            default: break;
        }
        return 0;
    }
    if (karte) {
        loeschfeld(window);
        setzfeldbeg(window);
        return 1;
    }
    return 0;
}
