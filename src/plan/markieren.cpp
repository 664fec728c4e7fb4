// Marking of field areas, the choice of an operation, and the mouse and the
// keys on the field.
#include <algorithm>

#include "plan/markierung.h"
#include "plan/menuestand.h"
#include "plan/planer.h"
#include "plan/sicht.h"
#include "platform/message.h"

// Keeps one field marking, its flags on the board's cells and the menu in step, and turns clicks
// and keys into marking, extending or carrying out the chosen operation. A click sets the cursor
// cell through feldtreffer, then feldklick decides from Umschalt, the cell and auswahl; keys reach
// the same feldklick. The begin corner stays while the end follows the cursor. The object
// registers with the plan here and signs off in its destructor, so the plan must outlive it.
Markierung::Markierung(Planer& p, const Sicht& s, Menuestand& m) : plan(p), sicht(s), menue(m) {
    plan.beobachten(*this);
}

Markierung::~Markierung() {
    plan.vergessen(*this);
}

// Sets members only: unlike allesloeschen it clears no flags on the board and reports no cells.
// Old corner values may stay, since loeschfeld returns at once while feldmarkiert is 0.
void Markierung::init() {
    cursorx = cursory = 0;
    feldmarkiert = xmarkiert = ymarkiert = zmarkiert = 0;
    auswahl = 0;
    mitkarten = 0;
    suche.zielpos = {0, 0, 0};
    suche.merkpos = {0, 0, 0};
    suche.uebertragart = 1;
    suche.suchkarte = karte{};
}

void Markierung::leer() {
    init();
    menue.endfeldmenue();  // nothing is marked any more
}

void Markierung::allesloeschen() {
    loeschfeld();
    loesch(Achse::x);
    loesch(Achse::y);
    loesch(Achse::z);
    // Needed besides loeschfeld, which skips this when no field is marked.
    auswahl = 0;
    menue.endfeldmenue();
}

const Verlaufsschritt* Markierung::schrittnehmen(bool zurueck) {
    // Asked first, so the markings survive when there is no step to take.
    if (!(zurueck ? plan.verlauf.rueckschritt() : plan.verlauf.vorschritt())) return nullptr;
    allesloeschen();
    const Verlaufsschritt* s = zurueck ? plan.verlauf.zurueck(plan) : plan.verlauf.vor(plan);
    plan.meldeverlauf();
    return s;
}

bool Markierung::feldtreffer(int x, int y) {
    const int spalte = sicht.spalteunter(x);
    const int zeile = sicht.zeileunter(y);
    // With spalte -1 and zeile 4, cursory becomes 4 and cursorx stays.
    if (spalte >= 0) cursorx = spalte;
    if (zeile >= 0) cursory = zeile;
    return spalte >= 0 && zeile >= 0;
}

// ---- The marked field area

void Markierung::setzfeldbeg() {
    // The begin cell gets two flags: rahmen draws the cross for the first and adds the circle for
    // the second. An earlier marking is not cleared here, so feldklick calls loeschfeld before.
    plan.tafel.setzen(cursorx, cursory, sicht.aktblatt);
    plan.tafel.setzenanfang(cursorx, cursory, sicht.aktblatt);
    plan.meldezelle(cursorx, cursory, sicht.aktblatt);
    feldmarkiert = 1;
    begx = endx = cursorx;
    begy = endy = cursory;
    begz = sicht.aktblatt;
    menue.beafeldmenuevm(1, begx, begy, endx, endy);
}

void Markierung::setzfeldend() {
    // Must run before endx and endy change, because it finds the old cells from them.
    loeschteilfeld();
    endx = cursorx;
    endy = cursory;
    // Along each axis the cells from the begin to the end, without the begin
    // itself unless the axis does not change. The begin keeps its own flags,
    // also when the end is the begin.
    auto bereich = [](int beg, int end) {
        // Begin 5 and end 2 give 2..4, begin 5 and end 8 give 6..8, and 5 with 5 gives 5..5.
        if (end < beg) return std::pair{end, beg - 1};
        return beg == end ? std::pair{beg, beg} : std::pair{beg + 1, end};
    };
    const auto [x0, x1] = bereich(begx, endx);
    const auto [y0, y1] = bereich(begy, endy);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (x != begx || y != begy) plan.tafel.setzen(x, y, begz);
    plan.meldezellen({x0, x1, y0, y1, begz, begz});
    feldmarkiert = 1;
    menue.beafeldmenue();
}

// Begin (4, 2) and end (1, 5) span x 1..4 and y 2..5: 15 of these 16 cells are flagged here, and
// the begin keeps its own flags.
void Markierung::setzfeldend2() {
    loeschteilfeld();
    endx = cursorx;
    endy = cursory;
    for (int x = std::min(begx, endx); x <= std::max(begx, endx); ++x)
        for (int y = std::min(begy, endy); y <= std::max(begy, endy); ++y)
            if (x != begx || y != begy) plan.tafel.setzen(x, y, begz);
    meldefeld();
    feldmarkiert = 1;
    menue.beafeldmenue2();
}

// Works on begz, which need not be the sheet on show. The begin cell and feldmarkiert stay, so the
// marking can be extended again.
void Markierung::loeschteilfeld() {
    if (!feldmarkiert) return;
    for (int x = std::min(begx, endx); x <= std::max(begx, endx); ++x)
        for (int y = std::min(begy, endy); y <= std::max(begy, endy); ++y)
            if (x != begx || y != begy) plan.tafel.setzenaus(x, y, begz);
    meldefeld();
}

