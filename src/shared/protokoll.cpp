/*
 * Turns the logged changes of a plan into entries to show: number, local time, two texts brought
 * from UTF-8 into the program's code page, and a description decoded from the packed change. The
 * indexes 0 to 5 follow the column order of sql::protokoll, so both must change together.
 */
#include "shared/protokoll.h"

#include <ctime>

#include "format/datei.h"
#include "plan/schrittform.h"
#include "platform/basic/codepage.h"
#include "platform/clock.h"
#include "shared/anweisungen.h"
#include "shared/packen.h"
#include "shared/schema.h"

namespace gemeinsam {
namespace {

// What a change changed, from its bytes alone; "?" for one that cannot be
// read.
std::string wo(int form, std::span<const std::uint8_t> gepackt) {
    const std::optional<std::vector<std::uint8_t>> bytes = entpacken(gepackt);
    // An unknown form is not decoded at all, since its bytes may be laid out differently.
    if (form != logform || !bytes) return "?";
    Leser d(*bytes);
    std::uint8_t art = 0;
    if (!d.b8(art)) return "?";
    if (art == artersetzt) return "Plan ersetzt";
    if (art != artschritt) return "?";
    const std::optional<Fremdschritt> f = Fremdschritt::lesen(nullptr, d);
    return f ? f->beschreibung() : "?";
}

std::string ortszeit(long long sekunden) {
    const std::time_t t = std::time_t(sekunden);
    std::tm ort{};
    localtime_r(&t, &ort);
    return platform::dateAndTime(ort);
}

}  // namespace

Ergebnis protokoll(Verbindung& v, const std::string& name, int anzahl, std::vector<Eintrag>& aus) {
    const Antwort a = v.ausfuehren(sql::protokoll, {name, anzahl});
    if (!a.gut()) return abgelehnt(a);
    // Emptied only after a good answer, so a refused query leaves the caller's old entries
    // standing.
    aus.clear();
    for (int i = 0; i < a.zeilen(); ++i)
        aus.push_back({a.zahl(i, 0), ortszeit(a.zahl(i, 1)), codepage::fromUtf8(a.text(i, 2)),
                       codepage::fromUtf8(a.text(i, 3)), wo(int(a.zahl(i, 4)), a.bytes(i, 5))});
    return {};
}

}  // namespace gemeinsam
