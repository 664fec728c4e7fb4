// What the mask functions look up and search for a card: its number, title,
// text and use for an identifier, text marks, mask sections and numbers in
// texts; the walks over the matching cards of an area; the writing of
// numbers and texts into the output; the copies of the evaluation record.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "board/kzelle.h"
#include "evaluator/kombinationen.h"
#include "evaluator/maauf.h"
#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/zelltext.h"
#include "titles/achsentitel.h"
#include "titles/woche.h"

namespace {

// "[name]", and where a text continues behind it: behind a CR LF that
// follows it directly.
struct Kopf {
    explicit Kopf(const char* name) {
        std::snprintf(text, sizeof text, "[%s]", name);
        laenge = std::strlen(text);
    }
    const char* suche(const char* in) const {
        // The brackets are part of the search, so the name "AB" does not match "[ABC]". The first
        // occurrence counts when a mark is repeated.
        const char* s = std::strstr(in, text);
        if (!s) return nullptr;
        s += laenge;
        // s[1] is read only after s[0] proved to be CR, so the check does not go past the end of
        // the text. A second CR LF is kept and belongs to the text.
        return s[0] == '\r' && s[1] == '\n' ? s + 2 : s;
    }
    // Room for the longest name, two brackets and the terminating zero.
    char text[funinfo::namenlaenge + 3];
    std::size_t laenge;
};

bool hat(std::uint8_t flags, maauf::Kennung k) {
    return flags & (1u << k);
}

}  // namespace

// ---- the card and its identifier

const karte& maauf::kartevon(const funinfo& f) const {
    return tafel->gibkzelle(f.x, f.y, f.z);
}

maauf::Kennung maauf::einzelkennung(const funinfo& f) const {
    // The lowest set bit decides when several are set: binary 00101000 gives 3. Without a set bit
    // countr_zero would give 8, which is outside the byte, so CO is the answer then.
    return f.kennung ? static_cast<Kennung>(std::countr_zero(f.kennung)) : CO;
}

// Meant for CC, TC and QC, since any value but the first two ends at viereckfarben. The cast gives
// both branches of the conditional a common base type.
const FZelle* maauf::farbkatalog(Kennung k) const {
    if (k == CC) return kartenfarben;
    return k == TC ? static_cast<const FZelle*>(dreieckfarben) : viereckfarben;
}

// Any value but TU gives texteunten, so callers sort out the other identifiers first.
const ZellText* maauf::textkatalog(Kennung k) const {
    return k == TU ? static_cast<const ZellText*>(texteoben) : texteunten;
}

// ---- lookups

bool maauf::ausindex(funinfo& f) {
    const karte& c = kartevon(f);
    char text[32];
    // Writes the five steps of a path without separators, each non-zero byte less abzug and each
    // zero as a dot. The bytes 3, 2, 0, 0, 0 with abzug 1 give "21...". Five numbers of up to
    // three digits fit into text.
    auto pfad = [&text](const std::uint8_t* bytes, int abzug) {
        char* p = text;
        for (int i = 0; i < 5; ++i) {
            if (bytes[i])
                p += std::snprintf(p, 5, "%d", bytes[i] - abzug);
            else
                *p++ = '.';
        }
        *p = '\0';
    };
    switch (einzelkennung(f)) {
        case CO:
            // Positions count from 0 inside and from 1 in the output, so x = 0 is written as "
            // 1". The card colour below goes the other way: a stored 4 is written as "  3".
            std::snprintf(text, sizeof text, "%3d", f.x + 1);
            break;
        case LI:
            std::snprintf(text, sizeof text, "%3d", f.y + 1);
            break;
        case PA:
            std::snprintf(text, sizeof text, "%3d", f.z + 1);
            break;
        case CC:
            std::snprintf(text, sizeof text, "%3d", c.kartenfarbe - 1);
            break;
        case TC:
            pfad(c.dreieckfarbe, 1);
            break;
        case QC:
            pfad(c.viereckfarbe, 0);
            break;
        case TU:
            std::snprintf(text, sizeof text, "%3d", c.obentext);
            break;
        default:
            std::snprintf(text, sizeof text, "%3d", c.untentext);
            break;
    }
    zwischen = text;
    f.ergebnis = zwischen.c_str();
    return true;
}

