// The column, row and sheet titles on screen.
#include <cstdio>

#include "titles/achsentitel.h"

using platform::Align;
using platform::Canvas;
using platform::Rect;

namespace {
constexpr platform::Colour hervorgehoben = platform::rgb(255, 200, 0);
}

void Achsentitel::titelkasten(Canvas& c, int index, const Rect& r) const {
    c.setPen(platform::Pen::solid(platform::black));
    c.setBrush(platform::Brush::solid(setzenok(index) ? hervorgehoben : platform::white));
    c.rectangle(r);
}

// The user's own text wins; a title is generated only when the line is empty and art is not 0, so
// an empty line of kind 0 stays blank.
std::string Achsentitel::titelzeile(const char* zeile, int art, const Datumsbezug& d, int index) {
    std::string text = zeile;
    if (text.empty() && art != 0) text = ermtitel(art, d, index);
    return text;
}

std::string Achsentitel::anzeige(int index, const Datumsbezug& d) const {
    std::string eins = titelzeile(gibtitel(index), gibtize1(), d, index);
    const std::string zwei = titelzeile(gibtitel2(index), art2(), d, index);
    // The blank goes in only between two non-empty lines, so a single line gets none added at its
    // end.
    if (!eins.empty() && !zwei.empty()) eins += ' ';
    return eins + zwei;
}

void Achsentitel::titeltexte(Canvas& c, int index, const Rect& nummer, const Rect& zeile1,
                             const Rect& zeile2, const Datumsbezug& d) const {
    // Transparent text keeps the fill that titelkasten has painted, so the box must be drawn
    // first.
    c.setTransparent(true);
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%3d", index + 1);
    c.text(nummer, zahl, Align::centre);
    c.text(zeile1, titelzeile(gibtitel(index), gibtize1(), d, index), Align::centre);
    c.text(zeile2, titelzeile(gibtitel2(index), art2(), d, index), Align::centre);
}

// The box stays one pixel inside the column: x = 100 and w = 60 give 101 to 159, and a neighbour
// at 160 begins its box at 161. Below the number the first line takes 12 to 33 and the second the
// rest down to hoehe - 3.
int TZelleX::rahmen(Canvas& c, int index, int x, int hoehe, const Datumsbezug& d) const {
    const int w = angabebreite(index);
    titelkasten(c, index, {x + 1, 0, x + w - 1, hoehe - 2});
    titeltexte(c, index, {x + 1, 1, x + w - 1, 12}, {x + 1, 12, x + w - 1, 33},
               {x + 1, 33, x + w - 1, hoehe - 3}, d);
    return w;
}

// The inset now lies along y, while the three text bands stay stacked from top to bottom and span
// the full breite.
int TZelleY::rahmen(Canvas& c, int index, int y, int breite, const Datumsbezug& d) const {
    const int h = angabehoehe(index);
    titelkasten(c, index, {0, y + 1, breite - 2, y + h - 1});
    titeltexte(c, index, {0, y + 3, breite, y + 13}, {0, y + 13, breite, y + 33},
               {0, y + 33, breite, y + h - 1}, d);
    return h;
}

std::string TZelleZ::titelzeile1(int blatt) const {
    return titelzeile(gibtitel(blatt), gibtize1(), datumsbezug(blatt), blatt);
}

// Fetches the date reference of the sheet once for both lines and, unlike columns and rows, draws
// no number.
void TZelleZ::rahmen(Canvas& c, const Rect& r, int blatt) const {
    const Datumsbezug d = datumsbezug(blatt);
    titelkasten(c, blatt, {r.left, r.top, r.right, 36});
    c.setTransparent(true);
    const int drittel = r.height() / 3;
    c.text({r.left, r.top, r.right, r.top + drittel},
           titelzeile(gibtitel(blatt), gibtize1(), d, blatt), Align::centre);
    c.text({r.left, r.top + drittel, r.right, 2 * drittel},
           titelzeile(gibtitel2(blatt), art2(), d, blatt), Align::centre);
}
