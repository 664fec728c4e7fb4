/*
 * Sets up a small plan for tests, drives its marking by simulated clicks and compares whole plan
 * states. A snapshot flattens cells, titles, tray and usage counters into lists with a fixed
 * order, so the comparison can walk two of them side by side and name the first difference. The
 * board helpers share one plan, view and marking: the current sheet decides which counters a
 * placed card raises, and the view's first column and row decide which pixel a click on a cell
 * uses. Messages from clicks go to the scripted platform, where the tests read their captions
 * back.
 */
#include "brett.h"

#include <sstream>

#include "format/datei.h"

namespace brett {
namespace {

// A missing text prints as none and an empty one as '', so a change between the two is seen, and
// no null pointer reaches the stream.
std::string titelsatz(const TZelle& t, int i) {
    std::ostringstream s;
    s << t.gibrahmentitel() << ' ' << i << ": '" << t.gibtitel(i) << "' '" << t.gibtitel2(i)
      << "' text " << (t.gibtext(i) ? std::string("'") + t.gibtext(i) + "'" : "none") << " mark "
      << t.setzenok(i);
    return s.str();
}

// Works on a copy, so the plan keeps its counters. With these three zeroed, snapshots that differ
// only in them count as equal.
Nutzung ohneNachbarn(Nutzung n) {
    n.anzhinter = n.anzzeile = n.anzspalte = 0;
    return n;
}

void nutzungen(ZellText& t, std::vector<Nutzung>& out) {
    for (int i = 0; i < t.gibanz(); ++i) out.push_back(ohneNachbarn(*t.gibnutzung(i)));
}

void nutzungen(FZelle& f, std::vector<Nutzung>& out) {
    f.jedegruppe([&](int, farbe* g) {
        for (int i = 0; i < farbe::gruppengroesse; ++i) out.push_back(ohneNachbarn(g[i].nutzung));
        return true;
    });
}

// The int casts print one-byte colours as numbers; unconverted, the stream would write them as
// characters. Only the first triangle and square colours appear, so two differing cards can read
// alike here.
std::string zeigen(const karte& k) {
    std::ostringstream s;
    s << "{oben " << k.obentext << " unten " << k.untentext << " farbe " << int(k.kartenfarbe)
      << " drei " << int(k.dreieckfarbe[0]) << " vier " << int(k.viereckfarbe[0]) << " flags "
      << int(k.zustand) << "}";
    return s.str();
}

}  // namespace

std::vector<std::uint8_t> dateibytes(Planer& plan) {
    Schreiber d;
    plan.plansp(d);
    return d.bytes();
}

Schnappschuss schnappschuss(Planer& plan) {
    Schnappschuss s;
    const KZelle& t = plan.tafel;
    // x runs fastest, then y, then z, which decodes the cell number in a failure: on a 6 by 6 by 3
    // board, cell 50 is 36 + 2 * 6 + 2, so x 2, y 2, z 1.
    for (int z = 0; z < t.gibanzz(); ++z)
        for (int y = 0; y < t.gibanzy(); ++y)
            for (int x = 0; x < t.gibanzx(); ++x) s.karten.push_back(t.gibkzelle(x, y, z));
    for (int i = 0; i < plan.spalten.gibanz(); ++i)
        s.titel.push_back(titelsatz(plan.spalten, i) + " width " +
                          std::to_string(plan.spalten.angabebreite(i)));
    for (int i = 0; i < plan.zeilen.gibanz(); ++i)
        s.titel.push_back(titelsatz(plan.zeilen, i) + " height " +
                          std::to_string(plan.zeilen.angabehoehe(i)));
    for (int i = 0; i < plan.blaetter.gibanz(); ++i) s.titel.push_back(titelsatz(plan.blaetter, i));
    for (int i = 0; i < plan.ablage.gibanzrei(); ++i) s.ablage.push_back(plan.ablage.platz(i));
    s.letztepos = plan.ablage.gibletztepos();
    s.auswahlpos = plan.ablage.gibauswahlpos();
    s.loauto = plan.ablage.gibauto();
    // This order gives the entry number in a counter failure its meaning: with 10 upper texts,
    // entry 12 is the lower text at index 2.
    nutzungen(plan.texteoben, s.zaehler);
    nutzungen(plan.texteunten, s.zaehler);
    nutzungen(plan.kartenfarben, s.zaehler);
    nutzungen(plan.dreieckfarben, s.zaehler);
    nutzungen(plan.viereckfarben, s.zaehler);
    s.altdatei = plan.stand.altdatei;
    return s;
}

::testing::AssertionResult gleich(const Schnappschuss& a, const Schnappschuss& b) {
    for (std::size_t i = 0; i < a.karten.size() && i < b.karten.size(); ++i)
        if (!(a.karten[i] == b.karten[i]))
            return ::testing::AssertionFailure() << "cell " << i << ": " << zeigen(a.karten[i])
                                                 << " became " << zeigen(b.karten[i]);
    for (std::size_t i = 0; i < a.titel.size() && i < b.titel.size(); ++i)
        if (a.titel[i] != b.titel[i])
            return ::testing::AssertionFailure() << a.titel[i] << " became " << b.titel[i];
    for (std::size_t i = 0; i < a.ablage.size() && i < b.ablage.size(); ++i)
        if (!(a.ablage[i] == b.ablage[i]))
            return ::testing::AssertionFailure()
                   << "tray place " << i << ": " << zeigen(a.ablage[i]) << " became "
                   << zeigen(b.ablage[i]);
    if (a.letztepos != b.letztepos || a.auswahlpos != b.auswahlpos || a.loauto != b.loauto)
        return ::testing::AssertionFailure() << "tray state changed";
    for (std::size_t i = 0; i < a.zaehler.size() && i < b.zaehler.size(); ++i)
        if (!(a.zaehler[i] == b.zaehler[i]))
            return ::testing::AssertionFailure()
                   << "counters of entry " << i << ": Alles " << a.zaehler[i].anzalles << " Blatt "
                   << a.zaehler[i].anzblatt << " became Alles " << b.zaehler[i].anzalles
                   << " Blatt " << b.zaehler[i].anzblatt;
    if (a.altdatei != b.altdatei)
        return ::testing::AssertionFailure()
               << "altdatei " << a.altdatei << " became " << b.altdatei;
    // The loops above stop at the shorter list, so without this check a list that merely grew or
    // shrank at its end would pass. It comes last so that a differing entry is named first.
    if (a.karten.size() != b.karten.size() || a.titel.size() != b.titel.size() ||
        a.ablage.size() != b.ablage.size() || a.zaehler.size() != b.zaehler.size())
        return ::testing::AssertionFailure() << "sizes changed";
    return ::testing::AssertionSuccess();
}

// A zero leaves that mark out. Values are narrowed without a check: a colour of 257 would be
// stored as 1.
karte karteMit(int oben, int unten, int farbe, int drei, int vier) {
    karte k{};
    k.obentext = static_cast<std::int16_t>(oben);
    k.untentext = static_cast<std::int16_t>(unten);
    k.kartenfarbe = static_cast<std::uint8_t>(farbe);
    k.dreieckfarbe[0] = static_cast<std::uint8_t>(drei);
    k.viereckfarbe[0] = static_cast<std::uint8_t>(vier);
    return k;
}

// Hands back the last message. The expectations do not stop the function, so an empty list needs
// its own branch: back() on an empty vector is undefined.
Meldung ablehnung(const Ergebnis& e) {
    EXPECT_EQ(e.art, Ergebnis::Art::abgelehnt);
    EXPECT_FALSE(e.meldungen.empty());
    return e.meldungen.empty() ? Meldung{} : e.meldungen.back();
}

void Brett::SetUp() {
    ASSERT_GT(plan.AnlegenSpeicher(6, 6, 3), 0);
    ASSERT_GT(plan.AnlegenSpeKen(5, 5, 10, 10), 0);
    sicht.xletzt = 5;
    sicht.yletzt = 5;
    p.windows.sizes[platform::randx] = {600, 55};
    p.windows.sizes[platform::randy] = {100, 330};
    tafel.menue.Menuevor(platform::mainWindow);
    // Set-up must leave no message behind, or it would turn up in what meldungen returns.
    ASSERT_TRUE(p.messages.shown.empty());
}

// The cell should be empty beforehand, since the counts of a card overwritten here are not taken
// back.
void Brett::legen(int x, int y, int z, const karte& k) {
    zelle(x, y, z) = k;
    plan.setzsammler(k, bereichAlles);
    // Sheet counters cover the current sheet only: with sheet 0 current, a card put on sheet 2
    // raises just the plan-wide count.
    if (z == plan.blatt()) plan.setzsammler(k, bereichBlatt);
}

// The view and the sheet counters must change together; moving aktblatt alone would leave the
// counts of the previous sheet.
void Brett::blatt(int z) {
    sicht.aktblatt = z;
    plan.blattzaehlen(z);
}

// Adds the widths from the first visible column up to x, then steps one pixel into the cell: with
// xerst 1 and columns 1 and 2 each 100 wide, column 3 gives 201. A column before xerst gives 1,
// the same as xerst itself.
int Brett::px(int x) const {
    int summe = 0;
    for (int i = sicht.xerst; i < x; ++i) summe += plan.spalten.angabebreite(i);
    return summe + 1;
}

int Brett::py(int y) const {
    int summe = 0;
    for (int i = sicht.yerst; i < y; ++i) summe += plan.zeilen.angabehoehe(i);
    return summe + 1;
}

// A click shows what its operation reported, as the window does.
int Brett::klick(int x, int y, int keys) {
    const Klick k = markierung.MoPoKeFeld(keys, px(x), py(y));
    zeigen(platform::feld, k.ergebnis);
    return k.wert;
}

int Brett::xklick(int x, int keys) {
    const Klick k = markierung.MoPoKeX(keys, px(x));
    zeigen(platform::randx, k.ergebnis);
    return k.wert;
}

int Brett::yklick(int y, int keys) {
    const Klick k = markierung.MoPoKeY(keys, py(y));
    zeigen(platform::randy, k.ergebnis);
    return k.wert;
}

int Brett::zklick(int keys) {
    const Klick k = markierung.MoPoKeZ(keys);
    zeigen(platform::ecke, k.ergebnis);
    return k.wert;
}

// Without a step in the wanted direction this returns null and leaves a running drag alone;
// otherwise the drag is broken off before the step changes the plan.
const Verlaufsschritt* Brett::schrittnehmen(bool zurueck) {
    if (!(zurueck ? plan.verlauf.rueckschritt() : plan.verlauf.vorschritt())) return nullptr;
    tafel.ziehen.abbrechen(platform::feld);
    return markierung.schrittnehmen(zurueck);
}

// The first click sets one corner and the shift click the opposite one; a single cell needs no
// second click.
void Brett::markieren(int x0, int y0, int x1, int y1) {
    klick(x0, y0);
    if (x0 != x1 || y0 != y1) klick(x1, y1, platform::shiftKey);
}

// Gives the captions in the order shown and does not empty the list, so a later call returns the
// earlier ones again.
std::vector<std::string> Brett::meldungen() const {
    std::vector<std::string> c;
    for (const scripted::Message& m : p.messages.shown) c.push_back(m.caption);
    return c;
}

}  // namespace brett
