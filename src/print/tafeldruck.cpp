#include "print/tafeldruck.h"

#include <memory>

#include "plan/fenstermasse.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "platform/files.h"
#include "print/drucken.h"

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
                   Abschnitt zeilen, Ausgabe ausgabe) {
    p.blaetter.rahmen(c, {0, 0, eckebreite, bandhoehe}, blatt);
    const Datumsbezug d = p.blaetter.datumsbezug(blatt);
    int x = eckebreite;
    for (int i = spalten.erst; i < spalten.ende; ++i) x += p.spalten.rahmen(c, i, x, bandhoehe, d);
    int y = bandhoehe;
    for (int j = zeilen.erst; j < zeilen.ende; ++j) y += p.zeilen.rahmen(c, j, y, eckebreite, d);
    x = eckebreite;
    for (int i = spalten.erst; i < spalten.ende; ++i) {
        const int x1 = x + p.spalten.angabebreite(i);
        y = bandhoehe;
        for (int j = zeilen.erst; j < zeilen.ende; ++j) {
            const int y1 = y + p.zeilen.angabehoehe(j);
            rahmen(p, c, i, j, blatt, x, y, x1, y1, ausgabe);
            y = y1;
        }
        x = x1;
    }
}

platform::Size blattgroesse(const Planer& p) {
    return {eckebreite + summe(breiten(p)), bandhoehe + summe(hoehen(p))};
}

Ergebnis tafeldrucken(const Planer& p, const Druckbezug& bezug, const Tafelauftrag& auftrag,
                      const platform::PrintChoice& wahl) {
    platform::Printer& drucker = platform::printer();
    Druckseite seite;
    if (Ergebnis e = druckseite(bezug.seite, drucker, seite); !e) return e;
    const int h = seite.zeilenhoehe;
    const platform::Rect rahmen = seite.rahmen;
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
                tafelzeichnen(p, c, s.blatt, s.spalten, s.zeilen, Ausgabe::papier);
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

Ergebnis blattbildschreiben(const Planer& p, int blatt, const std::string& pfad) {
    const std::vector<std::uint8_t> png =
        platform::printer().picture(blattgroesse(p), [&](platform::Canvas& c) {
            tafelzeichnen(p, c, blatt, {0, p.tafel.gibanzx()}, {0, p.tafel.gibanzy()},
                          Ausgabe::bildschirm);
        });
    if (!png.empty() && platform::writeWhole(platform::files(), pfad, png)) return {};
    return Ergebnis::abgelehnt(
        "Das Bild " + codepage::fromUtf8(pfad) + " kann nicht gespeichert werden!",
        "Blatt als Bild speichern");
}