void Markierung::meldefeld() {
    plan.meldezellen({std::min(begx, endx), std::max(begx, endx), std::min(begy, endy),
                      std::max(begy, endy), begz, begz});
}

void Markierung::loeschfeld() {
    if (!feldmarkiert) return;
    loeschteilfeld();
    plan.tafel.setzenaus(begx, begy, begz);
    plan.meldezelle(begx, begy, begz);
    feldmarkiert = 0;
    auswahl = 0;
    menue.endfeldmenue();
}

void Markierung::auswahlver() {
    auswahl = 1;
    menue.ausfeldmenue();
}

void Markierung::auswahlkop() {
    auswahl = 2;
    menue.ausfeldmenue();
}

void Markierung::auswahltau() {
    auswahl = 3;
    menue.ausfeldmenue();
}

void Markierung::auswahlabb() {
    // The marking itself stays when a choice is dropped, so the menu is set from it again, except
    // after 5.
    if (auswahl == 5)
        menue.endfeldmenue();
    else
        menue.menuetypesetz(feldmarkiert, begx, begy, endx, endy, mitkarten);
    auswahl = 0;
}

// ---- The mouse on the field

Klick Markierung::MoPoKeFeld(int keys, int x, int y) {
    if (!feldtreffer(x, y)) return {};
    return feldklick(keys);
}

Klick Markierung::feldklick(int keys) {
    loesch(Achse::x);
    loesch(Achse::y);
    loesch(Achse::z);

    const bool karte = plan.tafel.kzelleaktiv(cursorx, cursory, sicht.aktblatt);
    if (keys & platform::shiftKey) {
        if (auswahl > 0 || !karte || !feldmarkiert || begz != sicht.aktblatt) return {};
        if (cursorx == begx || cursory == begy)
            setzfeldend();
        else
            setzfeldend2();
        return {1, {}};
    }
    // A plain click on a marked cell is no target: it drops a waiting operation and begins a new
    // marking there.
    if (plan.tafel.setzenok(cursorx, cursory, sicht.aktblatt)) {
        loeschfeld();
        auswahl = 0;
        menue.endfeldmenue();
        setzfeldbeg();
        return {1, {}};
    }
    // Tested apart from feldmarkiert, since the tray's card needs no marked field.
    if (auswahl == 5) return {0, zurueck()};
    if (auswahl > 0 && feldmarkiert) {
        switch (auswahl) {
            case 1:
                return {0, verschieben()};
            case 2: {
                Ergebnis e = duplizieren();
                // Braced initialisers are evaluated from left to right, so e is tested before it
                // is moved from.
                return {e ? 1 : 0, std::move(e)};
            }
            case 3:
                return {0, tauschen()};
            case 6:
                return {0, uebertrage()};
            case 7:
                return {0, intausch()};
            default:
                break;
        }
        return {};
    }
    if (karte) {
        loeschfeld();
        setzfeldbeg();
        return {1, {}};
    }
    return {};
}

// ---- The keys on the field

bool Markierung::cursortaste(platform::Key taste, int keys) {
    using platform::Key;
    const int letztx = plan.tafel.gibanzx() - 1, letzty = plan.tafel.gibanzy() - 1;
    // In a plan without columns or rows the upper limit would be -1, and std::clamp must not get a
    // limit below 0.
    if (letztx < 0 || letzty < 0) return false;
    const bool strg = keys & platform::controlKey;
    int x = cursorx, y = cursory;
    switch (taste) {
        case Key::left:
            --x;
            break;
        case Key::right:
            ++x;
            break;
        case Key::up:
            --y;
            break;
        case Key::down:
            ++y;
            break;
        case Key::home:
            x = 0;
            if (strg) y = 0;
            break;
        case Key::end:
            x = letztx;
            if (strg) y = letzty;
            break;
        case Key::pageUp:
            if (strg) return false;
            y -= sicht.seite();
            break;
        case Key::pageDown:
            if (strg) return false;
            y += sicht.seite();
            break;
        default:
            return false;
    }
    const bool erweitern = (keys & platform::shiftKey) && auswahl <= 0;
    auto markiert = [this] { return feldmarkiert && begz == sicht.aktblatt; };
    // Nothing marked here: the card left begins the marking, as a click on it.
    if (erweitern && !markiert() && plan.tafel.kzelleaktiv(cursorx, cursory, sicht.aktblatt))
        feldklick(0);
    // Moves only after the marking has begun at the cell left. Steps past the edge are cut: with
    // 10 columns, right from 9 gives 10 and ends at 9.
    cursorx = std::clamp(x, 0, letztx);
    cursory = std::clamp(y, 0, letzty);
    if (!erweitern || !markiert()) return true;
    // Unlike a click with Umschalt, the new end cell needs no card.
    if (cursorx == begx || cursory == begy)
        setzfeldend();
    else
        setzfeldend2();
    return true;
}

// A marked axis counts only while an operation waits; otherwise feldklick ends that marking.
Klick Markierung::tastenklick(int keys) {
    if (auswahl > 0) {
        if (xmarkiert) return mopoke(Achse::x, keys);
        if (ymarkiert) return mopoke(Achse::y, keys);
        if (zmarkiert) return mopoke(Achse::z, keys);
    }
    return feldklick(keys);
}