const char* maauf::achsentitel(const funinfo& f, Kennung k, bool zweite) {
    const Achsentitel& liste = k == CO   ? static_cast<const Achsentitel&>(*spalten)
                               : k == LI ? static_cast<const Achsentitel&>(*zeilen)
                                         : *blaetter;
    const int index = k == CO ? f.x : k == LI ? f.y : f.z;
    const char* titel = zweite ? liste.gibtitel2(index) : liste.gibtitel(index);
    if (*titel) return titel;
    // An empty title shows the generated date title of the column, row or
    // sheet, as it shows with the card's own sheet.
    zwischen =
        ermtitel(zweite ? liste.gibtize2() : liste.gibtize1(), blaetter->datumsbezug(f.z), index);
    return zwischen.c_str();
}

// titelart matters for TC and QC alone; the other identifiers have one kind of title. Colour
// titles are placed in zwischen, while text titles are returned straight from their catalogue.
const char* maauf::titelfuer(const funinfo& f, Kennung k, int titelart) {
    const karte& c = kartevon(f);
    switch (k) {
        case CO:
        case LI:
        case PA:
            return achsentitel(f, k, false);
        case CC:
            zwischen = kartenfarben->gibtitel(c);
            break;
        case TC:
        case QC: {
            const FZelle& farben = *farbkatalog(k);
            if (titelart == 5)
                zwischen = k == TC ? dreieckfarben->gibtitelup(c) : viereckfarben->gibtitelup(c);
            else if (titelart == 6)
                zwischen =
                    k == TC ? dreieckfarben->gibtiteldown(c) : viereckfarben->gibtiteldown(c);
            else
                zwischen = farben.gibtitel(c);
            break;
        }
        default: {
            const ZellText& texte = *textkatalog(k);
            return texte.gibtitel(texte.textnummer(c) - 1);
        }
    }
    return zwischen.c_str();
}

bool maauf::austitel(funinfo& f) {
    f.ergebnis = titelfuer(f, einzelkennung(f), f.titelart);
    // Always true, so that the lookup can stand in a chain of && between reading and writing.
    return true;
}

bool maauf::auswaktiv(const funinfo& f) const {
    const karte& c = kartevon(f);
    switch (einzelkennung(f)) {
        case CC:
            return c.kartenfarbe != 0;
        case TC:
            // A path is filled from its first byte, so a zero there means that the card has no
            // colour of this kind.
            return c.dreieckfarbe[0] != 0;
        case QC:
            return c.viereckfarbe[0] != 0;
        case TU:
            return c.obentext > 0;
        case TD:
            return c.untentext > 0;
        default:
            // Columns, lines and sheets exist for every card and so always count as used.
            return true;
    }
}

// The result may be null, and tmsu, tmsuom, zahlsuchen and tranteolf each test for it before
// reading.
const char* maauf::textvon(const funinfo& f, Kennung k) const {
    const karte& c = kartevon(f);
    switch (k) {
        case CO:
            return spalten->gibtext(f.x);
        case LI:
            return zeilen->gibtext(f.y);
        case PA:
            return blaetter->gibtext(f.z);
        case CC:
        case TC:
        case QC:
            return farbkatalog(k)->gibtext(c);
        default: {
            const ZellText& texte = *textkatalog(k);
            return texte.gibtext(texte.textnummer(c) - 1);
        }
    }
}

bool maauf::fttext(funinfo& f) {
    f.fundstelle = textvon(f, einzelkennung(f));
    return true;
}

// ---- searches

