#pragma once
// Places on the board: the three axes, boxes of cells and rectangles on one
// sheet, all with both ends included.

// Columns (x), rows (y) and sheets (z).
enum class Achse { x, y, z };

// Columns x0..x1, rows y0..y1 and sheets z0..z1.
struct Quader {
    int x0, x1, y0, y1, z0, z1;
    friend bool operator==(const Quader&, const Quader&) = default;
};

// Columns x0..x1 and rows y0..y1 of sheet z.
struct Rechteck {
    int x0, x1, y0, y1, z;
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};
