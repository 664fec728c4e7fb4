/*
 * Writes and reads the mask catalogue's section: ten slot numbers, the count, then title and text
 * per mask.
 */
#include "format/datei.h"
#include "masks/zellmask.h"

void ZellMask::massp(Schreiber& datei) const {
    datei.tag(abschnitt::masken);
    for (std::int16_t m : bereichsmasken_) datei.b16(m);
    datei.b16(anz_);
    for (int i = 0; i < anz_; ++i) {
        const Masksatz* s = satz(i);
        datei.titel(s->titel);
        datei.text(s->text);
    }
}

int ZellMask::masla(Leser& datei) {
    // Held aside, so a failure before the catalogue is rebuilt leaves the slots as they were.
    int bereiche[bereichsanzahl] = {};
    for (int& b : bereiche)
        if (!datei.b16(b)) return 0;
    int n = 0;
    if (!datei.anzahl(n, sizeof(Titelfeld) + 2)) return 0;
    neu(n);
    if (gibstatus() != komplett) return datei.speicherfehler();
    grund();
    for (int i = 0; i < bereichsanzahl; ++i)
        bereichsmasken_[i] = static_cast<std::int16_t>(bereiche[i]);
    for (int i = 0; i < n; ++i) {
        Masksatz* s = satz(i);
        // A failure here comes after the slots and the catalogue were replaced.
        if (!datei.titel(s->titel) || !datei.text(s->text)) return 0;
    }
    return 1;
}