bool maauf::tmsu(funinfo& f) {
    const Kopf kopf(f.textmarke);
    const char* text = textvon(f, einzelkennung(f));
    // A missing text and a missing mark get different messages. f.fundstelle is set only when the
    // mark was found.
    if (!text) return feme(keintext, gTextmarke);
    const char* s = kopf.suche(text);
    if (!s) return feme(textmarkefehlt, gTextmarke, static_cast<int>(std::strlen(f.textmarke)));
    f.fundstelle = s;
    return true;
}

bool maauf::tmsuom(funinfo& f) {
    const Kennung k = einzelkennung(f);
    // The fixed 7 selects the plain title whatever ADJUST has set. In a title the bare name is
    // enough, so "AB" is found in "CAB", while a text must contain "[AB]".
    if (std::strstr(titelfuer(f, k, 7), f.textmarke)) return true;
    const char* text = textvon(f, k);
    // No message is written, since a missing mark is a valid answer for COUNT and PRESENT.
    return text && Kopf(f.textmarke).suche(text);
}

bool maauf::mmsu(funinfo& f) {
    f.maskenstelle = mmsuom(f.maskenmarke);
    if (!f.maskenstelle)
        return feme(maskenmarkefehlt, gMMarke, static_cast<int>(std::strlen(f.maskenmarke)));
    return true;
}

const char* maauf::mmsuom(const char* name) const {
    // The search starts at the beginning of the mask, so a section may stand before or after the
    // function that names it.
    return Kopf(name).suche(maskenstart);
}

bool maauf::zahlsuchen(funinfo& f) {
    const char* text = f.ergebnis;
    if (!text) return feme(keinezahltext, gZahl);
    const char* d = std::strpbrk(text, "1234567890");
    if (!d) return feme(keinezahl, gZahl);
    // A minus counts only directly before the first digit, and the first test keeps d[-1] from
    // reading in front of the text. "Nr -12,5" gives -12, because the comma ends the number.
    if (d != text && d[-1] == '-') --d;
    std::size_t hinter;
    // The result can be ignored: the text starts with a digit, or with a minus and a digit, so
    // lieszahl finds a number. At most 30 characters are read.
    lieszahl({d, strnlen(d, 30)}, f.zahl, hinter);
    if (f.zahl > 9999999) return feme(zahlzugross, gZahl);
    return true;
}

bool maauf::zahlsu(funinfo& f) {
    // f.format plays no part here, so 12.5 is written as "12.50" and 12 as "12.00", both padded to
    // ten characters.
    return zahlsuchen(f) && schreibezahl(f, f.zahl, 10, 2);
}

// ---- walks over the matching cards of an area
//
// A walk ends early when the user cancels the evaluation; its caller then
// gives false.

namespace {

// The test of the cards that a walk yields: cells that hold a card equal to
// the reference card mit at (mx, my, mz) in every identifier of vergleich.
// The marks compared are masks over the card's bytes, so that each cell is
// tested without a branch per identifier.
class Gleichheit {
public:
    Gleichheit(std::uint8_t vergleich, const karte& mit, int mx, int my, int mz)
        : mx_(hat(vergleich, maauf::CO) ? mx : -1),
          my_(hat(vergleich, maauf::LI) ? my : -1),
          mz_(hat(vergleich, maauf::PA) ? mz : -1) {
        std::array<std::uint8_t, sizeof(karte)> maske{};
        auto feld = [&](maauf::Kennung k, std::size_t ab, std::size_t n) {
            if (hat(vergleich, k)) std::fill_n(maske.begin() + ab, n, 0xFF);
        };
        feld(maauf::CC, offsetof(karte, kartenfarbe), 1);
        feld(maauf::QC, offsetof(karte, viereckfarbe), 5);
        feld(maauf::TC, offsetof(karte, dreieckfarbe), 5);
        feld(maauf::TU, offsetof(karte, obentext), 2);
        feld(maauf::TD, offsetof(karte, untentext), 2);
        std::memcpy(maske_.data(), maske.data(), sizeof maske_);
        woerter(mit, bezug_);
        for (int i = 0; i < 2; ++i) bezug_[i] &= maske_[i];
    }

