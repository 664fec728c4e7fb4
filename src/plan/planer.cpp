#include "plan/planer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include "plan/wertezaehlung.h"

void Planer::init() {
    angelegt = kenangelegt = 0;
    for (Planbeobachter* b : beobachter_) b->leer();
    verlauf.leeren();
    meldeverlauf();
}

void Planer::umgebaut() {
    for (Planbeobachter* b : beobachter_) b->leer();
    Zaehlersetzen();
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
    blatt_ = 0;
    dateifreigeben();
    planpfad.clear();
    planname.clear();
    return summe;
}

// Works like AnlegenSpeicher but without init, so the board, the titles and the marking stay as
// they are.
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
    verlauf.leeren();  // the steps recorded refer to the catalogues released
    const long teile[] = {texteoben.neu(oben),      texteunten.neu(unten),
                          kartenfarben.neu(),       dreieckfarben.neu(),
                          viereckfarben.neu(),      maskenkatalog.neu(masken),
                          ablage.neu(ablageplaetze)};
    // The tray is tested here like the other parts, although its size is left out of the sum
    // below.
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
    // Without a board the arguments keep the values the caller gave them.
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

namespace {

// Calls f for each card of columns x0 .. x1 - 1, rows y0 .. y1 - 1 and
// sheets z0 .. z1 - 1.
template <class F>
void jedekarte(const KZelle& tafel, int x0, int x1, int y0, int y1, int z0, int z1, F f) {
    for (int z = z0; z < z1; ++z)
        for (int y = y0; y < y1; ++y) {
            const karte* zeile = &tafel.gibkzelle(0, y, z);  // a row is one block
            for (int x = x0; x < x1; ++x)
                if (zeile[x].aktiv()) f(zeile[x]);
        }
}

// Columns x0 .. x1 - 1, rows y0 .. y1 - 1 and sheets z0 .. z1 - 1.
struct Gebiet {
    int x0, x1, y0, y1, z0, z1;
    long zeilen() const { return long(y1 - y0) * (z1 - z0); }
};

// How often each value of each mark occurs on the cards of one or two
// areas, each counted on its own (Wertezaehlung): a large area is counted
// this way, and then each value's entry once. The rows of the areas are
// shared out among up to four threads, each counting into counts of its
// own, which are added up at the end; the board is only read meanwhile. The
// counts are kept from one recount to the next with only the values used
// cleared, so a large catalogue costs nothing.
class Haeufigkeit {
public:
    Haeufigkeit(Planer& p, std::initializer_list<Gebiet> gebiete)
        : p_(p), teile_(p.zaehltabellen.neuzaehlung), gebiete_(gebiete) {
        long zeilen = 0;
        for (const Gebiet& g : gebiete_) zeilen += g.zeilen();
        if (zeilen == 0) return;
        const long breite = gebiete_.front().x1 - gebiete_.front().x0;
        constexpr long jefaden = 1 << 16;  // cells worth a thread of their own
        const long moeglich = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        const int faeden = int(std::clamp(zeilen * breite / jefaden, 1L, moeglich));
        std::vector<std::jthread> laeufe;
        for (int t = 1; t < faeden; ++t)
            laeufe.emplace_back(
                [&, t] { zaehlezeilen(t, zeilen * t / faeden, zeilen * (t + 1) / faeden); });
        zaehlezeilen(0, 0, zeilen / faeden);
        laeufe.clear();  // joins them
        for (std::size_t g = 0; g < gebiete_.size(); ++g)
            for (int t = 1; t < faeden; ++t) teile_[g][0].dazu(teile_[g][t]);
    }
    ~Haeufigkeit() {
        for (std::size_t g = 0; g < gebiete_.size(); ++g) teile_[g][0].leeren();
    }
    Haeufigkeit(const Haeufigkeit&) = delete;
    Haeufigkeit& operator=(const Haeufigkeit&) = delete;

