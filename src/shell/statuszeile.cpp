#include "shell/statuszeile.h"

namespace {

// The operations by their code of auswahl: the name for the text while it
// waits, and the name of the operation.
struct Vorgang {
    int auswahl;
    const char* wofuer;
    const char* name;
};

constexpr Vorgang vorgaenge[] = {
    {1, "Verschieben", "Verschieben"},
    {2, "Duplizieren", "Duplizieren"},
    {3, "Tauschen", "Tauschen"},
    {5, "die Karte aus der Ablage",
     "Zur\xFC"
     "cklegen"},
    {6, "Karteninhalt duplizieren", "Karteninhalt duplizieren"},
    {7, "Karteninhalt tauschen", "Karteninhalt tauschen"},
};

// What the next click gives the target to: a cell, or the title of a
// column, a row or the sheet.
const char* ziel(const Markierung& m) {
    if (m.beauswahl() != 5) {
        if (m.xan()) return "Zielspalte";
        if (m.yan()) return "Zielzeile";
        if (m.zan()) return "Zielblatt";
    }
    return "Zielfeld";
}

}  // namespace

Warten warten(const Markierung& m) {
    for (const Vorgang& v : vorgaenge) {
        if (v.auswahl != m.beauswahl()) continue;
        return {v.name,
                std::string(ziel(m)) + " f\xFCr " + v.wofuer + " w\xE4hlen \x96 Esc bricht ab"};
    }
    return {};
}

std::string endtext(const std::string& name, Ende e) {
    switch (e) {
        case Ende::ausgefuehrt:
            break;
        case Ende::abgebrochen:
            return name + " abgebrochen";
        case Ende::beendet:
            return name + " beendet, nicht ausgef\xFChrt";
    }
    return {};
}
