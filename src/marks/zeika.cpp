// How the five marks of a card appear inside the card's area r (left L, top
// T, right R, bottom B; w and h its width and height).
#include <cstdio>
#include <string>

#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/zelltext.h"

using platform::Brush;
using platform::Canvas;
using platform::Pen;
using platform::Point;
using platform::Rect;

namespace {

// Triangles and squares stand five in a row: side s, gap g.
struct Reihe {
    // Width 120 gives s = 10 and g = 1, so five shapes with their gaps take 55 of the 60 in half
    // the card. Below width 72, s is under 6 and g becomes 0.
    explicit Reihe(const Rect& r) : s(r.width() / 12), g(s / 6) {}
    int s, g;
};

}  // namespace

platform::Colour FZelle::farbevon(int v) const {
    // v is a card byte, not an index: 1 gives farben[0], and a byte above 10 is white just like 0.
    return v >= 1 && v <= farbe::gruppengroesse ? farben[v - 1] : platform::white;
}

void FZelle::zahlanzeige(Canvas& c, const Rect& box, const karte& k) const {
    std::string text;
    bool belegt = false;
    for (std::uint8_t v : kartenbytes(k)) {
        if (v != 0) {
            // Bytes 3, 1, 0, 0, 0 give "20...", the same digits that the dialog lists show for
            // these entries.
            text += std::to_string(v - 1);
            belegt = true;
        } else {
            text += '.';
        }
    }
    if (belegt) c.text(box, text, platform::Align::centre);
}

// Fills the card below its top third, in white for byte 0. Both text boxes of the card lie in this
// area, so the colour has to be painted before the texts.
void FarbFeld::zeika(Canvas& c, const Rect& r, const karte& k) const {
    c.setPen(Pen::empty());
    c.setBrush(Brush::solid(farbevon(k.kartenfarbe)));
    c.rectangle({r.left + 1, r.top + r.height() / 3, r.right - 1, r.bottom - 1});
}

void FarbDrei::zeika(Canvas& c, const Rect& r, const karte& k) const {
    const int w = r.width(), h = r.height();
    if (anzeige == 0) {
        // Taking 2 * (h / 3) off the bottom leaves the rounding remainder to this box: height 62
        // gives it 22 rows.
        zahlanzeige(c, {r.left + w / 2 + 2, r.top, r.right, r.bottom - 2 * (h / 3)}, k);
        return;
    }
    const Reihe reihe(r);
    const int oben = r.top + 3, unten = r.top + h / 3 - 3;
    int x = r.left + w / 2 + reihe.g;
    c.setPen(Pen::empty());
    for (std::uint8_t v : kartenbytes(k)) {
        // A level without a choice still gets its triangle, in white, so the other levels keep
        // their places in the row.
        c.setBrush(Brush::solid(farbevon(v)));
        const Point ecken[] = {{x, oben}, {x + reihe.s, oben}, {x + reihe.s, unten}};
        c.polygon(ecken);
        x += reihe.s + reihe.g;
    }
}

void FarbVier::zeika(Canvas& c, const Rect& r, const karte& k) const {
    const int w = r.width(), h = r.height();
    if (anzeige == 0) {
        zahlanzeige(c, {r.left, r.top, r.right - (w / 2 + 2), r.bottom - 2 * (h / 3)}, k);
        return;
    }
    const Reihe reihe(r);
    // With height 60 the squares reach from T + 3 to T + 19, while the triangles of FarbDrei end
    // at T + 17.
    const int oben = r.top + 3, unten = oben + (r.bottom - oben) / 3 - 3;
    int x = r.left + reihe.g;
    c.setPen(Pen::empty());
    for (std::uint8_t v : kartenbytes(k)) {
        c.setBrush(Brush::solid(farbevon(v)));
        c.rectangle({x, oben, x + reihe.s, unten});
        x += reihe.s + reihe.g;
    }
}

void ZellText::zeika(Canvas& c, const Rect& r, const karte& k) const {
    const int n = textnummer(k);
    if (n <= 0 || n > gibanz()) return;
    std::string text = gibtitel(n - 1);
    if (text.empty()) text = std::to_string(n);
    c.text(textfeld(r), text, platform::Align::centre);
}

Rect ZellTexto::textfeld(const Rect& r) const {
    const int oben = r.top + r.height() / 3;
    // With height 60 this box runs from T + 20 to T + 46 and that of ZellTextu from T + 40 to T +
    // 59, so the two share 6 rows.
    return {r.left + 3, oben, r.right - 3, r.bottom - ((r.bottom - oben) / 3 + 1)};
}

Rect ZellTextu::textfeld(const Rect& r) const {
    return {r.left + 3, r.top + 2 * (r.height() / 3), r.right - 3, r.bottom - 1};
}
