/*
 * Works on the title and description fields of whichever dialog is passed in and keeps no state
 * between calls. The length limit is applied both when the text is shown and when it is read.
 */
#include "dialogs/beschreibung.h"

#include <string>
#include <utility>

#include "print/drucken.h"

namespace {

constexpr int titel = 2200;
constexpr int beschreibung = 2201;
constexpr int einfuegen = 2630;

}  // namespace

// A null text leaves the content of the field alone, but the limit is set in either case.
void beschreibungzeigen(platform::Dialog& d, const char* text) {
    d.limitText(beschreibung, beschreibungslaenge);
    if (text) d.setText(beschreibung, text);
}

std::string beschreibunglesen(platform::Dialog& d) {
    std::string text = d.text(beschreibung);
    // Cut here as well, so the promised length does not depend on the field having kept its limit.
    if (text.size() > beschreibungslaenge) text.resize(beschreibungslaenge);
    return text;
}

void einfuegenpruefen(platform::Dialog& d) {
    d.enableMenuItem(einfuegen, platform::dialogs().clipboardHasText());
}

// The result tells the caller whether the id was one of these four commands, so that it can go on
// with its own.
bool beschreibungbearbeiten(platform::Dialog& d, int id) {
    const std::pair<int, platform::Edit> befehle[] = {{2610, platform::Edit::cut},
                                                      {2620, platform::Edit::copy},
                                                      {einfuegen, platform::Edit::paste},
                                                      {2640, platform::Edit::clear}};
    for (auto [menuepunkt, befehl] : befehle) {
        if (menuepunkt != id) continue;
        d.edit(beschreibung, befehl);
        return true;
    }
    return false;
}

void beschreibungdrucken(platform::Dialog& d, const Umfeld& u, Druckmodus modus) {
    // A shorter or empty title passes through substr unchanged.
    const std::string titelzeile = d.text(titel).substr(0, titellaenge);
    zeigen(d.window(), druckenvorlauf(d.window(), u.druckbezug(), false, d.text(beschreibung),
                                      modus, titelzeile));
}
