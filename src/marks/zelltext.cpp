/*
 * Counts the uses of text marks and compares them with their limits. Cards carry text numbers from
 * 1 and the list has indices from 0, so the functions that take a number subtract 1 before they
 * look up the record; number 0 thus becomes -1, which names no text. Setting and taking back a use
 * both pass through zaehle to the Nutzung of the record.
 */
#include "marks/zelltext.h"

#include <tuple>

namespace {

bool bekannterBereich(int bereich) {
    return bereich >= alleBereiche && bereich <= bereichSpalte;
}

}  // namespace

Nutzung* ZellText::gibnutzung(int index) {
    Textsatz* s = satz(index);
    return s ? &s->nutzung : nullptr;
}

bool ZellText::gibmaxmax(int index, std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                         std::int16_t& zeile, std::int16_t& spalte) const {
    const Textsatz* s = satz(index);
    if (!s) return false;
    const Nutzung& n = s->nutzung;
    // Values are paired by position alone, so both lists must keep the same order; a swap of two
    // fields of the same type would still compile.
    std::tie(alles, blatt, hinter, zeile, spalte) =
        std::tie(n.maxalles, n.maxblatt, n.maxhinter, n.maxzeile, n.maxspalte);
    return true;
}

bool ZellText::gibanzmax(int index, std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                         std::int16_t& zeile, std::int16_t& spalte) const {
    const Textsatz* s = satz(index);
    if (!s) return false;
    const Nutzung& n = s->nutzung;
    std::tie(alles, blatt, hinter, zeile, spalte) =
        std::tie(n.anzalles, n.anzblatt, n.anzhinter, n.anzzeile, n.anzspalte);
    return true;
}

int ZellText::zaehle(int textnummer, int bereich, int delta) {
    // The missing text is tested before the area, so it gives 1 whatever bereich is.
    Nutzung* n = gibnutzung(textnummer - 1);
    if (!n) return 1;
    return n->zaehle(bereich, delta) ? 1 : 0;
}

int ZellText::setzzaehler(int textnummer, int bereich) {
    return zaehle(textnummer, bereich, 1);
}
int ZellText::senkzaehler(int textnummer, int bereich) {
    return zaehle(textnummer, bereich, -1);
}

bool ZellText::loeschzaehler(int bereich) {
    // Tested up front because the loop ignores what loesche returns and does not run at all for an
    // empty catalogue.
    if (!bekannterBereich(bereich)) return 0;
    for (int i = 0; i < anz_; ++i)
        if (Textsatz* s = satz(i)) s->nutzung.loesche(bereich);
    return 1;
}

bool ZellText::kleinermax(int textnummer) const {
    const Textsatz* s = satz(textnummer - 1);
    return !s || s->nutzung.kleinermax();
}

bool ZellText::groessermax(int textnummer, std::string& liste) const {
    const Textsatz* s = satz(textnummer - 1);
    return s && s->nutzung.groessermax(liste);
}

bool ZellText::textindexgleich(const karte& k) const {
    // A card without a text has number 0 and so matches only while gibpos() is -1.
    return textnummer(k) == gibpos() + 1;
}
