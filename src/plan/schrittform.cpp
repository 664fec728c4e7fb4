/*
 * Turns a step of the history into bytes for other planners, and reads, checks and applies the
 * steps that come from them. Reading builds two parallel lists of parts, one for the state before
 * and one for the state after, and gives up at the first value that does not fit. Applying
 * compares the before list with the plan, then swaps the after list in. A separate check tests the
 * maxima of the cards a step leaves on the board and gives back the message for a card that breaks
 * one.
 */
#include "plan/schrittform.h"

#include <algorithm>
#include <cstdio>

#include "format/datei.h"
#include "plan/blockzaehlung.h"
#include "plan/planer.h"
#include "plan/teile.h"

namespace {

constexpr std::size_t kartenbytes = sizeof(karte::Stored);
// The smallest part: a record with two empty sections.
constexpr std::size_t kleinsterteil = 1 + 1 + 4 + 4;
// Ablage is the last record, number 9, so this is 10 and the numbers 0 to 9 are valid. A record
// added behind it must take its place here.
constexpr int saetze = static_cast<int>(Satz::ablage) + 1;

// A box of cells, inside the plan p when there is one.
std::optional<Quader> boxlesen(const Planer* p, Leser& d) {
    int v[6];
    for (int& w : v)
        if (!d.b16(w)) return std::nullopt;
    const Quader q{v[0], v[1], v[2], v[3], v[4], v[5]};
    // Without a plan the last index may be at most 32767.
    constexpr int frei = 1 << 15;
    const int nx = p ? p->tafel.gibanzx() : frei, ny = p ? p->tafel.gibanzy() : frei,
              nz = p ? p->tafel.gibanzz() : frei;
    // First and last are both inclusive: with n = 5, 2 to 4 fits, while 4 to 5 and 3 to 2 are
    // refused.
    const auto innen = [](int a, int b, int n) { return a >= 0 && a <= b && b < n; };
    if (!innen(q.x0, q.x1, nx) || !innen(q.y0, q.y1, ny) || !innen(q.z0, q.z1, nz)) {
        d.fehler();
        return std::nullopt;
    }
    return q;
}

std::optional<std::vector<karte>> kartenlesen(Leser& d, std::size_t n) {
    const std::uint8_t* b = nullptr;
    if (!d.bytes(n * kartenbytes, b)) return std::nullopt;
    std::vector<karte> karten(n);
    for (karte& k : karten) {
        k.laden(b);
        b += kartenbytes;
    }
    return karten;
}

// The length is signed in the file form, so a negative one is refused before it is compared with
// the bytes left. The result is a copy that the part can own.
std::optional<std::vector<std::uint8_t>> abschnittlesen(Leser& d) {
    std::int32_t n = 0;
    if (!d.b32(n)) return std::nullopt;
    const std::uint8_t* b = nullptr;
    if (n < 0 || std::uint64_t(n) > d.rest()) {
        d.fehler();
        return std::nullopt;
    }
    if (!d.bytes(std::size_t(n), b)) return std::nullopt;
    return std::vector<std::uint8_t>(b, b + n);
}

// The record s in its section's bytes, as the section reader of a plan file
// takes it: the section of that record, read whole, and a title list with
// one title per column, row or sheet of the board.
bool satzpasst(const Planer& p, Satz s, const std::vector<std::uint8_t>& bytes) {
    // The section reader picks the record by the tag, so a different section would be read just as
    // well. The tag is therefore compared with the record's number first.
    const std::string_view tag = Satzbild::tag(s);
    if (bytes.size() < tag.size() || !std::equal(tag.begin(), tag.end(), bytes.begin()))
        return false;
    // Read into a plan of its own, so that p stays untouched whatever the bytes hold.
    Planer probe;
    Leser d(bytes);
    if (!probe.abschnittlesen(d) || d.rest() != 0) return false;
    const KZelle& t = p.tafel;
    switch (s) {
        case Satz::spalten:
            return probe.spalten.gibanz() == t.gibanzx();
        case Satz::zeilen:
            return probe.zeilen.gibanz() == t.gibanzy();
        case Satz::blaetter:
            return probe.blaetter.gibanz() == t.gibanzz();
        default:
            return true;
    }
}

// A mark catalogue, whose entries the cards count.
bool katalog(Satz s) {
    return s == Satz::texteoben || s == Satz::texteunten || s == Satz::kartenfarben ||
           s == Satz::dreieckfarben || s == Satz::viereckfarben;
}

// From .. to, 1-based, or one number.
std::string spanne(const char* einzahl, const char* mehrzahl, int von, int bis) {
    // Indices 1 to 3 with "Zeile" and "Zeilen" give "Zeilen 2-4"; 0 to 0 gives "Zeile 1".
    char text[64];
    if (von == bis)
        std::snprintf(text, sizeof text, "%s %d", einzahl, von + 1);
    else
        std::snprintf(text, sizeof text, "%s %d-%d", mehrzahl, von + 1, bis + 1);
    return text;
}

}  // namespace

