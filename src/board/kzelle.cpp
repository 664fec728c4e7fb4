#include "board/kzelle.h"

long KZelle::neu(int x, int y, int z) {
    null();
    anzx_ = x;
    anzy_ = y;
    anzz_ = z;

    // A board that cannot fit is refused before any of it is obtained.
    const double needed = double(z) * sizeof(Zeilentabelle) + double(z) * y * sizeof(Zeile) +
                          double(z) * y * x * sizeof(karte);
    if (needed > double(platform::memory().freeSpace())) return 0;

    blaetter_ = platform::Block<Zeilentabelle>::obtain(z);
    if (!blaetter_) return 0;
    long bytes = blaetter_.bytes();
    for (int s = 0; s < z; ++s) {
        Zeilentabelle& zeilen = blaetter_[s] = Zeilentabelle::obtain(y);
        if (!zeilen) {
            speicherstand_ = fehlerZeilentabelle;
            fehlblatt_ = s;
            return 0;
        }
        bytes += zeilen.bytes();
        for (int r = 0; r < y; ++r) {
            if (!(zeilen[r] = Zeile::obtainForOverwrite(x))) {
                speicherstand_ = fehlerZeile;
                fehlblatt_ = s;
                fehlzeile_ = r;
                return 0;
            }
            bytes += zeilen[r].bytes();
        }
    }
    speicherstand_ = komplett;
    return bytes;
}

void KZelle::null() {
    // Every block owns the blocks below it, so releasing the sheet table
    // releases exactly what a complete or a failed creation obtained.
    blaetter_.reset();
    speicherstand_ = nichts;
}

void KZelle::grund() {
    for (auto& zeilen : blaetter_)
        for (auto& zeile : zeilen)
            for (karte& k : zeile) k = karte{};
}

void KZelle::nullsetzen(int x, int y, int z) {
    gibkzelle(x, y, z) = karte{};
    stand_.geaendert();
}