    bool operator()(const karte& k, int x, int y, int z) const {
        std::array<std::uint64_t, 2> w;
        woerter(k, w);
        const bool gleich = ((w[0] & maske_[0]) == bezug_[0]) & ((w[1] & maske_[1]) == bezug_[1]) &
                            (mx_ < 0 || x == mx_) & (my_ < 0 || y == my_) & (mz_ < 0 || z == mz_);
        return k.aktiv() & gleich;
    }

private:
    static void woerter(const karte& k, std::array<std::uint64_t, 2>& w) {
        static_assert(sizeof w == sizeof k);
        std::memcpy(w.data(), &k, sizeof k);
    }

    std::array<std::uint64_t, 2> maske_, bezug_;
    int mx_, my_, mz_;  // -1: not compared
};

}  // namespace

void maauf::startsuche(funinfo& f, int mitkarte) {
    f.bezugskarte = &kartevon(f);
    f.suche.startkaho(f.x, f.y, f.z, anzx, anzy, anzz, f.sx, f.sy, f.sz, f.bereichsart, mitkarte,
                      f.biskarte);
    f.treffer.vergessen();
}

// Each cell is tested once, in walk order, and each is a step of the work.
// Where the walk goes down the columns, the cells below the position are
// tested right away, and those that fail are passed without the walk: its
// ends and its reference cell are left to it, as no cell passed is one it
// would yield. Over whole sheets the filter is asked of each sheet at once.
template <class Filter, class Test>
bool maauf::naechste(funinfo& f, Filter filter, Test test) {
    const int art = f.suche.bereichsart;
    const bool abwaerts = art == kasu::spalte || art == kasu::blatt || art == kasu::alles;
    const bool ganzeblaetter = art == kasu::blatt || art == kasu::alles;
    auto blatt = [&](int z) {
        f.treffer.blatt(z, anzx, anzy, [&](int i, int j) { return filter(i, j, z); });
    };
    for (;;) {
        int geprueft = -1;  // the row below the position, tested with success
        if (abwaerts) {
            const int x = f.sx, z = f.sz;
            int y = f.sy;
            if (ganzeblaetter) {
                blatt(z);
                while (y + 1 < anzy) {
                    const int kandidat = f.treffer.abwaerts(x, y + 1, anzy);
                    while (y + 1 < kandidat && weiter()) ++y;
                    if (y + 1 < kandidat || y + 1 == anzy || !weiter() || test(x, y + 1, z)) break;
                    ++y;
                }
            } else {
                while (y + 1 < anzy && weiter() && !(filter(x, y + 1, z) && test(x, y + 1, z))) ++y;
            }
            f.sy = y;
            if (y + 1 < anzy) geprueft = y + 1;
        }
        const int x = f.sx, z = f.sz;
        if (!weiter() || !f.suche.kaho(f.sx, f.sy, f.sz)) return false;
        if (f.sy == geprueft && f.sx == x && f.sz == z) return true;
        if (ganzeblaetter) blatt(f.sz);
        if ((ganzeblaetter ? f.treffer(f.sx, f.sy) : filter(f.sx, f.sy, f.sz)) &&
            test(f.sx, f.sy, f.sz))
            return true;
    }
}

bool maauf::kaver(funinfo& f) {
    const Gleichheit gleich(f.vergleich, *f.bezugskarte, f.x, f.y, f.z);
    return naechste(
        f, [&](int x, int y, int z) { return gleich(tafel->gibkzelle(x, y, z), x, y, z); },
        [](int, int, int) { return true; });
}

