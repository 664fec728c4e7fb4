/*
 * Steps a caller's position through an area of the board without touching a card. A start method
 * stores the reference, the sizes and the kind; kaho then filters the steps of vor by their rank,
 * while kahoend and kahobeg take single steps unfiltered. A step that leaves the area clears
 * aktiv, and from then on every step fails until a new start.
 */
#include "board/kasu.h"

void kasu::starten(int sx, int sy, int sz, int anzx, int anzy, int anzz, int art) {
    startx = sx, starty = sy, startz = sz;
    nx = anzx, ny = anzy, nz = anzz;
    bereichsart = art;
    aktiv = 1;
}

void kasu::startkaho(int sx, int sy, int sz, int anzx, int anzy, int anzz, int& x, int& y, int& z,
                     int art, int mit, int bis) {
    starten(sx, sy, sz, anzx, anzy, anzz, art);
    mitkarte = mit;
    biskarte = bis;
    switch (art) {
        case zeile:
            // The moving coordinate begins at -1 because vor counts up before it tests, so the
            // first step lands on 0.
            x = -1, y = sy, z = sz;
            break;
        case spalte:
            x = sx, y = -1, z = sz;
            break;
        case hinter:
            x = sx, y = sy, z = -1;
            break;
        case blatt:
            x = 0, y = -1, z = sz;
            break;
        case alles:
            x = 0, y = -1, z = 0;
            break;
        default:
            break;
    }
}

// mitkarte and biskarte keep their earlier values here; kahoend and kahobeg don't read them.
void kasu::startkahobegend(int sx, int sy, int sz, int anzx, int anzy, int anzz, int& x, int& y,
                           int& z, int art) {
    starten(sx, sy, sz, anzx, anzy, anzz, art);
    x = sx, y = sy, z = sz;
}

bool kasu::kaho(int& x, int& y, int& z) {
    if (!laeuft()) return false;
    const long long bezug = rang(startx, starty, startz);
    while (vor(x, y, z)) {
        const long long hier = rang(x, y, z);
        if (!mitkarte && hier == bezug) continue;
        // Ranks rise with every step, so the first one past the reference ends the walk, even when
        // the reference itself was skipped. The position then already stands on that later cell.
        if (biskarte && hier > bezug) break;
        return true;
    }
    aktiv = 0;
    return false;
}

bool kasu::kahoend(int& x, int& y, int& z) {
    if (!laeuft()) return false;
    if (vor(x, y, z)) return true;
    aktiv = 0;
    return false;
}

bool kasu::kahobeg(int& x, int& y, int& z) {
    if (!laeuft()) return false;
    if (zurueck(x, y, z)) return true;
    aktiv = 0;
    return false;
}

// The innermost coordinate goes up; at its size it restarts at 0 and carries
// into the next outer one.
bool kasu::vor(int& x, int& y, int& z) const {
    switch (bereichsart) {
        case zeile:
            return ++x < nx;
        case spalte:
            return ++y < ny;
        case hinter:
            return ++z < nz;
        case blatt:
            if (++y < ny) return true;
            y = 0;
            return ++x < nx;
        case alles:
            if (++y < ny) return true;
            y = 0;
            if (++x < nx) return true;
            x = 0;
            return ++z < nz;
        default:
            return false;
    }
}

// The mirror of vor: below 0 the inner coordinate restarts at its top and borrows from the next
// outer one. On a page with ny 10, (3, 0) goes back to (2, 9).
bool kasu::zurueck(int& x, int& y, int& z) const {
    switch (bereichsart) {
        case zeile:
            return --x >= 0;
        case spalte:
            return --y >= 0;
        case hinter:
            return --z >= 0;
        case blatt:
            if (--y >= 0) return true;
            y = ny - 1;
            return --x >= 0;
        case alles:
            if (--y >= 0) return true;
            y = ny - 1;
            if (--x >= 0) return true;
            x = nx - 1;
            return --z >= 0;
        default:
            return false;
    }
}

long long kasu::rang(int x, int y, int z) const {
    switch (bereichsart) {
        case zeile:
            return x;
        case spalte:
            return y;
        case hinter:
            return z;
        case blatt:
            return static_cast<long long>(x) * ny + y;
        default:
            // With nx 4 and ny 10, the cell x 2, y 3, z 1 has rank (1 * 4 + 2) * 10 + 3 = 63. The
            // widening comes before the first product, so large boards don't overflow an int.
            return (static_cast<long long>(z) * nx + x) * ny + y;
    }
}
