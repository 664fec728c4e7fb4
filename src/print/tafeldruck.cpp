#include "print/tafeldruck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "plan/fenstermasse.h"
#include "plan/kartezeichnen.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "platform/files.h"
#include "print/drucken.h"
#include "print/pngdatei.h"

namespace {

// The widths of the columns and the heights of the rows.
std::vector<int> breiten(const Planer& p) {
    std::vector<int> g;
    for (int i = 0; i < p.tafel.gibanzx(); ++i) g.push_back(p.spalten.angabebreite(i));
    return g;
}

std::vector<int> hoehen(const Planer& p) {
    std::vector<int> g;
    for (int j = 0; j < p.tafel.gibanzy(); ++j) g.push_back(p.zeilen.angabehoehe(j));
    return g;
}

int summe(const std::vector<int>& g) {
    int s = 0;
    for (int n : g) s += n;
    return s;
}

// The corner with the sheet title at (0, 0) and the titles of the columns
// to its right.
void kopfzeichnen(const Planer& p, platform::Canvas& c, int blatt, Abschnitt spalten) {
    p.blaetter.rahmen(c, {0, 0, eckebreite, bandhoehe}, blatt);
    const Datumsbezug d = p.blaetter.datumsbezug(blatt);
    int x = eckebreite;
    for (int i = spalten.erst; i < spalten.ende; ++i) x += p.spalten.rahmen(c, i, x, bandhoehe, d);
}

// The titles of the rows, the first with its top edge at oben, and their
// cells.
void zeilenzeichnen(const Planer& p, platform::Canvas& c, int blatt, Abschnitt spalten,
                    Abschnitt zeilen, int oben) {
    const Datumsbezug d = p.blaetter.datumsbezug(blatt);
    int y = oben;
    for (int j = zeilen.erst; j < zeilen.ende; ++j) y += p.zeilen.rahmen(c, j, y, eckebreite, d);
    int x = eckebreite;
    for (int i = spalten.erst; i < spalten.ende; ++i) {
        const int x1 = x + p.spalten.angabebreite(i);
        y = oben;
        for (int j = zeilen.erst; j < zeilen.ende; ++j) {
            const int y1 = y + p.zeilen.angabehoehe(j);
            rahmen(p, c, i, j, blatt, x, y, x1, y1);
            y = y1;
        }
        x = x1;
    }
}

}  // namespace

// Sizes 40, 50, 30 with laenge 100 give the runs 0..1 and 2..2, since 40 + 50 fits and 30 more
// does not. The first entry of a run is taken unchecked, so the loop moves on even when one entry
// is larger than laenge or laenge is negative. No sizes give no runs.
std::vector<Abschnitt> aufteilen(const std::vector<int>& groessen, int laenge) {
    std::vector<Abschnitt> teile;
    const int anzahl = static_cast<int>(groessen.size());
    for (int i = 0; i < anzahl;) {
        Abschnitt a{i, i + 1};
        int l = groessen[static_cast<std::size_t>(i)];
        while (a.ende < anzahl && l + groessen[static_cast<std::size_t>(a.ende)] <= laenge)
            l += groessen[static_cast<std::size_t>(a.ende++)];
        teile.push_back(a);
        i = a.ende;
    }
    return teile;
}

Tafellayout tafellayout(const Planer& p, const Tafelauftrag& auftrag, platform::Size raum) {
    Tafellayout l;
    const int breite = blattgroesse(p).width;
    if (auftrag.seitenbreite && breite * bildpunkt > raum.width)
        l.massstab = static_cast<float>(raum.width) / static_cast<float>(breite);
    // A little room for the rounding of the scale.
    const auto pixel = [&](int einheiten) {
        return static_cast<int>(static_cast<float>(einheiten) / l.massstab + 0.01f);
    };
    const std::vector<Abschnitt> spalten = aufteilen(breiten(p), pixel(raum.width) - eckebreite);
    const std::vector<Abschnitt> zeilen = aufteilen(hoehen(p), pixel(raum.height) - bandhoehe);
    for (int blatt = auftrag.von; blatt <= auftrag.bis; ++blatt)
        for (const Abschnitt& z : zeilen)
            for (const Abschnitt& s : spalten) l.seiten.push_back({blatt, s, z});
    return l;
}

void tafelzeichnen(const Planer& p, platform::Canvas& c, int blatt, Abschnitt spalten,
                   Abschnitt zeilen) {
    kopfzeichnen(p, c, blatt, spalten);
    zeilenzeichnen(p, c, blatt, spalten, zeilen, bandhoehe);
}