void maauf::startfirst(funinfo& f, Kombinationen& gesehen) {
    startsuche(f, 1);
    const std::uint8_t v = f.vergleich;
    if (v & ~(1u << CO | 1u << LI | 1u << PA)) return;
    // Only the places are compared, in the coordinates that change over the area.
    const int art = f.bereichsart;
    const bool x = hat(v, CO) && (art == kasu::zeile || art == kasu::blatt || art == kasu::alles);
    const bool y = hat(v, LI) && (art == kasu::spalte || art == kasu::blatt || art == kasu::alles);
    const bool z = hat(v, PA) && (art == kasu::hinter || art == kasu::alles);
    std::size_t plaetze = 1, sx = 0, sy = 0, sz = 0;
    if (x) sx = plaetze, plaetze *= std::size_t(anzx);
    if (y) sy = plaetze, plaetze *= std::size_t(anzy);
    if (z) sz = plaetze, plaetze *= std::size_t(anzz);
    gesehen.nurlagen(plaetze, sx, sy, sz);
}

// A card is yielded when no card before it in walk order has the same
// values in the compared identifiers. The walk visits the current card even
// when it is excluded, because it still comes before the cards behind it;
// the values met are remembered, so each card is looked at once.
bool maauf::kaverfirst(funinfo& f, Kombinationen& gesehen) {
    const std::uint8_t v = f.vergleich;
    auto teil = [v](maauf::Kennung k, std::uint64_t wert) { return hat(v, k) ? wert : 0; };
    auto bytes = [](const std::uint8_t* b) {
        std::uint64_t w = 0;
        for (int i = 0; i < 5; ++i) w |= std::uint64_t{b[i]} << (8 * i);
        return w;
    };
    auto neu = [&](int x, int y, int z) -> bool {
        const karte& k = tafel->gibkzelle(x, y, z);
        const bool ausgenommen = !f.mitkarte && x == f.x && y == f.y && z == f.z;
        if (gesehen.nurlagen()) return gesehen.neu(x, y, z) && !ausgenommen;
        const Kombinationen::Schluessel s = {
            std::uint64_t{1} << 63 | teil(CO, std::uint64_t(x) << 40) |
                teil(LI, std::uint64_t(y) << 24) | teil(PA, std::uint64_t(z) << 8) |
                teil(CC, k.kartenfarbe),
            teil(TC, bytes(k.dreieckfarbe)) |
                teil(TU, std::uint64_t(static_cast<std::uint16_t>(k.obentext)) << 40),
            teil(QC, bytes(k.viereckfarbe)) |
                teil(TD, std::uint64_t(static_cast<std::uint16_t>(k.untentext)) << 40),
        };
        return gesehen.neu(s) && !ausgenommen;
    };
    if (!naechste(
            f, [&](int x, int y, int z) { return tafel->kzelleaktiv(x, y, z) != 0; }, neu))
        return false;
    f.bezugskarte = &tafel->gibkzelle(f.sx, f.sy, f.sz);
    return true;
}

// The run of matching cells that ends (backward) or starts (forward) at
// the current card; the walk stands on its last cell.
long maauf::kabegend(funinfo& f, bool vorwaerts) {
    long anzahl = f.mitkarte ? 1 : 0;
    int mx = f.x, my = f.y, mz = f.z;
    f.bezugskarte = &kartevon(f);
    const Gleichheit gleich(f.vergleich, *f.bezugskarte, f.x, f.y, f.z);
    f.suche.startkahobegend(f.x, f.y, f.z, anzx, anzy, anzz, f.sx, f.sy, f.sz, f.bereichsart);
    while (weiter() &&
           (vorwaerts ? f.suche.kahoend(f.sx, f.sy, f.sz) : f.suche.kahobeg(f.sx, f.sy, f.sz)) &&
           gleich(tafel->gibkzelle(f.sx, f.sy, f.sz), f.sx, f.sy, f.sz)) {
        ++anzahl;
        mx = f.sx, my = f.sy, mz = f.sz;
    }
    f.sx = mx, f.sy = my, f.sz = mz;
    return anzahl;
}

// ---- output

