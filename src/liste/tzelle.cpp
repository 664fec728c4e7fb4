/*
 * Gives the list operations of TZelle that do not depend on the record type: the scratch field for
 * missing records and the access to maxima and use counters. The accessors fetch the Nutzung of
 * the current record through the virtual gibnutzung and name the wanted field by a member pointer,
 * so a list without maxima needs no code of its own.
 */
#include "liste/tzelle.h"

#include "board/nutzung.h"

// The field is filled anew on each call, so whatever an editor wrote into it is gone at the next
// one. All callers of one list share it.
char* TZelle::ersatz(const char* s) {
    if (!s) return nullptr;
    titelsetzen(ersatz_, s);
    return ersatz_;
}

namespace {

// Without a current record with maxima every value reads 0 and nothing is kept.
template <class T>
T holen(const Nutzung* n, T Nutzung::*feld) {
    return n ? n->*feld : T{0};
}

// Returns the value even when there was no record to keep it.
template <class T>
T bringen(Nutzung* n, T Nutzung::*feld, T wert) {
    if (n) n->*feld = wert;
    return wert;
}

}  // namespace

std::int32_t TZelle::allesholen() {
    return holen(aktnutzung(), &Nutzung::maxalles);
}
std::int32_t TZelle::blattholen() {
    return holen(aktnutzung(), &Nutzung::maxblatt);
}
std::int16_t TZelle::hinterholen() {
    return holen(aktnutzung(), &Nutzung::maxhinter);
}
std::int16_t TZelle::zeileholen() {
    return holen(aktnutzung(), &Nutzung::maxzeile);
}
std::int16_t TZelle::spalteholen() {
    return holen(aktnutzung(), &Nutzung::maxspalte);
}
// The accessors ending in ta read the counters (anz...), those without it the maxima.
std::int32_t TZelle::allesholenta() {
    return holen(aktnutzung(), &Nutzung::anzalles);
}
std::int32_t TZelle::blattholenta() {
    return holen(aktnutzung(), &Nutzung::anzblatt);
}
std::int16_t TZelle::hinterholenta() {
    return holen(aktnutzung(), &Nutzung::anzhinter);
}
std::int16_t TZelle::zeileholenta() {
    return holen(aktnutzung(), &Nutzung::anzzeile);
}
std::int16_t TZelle::spalteholenta() {
    return holen(aktnutzung(), &Nutzung::anzspalte);
}

std::int32_t TZelle::allesbringen(std::int32_t w) {
    return bringen(aktnutzung(), &Nutzung::maxalles, w);
}
std::int32_t TZelle::blattbringen(std::int32_t w) {
    return bringen(aktnutzung(), &Nutzung::maxblatt, w);
}
std::int16_t TZelle::hinterbringen(std::int16_t w) {
    return bringen(aktnutzung(), &Nutzung::maxhinter, w);
}
std::int16_t TZelle::zeilebringen(std::int16_t w) {
    return bringen(aktnutzung(), &Nutzung::maxzeile, w);
}
std::int16_t TZelle::spaltebringen(std::int16_t w) {
    return bringen(aktnutzung(), &Nutzung::maxspalte, w);
}