platform::Size blattgroesse(const Planer& p) {
    return {eckebreite + summe(breiten(p)), bandhoehe + summe(hoehen(p))};
}

Ergebnis tafeldrucken(const Planer& p, const Druckbezug& bezug, const Tafelauftrag& auftrag,
                      const platform::PrintChoice& wahl) {
    platform::Printer& drucker = platform::printer();
    const std::optional<Druckseite> seite = druckseite(bezug.seite, drucker);
    if (!seite) return keineseite();
    const int h = seite->zeilenhoehe;
    const platform::Rect rahmen = seite->rahmen;
    const platform::Rect raum{rahmen.left, inhaltoben(rahmen, h), rahmen.right,
                              inhaltunten(rahmen, h)};
    const Tafellayout layout = tafellayout(p, auftrag, {raum.width(), raum.height()});
    if (!drucker.start(bezug.planname)) return keinstart();
    for (int kopie = 0; kopie < wahl.copies; ++kopie) {
        int nummer = 0;
        for (const Tafelseite& s : layout.seiten) {
            if (!wahl.prints(++nummer)) continue;
            const std::string titel = p.blaetter.titelzeile1(s.blatt);
            kfdrucken(drucker, bezug.seite.kopfzeile, Druckmodus::karte, titel, bezug.planname,
                      nummer, rahmen, rahmen.top, h);
            drucker.draw(raum, layout.massstab, [&](platform::Canvas& c) {
                tafelzeichnen(p, c, s.blatt, s.spalten, s.zeilen);
            });
            kfdrucken(drucker, bezug.seite.fusszeile, Druckmodus::karte, titel, bezug.planname,
                      nummer, rahmen, raum.bottom + h, h);
            if (!drucker.ejectPage()) break;
        }
    }
    drucker.end();
    return {};
}

Ergebnis tafelvorschau(platform::WindowId owner, const Planer& p, const Druckbezug& bezug,
                       const Tafelauftrag& auftrag) {
    Ergebnis e;
    platform::printer().preview(owner, bezug.planname, [&](const platform::PrintChoice& wahl) {
        e = tafeldrucken(p, bezug, auftrag, wahl);
    });
    return e;
}

// The picture is painted and written in bands of rows: each band draws the
// head where it reaches into it and the rows that reach into it, so that
// the time grows with the picture and its memory does not.
Ergebnis blattbildschreiben(const Planer& p, int blatt, const std::string& pfad) {
    // A sheet has at most 32767 columns and rows of at most 32767 pixels:
    // PNG holds its picture whatever its size.
    constexpr long long groesste = std::numeric_limits<std::int16_t>::max();
    static_assert(std::max(eckebreite, bandhoehe) + groesste * groesste <= PngDatei::hoechstens);
    const std::vector<int> hoehe = hoehen(p);
    // The top edge of each row, and behind the last the picture's bottom.
    std::vector<int> oben{bandhoehe};
    for (int h : hoehe) oben.push_back(oben.back() + h);
    const Abschnitt spalten{0, p.tafel.gibanzx()};
    const platform::Size groesse = blattgroesse(p);
    const std::unique_ptr<platform::OutputFile> datei = platform::files().create(pfad);
    bool gut = false;
    if (datei) {
        PngDatei png(*datei, groesse.width, groesse.height);
        gut = platform::printer().picture(
                  groesse,
                  [&](platform::Canvas& c, const platform::Rect& band) {
                      if (band.top < bandhoehe) kopfzeichnen(p, c, blatt, spalten);
                      // The rows from the one at the band's top to the
                      // last that begins above its bottom.
                      const auto erste = std::upper_bound(oben.begin(), oben.end() - 1, band.top);
                      const int von = std::max(static_cast<int>(erste - oben.begin()) - 1, 0);
                      const int bis = static_cast<int>(
                          std::lower_bound(erste, oben.end() - 1, band.bottom) - oben.begin());
                      zeilenzeichnen(p, c, blatt, spalten, {von, bis}, oben[std::size_t(von)]);
                  },
                  [&](std::span<const std::uint8_t> zeile) { return png.zeile(zeile); }) &&
              png.ende() && datei->commit() == platform::FileResult::ok;
    }
    if (gut) return {};
    return Ergebnis::abgelehnt(
        "Das Bild " + codepage::fromUtf8(pfad) + " kann nicht gespeichert werden!",
        "Blatt als Bild speichern");
}