bool maauf::zahlaus(funinfo& f) {
    const double w = f.wert1;
    // Written as a negated comparison so that a NaN is refused too. The limit also keeps the
    // conversion to int32_t below within range.
    if (!(std::fabs(w) <= 9999999)) return feme(zuvielestellen, gRechenfunktion);
    const auto ganz = static_cast<std::int32_t>(w);
    // In VAR format 12 is written without decimals, eight wide, and 12.5 as "12.50", ten wide.
    // FORM gives 12 as "12.00".
    if (f.format == 0 && ganz == w) return schreibeganz(f, ganz, "%8ld");
    return schreibezahl(f, w, 10, 2);
}

bool maauf::schreibezahl(funinfo& f, double wert, int breite, int stellen) {
    // In fixed notation the largest double has 309 digits before the point, so sign, point and two
    // decimals fit as well. SUM needs this room, because its total is not limited by zahlaus.
    char text[400];
    const auto r =
        std::to_chars(text, text + sizeof text - 1, wert, std::chars_format::fixed, stellen);
    const std::size_t n = r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - text) : 0;
    // Blanks go in front up to breite; a longer number is written in full, not cut. to_chars
    // ignores the locale, so the decimal sign is always the "." that lieszahl expects.
    zwischen.assign(n < static_cast<std::size_t>(breite) ? breite - n : 0, ' ');
    zwischen.append(text, n);
    f.ergebnis = zwischen.c_str();
    return trante(f);
}

// format must take exactly one long, as "%ld" does.
bool maauf::schreibeganz(funinfo& f, long wert, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    zwischen = text;
    f.ergebnis = zwischen.c_str();
    return trante(f);
}

bool maauf::trante(funinfo& f) {
    if (!f.ergebnis) return true;
    // f.ergebnis itself moves along and ends on the terminating zero, so a second trante needs a
    // new lookup first. Null counts as an empty text.
    for (; *f.ergebnis; ++f.ergebnis)
        if (!schreibe(*f.ergebnis, gTrans)) return false;
    return true;
}

// Up to the first "[", without a CR LF right before it.
bool maauf::tranteolf(funinfo& f) {
    const char* t = f.ergebnis;
    if (!t) return true;
    const char* klammer = std::strchr(t, '[');
    std::size_t n = klammer ? static_cast<std::size_t>(klammer - t) : std::strlen(t);
    // "Hallo", CR LF and "[AB]" give n = 7, which becomes 5, so "Hallo" is written. Without a "["
    // a closing CR LF is kept.
    if (klammer && n >= 2 && t[n - 2] == '\r' && t[n - 1] == '\n') n -= 2;
    return schreibe({t, n}, gTrans);
}

bool maauf::tranlf() {
    return schreibe("\r\n", gLFTrans);
}

bool maauf::tranfepos(funinfo& f) {
    if (gestoppt()) return false;  // no card is at fault
    char text[64];
    // f must be the record of the card at fault, which is why callers pass their copy and not the
    // record of the walk. Positions are written counting from 1.
    std::snprintf(text, sizeof text, " Spalte: %d  Zeile: %d  Blatt: %d ", f.x + 1, f.y + 1,
                  f.z + 1);
    return schreibe(text, gSpeicher);
}

// ---- record copies

funinfo maauf::copyfungl(const funinfo& f) const {
    funinfo n;
    n.x = f.x, n.y = f.y, n.z = f.z;
    // The pointer is copied, not the name. It may lead into f.markenname, so f has to outlive the
    // copy.
    n.textmarke = f.textmarke;
    n.kennung = f.kennung;
    n.bereichsart = f.bereichsart;
    n.mitkarte = f.mitkarte;
    n.biskarte = f.biskarte;
    n.titelart = f.titelart;
    n.format = f.format;
    // The walk state, the compared identifiers and the results are left out, so the new record
    // starts its own search without touching that of f.
    return n;
}

funinfo maauf::copyfun(const funinfo& f) const {
    funinfo n = copyfungl(f);
    // The walk position becomes the card of the copy, so lookups on it see the card found while
    // f.x, f.y and f.z keep the starting card.
    n.x = f.sx, n.y = f.sy, n.z = f.sz;
    return n;
}
