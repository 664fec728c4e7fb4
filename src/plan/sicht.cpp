#include "plan/sicht.h"

#include <algorithm>

#include "plan/fenstermasse.h"
#include "plan/invalidieren.h"
#include "plan/planer.h"

using platform::WindowId;

namespace {

// The index under pos of the visible entries erst .. letzt, whose sizes
// groesse gives: -1 when pos lies beyond the last one.
template <class Groesse>
int unter(int pos, int erst, int letzt, Groesse groesse) {
    for (int i = erst; i <= letzt; ++i) {
        pos -= groesse(i);
        if (pos <= 0) return i;
    }
    return -1;
}

// The start of entry i along its axis: the sizes of the visible ones before it.
template <class Groesse>
int anfang(int i, int erst, Groesse groesse) {
    int summe = 0;
    for (int k = erst; k < i; ++k) summe += groesse(k);
    return summe;
}

// The other fixed sizes of the layout, in pixels.
constexpr int knopfbreite = 17;  // the button column at the right of the top band
constexpr int knopfhoehe = 18;
constexpr int etikett = 17;          // height of the sheet label
constexpr int blattbalkenoben = 36;  // the sheet scroll bar inside the corner
constexpr int blattbalkenhoehe = 19;
constexpr int statushoehe = 20;  // the status line along the bottom

void setzen(WindowId w, int x, int y, int breite, int hoehe) {
    platform::windows().move(w, {x, y, x + breite, y + hoehe});
}

}  // namespace

Sicht::Sicht(Planer& plan) : plan_(plan) {
    plan_.beobachten(*this);
}

Sicht::~Sicht() {
    plan_.vergessen(*this);
}

// ---- Geometry

int Sicht::spalteunter(int x) const {
    const int letzt = std::min(xletzt, plan_.tafel.gibanzx() - 1);
    return unter(x, xerst, letzt, [this](int i) { return plan_.spalten.angabebreite(i); });
}

int Sicht::zeileunter(int y) const {
    const int letzt = std::min(yletzt, plan_.tafel.gibanzy() - 1);
    return unter(y, yerst, letzt, [this](int i) { return plan_.zeilen.angabehoehe(i); });
}

platform::Rect Sicht::feldrahmen(int x, int y) const {
    const int links = anfang(x, xerst, [this](int i) { return plan_.spalten.angabebreite(i); });
    const int oben = anfang(y, yerst, [this](int i) { return plan_.zeilen.angabehoehe(i); });
    return {links, oben, links + plan_.spalten.angabebreite(x), oben + plan_.zeilen.angabehoehe(y)};
}

platform::Rect Sicht::xrahmen(WindowId window, int x) const {
    const platform::Rect zelle = feldrahmen(x, yerst);
    return {zelle.left, 0, zelle.right, platform::windows().clientSize(window).height};
}

platform::Rect Sicht::yrahmen(WindowId window, int y) const {
    const platform::Rect zelle = feldrahmen(xerst, y);
    return {0, zelle.top, platform::windows().clientSize(window).width, zelle.bottom};
}

bool Sicht::sichtbar(int x, int y, int z) const {
    return z == aktblatt && x >= xerst && x <= xletzt && y >= yerst && y <= yletzt;
}

// ---- Repaints

void Sicht::feldneu(int x, int y, int z) const {
    if (!sichtbar(x, y, z)) return;
    platform::windows().invalidate(platform::feld, feldrahmen(x, y), false);
}

void Sicht::xneu(int x) const {
    if (x < xerst || x > xletzt) return;
    platform::windows().invalidate(platform::randx, xrahmen(platform::randx, x), true);
}

void Sicht::yneu(int y) const {
    if (y < yerst || y > yletzt) return;
    platform::windows().invalidate(platform::randy, yrahmen(platform::randy, y), true);
}

void Sicht::zneu(int z) const {
    if (z == aktblatt) platform::windows().invalidate(platform::ecke, true);
}

// ---- Layout

void Sicht::Fenstergroesse(WindowId haupt) {
    const platform::Size s = platform::windows().clientSize(haupt);
    fensterhoehe = s.height;
    fensterbreite = s.width;
}

