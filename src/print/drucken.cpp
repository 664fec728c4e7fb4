#include "print/drucken.h"

#include <algorithm>

#include "platform/dialog.h"

namespace {

// The abort dialog: its only button ends the job.
class diadruckabbruch : public platform::DialogProcedure {
public:
    void command(platform::Dialog&, int, platform::Notify) override {
        abbruch = true;
        platform::printer().closeAbort();
    }
    bool abbruch = false;
};

Ergebnis meldung(std::string text) {
    return Ergebnis::abgelehnt(std::move(text), "Drucken");
}

// The job once its abort dialog is open, or could not be: the page, the
// document and its copies.
Ergebnis drucklauf(std::string_view text, Druckauftrag& auftrag, bool abbrechbar,
                   const bool& abbruch) {
    platform::Printer& drucker = platform::printer();
    Druckseite seite;
    if (Ergebnis e = druckseite(auftrag.bezug.seite, drucker, seite); !e) return e;
    auftrag.zeilenhoehe = seite.zeilenhoehe;
    auftrag.rahmen = seite.rahmen;
    if (!abbrechbar) return meldung("Druckvorbereitung nicht m\xF6glich.");
    if (!drucker.start(auftrag.bezug.planname)) return keinstart();
    // A copy that ends early leaves the others to be tried; after the
    // abort each of them ends at its first step.
    for (int i = 0; i < auftrag.wahl.copies; ++i)
        Druckausgabe(drucker, auftrag, abbruch).drucken(text);
    drucker.end();
    return {};
}

}  // namespace

Ergebnis druckseite(const Seite& einrichtung, platform::Printer& drucker, Druckseite& ergebnis) {
    const platform::Size seite = drucker.pageSize();
    if (seite.width <= 0 || seite.height <= 0)
        return meldung(
            "Keine Seitengr\xF6\xDF"
            "e.Druck nicht m\xF6glich.");
    if (Ergebnis e = raumpruefen(einrichtung, seite); !e) return e;
    ergebnis = {seitenrahmen(einrichtung, seite), std::max(1, drucker.lineHeight())};
    return {};
}

Ergebnis keinstart() {
    return meldung("Druck starten nicht m\xF6glich.");
}

Ergebnis druckenvorlauf(platform::WindowId owner, const Druckbezug& bezug, bool punktbefehle,
                        std::string_view text, Druckmodus modus, std::string_view titel) {
    if (text.empty()) return Ergebnis::abgelehnt("Kein Text vorhanden!", "Druckermeldung");
    platform::Printer& drucker = platform::printer();
    const std::optional<platform::PrintChoice> wahl = drucker.choose(owner);
    if (!wahl) return Ergebnis::abgebrochen();
    Druckauftrag auftrag{bezug, punktbefehle, modus, std::string(titel), *wahl, 1, {}};
    diadruckabbruch abbruch;
    const bool abbrechbar = drucker.openAbort(owner, abbruch);
    Ergebnis e = drucklauf(text, auftrag, abbrechbar, abbruch.abbruch);
    if (abbrechbar && !abbruch.abbruch) drucker.closeAbort();
    return e;
}