std::vector<std::uint8_t> schrittbytes(Planer& p, const Verlaufsschritt& s) {
    Schreiber d;
    d.b16(int(s.teile.size()));
    for (const auto& t : s.teile) t->schreiben(d, p);
    return d.bytes();
}

std::optional<Fremdschritt> Fremdschritt::lesen(const Planer* p, Leser& d) {
    Fremdschritt f;
    int n = 0;
    if (!d.anzahl(n, kleinsterteil)) return std::nullopt;
    for (int i = 0; i < n; ++i) {
        std::uint8_t art = 0;
        if (!d.b8(art)) return std::nullopt;
        if (art == teilzellen) {
            const std::optional<Quader> q = boxlesen(p, d);
            if (!q) return std::nullopt;
            const std::size_t zellen = Zellbild::anzahl(*q);
            // Checked before the cards get memory, so the size of a box is bounded by the bytes
            // present. At 15 bytes a card, 2 columns by 3 rows on one sheet need 6 * 2 * 15 = 180
            // bytes.
            if (std::uint64_t(zellen) * 2 * kartenbytes > d.rest()) {
                d.fehler();
                return std::nullopt;
            }
            std::optional<std::vector<karte>> vorher = kartenlesen(d, zellen);
            std::optional<std::vector<karte>> nachher = kartenlesen(d, zellen);
            if (!vorher || !nachher) return std::nullopt;
            f.vorher_.push_back(std::make_unique<Zellbild>(*q, std::move(*vorher)));
            f.nachher_.push_back(std::make_unique<Zellbild>(*q, std::move(*nachher)));
        } else if (art == teilsatz) {
            std::uint8_t nummer = 0;
            if (!d.b8(nummer)) return std::nullopt;
            // Must come before the cast, as the number picks a case in the switches over Satz.
            if (nummer >= saetze) {
                d.fehler();
                return std::nullopt;
            }
            const Satz s = static_cast<Satz>(nummer);
            std::optional<std::vector<std::uint8_t>> vorher = abschnittlesen(d);
            if (!vorher) return std::nullopt;
            std::optional<std::vector<std::uint8_t>> nachher = abschnittlesen(d);
            if (!nachher) return std::nullopt;
            // The section after is the one anwenden puts into the plan; the one before serves for
            // the comparison in passt.
            if (p && !satzpasst(*p, s, *nachher)) {
                d.fehler();
                return std::nullopt;
            }
            f.vorher_.push_back(std::make_unique<Satzbild>(s, std::move(*vorher)));
            f.nachher_.push_back(std::make_unique<Satzbild>(s, std::move(*nachher)));
        } else {
            d.fehler();
            return std::nullopt;
        }
    }
    // Bytes left behind the last part make the whole step invalid.
    if (d.rest() != 0) {
        d.fehler();
        return std::nullopt;
    }
    return f;
}

bool Fremdschritt::passt(Planer& p) const {
    for (const auto& t : vorher_)
        if (!t->gleich(p)) return false;
    return true;
}

