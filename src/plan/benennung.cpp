/*
 * Puts together the names and tool tips of a plan's parts from its titles and cards. zellname and
 * zelltipp share ort for the place and zeichen for the marks; they differ in that the name leaves
 * out marks the card lacks, while the tip lists them too. Indexes are 0-based and shown plus one.
 */
#include "plan/benennung.h"

#include <array>
#include <string_view>

#include "plan/planer.h"

namespace {

// Index 2 with the title "MI" gives "Spalte 3 MI", without a title "Spalte 3".
std::string benannt(const char* art, int index, const std::string& titel) {
    std::string s = std::string(art) + " " + std::to_string(index + 1);
    return titel.empty() ? s : s + " " + titel;
}

// The five marks of a card in the order they are drawn: the kind's name and
// the title of the card's entry, empty when it carries none. An entry
// without a title is named by its kind.
struct Zeichen {
    const char* art;
    std::string titel;
};

// The title "++" counts as none. Falling back to the kind keeps the result from being empty, which
// in Zeichen means that the card lacks the mark.
std::string eintrag(const char* art, std::string_view titel) {
    return titel.empty() || titel == "++" ? std::string(art) : std::string(titel);
}

std::array<Zeichen, 5> zeichen(const Planer& p, const karte& k) {
    auto farbe = [&](const char* art, const FZelle& f, bool da) -> Zeichen {
        // The title is looked up only when the colour is set.
        return {art, da ? eintrag(art, f.gibtitel(k)) : std::string()};
    };
    auto text = [&](const char* art, const ZellText& t) -> Zeichen {
        // Text numbers start at 1, catalogue indexes at 0; a number of 0 means no text.
        const int n = t.textnummer(k);
        return {art, n > 0 ? eintrag(art, t.gibtitel(n - 1)) : std::string()};
    };
    return {farbe("Kartenfarbe", p.kartenfarben, k.kartenfarbe != 0),
            farbe("Dreieckfarbe", p.dreieckfarben, k.dreieckfarbe[0] != 0),
            farbe("Viereckfarbe", p.viereckfarben, k.viereckfarbe[0] != 0),
            text("Text oben", p.texteoben), text("Text unten", p.texteunten)};
}

std::string ort(const Planer& p, int x, int y, int z) {
    return spaltenname(p, x, z) + ", " + zeilenname(p, y, z);
}

}  // namespace

std::string spaltenname(const Planer& p, int x, int z) {
    // Column titles depend on the sheet, because dates are shown relative to its datumsbezug.
    return benannt("Spalte", x, p.spalten.anzeige(x, p.blaetter.datumsbezug(z)));
}

std::string zeilenname(const Planer& p, int y, int z) {
    return benannt("Zeile", y, p.zeilen.anzeige(y, p.blaetter.datumsbezug(z)));
}

std::string blattname(const Planer& p, int z) {
    return benannt("Blatt", z, p.blaetter.anzeige(z, p.blaetter.datumsbezug(z)));
}

std::string zellname(const Planer& p, int x, int y, int z) {
    if (!p.tafel.kzelleaktiv(x, y, z)) return ort(p, x, y, z) + ": leer";
    std::string titel;
    for (const Zeichen& m : zeichen(p, p.tafel.gibkzelle(x, y, z)))
        if (!m.titel.empty()) titel += (titel.empty() ? "" : ", ") + m.titel;
    // A card without marks still differs from an empty cell, which returned "leer" above.
    return ort(p, x, y, z) + ": " + (titel.empty() ? "ohne Kennzeichen" : titel);
}

std::string zelltipp(const Planer& p, int x, int y, int z) {
    std::string tipp = ort(p, x, y, z) + ", " + blattname(p, z);
    if (!p.tafel.kzelleaktiv(x, y, z)) return tipp;
    for (const Zeichen& m : zeichen(p, p.tafel.gibkzelle(x, y, z)))
        tipp += "\n" + std::string(m.art) + ": " + (m.titel.empty() ? "\x96" : m.titel);
    return tipp;
}
