#include "print/drucken.h"

#include <algorithm>

#include "plan/planer.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "print/druckausgabe.h"

namespace {

// The abort dialog: its only button ends the job.
class Druckabbruch : public platform::DialogProcedure {
public:
    void command(platform::Dialog&, int, platform::Notify) override {
        abbruch = true;
        platform::printer().closeAbort();
    }
    bool abbruch = false;
};

void meldung(platform::WindowId owner, std::string_view text) {
    platform::messageBox(owner, text, "Drucken");
}

// The job once its abort dialog is open, or could not be: the page, the
// document and its copies.
void drucklauf(platform::WindowId owner, std::string_view text, Druckauftrag& auftrag,
               bool abbrechbar, const bool& abbruch) {
    platform::Printer& drucker = platform::printer();
    const std::optional<Druckseite> seite = druckseite(owner, drucker);
    if (!seite) return;
    auftrag.zeilenhoehe = seite->zeilenhoehe;
    auftrag.rahmen = seite->rahmen;
    if (!abbrechbar) {
        meldung(owner, "Druckvorbereitung nicht m\xF6glich.");
        return;
    }
    if (!druckstarten(owner, drucker)) return;
    // A copy that ends early leaves the others to be tried; after the
    // abort each of them ends at its first step.
    for (int i = 0; i < auftrag.wahl.copies; ++i)
        Druckausgabe(drucker, auftrag, abbruch).drucken(text);
    drucker.end();
}

}  // namespace

std::optional<Druckseite> druckseite(platform::WindowId owner, platform::Printer& drucker) {
    const platform::Size seite = drucker.pageSize();
    if (seite.width <= 0 || seite.height <= 0) {
        meldung(owner,
                "Keine Seitengr\xF6\xDF"
                "e.Druck nicht m\xF6glich.");
        return std::nullopt;
    }
    return Druckseite{seitenrahmen(seite), std::max(1, drucker.lineHeight())};
}

std::string_view dokumentname() {
    return Plan.planname;
}

bool druckstarten(platform::WindowId owner, platform::Printer& drucker) {
    if (drucker.start(dokumentname())) return true;
    meldung(owner, "Druck starten nicht m\xF6glich.");
    return false;
}

void druckenvorlauf(platform::WindowId owner, bool punktbefehle, std::string_view text,
                    Druckmodus modus, std::string_view titel) {
    if (text.empty()) {
        platform::messageBox(owner, "Kein Text vorhanden!", "Druckermeldung");
        return;
    }
    platform::Printer& drucker = platform::printer();
    const std::optional<platform::PrintChoice> wahl = drucker.choose(owner);
    if (!wahl) return;
    Druckauftrag auftrag{punktbefehle, modus, std::string(titel), *wahl, 1, {}};
    Druckabbruch abbruch;
    const bool abbrechbar = drucker.openAbort(owner, abbruch);
    drucklauf(owner, text, auftrag, abbrechbar, abbruch.abbruch);
    if (abbrechbar && !abbruch.abbruch) drucker.closeAbort();
}
