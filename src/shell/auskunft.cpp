/*
 * Describes a plan's windows in words, from the view and the plan behind it, without changing
 * either. Two functions append the visible cells or titles to a Description, each with its frame,
 * its name and whether it is set in the plan; the others return tool tips, empty where there is
 * nothing to tell.
 */
#include "shell/auskunft.h"

#include <algorithm>
#include <string>

#include "plan/benennung.h"
#include "plan/planer.h"

using platform::Description;

void feldauskunft(const Sicht& s, const Markierung& m, Description& d) {
    const Planer& p = s.plan();
    d.name = "Tafel, " + blattname(p, s.aktblatt);
    // The view may reach past the board: with xletzt 20 and 12 columns the last index is 11.
    const int xende = std::min(s.xletzt, p.tafel.gibanzx() - 1);
    const int yende = std::min(s.yletzt, p.tafel.gibanzy() - 1);
    for (int y = s.yerst; y <= yende; ++y)
        for (int x = s.xerst; x <= xende; ++x) {
            // Taken before the push, so the size is the index this cell is about to get. With the
            // cursor out of view, focus keeps the caller's value.
            if (x == m.cursorx && y == m.cursory) d.focus = static_cast<int>(d.parts.size());
            d.parts.push_back({s.feldrahmen(x, y), zellname(p, x, y, s.aktblatt),
                               p.tafel.setzenok(x, y, s.aktblatt) != 0});
        }
}

void streifenauskunft(const Sicht& s, Achse a, Description& d) {
    const Planer& p = s.plan();
    const bool spalten = a == Achse::x;
    d.name = spalten ? "Spaltentitel" : "Zeilentitel";
    const int erst = spalten ? s.xerst : s.yerst;
    const int ende = spalten ? std::min(s.xletzt, p.tafel.gibanzx() - 1)
                             : std::min(s.yletzt, p.tafel.gibanzy() - 1);
    // The same clipping as for the field, along one axis; an empty range adds no parts.
    for (int i = erst; i <= ende; ++i) {
        if (spalten)
            d.parts.push_back({s.xrahmen(platform::randx, i), spaltenname(p, i, s.aktblatt),
                               p.spalten.setzenok(i) != 0});
        else
            d.parts.push_back({s.yrahmen(platform::randy, i), zeilenname(p, i, s.aktblatt),
                               p.zeilen.setzenok(i) != 0});
    }
}

std::string feldtipp(const Sicht& s, platform::Point punkt) {
    const int x = s.spalteunter(punkt.x), y = s.zeileunter(punkt.y);
    // A negative index means the point lies beside the cells, so the plan is not asked.
    if (x < 0 || y < 0) return {};
    return zelltipp(s.plan(), x, y, s.aktblatt);
}

std::string etikettipp(const Sicht& s) {
    const Planer& p = s.plan();
    return blattname(p, s.aktblatt) + " von " + std::to_string(p.tafel.gibanzz()) +
           " \x96 Strg+Bild auf und Strg+Bild ab wechseln das Blatt";
}

std::string knopftipp(int id) {
    switch (id) {
        case platform::knopfW:
            return "W: die Ansicht mit der gemerkten Position tauschen";
        case platform::knopfS:
            return "S: zur gemerkten Position springen";
        case platform::knopfM:
            return "M: die Position der Ansicht merken (oder den Anfang der Markierung)";
        default:
            return {};
    }
}