    // Adds what was counted in the area g to the counters of the area bereich.
    void eintragen(std::size_t g, int bereich) const {
        const auto kataloge = p_.kennzeichen();
        teile_[g][0].jederwert([&](int art, const karte& k, int n) {
            kataloge[art]->zaehleschluessel(kataloge[art]->schluessel(k), bereich, n);
        });
    }

private:
    // Rows von .. bis - 1 of all the areas, one after the other, counted
    // sheet by sheet by the thread t.
    void zaehlezeilen(int t, long von, long bis) const {
        long anfang = 0;
        for (std::size_t i = 0; i < gebiete_.size(); ++i) {
            const Gebiet& g = gebiete_[i];
            const int hoehe = g.y1 - g.y0;
            const std::size_t breite = std::size_t(g.x1 - g.x0);
            for (long r = std::max(von, anfang); r < std::min(bis, anfang + g.zeilen()); ++r) {
                const int y = g.y0 + int((r - anfang) % hoehe),
                          z = g.z0 + int((r - anfang) / hoehe);
                teile_[i][t].zaehle({&p_.tafel.gibkzelle(g.x0, y, z), breite});
            }
            anfang += g.zeilen();
        }
    }

    Planer& p_;
    Planer::Zaehltabellen::Neuzaehlung& teile_;  // per area, one set of counts per thread
    const std::vector<Gebiet> gebiete_;
};

}  // namespace

void Planer::neuzaehlen(int bereich, int x0, int x1, int y0, int y1, int z0, int z1) {
    const auto kataloge = kennzeichen();
    for (Kennzeichen* k : kataloge) k->loeschzaehler(bereich);
    constexpr long grossesgebiet = 4096;
    if (long(x1 - x0) * (y1 - y0) * (z1 - z0) < grossesgebiet) {
        jedekarte(tafel, x0, x1, y0, y1, z0, z1, [&](const karte& k) { setzsammler(k, bereich); });
        return;
    }
    Haeufigkeit(*this, {{x0, x1, y0, y1, z0, z1}}).eintragen(0, bereich);
}

void Planer::gesamtsetzen() {
    neuzaehlen(bereichAlles, 0, tafel.gibanzx(), 0, tafel.gibanzy(), 0, tafel.gibanzz());
}

void Planer::blattsetzen(int z) {
    neuzaehlen(bereichBlatt, 0, tafel.gibanzx(), 0, tafel.gibanzy(), z, z + 1);
}

void Planer::verdecktsetzen(int x, int y) {
    // One cell position followed through all sheets: the cards lying one behind the other.
    neuzaehlen(bereichHinter, x, x + 1, y, y + 1, 0, tafel.gibanzz());
}

void Planer::spaltesetzen(int z, int y) {
    neuzaehlen(bereichZeile, 0, tafel.gibanzx(), y, y + 1, z, z + 1);
}

void Planer::zeilesetzen(int z, int x) {
    neuzaehlen(bereichSpalte, x, x + 1, 0, tafel.gibanzy(), z, z + 1);
}

void Planer::blattzaehlen(int z) {
    blatt_ = z;
    blattsetzen(z);
}

void Planer::Zaehlersetzen() {
    blatt_ = 0;
    // One pass over the board: sheet 0 gives the counts of the sheet on
    // show, and with the other sheets those of the plan.
    const auto kataloge = kennzeichen();
    for (Kennzeichen* k : kataloge) {
        k->loeschzaehler(bereichAlles);
        k->loeschzaehler(bereichBlatt);
    }
    const int nx = tafel.gibanzx(), ny = tafel.gibanzy(), nz = tafel.gibanzz();
    const Haeufigkeit h(*this,
                        {{0, nx, 0, ny, 0, std::min(nz, 1)}, {0, nx, 0, ny, 1, std::max(nz, 1)}});
    h.eintragen(0, bereichBlatt);
    h.eintragen(0, bereichAlles);
    h.eintragen(1, bereichAlles);
    meldeneu();
}

void Planer::setzsammler(const karte& k, int bereich) {
    for (Kennzeichen* c : kennzeichen()) c->setzzaehler(k, bereich);
}

void Planer::senksammler(const karte& k, int bereich) {
    for (Kennzeichen* c : kennzeichen()) c->senkzaehler(k, bereich);
}

void Planer::senkfeld(int x, int y, int z) {
    // The card is read from the board, so this must run while it still lies in its cell. The
    // counters around the cell are not lowered; umgebungsetzen recounts them.
    const karte& k = tafel.gibkzelle(x, y, z);
    senksammler(k, bereichAlles);
    senksammler(k, bereichBlatt);
}

