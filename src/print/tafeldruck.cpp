#include "print/tafeldruck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "plan/dateiwahl.h"
#include "plan/fenstermasse.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "print/druckausgabe.h"
#include "print/drucken.h"
#include "print/pngdatei.h"
#include "titles/woche.h"

namespace {

// The widths of the columns and the heights of the rows.
std::vector<int> breiten() {
    std::vector<int> g;
    for (int i = 0; i < Plan.tafel.gibanzx(); ++i) g.push_back(Plan.spalten.angabebreite(i));
    return g;
}

std::vector<int> hoehen() {
    std::vector<int> g;
    for (int j = 0; j < Plan.tafel.gibanzy(); ++j) g.push_back(Plan.zeilen.angabehoehe(j));
    return g;
}

int summe(const std::vector<int>& g) {
    int s = 0;
    for (int n : g) s += n;
    return s;
}

// The corner with the sheet title at (0, 0) and the titles of the columns
// to its right.
void kopfzeichnen(platform::Canvas& c, int blatt, Abschnitt spalten) {
    Plan.blaetter.rahmen(c, {0, 0, eckebreite, bandhoehe}, blatt);
    wo.woeckwe(blatt);
    const int jahr = Plan.blaetter.gibvorgabejahr();
    int x = eckebreite;
    for (int i = spalten.erst; i < spalten.ende; ++i)
        x += Plan.spalten.rahmen(c, i, x, bandhoehe, jahr, blatt);
}

// The titles of the rows, the first with its top edge at oben, and their
// cells.
void zeilenzeichnen(platform::Canvas& c, int blatt, Abschnitt spalten, Abschnitt zeilen, int oben) {
    wo.woeckwe(blatt);
    const int jahr = Plan.blaetter.gibvorgabejahr();
    int y = oben;
    for (int j = zeilen.erst; j < zeilen.ende; ++j)
        y += Plan.zeilen.rahmen(c, j, y, eckebreite, jahr, blatt);
    int x = eckebreite;
    for (int i = spalten.erst; i < spalten.ende; ++i) {
        const int x1 = x + Plan.spalten.angabebreite(i);
        y = oben;
        for (int j = zeilen.erst; j < zeilen.ende; ++j) {
            const int y1 = y + Plan.zeilen.angabehoehe(j);
            Plan.rahmen(c, i, j, blatt, x, y, x1, y1);
            y = y1;
        }
        x = x1;
    }
}

}  // namespace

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

Tafellayout tafellayout(const Tafelauftrag& auftrag, platform::Size raum) {
    Tafellayout l;
    const int breite = blattgroesse().width;
    if (auftrag.seitenbreite && breite * bildpunkt > raum.width)
        l.massstab = static_cast<float>(raum.width) / static_cast<float>(breite);
    // A little room for the rounding of the scale.
    const auto pixel = [&](int einheiten) {
        return static_cast<int>(static_cast<float>(einheiten) / l.massstab + 0.01f);
    };
    const std::vector<Abschnitt> spalten = aufteilen(breiten(), pixel(raum.width) - eckebreite);
    const std::vector<Abschnitt> zeilen = aufteilen(hoehen(), pixel(raum.height) - bandhoehe);
    for (int blatt = auftrag.von; blatt <= auftrag.bis; ++blatt)
        for (const Abschnitt& z : zeilen)
            for (const Abschnitt& s : spalten) l.seiten.push_back({blatt, s, z});
    return l;
}

void tafelzeichnen(platform::Canvas& c, int blatt, Abschnitt spalten, Abschnitt zeilen) {
    kopfzeichnen(c, blatt, spalten);
    zeilenzeichnen(c, blatt, spalten, zeilen, bandhoehe);
}

platform::Size blattgroesse() {
    return {eckebreite + summe(breiten()), bandhoehe + summe(hoehen())};
}

