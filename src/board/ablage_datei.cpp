/*
 * Writes and reads the tray section of a plan file. Reading checks the counts and fetches the card
 * bytes before the old store is released, so a section refused up to there leaves the tray as it
 * was.
 */
#include "board/ablage.h"
#include "format/datei.h"

namespace {

constexpr std::size_t kartenbytes = sizeof(karte::Stored);

}  // namespace

void ABZelle::absp(Schreiber& datei, bool sperre) const {
    datei.tag(abschnitt::ablage);
    datei.b16(gibanzrei());
    datei.b16(letztepos_);
    datei.b16(sperre ? loauto_ : 1);
    for (int i = 0; i <= letztepos_; ++i) platz(i).speichern(datei.platz(kartenbytes));
}

int ABZelle::abla(Leser& datei) {
    int plaetze = 0, letzte = 0, autom = 0;
    if (!datei.b16(plaetze) || !datei.b16(letzte) || !datei.b16(autom)) return 0;
    if (plaetze < 0 || letzte < -1 || letzte >= plaetze || (autom != 0 && autom != 1))
        return datei.fehler();
    const std::uint8_t* p = nullptr;
    if (!datei.bytes(static_cast<std::size_t>(letzte + 1) * kartenbytes, p)) return 0;

    neu(plaetze);
    if (gibanzrei() != plaetze) return datei.speicherfehler();
    // Must come before setzliste, as it sets letztepos_ back to -1.
    grund();
    setzliste(letzte, autom);
    for (int i = 0; i <= letzte; ++i, p += kartenbytes) platz(i).laden(p);
    return 1;
}
