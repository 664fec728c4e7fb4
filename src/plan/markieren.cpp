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
        // With sizes 50 and 30 a pos of 50 still gives erst, 51 to 80 the next entry and 81 gives
        // -1. An empty range, letzt below erst, gives -1 too.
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
    // Each axis is stored by itself: a click in a valid row but beyond the last column still moves
    // cursory, though the result is false.
    if (spalte >= 0) markierung.cursorx = spalte;
    if (zeile >= 0) markierung.cursory = zeile;
    return spalte >= 0 && zeile >= 0;
}

int Planer::spalteunter(int x) const {
    const int letzt = std::min(sicht.xletzt, tafel.gibanzx() - 1);
    return unter(x, sicht.xerst, letzt, [this](int i) { return spalten.angabebreite(i); });
}

int Planer::zeileunter(int y) const {
    const int letzt = std::min(sicht.yletzt, tafel.gibanzy() - 1);
    return unter(y, sicht.yerst, letzt, [this](int i) { return zeilen.angabehoehe(i); });
}

// Counted from the first visible cell: with xerst 2 and columns 50 wide, column 4 runs from 100 to
// 150. A column before xerst would get 0, so feldneu and xneu test the visible range first.
platform::Rect Planer::feldrahmen(int x, int y) const {
    const int links = anfang(x, sicht.xerst, [this](int i) { return spalten.angabebreite(i); });
    const int oben = anfang(y, sicht.yerst, [this](int i) { return zeilen.angabehoehe(i); });
    return {links, oben, links + spalten.angabebreite(x), oben + zeilen.angabehoehe(y)};
}

platform::Rect Planer::xrahmen(platform::WindowId window, int x) const {
    const platform::Rect zelle = feldrahmen(x, sicht.yerst);
    return {zelle.left, 0, zelle.right, platform::windows().clientSize(window).height};
}

platform::Rect Planer::yrahmen(platform::WindowId window, int y) const {
    const platform::Rect zelle = feldrahmen(sicht.xerst, y);
    return {0, zelle.top, platform::windows().clientSize(window).width, zelle.bottom};
}

// Cells of another sheet or outside the visible range are skipped, so the marking loops can call
// this for each cell they change.
void Planer::feldneu(platform::WindowId window, int x, int y, int z) const {
    if (z != sicht.aktblatt || x < sicht.xerst || x > sicht.xletzt || y < sicht.yerst ||
        y > sicht.yletzt)
        return;
    platform::windows().invalidate(window, feldrahmen(x, y), false);
}

void Planer::xneu(int x) const {
    if (x < sicht.xerst || x > sicht.xletzt) return;
    platform::windows().invalidate(platform::randx, xrahmen(platform::randx, x), true);
}

void Planer::yneu(int y) const {
    if (y < sicht.yerst || y > sicht.yletzt) return;
    platform::windows().invalidate(platform::randy, yrahmen(platform::randy, y), true);
}

void Planer::zneu(int z) const {
    if (z == sicht.aktblatt) platform::windows().invalidate(platform::ecke, true);
}

// ---- The marked field area

void Planer::setzfeldbeg(platform::WindowId window) {
    tafel.setzen(markierung.cursorx, markierung.cursory, sicht.aktblatt);
    tafel.setzenanfang(markierung.cursorx, markierung.cursory, sicht.aktblatt);
    feldneu(window, markierung.cursorx, markierung.cursory, sicht.aktblatt);
    markierung.feldmarkiert = 1;
    // Begin and end are the same cell at first, so a loeschteilfeld before any extension clears
    // nothing. An older area must be cleared before this call, because its corners are lost here.
    markierung.begx = markierung.endx = markierung.cursorx;
    markierung.begy = markierung.endy = markierung.cursory;
    markierung.begz = sicht.aktblatt;
    beafeldmenuevm(1, markierung.begx, markierung.begy, markierung.endx, markierung.endy);
}

void Planer::setzfeldend(platform::WindowId window) {
    // Must run before the new end is stored: it finds the old cells by the old endx and endy.
    loeschteilfeld(window);
    markierung.endx = markierung.cursorx;
    markierung.endy = markierung.cursory;
    // Along each axis the cells from the begin to the end, without the begin
    // itself unless the axis does not change. The begin keeps its own flags,
    // also when the end is the begin.
    auto bereich = [](int beg, int end) {
        // A begin of 3 gives 1 to 2 for the end 1, 3 to 3 for the end 3 and 4 to 6 for the end 6.
        // This fits an end in the begin's row or column, the case for which MoPoKeFeld calls
        // setzfeldend.
        if (end < beg) return std::pair{end, beg - 1};
        return beg == end ? std::pair{beg, beg} : std::pair{beg + 1, end};
    };
    const auto [x0, x1] = bereich(markierung.begx, markierung.endx);
    const auto [y0, y1] = bereich(markierung.begy, markierung.endy);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            if (x == markierung.begx && y == markierung.begy) continue;
            tafel.setzen(x, y, markierung.begz);
            feldneu(window, x, y, markierung.begz);
        }
    markierung.feldmarkiert = 1;
    beafeldmenue();
}

