// The figures of the "Planer Daten" dialog.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "tool/befehle.h"

namespace {

// The label in a column of 17 characters (code page 1252 has one byte each).
void zeile(const char* name, const std::string& wert) {
    const std::string luecke(17 - std::min<std::size_t>(std::strlen(name), 16), ' ');
    std::printf("%s%s%s\n", codepage::toUtf8(name).c_str(), luecke.c_str(), wert.c_str());
}

}  // namespace

int info(const Argumente& a) {
    if (a.size() != 1) {
        std::fputs("usage: kw36-tool info FILE\n", stderr);
        return 2;
    }
    if (!planladen(a[0])) return 1;
    const KZelle& t = Plan.tafel;
    std::int32_t karten = 0;
    for (int z = 0; z < t.gibanzz(); ++z)
        for (int y = 0; y < t.gibanzy(); ++y)
            for (int x = 0; x < t.gibanzx(); ++x) karten += t.kzelleaktiv(x, y, z);
    const std::int32_t felder = std::int32_t{t.gibanzx()} * t.gibanzy() * t.gibanzz();
    zeile("Spalten", std::to_string(t.gibanzx()));
    zeile("Zeilen", std::to_string(t.gibanzy()));
    zeile("Bl\xE4tter", std::to_string(t.gibanzz()));
    zeile("Farbe Karte", "10");
    zeile("Farbe Viereck", "__");
    zeile("Farbe Dreieck", "__");
    zeile("Text oben", std::to_string(Plan.texteoben.gibanz()));
    zeile("Text unten", std::to_string(Plan.texteunten.gibanz()));
    zeile("Masken", std::to_string(Plan.maskenkatalog.gibanz()));
    zeile("Ablagebereich", std::to_string(Plan.ablage.gibanzrei()));
    zeile("abgelegt", std::to_string(Plan.ablage.gibletztepos() + 1));
    zeile("Felder", std::to_string(felder));
    zeile("Karten", std::to_string(karten));
    return 0;
}
