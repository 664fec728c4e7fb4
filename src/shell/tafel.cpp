#include "shell/tafel.h"

#include <cstdio>
#include <filesystem>

#include "plan/idm.h"
#include "platform/basic/codepage.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/profile.h"

Tafel::Tafel(Planer& p, std::string befehl)
    : plan(p), seite(randholen(platform::profile())), befehlszeile(std::move(befehl)) {
    plan.beobachten(*this);
}

Tafel::~Tafel() {
    plan.vergessen(*this);
}

void Tafel::nameholen() {
    programmdatei = platform::files().programFile();
    programmpfad = programmdatei.empty()
                       ? std::string()
                       : std::filesystem::path(programmdatei).parent_path().string() + "/";
}

std::string Tafel::hilfedatei() const {
    char pfad[600];
    std::snprintf(pfad, sizeof pfad, "%s%s", programmpfad.c_str(), "kw36.hlp");
    return pfad;
}

void Tafel::ausgabename(platform::WindowId haupt) const {
    if (geteilt) {
        using Zustand = gemeinsam::GemeinsamerPlan::Zustand;
        const Zustand z = geteilt->zustand();
        const gemeinsam::Adresse& a = geteilt->adresse();
        platform::windows().setCaption(
            haupt, " KW36   Plan: " + codepage::fromUtf8(a.name) + " (" +
                       codepage::fromUtf8(gemeinsam::ohnepasswort(a.uri)) + ")   " +
                       (z == Zustand::unterbrochen
                            ? std::string("Verbindung unterbrochen")
                            : std::to_string(geteilt->planer()) + " Planer" +
                                  (z == Zustand::verbunden ? "" : " [schreibgesch\xFCtzt]")));
        return;
    }
    platform::windows().setCaption(
        haupt, " KW36   Datei: " + codepage::fromUtf8(plan.planpfad) +
                   (plan.dateizustand.nurlesen ? " [schreibgesch\xFCtzt]" : ""));
}

// A plan loaded brings the deletion lock of its tray.
void Tafel::neu() {
    menue.checkmenue(plan.gibautoab() == 0);
}

void Tafel::verlauf() {
    const Verlaufsschritt* zurueck = plan.verlauf.rueckschritt();
    const Verlaufsschritt* vor = plan.verlauf.vorschritt();
    menue.schrittmenue(zurueck ? zurueck->name : "", vor ? vor->name : "");
}

void Tafel::datei() {
    ausgabename(platform::mainWindow);
    platform::menus().enable(menue.hmenu, idm::aenderungen, geteilt != nullptr);
}