// Marks the full rectangle, whichever corner the begin is: from (3,2) to (5,4) that is nine cells
// less the begin. MoPoKeFeld calls it when both column and row differ from the begin.
void Planer::setzfeldend2(platform::WindowId window) {
    loeschteilfeld(window);
    markierung.endx = markierung.cursorx;
    markierung.endy = markierung.cursory;
    for (int x = std::min(markierung.begx, markierung.endx);
         x <= std::max(markierung.begx, markierung.endx); ++x)
        for (int y = std::min(markierung.begy, markierung.endy);
             y <= std::max(markierung.begy, markierung.endy); ++y) {
            if (x == markierung.begx && y == markierung.begy) continue;
            tafel.setzen(x, y, markierung.begz);
            feldneu(window, x, y, markierung.begz);
        }
    markierung.feldmarkiert = 1;
    beafeldmenue2();
}

// The begin's flags and feldmarkiert stay, so the area can be given a new end. The rectangle
// covers whatever setzfeldend or setzfeldend2 has marked.
void Planer::loeschteilfeld(platform::WindowId window) {
    if (!markierung.feldmarkiert) return;
    for (int x = std::min(markierung.begx, markierung.endx);
         x <= std::max(markierung.begx, markierung.endx); ++x)
        for (int y = std::min(markierung.begy, markierung.endy);
             y <= std::max(markierung.begy, markierung.endy); ++y) {
            if (x == markierung.begx && y == markierung.begy) continue;
            tafel.setzenaus(x, y, markierung.begz);
            feldneu(window, x, y, markierung.begz);
        }
}

void Planer::loeschfeld(platform::WindowId window) {
    // Without a marked area auswahl and the menu stay untouched; a caller that needs them reset in
    // that case does it itself, as MoPoKeFeld does.
    if (!markierung.feldmarkiert) return;
    loeschteilfeld(window);
    tafel.setzenaus(markierung.begx, markierung.begy, markierung.begz);
    feldneu(window, markierung.begx, markierung.begy, markierung.begz);
    markierung.feldmarkiert = 0;
    markierung.auswahl = 0;
    endfeldmenue();
}

// The choice is only noted here. A later click that gets as far as the switch in MoPoKeFeld
// carries it out.
void Planer::auswahlver() {
    markierung.auswahl = 1;
    ausfeldmenue();
}

void Planer::auswahlkop() {
    markierung.auswahl = 2;
    ausfeldmenue();
}

void Planer::auswahltau() {
    markierung.auswahl = 3;
    ausfeldmenue();
}

void Planer::auswahlabb(platform::WindowId) {
    // The test needs the old auswahl, so that is set to 0 last. The marked area stays.
    if (markierung.auswahl == 5)
        endfeldmenue();
    else
        menuetypesetz(markierung.feldmarkiert, markierung.begx, markierung.begy, markierung.endx,
                      markierung.endy, markierung.mitkarten);
    markierung.auswahl = 0;
}

// ---- The mouse on the field

int Planer::MoPoKeFeld(platform::WindowId window, int keys, int x, int y) {
    // Sets the cursor cell that all steps below work on. The result is 1 when a marking was begun
    // or extended, that of duplizieren for choice 2, otherwise 0.
    if (!feldtreffer(x, y)) return 0;

    loeschx(platform::randx);
    loeschy(platform::randy);
    loeschz(platform::ecke);

    const bool karte = tafel.kzelleaktiv(markierung.cursorx, markierung.cursory, sicht.aktblatt);
    if (keys & platform::shiftKey) {
        // An area grows only to a cell with a card on the begin's sheet and with no operation
        // pending. Shift clicks end in this branch, so they never start a marking or run an
        // operation.
        if (markierung.auswahl > 0 || !karte || !markierung.feldmarkiert ||
            markierung.begz != sicht.aktblatt)
            return 0;
        if (markierung.cursorx == markierung.begx || markierung.cursory == markierung.begy)
            setzfeldend(window);
        else
            setzfeldend2(window);
        return 1;
    }
    // Tested before auswahl: a click on a marked cell drops a pending operation and starts a new
    // marking there, so such a cell never becomes its target.
    if (tafel.setzenok(markierung.cursorx, markierung.cursory, sicht.aktblatt)) {
        loeschfeld(window);
        markierung.auswahl = 0;
        endfeldmenue();
        setzfeldbeg(window);
        return 1;
    }
    if (markierung.auswahl == 5) {
        zurueck(window);
        return 0;
    }
    if (markierung.auswahl > 0 && markierung.feldmarkiert) {
        switch (markierung.auswahl) {
            case 1:
                verschieben(window);
                break;
            case 2:
                return duplizieren(window);
            case 3:
                tauschen(window);
                break;
            case 6:
                uebertrage(window);
                break;
            case 7:
                intausch(window);
                break;
            default:
                break;
        }
        return 0;
    }
    // Reached when no operation is pending or no area is marked. A click on an empty cell leaves
    // the marking as it is.
    if (karte) {
        loeschfeld(window);
        setzfeldbeg(window);
        return 1;
    }
    return 0;
}
