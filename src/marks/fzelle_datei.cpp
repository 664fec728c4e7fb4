/*
 * Writes a colour catalogue into its section of the plan file and rebuilds the tree from it.
 * Writing sends one record per group through jedegruppe, parents before their sub-groups. Reading
 * relies on that order: kflesen fills the root from the first record, and lesegruppe hangs each
 * later one below entries already read.
 */
#include <algorithm>

#include "format/datei.h"
#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"

namespace {

constexpr std::size_t pfadbytes = 4;
// Five maxima, two bytes not significant, the title and the text's length.
constexpr std::size_t kleinstereintrag = 14 + 2 + sizeof(Titelfeld) + 2;

int farbfehler(Leser& datei) {
    return datei.melden("Dateifehler Farbe", "Fehlermeldung");
}

}  // namespace

std::string_view FarbFeld::dateitag() const {
    return abschnitt::kartenfarben;
}
std::string_view FarbDrei::dateitag() const {
    return abschnitt::dreieckfarben;
}
std::string_view FarbVier::dateitag() const {
    return abschnitt::viereckfarben;
}

void FZelle::kfsp(Schreiber& datei, bool zaehler) {
    datei.tag(dateitag());
    for (std::uint32_t f : farben) datei.b32(static_cast<std::int32_t>(f));
    datei.b16(anzeige);
    jedegruppe([&](int, farbe* gruppe) {
        kffvdsp(datei, gruppe, zaehler);
        return true;
    });
    // Reads back as a path of four zeros. After the root record that can only be the end, because
    // a sub-group's path starts with 1 or more.
    datei.b32(0);
}

void FZelle::kffvdsp(Schreiber& datei, const farbe* gruppe, bool zaehler) const {
    for (std::uint8_t b : pfad) datei.b8(b);
    for (int i = 0; i < farbe::gruppengroesse; ++i) {
        const farbe& e = gruppe[i];
        e.nutzung.schreiben(datei);
        datei.b16(zaehler ? e.nutzung.anzalles : 0);  // not significant: the counter's low half
        datei.titel(e.titel);
        datei.text(e.text);
    }
}

int FZelle::kfla(Leser& datei) {
    return kflesen(datei, farbe::gruppengroesse);
}

int FZelle::kflaalt(Leser& datei) {
    return kflesen(datei, farbe::gruppengroesse - 1);
}

int FZelle::kflesen(Leser& datei, int eintraege) {
    const bool alt = eintraege < farbe::gruppengroesse;
    for (int i = 0; i < eintraege; ++i) {
        std::int32_t f = 0;
        if (!datei.b32(f)) return 0;
        farben[i] = static_cast<std::uint32_t>(f);
    }
    // Copies nothing for ten entries; for nine it resets farben[9], which may still hold a colour
    // from an earlier catalogue.
    std::copy(standardfarben.begin() + eintraege, standardfarben.end(), farben.begin() + eintraege);
    if (!datei.b16(anzeige)) return 0;

    // A lower bound, since descriptions add their characters; it rejects a truncated record before
    // memory is obtained for its group.
    const std::size_t satzbytes = static_cast<std::size_t>(eintraege) * kleinstereintrag;
    for (bool wurzelgelesen = false;;) {
        const std::uint8_t* weg = nullptr;
        if (!datei.bytes(pfadbytes, weg)) return 0;
        farbe* gruppe = nullptr;
        if (std::all_of(weg, weg + pfadbytes, [](std::uint8_t b) { return b == 0; })) {
            if (wurzelgelesen) return 1;  // the terminator
            wurzelgelesen = true;
            if (datei.rest() < satzbytes) return datei.fehler();
            if (!neu()) return datei.speicherfehler();
            grund();
            gruppe = gibwurzel();
        } else {
            // Without a root record from this section, the path would be followed into a tree that
            // was there before.
            if (!wurzelgelesen) return farbfehler(datei);
            gruppe = lesegruppe(datei, weg, satzbytes);
            if (!gruppe) return 0;
        }
        for (int i = 0; i < eintraege; ++i) {
            farbe& e = gruppe[i];
            const std::uint8_t* frei = nullptr;
            if (!e.nutzung.lesen(datei, alt) || !datei.bytes(2, frei) || !datei.titel(e.titel) ||
                !datei.text(e.text))
                return 0;
        }
    }
}

// With groups already at 1 and 1,3, the bytes 1,4,2,0 pass root entry 0 and stop at entry 3 of its
// group, which has no sub-group yet; the 2 is ignored. The bytes 1,3,0,0 fail, because the 0
// becomes index -1 and so no group is filled twice.
farbe* FZelle::lesegruppe(Leser& datei, const std::uint8_t* weg, std::size_t satzbytes) {
    farbe* gruppe = gibwurzel();
    for (std::size_t k = 0; k < pfadbytes; ++k) {
        farbe* e = eintrag(gruppe, weg[k] - 1);
        if (!e) break;
        if (e->unter) {
            gruppe = e->unter.get();
            continue;
        }
        if (datei.rest() < satzbytes) {
            datei.fehler();
            return nullptr;
        }
        e->unter = neub2();
        if (!e->unter) {
            datei.speicherfehler();
            return nullptr;
        }
        return e->unter.get();
    }
    // A step to no entry, or a fifth level below the deepest one.
    farbfehler(datei);
    return nullptr;
}