// The swap leaves the plan's former state in nachher_, so the object no longer holds the change
// afterwards. beschreibung still works, as it needs just the records and boxes.
bool Fremdschritt::anwenden(Planer& p) {
    if (!passt(p)) return false;
    for (std::size_t i = 0; i < nachher_.size(); ++i) {
        // If part 2 fails, parts 1 and 0 are swapped back in that order. The failed part is left
        // out, because tauschen has to leave the plan as it was when it returns false.
        if (nachher_[i]->tauschen(p)) continue;
        while (i-- > 0) nachher_[i]->tauschen(p);
        return false;
    }
    // A catalogue from outside may order its entries anew: what they count
    // comes from the board, not from the entries they replace.
    if (std::ranges::any_of(nachher_, [](const std::unique_ptr<Teil>& t) {
            return t->satz() && katalog(*t->satz());
        })) {
        // Done after the last swap, so that the counts see the step's final cells as well as its
        // catalogues.
        p.gesamtsetzen();
        p.blattsetzen(p.blatt());
    }
    return true;
}

std::string Fremdschritt::beschreibung() const {
    std::string text;
    for (const auto& t : nachher_) {
        if (!text.empty()) text += "; ";
        if (const Satz* s = t->satz()) {
            text += satzname(*s);
            continue;
        }
        // A part without a record is a box of cells, as lesen builds no third kind.
        const Quader& q = *t->zellen();
        text += spanne("Blatt", "Bl\xE4tter", q.z0, q.z1) + " " +
                spanne("Zeile", "Zeilen", q.y0, q.y1) + " " +
                spanne("Spalte", "Spalten", q.x0, q.x1);
    }
    return text;
}

namespace {

// The message of the first card of r that breaks a maximum.
Ergebnis erstekarte(Planer& p, const Rechteck& r) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (p.tafel.gibkzelle(x, y, r.z).aktiv())
                if (Ergebnis e = p.setzfeld(x, y, r.z); !e) return e;
    // Reached when the block count fails but setzfeld refuses no single card. The literal is split
    // because "be" would otherwise be read as more hex digits of the escape.
    return Ergebnis::abgelehnt(
        "Maximum \xFC"
        "berschritten",
        "Maximumfehler!");
}

// Every card of the box keeps every maximum: sheet by sheet at once, and
// where that fails card by card for the message, with the counts of area 2
// for the card's sheet.
Ergebnis zellenhalten(Planer& p, const Quader& q) {
    for (int z = q.z0; z <= q.z1; ++z) {
        const Rechteck r{q.x0, q.x1, q.y0, q.y1, z};
        const bool gezeigt = z == p.blatt();
        // The sheet on show is passed as -1, other sheets by their number.
        if (Blockzaehlung(p, r).haelt(r, gezeigt ? -1 : z)) continue;
        if (!gezeigt) p.blattsetzen(z);
        Ergebnis e = erstekarte(p, r);
        // The message is already held in e, so the counts of area 2 can go back to the sheet on
        // show before returning.
        if (!gezeigt) p.blattsetzen(p.blatt());
        return e;
    }
    return {};
}

}  // namespace

// A changed catalogue can affect cards outside the step's boxes, so the whole board is checked,
// which covers those boxes too. A step of titles, masks or tray alone passes without a check.
Ergebnis schritthaelt(Planer& p, const Verlaufsschritt& s) {
    for (const auto& t : s.teile)
        if (const Satz* satz = t->satz(); satz && katalog(*satz)) {
            const KZelle& b = p.tafel;
            return zellenhalten(p, {0, b.gibanzx() - 1, 0, b.gibanzy() - 1, 0, b.gibanzz() - 1});
        }
    for (const auto& t : s.teile)
        if (const Quader* q = t->zellen())
            if (Ergebnis e = zellenhalten(p, *q); !e) return e;
    return {};
}

const char* satzname(Satz s) {
    switch (s) {
        case Satz::spalten:
            return "Spaltentitel";
        case Satz::zeilen:
            return "Zeilentitel";
        case Satz::blaetter:
            return "Blatttitel";
        case Satz::texteoben:
            return "Text oben";
        case Satz::texteunten:
            return "Text unten";
        case Satz::kartenfarben:
            return "Kartenfarben";
        case Satz::dreieckfarben:
            return "Dreieckfarben";
        case Satz::viereckfarben:
            return "Viereckfarben";
        case Satz::masken:
            return "Masken";
        case Satz::ablage:
            break;
    }
    return "Ablage";
}
