#include "shell/tafel.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/basic/codepage.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/profile.h"
#include "shell/idm.h"

using platform::Message;
using platform::WindowId;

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

void Tafel::ausgabename(platform::WindowId haupt) {
    sternchen_ = ungesichert();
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
                   (plan.dateizustand.nurlesen ? " [schreibgesch\xFCtzt]" : "") +
                   (sternchen_ ? " *" : ""));
}

bool Tafel::ungesichert() const {
    return plan.AbfrageAngelegt() && plan.stand.altdatei == 0;
}

platform::WindowProcedure Tafel::prozedur(int (Tafel::*p)(WindowId, const Message&)) {
    return [this, p](WindowId w, const Message& m) {
        // A question about a window changes nothing.
        if (m.kind == Message::describe || m.kind == Message::toolTip) return (this->*p)(w, m);
        const Stand vorher = jetzt();
        const int ergebnis = (this->*p)(w, m);
        nachfuehren(m, vorher);
        // What the document has to say, after each message but a paint.
        if (m.kind != Message::paint) mitteilen();
        return ergebnis;
    };
}

Tafel::Stand Tafel::jetzt() const {
    return {warten(markierung), plan.stand.aenderungen,
            markierung.cursorx, markierung.cursory,
            sicht.xerst,        sicht.yerst,
            sicht.aktblatt};
}

namespace {

// A message of the user's: a note on how an operation ended stays until
// the next one.
bool eingabe(const Message& m) {
    switch (m.kind) {
        case Message::leftDown:
        case Message::leftDouble:
        case Message::rightDown:
        case Message::keyDown:
        case Message::command:
            return true;
        default:
            return false;
    }
}

// How message m ended the operation that waited: Escape and "Arbeitsgang
// abbrechen" cancel it; a click or key that changed the plan carried it
// out; anything else (a command, a click on a title) ended it unused.
Ende ende(const Message& m, bool geaendert) {
    if ((m.kind == Message::keyDown && m.key == platform::Key::escape) ||
        (m.kind == Message::command && m.id == idm::abbrechen))
        return Ende::abgebrochen;
    return geaendert && m.kind != Message::command ? Ende::ausgefuehrt : Ende::beendet;
}

}  // namespace

void Tafel::nachfuehren(const Message& m, const Stand& vorher) {
    const Stand n = jetzt();
    if (ungesichert() != sternchen_) ausgabename(platform::mainWindow);

    std::string text = n.warten.text;
    if (text.empty() && !vorher.warten.name.empty())
        text = endtext(vorher.warten.name, ende(m, n.aenderungen != vorher.aenderungen));
    else if (text.empty() && !eingabe(m))
        text = status_;
    if (text != status_) {
        status_ = text;
        platform::windows().setCaption(platform::statuszeile, status_);
    }

    // The frame of the cursor cell moves with it, and the focus of
    // assistive technology; a view that moved is painted anew as a whole
    // anyway, and has another cell under the focus.
    const Stand a = std::exchange(angezeigt_, n);
    const bool ansicht = n.xerst != a.xerst || n.yerst != a.yerst || n.aktblatt != a.aktblatt;
    const bool cursor = n.cursorx != a.cursorx || n.cursory != a.cursory;
    if (plan.AbfrageAngelegt() && (ansicht || cursor)) {
        if (!ansicht) {
            for (const auto& [x, y] :
                 {std::pair{a.cursorx, a.cursory}, std::pair{n.cursorx, n.cursory}})
                if (sicht.sichtbar(x, y, n.aktblatt))
                    platform::windows().invalidate(platform::feld, sicht.feldrahmen(x, y), true);
        }
        platform::windows().focusMoved(platform::feld);
    }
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
