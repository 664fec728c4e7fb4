#pragma once

// The walk over the cells of an area around a reference card, one position
// at a time. The position belongs to the caller, who passes its three
// variables to every step; the walk never reads cards.
//
// Area kinds and their order:
//   1 CELL    the reference cell only: there is no walk, every step ends it
//   2 LINE    the reference row of the reference sheet, x ascending
//   3 COLUMN  the reference column of the reference sheet, y ascending
//   4 BEHIND  the reference column and row on every sheet, z ascending
//   5 PAGE    the reference sheet, column by column, each top to bottom
//   6 ALL     the whole board: sheet by sheet, each as PAGE
// (kasu: "Karten suchen", the walk that searches the cards of an area.)
class kasu {
public:
    static constexpr int zelle = 1, zeile = 2, spalte = 3, hinter = 4, blatt = 5, alles = 6;

    // Starts a walk of the kind on a board of nx * ny * nz cells and puts the
    // position just before its first cell (kind 1 leaves it alone). With
    // mitkarte 0 the walk skips the reference cell; with biskarte 1 it ends
    // after the reference cell instead of at the end of the area.
    void startkaho(int sx, int sy, int sz, int nx, int ny, int nz, int& x, int& y, int& z, int art,
                   int mitkarte, int biskarte);
    // The next position of the walk; false when the walk is over.
    bool kaho(int& x, int& y, int& z);

    // Starts a walk that steps cell by cell from the reference cell itself,
    // which becomes the position.
    void startkahobegend(int sx, int sy, int sz, int nx, int ny, int nz, int& x, int& y, int& z,
                         int art);
    // One cell forward or back in walk order; false when that leaves the area.
    bool kahoend(int& x, int& y, int& z);
    bool kahobeg(int& x, int& y, int& z);

    int bereichsart = 0;
    int mitkarte = 1;
    int biskarte = 0;

private:
    void starten(int sx, int sy, int sz, int anzx, int anzy, int anzz, int art);
    bool laeuft() const { return aktiv && bereichsart >= zeile && bereichsart <= alles; }
    bool vor(int& x, int& y, int& z) const;
    bool zurueck(int& x, int& y, int& z) const;
    // The place of a position in walk order.
    long long rang(int x, int y, int z) const;

    int startx = 0, starty = 0, startz = 0;
    int nx = 0, ny = 0, nz = 0;
    int aktiv = 0;  // a walk that has ended stays ended
};
