// The items of the owner-drawn lists of the colour-mark dialogs and the
// sample in the entry editor.
#include <string>

#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"

using platform::Brush;
using platform::Canvas;
using platform::DrawItem;
using platform::Point;
using platform::Rect;

namespace {

constexpr platform::Colour grau = platform::rgb(128, 128, 128);

// The raised bevel, or the sunken one over it while the item is selected.
void kanten(const DrawItem& d, bool ganz) {
    // Both bevels run along the same lines, so the one drawn last covers the other; an item that
    // loses the selection gets the raised bevel over its sunken one.
    if (ganz || !d.selected) FZelle::zeit2(d, platform::white, platform::black);
    if (d.selected) FZelle::zeit2(d, platform::black, platform::white);
}

}  // namespace

// In a list item this 60 wide sample ends at L + 70, which is why zeichnen starts the title of a
// one-level kind at L + 90 instead of L + 60.
void FarbFeld::muster(Canvas& c, Point p) const {
    c.rectangle({p.x, p.y, p.x + 60, p.y + 20});
}

void FarbVier::muster(Canvas& c, Point p) const {
    c.rectangle({p.x, p.y, p.x + 20, p.y + 20});
}

void FarbDrei::muster(Canvas& c, Point p) const {
    const Point ecken[] = {p, {p.x + 20, p.y}, {p.x + 20, p.y + 20}};
    c.polygon(ecken);
}

// The edges in b start 3 further in, the width of the pen, so that they leave the left and top
// edges in a standing. The pen in b stays set on the canvas.
void FZelle::zeit2(const DrawItem& d, platform::Colour a, platform::Colour b) {
    const Rect& r = d.rect;
    Canvas& c = d.canvas;
    c.setPen(platform::Pen::solid(a, 3));
    c.line({r.left + 2, r.bottom - 2}, {r.left + 2, r.top + 2});
    c.line({r.left + 2, r.top + 2}, {r.right - 3, r.top + 2});
    c.setPen(platform::Pen::solid(b, 3));
    c.line({r.left + 5, r.bottom - 2}, {r.right - 4, r.bottom - 2});
    c.line({r.right - 4, r.bottom - 2}, {r.right - 4, r.top + 5});
}

void FZelle::zeichnen(const DrawItem& d, int mitgrau) const {
    if (d.action == DrawItem::focus) return;
    if (d.action == DrawItem::selection) {
        kanten(d, false);
        return;
    }
    const int L = d.rect.left, T = d.rect.top, R = d.rect.right;
    Canvas& c = d.canvas;
    // d.item counts from 0 while farbevon expects a card byte, hence the + 1: item 0 shows
    // farben[0].
    c.setBrush(Brush::solid(farbevon(d.item + 1)));
    muster(c, {L + 10, T + 10});

    // Without a group at this level e is nullptr; the item then keeps its sample but has an empty
    // title, no grey and no ">".
    const farbe* e = eintrag(knoten[ebene], d.item);
    const std::string titel(e ? e->gibtitel() : "");
    const bool ausgegraut = mitgrau == 1 && e && !kleinermaxfa(*e);
    if (ausgegraut) c.setTextColour(grau);
    if (einstufig()) {
        c.text({L + 90, T + 10, L + 190, T + 30}, titel, platform::Align::top);
    } else {
        c.text({L + 50, T + 10, L + 60, T + 30}, std::to_string(d.item), platform::Align::top);
        c.text({L + 60, T + 10, L + 190, T + 30}, titel, platform::Align::top);
    }
    // Back to black before the ">" is drawn, which would otherwise turn grey with the title.
    if (ausgegraut) c.setTextColour(platform::black);
    if (!einstufig() && e && e->unter)
        c.text({R - 20, T + 5, R, T + 25}, ">", platform::Align::top);
    kanten(d, true);
}

void FZelle::zeichneneinf(const DrawItem& d) const {
    if (d.action == DrawItem::focus) return;
    if (d.action == DrawItem::whole) {
        d.canvas.setBrush(Brush::solid(farbevon(d.item + 1)));
        muster(d.canvas, {d.rect.left + 10, d.rect.top + 10});
    }
    kanten(d, d.action == DrawItem::whole);
}

void FZelle::zeichnentitel(Canvas& c) const {
    // Without a choice mpos holds -1 here, which becomes byte 0 and so a white sample.
    c.setBrush(Brush::solid(farbevon(mpos[ebene] + 1)));
    muster(c, {380, 20});
}
