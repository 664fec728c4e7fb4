#include "shared/freigabe.h"

#include "format/datei.h"
#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "shared/anweisungen.h"
#include "shared/gemeinsamerplan.h"
#include "shared/schema.h"

namespace gemeinsam {

Ergebnis plaene(Verbindung& v, std::vector<std::string>& namen) {
    const Antwort a = v.ausfuehren(sql::plaene);
    if (!a.gut()) return abgelehnt(a);
    namen.clear();
    for (int i = 0; i < a.zeilen(); ++i) namen.push_back(a.text(i, 0));
    return {};
}

Ergebnis freigeben(Verbindung& v, Planer& p, const std::string& name, bool ersetzen) {
    if (!p.AbfrageAngelegt())
        return Ergebnis::abgelehnt("Es ist kein Plan da, der freigegeben werden kann.", titel);
    Schreiber basis;
    p.plansp(basis);
    const std::span<const std::uint8_t> bytes(basis.bytes());
    const Antwort neu = v.ausfuehren(sql::neuerplan, {name, basisform, bytes});
    if (neu.gut()) return {};
    if (neu.zustand() != "23505") return abgelehnt(neu);
    if (!ersetzen)
        return Ergebnis::abgelehnt(
            "Einen Plan \"" + codepage::fromUtf8(name) + "\" gibt es in der Datenbank schon.",
            titel);
    const std::uint8_t ersetzt[] = {artersetzt};
    const Antwort a =
        v.ausfuehren(sql::ersetzen, {name, logform, codepage::toUtf8("Plan ersetzt"),
                                     std::span<const std::uint8_t>(ersetzt), basisform, bytes});
    if (!a.gut()) return abgelehnt(a);
    return {};
}

}  // namespace gemeinsam
