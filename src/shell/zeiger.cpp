// The mouse cursor shows the pending operation over the marked area, or the
// operation of a card dragged.
#include "shell/zeiger.h"

namespace {

struct Zeiger {
    int auswahl;
    const char* name;
};

// Over the field, with a marked field area.
constexpr Zeiger feldzeiger[] = {
    {1, "cursor_3"}, {2, "cursor_5"}, {3, "cursor_4"}, {6, "cursor_7"}, {7, "cursor_11"},
};
// Over the corner or a strip, with marked sheets, columns or rows.
constexpr Zeiger titelzeiger[] = {{1, "cursor_8"}, {2, "cursor_10"}, {3, "cursor_9"}};

const char* zeigerfuer(const auto& tabelle, int auswahl) {
    for (const Zeiger& z : tabelle)
        if (z.auswahl == auswahl) return z.name;
    return nullptr;
}

}  // namespace

const char* zeigerwahl(const Markierung& m, const Ziehen& ziehen, platform::WindowId w) {
    // A card dragged shows what its drop does: a move, or a copy.
    if (w == platform::feld && ziehen.zieht())
        return zeigerfuer(feldzeiger, ziehen.kopiert() ? 2 : 1);
    const int op = m.beauswahl();
    if (op == 0) return nullptr;
    int markiert;
    switch (w) {
        case platform::feld:
            if (m.feldan()) {
                if (const char* z = zeigerfuer(feldzeiger, op)) return z;
            }
            if (op == 5) return "cursor_6";
            return m.feldan() ? "cursor_1" : nullptr;
        case platform::ecke:
            markiert = m.zan();
            break;
        case platform::randx:
            markiert = m.xan();
            break;
        case platform::randy:
            markiert = m.yan();
            break;
        default:
            return nullptr;
    }
    if (!markiert) return nullptr;
    const char* z = zeigerfuer(titelzeiger, op);
    return z ? z : "cursor_2";
}