void Sicht::eckeauf() {
    setzen(platform::ecke, 0, 0, eckebreite, bandhoehe);
    setzen(platform::blattscroll, 0, blattbalkenoben, eckebreite, blattbalkenhoehe);
}

// The board takes the client area above the status line.
void Sicht::auf() {
    aufgestellt_ = true;
    const int W = fensterbreite, H = fensterhoehe - statushoehe;
    setzen(platform::randx, eckebreite, 0, W - eckebreite - knopfbreite, bandhoehe);
    int y = 0;
    for (WindowId knopf : {platform::knopfW, platform::knopfS, platform::knopfM}) {
        setzen(knopf, W - knopfbreite, y, knopfbreite, knopfhoehe);
        platform::windows().show(knopf, true);
        y += knopfhoehe;
    }
    setzen(platform::randy, 0, bandhoehe, eckebreite, H - bandhoehe - etikett);
    setzen(platform::feld, eckebreite, bandhoehe, W - eckebreite, H - bandhoehe);
    setzen(platform::ecke2, 0, H - etikett, eckebreite, etikett);
    setzen(platform::statuszeile, 0, H, W, statushoehe);
}

void Sicht::fensterneu() {
    eckeauf();
    auf();
    irxyfedi(platform::mainWindow);
}

void Sicht::ansicht(int x, int y, int z) {
    xerst = std::min(x, xmax);
    yerst = std::min(y, ymax);
    const bool blattwechsel = z != aktblatt;
    aktblatt = z;
    if (blattwechsel) plan_.blattzaehlen(z);
    platform::Windows& w = platform::windows();
    w.setScrollPos(platform::feld, platform::Bar::horizontal, xerst, true);
    w.setScrollPos(platform::feld, platform::Bar::vertical, yerst, true);
    w.setScrollPos(platform::blattscroll, platform::Bar::control, aktblatt, true);
    irxyfedi(platform::mainWindow);
}

// ---- What the document tells

// A plan begun afresh is shown from its first cell.
void Sicht::leer() {
    xerst = yerst = aktblatt = 0;
}

// A plan made, loaded or rebuilt is shown from its first cell, with the
// children laid out anew once they have been; the main window shows
// whether there is a plan.
void Sicht::neu() {
    xerst = yerst = aktblatt = 0;
    platform::Windows& w = platform::windows();
    w.setScrollPos(platform::blattscroll, platform::Bar::control, 0, true);
    w.setScrollPos(platform::feld, platform::Bar::horizontal, 0, true);
    w.setScrollPos(platform::feld, platform::Bar::vertical, 0, true);
    if (aufgestellt_ && plan_.AbfrageAngelegt()) fensterneu();
    w.invalidate(platform::mainWindow, true);
}

void Sicht::zellen(const Quader& q) {
    if (q.z0 > aktblatt || q.z1 < aktblatt) return;
    for (int y = std::max(q.y0, yerst); y <= std::min(q.y1, yletzt); ++y)
        for (int x = std::max(q.x0, xerst); x <= std::min(q.x1, xletzt); ++x)
            feldneu(x, y, aktblatt);
}

void Sicht::titel(Achse a, int c) {
    switch (a) {
        case Achse::x:
            return xneu(c);
        case Achse::y:
            return yneu(c);
        case Achse::z:
            return zneu(c);
    }
}

// A title list may change sizes and titles, the sheet titles the year and
// weeks of the date titles on every strip; the catalogues change how the
// cards look.
void Sicht::satz(Satz s) {
    switch (s) {
        case Satz::spalten:
            irxf(platform::feld);
            return VorgabeScroll();
        case Satz::zeilen:
            iryf(platform::feld);
            return VorgabeScroll();
        case Satz::blaetter:
            irx(platform::feld);
            iry(platform::feld);
            platform::windows().invalidate(platform::ecke, true);
            return;
        case Satz::texteoben:
        case Satz::texteunten:
        case Satz::kartenfarben:
        case Satz::dreieckfarben:
        case Satz::viereckfarben:
            irf(platform::feld);
            return;
        case Satz::masken:
        case Satz::ablage:
            return;
    }
}