bool tafeldrucken(platform::WindowId owner, const Tafelauftrag& auftrag,
                  const platform::PrintChoice& wahl) {
    platform::Printer& drucker = platform::printer();
    const std::optional<Druckseite> seite = druckseite(owner, drucker);
    if (!seite) return false;
    const int h = seite->zeilenhoehe;
    const platform::Rect rahmen = seite->rahmen;
    const platform::Rect raum{rahmen.left, inhaltoben(rahmen, h), rahmen.right,
                              inhaltunten(rahmen, h)};
    const Tafellayout layout = tafellayout(auftrag, {raum.width(), raum.height()});
    if (!druckstarten(owner, drucker)) return false;
    for (int kopie = 0; kopie < wahl.copies; ++kopie) {
        int nummer = 0;
        for (const Tafelseite& s : layout.seiten) {
            if (!wahl.prints(++nummer)) continue;
            const std::string titel = Plan.blaetter.titelzeile1(s.blatt);
            kfdrucken(drucker, Plan.seite.kopfzeile, Druckmodus::karte, titel, nummer, rahmen,
                      rahmen.top, h);
            drucker.draw(raum, layout.massstab, [&](platform::Canvas& c) {
                tafelzeichnen(c, s.blatt, s.spalten, s.zeilen);
            });
            kfdrucken(drucker, Plan.seite.fusszeile, Druckmodus::karte, titel, nummer, rahmen,
                      raum.bottom + h, h);
            if (!drucker.ejectPage()) break;
        }
    }
    drucker.end();
    return true;
}

void tafelvorschau(platform::WindowId owner, const Tafelauftrag& auftrag) {
    platform::printer().preview(owner, dokumentname(), [&](const platform::PrintChoice& wahl) {
        tafeldrucken(owner, auftrag, wahl);
    });
}

// The picture is painted and written in bands of rows: each band draws the
// head where it reaches into it and the rows that reach into it, so that
// the time grows with the picture and its memory does not.
bool blattbildschreiben(platform::WindowId owner, int blatt, const std::string& pfad) {
    // A sheet has at most 32767 columns and rows of at most 32767 pixels:
    // PNG holds its picture whatever its size.
    constexpr long long groesste = std::numeric_limits<std::int16_t>::max();
    static_assert(std::max(eckebreite, bandhoehe) + groesste * groesste <= PngDatei::hoechstens);
    const std::vector<int> hoehe = hoehen();
    // The top edge of each row, and behind the last the picture's bottom.
    std::vector<int> oben{bandhoehe};
    for (int h : hoehe) oben.push_back(oben.back() + h);
    const Abschnitt spalten{0, Plan.tafel.gibanzx()};
    const platform::Size groesse = blattgroesse();
    const std::unique_ptr<platform::OutputFile> datei = platform::files().create(pfad);
    bool gut = false;
    if (datei) {
        PngDatei png(*datei, groesse.width, groesse.height);
        gut = platform::printer().picture(
                  groesse,
                  [&](platform::Canvas& c, const platform::Rect& band) {
                      if (band.top < bandhoehe) kopfzeichnen(c, blatt, spalten);
                      // The rows from the one at the band's top to the
                      // last that begins above its bottom.
                      const auto erste = std::upper_bound(oben.begin(), oben.end() - 1, band.top);
                      const int von = std::max(static_cast<int>(erste - oben.begin()) - 1, 0);
                      const int bis = static_cast<int>(
                          std::lower_bound(erste, oben.end() - 1, band.bottom) - oben.begin());
                      zeilenzeichnen(c, blatt, spalten, {von, bis}, oben[std::size_t(von)]);
                  },
                  [&](std::span<const std::uint8_t> zeile) { return png.zeile(zeile); }) &&
              png.ende() && datei->commit() == platform::FileResult::ok;
    }
    if (gut) return true;
    platform::messageBox(owner,
                         "Das Bild " + codepage::fromUtf8(pfad) + " kann nicht gespeichert werden!",
                         "Blatt als Bild speichern");
    return false;
}

void blattbildspeichern(platform::WindowId owner) {
    const std::vector<platform::FileFilter> filter = {{"PNG-Bild (*.png)", "*.png"}};
    const std::optional<platform::ChosenFile> ziel =
        speicherziel(owner, filter, Plan.planpfad, "Blatt als Bild speichern");
    if (ziel) blattbildschreiben(owner, Plan.sicht.aktblatt, ziel->path);
}