void Planer::jedenutzung(const std::function<void(Nutzung&)>& besuch) {
    // The casts to the common base let one loop serve both text lists. Entries for which
    // gibnutzung gives no record are passed over.
    for (ZellText* t : {static_cast<ZellText*>(&texteoben), static_cast<ZellText*>(&texteunten)})
        for (int i = 0; i < t->gibanz(); ++i)
            if (Nutzung* n = t->gibnutzung(i)) besuch(*n);
    for (FZelle* f : {static_cast<FZelle*>(&kartenfarben), static_cast<FZelle*>(&dreieckfarben),
                      static_cast<FZelle*>(&viereckfarben)})
        f->jedegruppe([&](int, farbe* gruppe) {
            for (int i = 0; i < farbe::gruppengroesse; ++i) besuch(gruppe[i].nutzung);
            return true;
        });
}

int Planer::begrenzt() {
    int bereiche = 0;
    jedenutzung([&bereiche](const Nutzung& n) {
        // The order must follow the area constants from bereichAlles to bereichSpalte, as the loop
        // below uses them as index. A maximum of 0 is a limit too; only a negative one means none.
        const bool begrenzung[] = {n.maxalles >= 0, n.maxblatt >= 0, n.maxhinter >= 0,
                                   n.maxzeile >= 0, n.maxspalte >= 0};
        for (int b = bereichAlles; b <= bereichSpalte; ++b)
            if (begrenzung[b - bereichAlles]) bereiche |= 1 << b;
    });
    return bereiche;
}

void Planer::umgebungsetzen(int x, int y, int z, int bereiche) {
    // The names look crossed but the pairs are right: zeilesetzen runs down column x and fills
    // bereichSpalte, spaltesetzen runs along row y and fills bereichZeile.
    if (bereiche & (1 << bereichSpalte)) zeilesetzen(z, x);
    if (bereiche & (1 << bereichZeile)) spaltesetzen(z, y);
    if (bereiche & (1 << bereichHinter)) verdecktsetzen(x, y);
}

Ergebnis Planer::setzfeld(int x, int y, int z) {
    umgebungsetzen(x, y, z, umgebung);
    return maximumpruefen(x, y, z);
}

Ergebnis Planer::maximumpruefen(int x, int y, int z) {
    std::string teile[5] = {"\nText oben   : ", "\nText unten  : ", "\nFarbe Karte : ",
                            "\nFarbe Drei  : ", "\nFarbe Vier  : "};
    const karte& k = tafel.gibkzelle(x, y, z);
    bool ueberschritten = false;
    auto kataloge = kennzeichen();
    for (int i = 0; i < 5; ++i) {
        if (kataloge[i]->groessermax(k, teile[i]))
            ueberschritten = true;
        else
            teile[i].clear();
    }
    if (!ueberschritten) return {};

    char text[600];
    std::snprintf(text, sizeof text, "%s %d Zeile %d Spalte %d %s %s %s %s %s %s %s",
                  "Karte oder Inhalt k\xF6nnen nicht in das Feld Blatt", z + 1, y + 1, x + 1,
                  "\n\xFC"
                  "bertragen  werden!",
                  "\nMaximum \xFC"
                  "berschritten bei:",
                  teile[0].c_str(), teile[1].c_str(), teile[2].c_str(), teile[3].c_str(),
                  teile[4].c_str());
    return Ergebnis::abgelehnt(text, "Maximumfehler!");
}

void Planer::beobachten(Planbeobachter& b) {
    beobachter_.push_back(&b);
}

void Planer::vergessen(Planbeobachter& b) {
    std::erase(beobachter_, &b);
}

void Planer::meldeneu() {
    for (Planbeobachter* b : beobachter_) b->neu();
}

void Planer::meldezellen(const Quader& q) {
    for (Planbeobachter* b : beobachter_) b->zellen(q);
}

void Planer::meldetitel(Achse a, int c) {
    for (Planbeobachter* b : beobachter_) b->titel(a, c);
}

void Planer::meldesatz(Satz s) {
    for (Planbeobachter* b : beobachter_) b->satz(s);
}

void Planer::meldeverlauf() {
    for (Planbeobachter* b : beobachter_) b->verlauf();
}

void Planer::meldedatei() {
    for (Planbeobachter* b : beobachter_) b->datei();
}
