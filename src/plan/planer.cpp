#include "plan/planer.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/basic/codepage.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "plan/rand.h"

Planer Plan;

void Planer::init() {
    angelegt = kenangelegt = 0;
    markierung.feldmarkiert = markierung.xmarkiert = markierung.ymarkiert = markierung.zmarkiert = 0;
    markierung.auswahl = 0;
    markierung.mitkarten = 0;
    endfeldmenue();  // nothing is marked any more
    suche.zielpos = {0, 0, 0};
    suche.merkpos = {0, 0, 0};
    suche.uebertragart = 1;
    suche.suchkarte = karte{};
}

long Planer::AnlegenSpeicher(int x, int y, int z) {
    init();
    auto freigeben = [this] {
        spalten.null();
        zeilen.null();
        blaetter.null();
        tafel.null();
    };
    freigeben();
    // All four are attempted, so that a failure anywhere releases them all alike.
    const long teile[] = {spalten.neu(x), zeilen.neu(y), blaetter.neu(z), tafel.neu(x, y, z)};
    long summe = 0;
    for (long t : teile) {
        if (t == 0) {
            freigeben();
            return 0;
        }
        summe += t;
    }
    spalten.grund();
    zeilen.grund();
    blaetter.grund();
    tafel.grund();
    angelegt = 1;
    sicht.xerst = sicht.yerst = sicht.aktblatt = 0;
    planpfad.clear();
    planname.clear();
    return summe;
}

long Planer::AnlegenSpeKen(int oben, int unten, int masken, int ablageplaetze) {
    auto freigeben = [this] {
        texteoben.null();
        texteunten.null();
        kartenfarben.null();
        dreieckfarben.null();
        viereckfarben.null();
        maskenkatalog.null();
        ablage.null();
    };
    freigeben();
    kenangelegt = 0;
    const long teile[] = {texteoben.neu(oben),    texteunten.neu(unten),
                          kartenfarben.neu(),     dreieckfarben.neu(),
                          viereckfarben.neu(),    maskenkatalog.neu(masken),
                          ablage.neu(ablageplaetze)};
    for (long t : teile) {
        if (t == 0) {
            freigeben();
            return 0;
        }
    }
    texteoben.grund();
    texteunten.grund();
    kartenfarben.grund();
    dreieckfarben.grund();
    viereckfarben.grund();
    maskenkatalog.grund();
    ablage.grund();
    kenangelegt = 1;
    long summe = 0;
    for (int i = 0; i < 6; ++i) summe += teile[i];  // the tray does not count
    return summe;
}

int Planer::AbfrageVorgaben(int& x, int& y, int& z) const {
    if (!angelegt) return 0;
    x = tafel.gibanzx();
    y = tafel.gibanzy();
    z = tafel.gibanzz();
    return 1;
}

int Planer::AbfrageVorKen(int& oben, int& unten, int& masken, int& ablageplaetze) const {
    if (!kenangelegt) return 0;
    oben = texteoben.gibanz();
    unten = texteunten.gibanz();
    masken = maskenkatalog.gibanz();
    ablageplaetze = ablage.gibanzrei();
    return 1;
}

void Planer::neuzaehlen(int bereich, int x0, int x1, int y0, int y1, int z0, int z1) {
    const auto kataloge = kennzeichen();
    for (Kennzeichen* k : kataloge) k->loeschzaehler(bereich);
    auto jedekarte = [&](auto zaehlen) {
        for (int z = z0; z < z1; ++z)
            for (int y = y0; y < y1; ++y) {
                const karte* zeile = &tafel.gibkzelle(0, y, z);  // a row is one block
                for (int x = x0; x < x1; ++x)
                    if (zeile[x].aktiv()) zaehlen(zeile[x]);
            }
    };
    // A large area is counted per mark value: how often each value occurs,
    // then each value's entry once.
    constexpr long grossesgebiet = 4096;
    if (long(x1 - x0) * (y1 - y0) * (z1 - z0) < grossesgebiet) {
        jedekarte([&](const karte& k) { setzsammler(k, bereich); });
        return;
    }
    std::array<std::vector<int>, 5> haeufigkeit;
    for (std::size_t i = 0; i < kataloge.size(); ++i)
        haeufigkeit[i].assign(kataloge[i]->schluesselanzahl(), 0);
    jedekarte([&](const karte& k) {
        for (std::size_t i = 0; i < kataloge.size(); ++i) ++haeufigkeit[i][kataloge[i]->schluessel(k)];
    });
    for (std::size_t i = 0; i < kataloge.size(); ++i)
        for (std::size_t s = 1; s < haeufigkeit[i].size(); ++s)
            if (haeufigkeit[i][s]) kataloge[i]->zaehleschluessel(int(s), bereich, haeufigkeit[i][s]);
}

