/*
 * Counts uses of a mark in five areas and compares each counter with its maximum. zaehle() and
 * loesche() change the counters alone, and neither looks at a maximum. kleinermax() answers before
 * a use is added, the two tests for excess answer after it, and both sides rest on below() and
 * above(), so a negative maximum means the same in each. schreiben() and lesen() carry the maxima
 * alone, so counters are never stored and reading leaves them as they were.
 */
#include "board/nutzung.h"

#include "format/datei.h"

namespace {

template <class T>
void add(T& counter, int delta) {
    // The sum is an int even for the 16-bit counters, hence the cast back. A delta of -1 takes
    // back an earlier +1.
    counter = static_cast<T>(counter + delta);
}

template <class T>
bool below(T counter, T maximum) {
    // With maximum 3, a counter of 2 leaves room for one more and 3 does not. A maximum of 0
    // permits no use.
    return maximum < 0 || counter < maximum;
}

template <class T>
bool above(T counter, T maximum) {
    // A counter equal to its maximum is full but not exceeded: with maximum 3, above() turns true
    // at 4, while below() is already false at 3.
    return maximum >= 0 && counter > maximum;
}

}  // namespace

bool Nutzung::zaehle(int bereich, int delta) {
    switch (bereich) {
        case alleBereiche:
            add(anzalles, delta);
            add(anzblatt, delta);
            add(anzhinter, delta);
            add(anzzeile, delta);
            add(anzspalte, delta);
            return true;
        case bereichAlles:
            add(anzalles, delta);
            return true;
        case bereichBlatt:
            add(anzblatt, delta);
            return true;
        case bereichHinter:
            add(anzhinter, delta);
            return true;
        case bereichZeile:
            add(anzzeile, delta);
            return true;
        case bereichSpalte:
            add(anzspalte, delta);
            return true;
        default:
            return false;
    }
}

bool Nutzung::loesche(int bereich) {
    switch (bereich) {
        case alleBereiche:
            anzalles = anzblatt = 0;
            anzhinter = anzzeile = anzspalte = 0;
            return true;
        case bereichAlles:
            anzalles = 0;
            return true;
        case bereichBlatt:
            anzblatt = 0;
            return true;
        case bereichHinter:
            anzhinter = 0;
            return true;
        case bereichZeile:
            anzzeile = 0;
            return true;
        case bereichSpalte:
            anzspalte = 0;
            return true;
        default:
            return false;
    }
}

bool Nutzung::kleinermax() const {
    return below(anzalles, maxalles) && below(anzblatt, maxblatt) && below(anzhinter, maxhinter) &&
           below(anzzeile, maxzeile) && below(anzspalte, maxspalte);
}

int Nutzung::ueberschritten() const {
    // The entries must follow the order of the Bereich codes, as the loop finds each one by its
    // code minus bereichAlles.
    const bool ueber[] = {above(anzalles, maxalles), above(anzblatt, maxblatt),
                          above(anzhinter, maxhinter), above(anzzeile, maxzeile),
                          above(anzspalte, maxspalte)};
    int bereiche = 0;
    // Excess in Blatt (2) and Spalte (5) gives 4 + 32 = 36. Bit 0 stays clear, as code 0 is no
    // area of its own.
    for (int b = bereichAlles; b <= bereichSpalte; ++b)
        if (ueber[b - bereichAlles]) bereiche |= 1 << b;
    return bereiche;
}

bool Nutzung::groessermax(std::string& liste) const {
    static constexpr const char* namen[] = {" Gesamt -", " Blatt -", " Hinter -", " Zeile -",
                                            " Spalte -"};
    // The text is built from the same bits that ueberschritten() returns, so the two cannot
    // disagree. What liste already holds is kept.
    const int bereiche = ueberschritten();
    for (int b = bereichAlles; b <= bereichSpalte; ++b)
        if (bereiche & (1 << b)) liste += namen[b - bereichAlles];
    return bereiche != 0;
}

void Nutzung::schreiben(Schreiber& datei) const {
    datei.b32(maxalles);
    datei.b32(maxblatt);
    datei.b16(maxhinter);
    datei.b16(maxzeile);
    datei.b16(maxspalte);
}

bool Nutzung::lesen(Leser& datei, bool alt) {
    // The 16-bit fields are read through int variables and stored only once all five reads
    // succeed. The two 32-bit maxima are read in place, so they may have changed when false is
    // returned.
    int hinter = 0, zeile = 0, spalte = 0;
    if (!datei.b32(maxalles) || !datei.b32(maxblatt) || !datei.b16(hinter) || !datei.b16(zeile) ||
        !datei.b16(spalte))
        return false;
    maxhinter = static_cast<std::int16_t>(hinter);
    maxzeile = static_cast<std::int16_t>(zeile);
    maxspalte = static_cast<std::int16_t>(spalte);
    // Outside the older sections a 0 stays 0 and forbids every use.
    if (alt) {
        auto ohnegrenze = [](auto& m) {
            if (m == 0) m = -1;
        };
        ohnegrenze(maxalles);
        ohnegrenze(maxblatt);
        ohnegrenze(maxhinter);
        ohnegrenze(maxzeile);
        ohnegrenze(maxspalte);
    }
    return true;
}
