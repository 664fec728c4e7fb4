/*
 * Packs the plan of a document and writes it to the database, either under a new name or as a
 * numbered change in the place of a plan already there. Both ways take their bytes from basis and
 * send the form number and a checksum beside them. Failed statements become an Ergebnis, with
 * state 23505, PostgreSQL's unique violation, told apart from the rest.
 */
#include "shared/freigabe.h"

#include "format/datei.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "shared/anweisungen.h"
#include "shared/gemeinsamerplan.h"
#include "shared/kopie.h"
#include "shared/packen.h"
#include "shared/schema.h"

namespace gemeinsam {

// namen is cleared only after a good answer, so a refusal leaves the caller's list as it was.
Ergebnis plaene(Verbindung& v, std::vector<std::string>& namen) {
    const Antwort a = v.ausfuehren(sql::plaene);
    if (!a.gut()) return abgelehnt(a);
    namen.clear();
    for (int i = 0; i < a.zeilen(); ++i) namen.push_back(a.text(i, 0));
    return {};
}

std::vector<std::uint8_t> basis(Planer& p) {
    Schreiber d;
    p.plansp(d);
    return packen(d.bytes());
}

Ergebnis freigeben(Verbindung& v, Planer& p, const std::string& name, bool ersetzen) {
    if (!p.AbfrageAngelegt())
        return Ergebnis::abgelehnt("Es ist kein Plan da, der freigegeben werden kann.", titel);
    if (ersetzen) {
        Ergebnis e;
        // The returned number can be dropped: with -1 for letzte, both results that mean failure,
        // 0 and -1, come with e filled.
        gemeinsam::ersetzen(v, p, name, -1, e);
        return e;
    }
    const std::vector<std::uint8_t> bytes = basis(p);
    const Antwort neu = v.ausfuehren(
        sql::neuerplan, {name, basisform, std::span(bytes), std::to_string(basissumme(bytes))});
    if (neu.gut()) return {};
    if (neu.zustand() != "23505") return abgelehnt(neu);
    return Ergebnis::abgelehnt(
        "Einen Plan \"" + codepage::fromUtf8(name) + "\" gibt es in der Datenbank schon.", titel);
}

long long ersetzen(Verbindung& v, Planer& p, const std::string& name, long long letzte,
                   Ergebnis& e) {
    // The change itself is this single byte, packed; the new plan travels beside it as the base.
    const std::uint8_t art[] = {artersetzt};
    const std::vector<std::uint8_t> ersetzt = packen(art);
    const std::vector<std::uint8_t> bytes = basis(p);
    const Antwort a = v.ausfuehren(
        sql::ersetzen, {name, logform, codepage::toUtf8("Plan ersetzt"), std::span(ersetzt),
                        basisform, std::span(bytes), letzte, std::to_string(basissumme(bytes))});
    if (a.gut() && a.zeilen() == 1) return a.zahl(0, 0);
    if (a.gut() || a.zustand() == "23505") {
        if (letzte < 0)
            e = Ergebnis::abgelehnt(
                "Den Plan \"" + codepage::fromUtf8(name) + "\" gibt es in der Datenbank nicht.",
                titel);
        // With a known letzte, 0 comes back without a message, and the caller words the refusal.
        return 0;
    }
    e = abgelehnt(a);
    return -1;
}

}  // namespace gemeinsam
