/*
 * Builds the card list as one UTF-8 string: a byte order mark, the heading, then a line for each
 * active card. The cells are walked by sheet, row and column, which fixes the order of the lines.
 * Each line holds three position numbers, the three axis titles and the five mark names, separated
 * by semicolons.
 */
#include <charconv>

#include "csv/felder.h"
#include "csv/karten.h"
#include "csv/namen.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"

namespace csv {
namespace {

void zahl(std::string& zeile, int n) {
    // Sixteen characters hold any 32-bit int with its sign, so the result needs no error check.
    char z[16];
    const auto r = std::to_chars(z, z + sizeof z, n);
    zeile.append(z, r.ptr);
}

// The titles of an axis as the screen shows them on one sheet, as fields.
std::vector<std::string> titelfelder(const Achsentitel& achse, int anzahl, const Datumsbezug& d) {
    std::vector<std::string> felder(anzahl);
    for (int i = 0; i < anzahl; ++i) feld(felder[i], codepage::toUtf8(achse.anzeige(i, d)));
    return felder;
}

std::string blattfeld(const Planer& p, const Datumsbezug& d) {
    std::string f;
    feld(f, codepage::toUtf8(p.blaetter.anzeige(d.blatt, d)));
    return f;
}

}  // namespace

std::string kartenliste(const Planer& p) {
    std::string text = std::string(bom) + kopf() + "\r\n";
    // These objects live for the whole list, so a path that many cards share is put together once.
    Farbnamen kartenfarbe(p.kartenfarben, 1), vier(p.viereckfarben, FZelle::ebenen),
        drei(p.dreieckfarben, FZelle::ebenen);
    const Textnamen oben(p.texteoben), unten(p.texteunten);
    const KZelle& t = p.tafel;
    for (int z = 0; z < t.gibanzz(); ++z) {
        // Titles can depend on the date reference of the sheet, so they are made anew per sheet,
        // but not per card.
        const Datumsbezug d = p.blaetter.datumsbezug(z);
        const std::string blatt = blattfeld(p, d);
        const std::vector<std::string> zeilen = titelfelder(p.zeilen, t.gibanzy(), d);
        const std::vector<std::string> spaltentitel = titelfelder(p.spalten, t.gibanzx(), d);
        for (int y = 0; y < t.gibanzy(); ++y)
            for (int x = 0; x < t.gibanzx(); ++x) {
                const karte& k = t.gibkzelle(x, y, z);
                if (!k.aktiv()) continue;
                // Positions count from 1: the cell x 0, y 2, z 1 starts its line with "2;3;1".
                zahl(text, z + 1);
                text += ';';
                zahl(text, y + 1);
                text += ';';
                zahl(text, x + 1);
                // These have been through feld already and are appended as they are.
                for (const std::string* f : {&blatt, &zeilen[y], &spaltentitel[x]}) {
                    text += ';';
                    text += *f;
                }
                for (const std::string& name : {kartenfarbe.pfad(k), vier.pfad(k), drei.pfad(k),
                                                oben.name(k.obentext), unten.name(k.untentext)}) {
                    text += ';';
                    feld(text, name);
                }
                text += "\r\n";
            }
    }
    return text;
}

}  // namespace csv
