/*
 * Writes the titles of the three axes through a Schreiber and reads them back through a Leser.
 * Each tasp puts a section tag, the shared header from kopfsp and then the records from saetzesp;
 * the sheet axis slips its year and week settings in between. The tala methods mirror this order
 * field by field but begin behind the tag, so it has to be consumed before they are called. A
 * change on one side needs the same change on the other, or the later fields shift.
 */
#include "format/datei.h"
#include "titles/achsentitel.h"
#include "titles/woche.h"

namespace {

// The most records a 16-bit count can hold.
constexpr int hoechstens = 32767;

}  // namespace

void Achsentitel::kopfsp(Schreiber& datei) const {
    datei.b16(tize1_);
    datei.b16(tize2_);
    datei.b16(reserviert_);
}

int Achsentitel::kopfla(Leser& datei) {
    return datei.b16(tize1_) && datei.b16(tize2_) && datei.b16(reserviert_);
}

// Column and row records carry their size on screen; sheet records (whose
// new size is 0) have none.
void Achsentitel::saetzesp(Schreiber& datei, int erster, int anzahl) const {
    // The range need not begin at 0: erster 4 with anzahl 3 writes a count of 3 and then records
    // 4, 5 and 6.
    datei.b16(anzahl);
    for (int i = erster; i < erster + anzahl; ++i) {
        const Titelsatz* s = satz(i);
        if (neuegroesse_ != 0) datei.b16(s->groesse);
        datei.titel(s->titel);
        datei.titel(s->titel2);
        datei.text(s->text);
    }
}

int Achsentitel::saetzela(Leser& datei, int extra) {
    const bool mitgroesse = neuegroesse_ != 0;
    int n = 0;
    if (!datei.anzahl(n, 2 * sizeof(Titelfeld) + 2 + (mitgroesse ? 2 : 0))) return 0;
    if (extra < 0 || n + extra > hoechstens) return datei.fehler();
    neu(n + extra);
    if (gibstatus() != komplett) return datei.speicherfehler();
    grund();
    // Only the first n records come from the file; the extra ones keep what neu() and grund() left
    // in them.
    for (int i = 0; i < n; ++i) {
        Titelsatz* s = satz(i);
        if (mitgroesse) {
            int groesse = 0;
            if (!datei.b16(groesse)) return 0;
            // A column or row without width would never fill a window.
            if (groesse < 1) return datei.fehler();
            s->groesse = static_cast<std::int16_t>(groesse);
        }
        if (!datei.titel(s->titel) || !datei.titel(s->titel2) || !datei.text(s->text)) return 0;
    }
    return 1;
}

void TZelleX::tasp(Schreiber& datei, int erster, int anzahl) const {
    datei.tag(abschnitt::spalten);
    kopfsp(datei);
    saetzesp(datei, erster, anzahl);
}

int TZelleX::tala(Leser& datei, int extra) {
    return kopfla(datei) && saetzela(datei, extra);
}

void TZelleY::tasp(Schreiber& datei, int erster, int anzahl) const {
    datei.tag(abschnitt::zeilen);
    kopfsp(datei);
    saetzesp(datei, erster, anzahl);
}

int TZelleY::tala(Leser& datei, int extra) {
    return kopfla(datei) && saetzela(datei, extra);
}

void TZelleZ::tasp(Schreiber& datei, int erster, int anzahl) const {
    int beginn = 0, turnus = 0;
    wo_.gibgrwe(beginn, turnus);
    datei.tag(abschnitt::blaetter);
    kopfsp(datei);
    datei.b16(vorgabejahr_);
    datei.b16(beginn);
    datei.b16(turnus);
    saetzesp(datei, erster, anzahl);
}

int TZelleZ::tala(Leser& datei, int extra) {
    return lesen(datei, extra, true);
}

int TZelleZ::talaalt(Leser& datei, int extra) {
    return lesen(datei, extra, false);
}

int TZelleZ::lesen(Leser& datei, int extra, bool mitwochen) {
    int beginn = 0, turnus = 0;
    // Starts from the current settings, so that talaalt, whose data has no week fields, hands them
    // back to grwe.
    wo_.gibgrwe(beginn, turnus);
    if (!kopfla(datei) || !datei.b16(vorgabejahr_)) return 0;
    if (mitwochen && (!datei.b16(beginn) || !datei.b16(turnus))) return 0;
    // Has to follow the reading of the year, from which grwe works out the first Monday.
    wo_.grwe(beginn, turnus, vorgabejahr_);
    return saetzela(datei, extra);
}
