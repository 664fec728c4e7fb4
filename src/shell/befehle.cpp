// The commands of the main window.
#include "shell/befehle.h"

#include <filesystem>

#include "board/altdatei.h"
#include "csv/befehle.h"
#include "dialogs/readdialog.h"
#include "dialogs/tafeldruck.h"
#include "dialogs/vorgaben.h"
#include "plan/idm.h"
#include "plan/planer.h"
#include "plan/schritt.h"
#include "plan/zuletzt.h"
#include "platform/basic/codepage.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "print/tafeldruck.h"
#include "shell/fensterprozeduren.h"

using platform::Answer;
using platform::WindowId;

namespace {

// After a command that opens or saves the plan: a plan that is what its
// file holds is the newest of the plans last used.
void gemerkt() {
    if (Plan.AbfrageAngelegt() && altdatei == 1 && !Plan.planpfad.empty())
        zuletzt::merken(Plan.planpfad);
}

// Before the plan is replaced: an unsaved plan is saved under a new name
// when the user wants it. True when the command may go on: after No, or
// after Yes once the plan is saved.
bool gesichert(WindowId haupt) {
    switch (sicherungsfrage(haupt)) {
        case Answer::cancel:
            return false;
        case Answer::yes:
            if (Plan.speichernunter(haupt) != 1) return false;
            gemerkt();
            return true;
        default:
            return true;
    }
}

// A new plan: its size, then its catalogues (those there are may be kept).
void neuerplaner(WindowId haupt) {
    if (!gesichert(haupt)) return;
    const int kennzeichen = Plan.AbfrageKenAng();
    VORGABEN groesse(Plan, haupt);
    if (!ReadDialog(haupt, "dialog_1", groesse)) return;
    // The new board starts the plan's state afresh, which forgets the
    // catalogues; they are there still, untouched, and may be kept.
    Plan.kenangelegt = kennzeichen;
    VORKEN kataloge(Plan);
    if (!Plan.AbfrageKenAng() ||
        platform::messageBox(haupt, "sollen die Kennzeichen neu gesetzt werden ?",
                             "Planer: Neue Kennzeichen !", platform::Buttons::yesNo,
                             platform::Icon::stop) == Answer::yes)
        ReadDialog(haupt, "dialog_6", kataloge);
    if (!Plan.AbfrageKenAng()) return;
    Plan.Zaehlersetzen(haupt);
    for (WindowId w :
         {platform::ecke, platform::ecke2, platform::randx, platform::randy, platform::feld, haupt})
        platform::windows().invalidate(w, true);
    geaendert();
}

// A plan loaded counts as saved; when none is, the plan open keeps its state.
void oeffnen(WindowId haupt) {
    if (!gesichert(haupt)) return;
    Plan.ladenvon(haupt);
    gemerkt();
}

// A plan of the list of plans last used, opened as "Öffne Planer..." opens
// one; a file that cannot be opened any more leaves the list.
template <int nummer>
void zuletztoeffnen(WindowId haupt) {
    const std::vector<std::string> plaene = zuletzt::liste();
    if (nummer >= static_cast<int>(plaene.size())) return;
    const std::string pfad = plaene[nummer];
    if (!platform::files().open(pfad)) {
        platform::messageBox(haupt,
                             codepage::fromUtf8(pfad) +
                                 "\nDie Datei l\xE4sst sich nicht \xF6"
                                 "ffnen und wird aus der Liste der letzten Pl\xE4ne entfernt.",
                             "open fehler");
        zuletzt::vergessen(pfad);
        return;
    }
    if (!gesichert(haupt)) return;
    Plan.laden(haupt, pfad, std::filesystem::path(pfad).filename().string());
    gemerkt();
}

void loeschsperre(WindowId) {
    if (Plan.gibautoab()) {
        Plan.checkmenue(true);
        Plan.unsetautoab();
    } else {
        Plan.checkmenue(false);
        Plan.setautoab();
    }
}

// The palette of a colour catalogue.
template <int befehl>
void farbeeinst(WindowId haupt) {
    Plan.farbeeinst(haupt, befehl);
}

// The date titles: after OK the strips and the corner show them for the
// weeks of the sheet on show.
void datumstitel(WindowId haupt) {
    if (Plan.ReadDiatiteldatum(haupt) != 1 || !Plan.AbfrageAngelegt()) return;
    Plan.wochauf();
    for (WindowId w : {platform::randx, platform::randy, platform::ecke})
        platform::windows().invalidate(w, true);
}

// A help context of the help file.
template <int kontext>
void hilfe(WindowId haupt) {
    Plan.helpmenuever(haupt, kontext);
}

constexpr unsigned bit(Satz s) {
    return 1u << static_cast<unsigned>(s);
}
constexpr unsigned titel = bit(Satz::spalten) | bit(Satz::zeilen) | bit(Satz::blaetter);

// One command: its ID and what it does. A command that changes the plan
// through its dialog is one step of the history: its name, the records it
// may change (bits of Satz) and whether it may change cards.
struct Befehl {
    int id;
    void (*ausfuehren)(WindowId haupt);
    const char* schritt = nullptr;
    unsigned saetze = 0;
    bool karten = false;
};

// After undo or redo: the view shows cells the step changed, on their
// sheet, unless some of them are in view already: after undo the first
// (where the cards of a move come back to), after redo the last (where they
// go); everything is drawn anew, as titles and sizes may have changed too.
void zeigen(WindowId haupt, const Verlaufsschritt& s, bool zurueck) {
    Plan.VorgabeScroll(platform::feld);
    std::vector<const Quader*> zellen;
    for (const auto& t : s.teile)
        if (const Quader* q = t->zellen()) zellen.push_back(q);
    if (!zellen.empty()) {
        const Quader& q = zurueck ? *zellen.front() : *zellen.back();
        const Planer::Sicht& v = Plan.sicht;
        const bool sichtbar = v.aktblatt >= q.z0 && v.aktblatt <= q.z1 && q.x0 <= v.xletzt &&
                              q.x1 >= v.xerst && q.y0 <= v.yletzt && q.y1 >= v.yerst;
        if (!sichtbar) Plan.ansicht(haupt, q.x0, q.y0, q.z0);
    }
    for (WindowId w :
         {platform::ecke, platform::ecke2, platform::randx, platform::randy, platform::feld, haupt})
        platform::windows().invalidate(w, true);
}

// Undo or redo of one step, shown; a step that cannot be taken for want of
// memory is reported.
void schrittnehmen(WindowId haupt, bool zurueck) {
    if (!Plan.AbfrageAngelegt() ||
        !(zurueck ? Plan.verlauf.rueckschritt() : Plan.verlauf.vorschritt()))
        return;
    if (const Verlaufsschritt* s = Plan.schrittnehmen(zurueck))
        zeigen(haupt, *s, zurueck);
    else
        platform::messageBox(haupt, "Zu wenig Speicher!!", "Fehler!");
}

constexpr Befehl befehle[] = {
    {idm::neuerplaner, neuerplaner},
    {idm::oeffnen, oeffnen},
    {idm::groesseaendern,
     [](WindowId haupt) {
         if (!Plan.AbfrageAngelegt()) return;
         VORGABEN_AENDERN aendern(Plan);
         ReadDialog(haupt, "dialog_1", aendern);
     }},
    {idm::vorgabenaendern,
     [](WindowId haupt) {
         if (!Plan.AbfrageKenAng()) return;
         VORKEN_AENDERN aendern(Plan);
         ReadDialog(haupt, "dialog_6", aendern);
     }},
    {idm::speichernunter,
     [](WindowId haupt) {
         if (Plan.speichernunter(haupt)) gemerkt();
     }},
    {idm::speichern,
     [](WindowId haupt) {
         if (Plan.nurspeichern(haupt)) gemerkt();
     }},
    {idm::blattrand, [](WindowId haupt) { Plan.ReadDiarand(haupt); }},
    {idm::kartenexport, csv::exportieren},
    {idm::kartenimport, csv::importieren, "Karten importieren", 0, true},
    {idm::zuletzt1, zuletztoeffnen<0>},
    {idm::zuletzt1 + 1, zuletztoeffnen<1>},
    {idm::zuletzt1 + 2, zuletztoeffnen<2>},
    {idm::zuletzt4, zuletztoeffnen<3>},
    {idm::tafeldrucken, ReadDiatafel},
    {idm::blattbild,
     [](WindowId haupt) {
         if (Plan.AbfrageAngelegt()) blattbildspeichern(haupt);
     }},
    {idm::rueckgaengig, [](WindowId haupt) { schrittnehmen(haupt, true); }},
    {idm::wiederholen, [](WindowId haupt) { schrittnehmen(haupt, false); }},
    {idm::verschieben, [](WindowId) { Plan.auswahlver(); }},
    {idm::duplizieren, [](WindowId) { Plan.auswahlkop(); }},
    {idm::abbrechen, [](WindowId haupt) { Plan.auswahlabb(haupt); }},
    {idm::tauschen, [](WindowId) { Plan.auswahltau(); }},
    // The removed cards are repainted in the field.
    {idm::entfernen, [](WindowId) { Plan.auswahlent(platform::feld); }},
    {idm::inhaltduplizieren, [](WindowId haupt) { Plan.ReadDiauebertragen(haupt, 6); }},
    {idm::inhalttauschen, [](WindowId haupt) { Plan.ReadDiauebertragen(haupt, 7); }},
    {idm::suchen, [](WindowId haupt) { Plan.ReadDiasuchen(haupt); }},
    {idm::suchenweiter,
     [](WindowId haupt) {
         if (Plan.suchen(haupt)) Plan.stellensu(haupt);
     }},
    {idm::position, [](WindowId haupt) { Plan.ReadDiaposition(haupt); }},
    {idm::alleloeschen, [](WindowId haupt) { Plan.allekartenloeschen(haupt); },
     "Alle Karten l\xF6schen", 0, true},
    {idm::kartenfarbe, [](WindowId haupt) { Plan.farbinfeld(haupt); }, "Kartenfarben \xE4ndern",
     bit(Satz::kartenfarben)},
    {idm::viereckfarbe, [](WindowId haupt) { Plan.farbvier(haupt); }, "Viereckfarben \xE4ndern",
     bit(Satz::viereckfarben)},
    {idm::dreieckfarbe, [](WindowId haupt) { Plan.farbdrei(haupt); }, "Dreieckfarben \xE4ndern",
     bit(Satz::dreieckfarben)},
    {idm::textoben, [](WindowId haupt) { Plan.textoben(haupt); }, "Text oben \xE4ndern",
     bit(Satz::texteoben)},
    {idm::textunten, [](WindowId haupt) { Plan.textunten(haupt); }, "Text unten \xE4ndern",
     bit(Satz::texteunten)},
    {idm::titeldatum, datumstitel, "Titelzeilen Datum", titel},
    {idm::masken, [](WindowId haupt) { Plan.masken(haupt); }, "Masken \xE4ndern",
     bit(Satz::masken)},
    {idm::maskeauswaehlen, [](WindowId haupt) { Plan.maskeaus(haupt); }, "Maske ausw\xE4hlen",
     bit(Satz::masken)},
    {idm::ablage, [](WindowId haupt) { Plan.ablageausw(haupt); }, "Ablage \xE4ndern",
     bit(Satz::ablage)},
    {idm::planerdaten, [](WindowId haupt) { Plan.ReadDiaplanerdaten(haupt); }},
    {idm::kennfarbekarte, farbeeinst<idm::kennfarbekarte>, "Kennfarbe Karte",
     bit(Satz::kartenfarben)},
    {idm::kennfarbeviereck, farbeeinst<idm::kennfarbeviereck>, "Kennfarbe Viereck",
     bit(Satz::viereckfarben)},
    {idm::kennfarbedreieck, farbeeinst<idm::kennfarbedreieck>, "Kennfarbe Dreieck",
     bit(Satz::dreieckfarben)},
    {idm::vieroderzahl, [](WindowId haupt) { Plan.vieroderzahl(haupt); }, "Vier oder Zahl",
     bit(Satz::viereckfarben)},
    {idm::dreioderzahl, [](WindowId haupt) { Plan.dreioderzahl(haupt); }, "Drei oder Zahl",
     bit(Satz::dreieckfarben)},
    {idm::loeschsperre, loeschsperre},
    {idm::hilfeindex, [](WindowId haupt) { Plan.helpindex(haupt); }},
    {idm::hilfeverwenden, [](WindowId) { platform::help().helpOnHelp(); }},
    {idm::hilfegrundlagen, hilfe<300>},
    {idm::hilfeplaner, hilfe<400>},
    {idm::hilfemenues, hilfe<100>},
    {idm::hilfefunktionen, hilfe<200>},
    {idm::hilfetastatur, hilfe<500>},
    {idm::info,
     [](WindowId haupt) {
         INFO info;
         ReadDialog(haupt, "dialog_7", info);
     }},
    {idm::merkundspring, [](WindowId haupt) { Plan.merkundspring(haupt); }},
    {idm::spring, [](WindowId haupt) { Plan.spring(haupt); }},
    {idm::merk, [](WindowId) { Plan.merk(); }},
};

// No command has two rows.
constexpr bool eindeutig() {
    for (const Befehl& a : befehle)
        for (const Befehl& b : befehle)
            if (&a != &b && a.id == b.id) return false;
    return true;
}
static_assert(eindeutig());

}  // namespace

int CommandMsg(WindowId haupt, int id) {
    for (const Befehl& b : befehle) {
        if (b.id != id) continue;
        if (!b.schritt || !Plan.AbfrageAngelegt()) {
            b.ausfuehren(haupt);
            continue;
        }
        Aufzeichnung schritt(Plan, b.schritt);
        if (b.karten) schritt.tafel();
        for (unsigned s = 0; s <= static_cast<unsigned>(Satz::ablage); ++s)
            if (b.saetze & (1u << s)) schritt.satz(static_cast<Satz>(s));
        b.ausfuehren(haupt);
    }
    return 0;
}