void Planer::gesamtsetzen() {
    neuzaehlen(bereichAlles, 0, tafel.gibanzx(), 0, tafel.gibanzy(), 0, tafel.gibanzz());
}

void Planer::blattsetzen(int z) {
    neuzaehlen(bereichBlatt, 0, tafel.gibanzx(), 0, tafel.gibanzy(), z, z + 1);
}

void Planer::verdecktsetzen(int x, int y) {
    neuzaehlen(bereichHinter, x, x + 1, y, y + 1, 0, tafel.gibanzz());
}

void Planer::spaltesetzen(int z, int y) {
    neuzaehlen(bereichZeile, 0, tafel.gibanzx(), y, y + 1, z, z + 1);
}

void Planer::zeilesetzen(int z, int x) {
    neuzaehlen(bereichSpalte, x, x + 1, 0, tafel.gibanzy(), z, z + 1);
}

void Planer::Zaehlersetzen(platform::WindowId) {
    sicht.xerst = sicht.yerst = sicht.aktblatt = 0;
    gesamtsetzen();
    blattsetzen(0);
    platform::Windows& w = platform::windows();
    w.setScrollPos(platform::blattscroll, platform::Bar::control, 0, true);
    w.setScrollPos(platform::feld, platform::Bar::horizontal, 0, true);
    w.setScrollPos(platform::feld, platform::Bar::vertical, 0, true);
}

void Planer::setzsammler(const karte& k, int bereich) {
    for (Kennzeichen* c : kennzeichen()) c->setzzaehler(k, bereich);
}

void Planer::senksammler(const karte& k, int bereich) {
    for (Kennzeichen* c : kennzeichen()) c->senkzaehler(k, bereich);
}

void Planer::senkfeld(int x, int y, int z) {
    const karte& k = tafel.gibkzelle(x, y, z);
    senksammler(k, bereichAlles);
    senksammler(k, bereichBlatt);
}

int Planer::setzfeld(platform::WindowId window, int x, int y, int z) {
    std::string teile[5] = {"\nText oben   : ", "\nText unten  : ", "\nFarbe Karte : ",
                            "\nFarbe Drei  : ", "\nFarbe Vier  : "};
    zeilesetzen(z, x);
    spaltesetzen(z, y);
    verdecktsetzen(x, y);
    const karte& k = tafel.gibkzelle(x, y, z);
    bool ueberschritten = false;
    auto kataloge = kennzeichen();
    for (int i = 0; i < 5; ++i) {
        if (kataloge[i]->groessermax(k, teile[i]))
            ueberschritten = true;
        else
            teile[i].clear();
    }
    if (!ueberschritten) return 1;

    char text[600];
    std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d %s %s %s %s %s %s %s",
                  "Karte oder Inhalt k\xF6nnen nicht in das Feld Blatt", z + 1, y + 1, x + 1,
                  "\n\xFC" "bertragen  werden!", "\nMaximum \xFC" "berschritten bei:",
                  teile[0].c_str(), teile[1].c_str(), teile[2].c_str(), teile[3].c_str(),
                  teile[4].c_str());
    platform::messageBox(window, text, "Maximumfehler!");
    return 0;
}

void Planer::nameholen() {
    programmdatei = platform::files().programFile();
    programmpfad = programmdatei.empty()
                       ? std::string()
                       : std::filesystem::path(programmdatei).parent_path().string() + "/";
}

void Planer::ausgabename(platform::WindowId window) const {
    platform::windows().setCaption(window,
                                   " KW36   Datei: " + codepage::fromUtf8(planpfad));
}

void Planer::randholen() {
    platform::Profile& p = platform::profile();
    auto lesen = [&p](const char* key, const char* fallback) {
        return p.read("kw36.ini", "PAGE", key, fallback, 254);
    };
    seite.randlinks = randwert(lesen("Left", "2.0"));
    seite.randrechts = randwert(lesen("Right", "2.0"));
    seite.randoben = randwert(lesen("Top", "2.0"));
    seite.randunten = randwert(lesen("Bottom", "2.0"));
    seite.kopfzeile = lesen("Headline", "");
    seite.fusszeile = lesen("Footline", "");
}
