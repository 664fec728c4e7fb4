// The commands of the main window.
#include <filesystem>

#include "dialogs/blattrand.h"
#include "dialogs/datum.h"
#include "dialogs/farbdefinition.h"
#include "dialogs/gemeinsam.h"
#include "dialogs/kartenablage.h"
#include "dialogs/kartenliste.h"
#include "dialogs/loeschen.h"
#include "dialogs/planerdaten.h"
#include "dialogs/readdialog.h"
#include "dialogs/suchen.h"
#include "dialogs/tafeldruckwahl.h"
#include "dialogs/titelliste.h"
#include "dialogs/uebertragen.h"
#include "dialogs/vorgaben.h"
#include "format/datei.h"
#include "plan/schritt.h"
#include "platform/basic/codepage.h"
#include "platform/dateiwahl.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "shell/idm.h"
#include "shell/tafel.h"
#include "shell/zuletzt.h"

using platform::Answer;
using platform::WindowId;

namespace {

// After a command that opens or saves the plan: a plan that is what its
// file holds is the newest of the plans last used.
void gemerkt(const Planer& plan) {
    if (plan.AbfrageAngelegt() && plan.stand.altdatei == 1 && !plan.planpfad.empty())
        zuletzt::merken(plan.planpfad);
}

// Before the plan is replaced: an unsaved plan is saved under a new name
// when the user wants it. True when the command may go on: after No, or
// after Yes once the plan is saved.
bool gesichert(Tafel& t, WindowId haupt) {
    switch (t.sicherungsfrage(haupt)) {
        case Answer::cancel:
            return false;
        case Answer::yes:
            if (!t.speichernunter(haupt)) return false;
            gemerkt(t.plan);
            return true;
        default:
            return true;
    }
}

// A new plan: its size, then its catalogues (those there are may be kept).
void neuerplaner(Tafel& t, WindowId haupt) {
    Planer& plan = t.plan;
    if (!gesichert(t, haupt)) return;
    const int kennzeichen = plan.AbfrageKenAng();
    diavorgaben groesse(plan);
    if (!ReadDialog(haupt, "dialog_1", groesse)) return;
    t.gemeinsamende();
    // The new board starts the plan's state afresh, which forgets the
    // catalogues; they are there still, untouched, and may be kept.
    plan.kenangelegt = kennzeichen;
    diavorken kataloge(plan);
    if (!plan.AbfrageKenAng() ||
        platform::messageBox(haupt, "sollen die Kennzeichen neu gesetzt werden ?",
                             "Planer: Neue Kennzeichen !", platform::Buttons::yesNo,
                             platform::Icon::stop) == Answer::yes)
        ReadDialog(haupt, "dialog_6", kataloge);
    if (!plan.AbfrageKenAng()) return;
    plan.Zaehlersetzen();
    for (WindowId w :
         {platform::ecke, platform::ecke2, platform::randx, platform::randy, platform::feld, haupt})
        platform::windows().invalidate(w, true);
    plan.geaendert();
}

// A plan file loaded into the plan; what went wrong is shown. A shared plan
// it replaces is shared no more.
bool laden(Tafel& t, WindowId haupt, const std::string& pfad, const std::string& name) {
    Fensterfrage frage(haupt);
    const Ergebnis e = zeigen(haupt, t.plan.laden(frage, pfad, name));
    if (e.art != Ergebnis::Art::abgebrochen) t.gemeinsamende();
    gemerkt(t.plan);
    return e.erledigt();
}

// The shared plan of an address, after the question whether to save.
void gemeinsamoeffnen(Tafel& t, WindowId haupt, const std::string& text) {
    if (!gesichert(t, haupt)) return;
    Ergebnis e;
    if (const std::optional<gemeinsam::Adresse> a = gemeinsam::adresse(text, e))
        t.gemeinsamoeffnen(haupt, *a);
    zeigen(haupt, e);
}

// A change of the plan's size or of its catalogues' sizes, which a shared
// plan's history does not record: the plan goes to the others whole.
template <class Dialog>
void vorgaben(Tafel& t, WindowId haupt, const char* name) {
    Dialog aendern(t.plan);
    if (ReadDialog(haupt, name, aendern) && t.geteilt) zeigen(haupt, t.geteilt->neufassung());
}

// A plan loaded counts as saved; when none is, the plan open keeps its state.
void oeffnen(Tafel& t, WindowId haupt) {
    if (!gesichert(t, haupt)) return;
    const std::optional<platform::ChosenFile> wahl =
        platform::files().openDialog(haupt, plandateifilter(), startordner(t.plan.planpfad));
    if (wahl) laden(t, haupt, wahl->path, wahl->title);
}

// A plan of the list of plans last used, opened as "Öffne Planer..." opens
// one; a file that cannot be opened any more leaves the list.
template <int nummer>
void zuletztoeffnen(Tafel& t, WindowId haupt) {
    const std::vector<std::string> plaene = zuletzt::liste();
    if (nummer >= static_cast<int>(plaene.size())) return;
    const std::string pfad = plaene[nummer];
    if (gemeinsam::istadresse(pfad)) return gemeinsamoeffnen(t, haupt, pfad);
    if (!platform::files().open(pfad)) {
        platform::messageBox(haupt,
                             codepage::fromUtf8(pfad) +
                                 "\nDie Datei l\xE4sst sich nicht \xF6"
                                 "ffnen und wird aus der Liste der letzten Pl\xE4ne entfernt.",
                             "open fehler");
        zuletzt::vergessen(pfad);
        return;
    }
    if (!gesichert(t, haupt)) return;
    laden(t, haupt, pfad, std::filesystem::path(pfad).filename().string());
}

void loeschsperre(Tafel& t, WindowId) {
    if (t.plan.gibautoab()) {
        t.menue.checkmenue(true);
        t.plan.unsetautoab();
    } else {
        t.menue.checkmenue(false);
        t.plan.setautoab();
    }
}

// The palette of a colour catalogue.
template <int befehl>
void palette(Tafel& t, WindowId haupt) {
    farbeeinst(t.umfeld(), haupt, befehl);
}

// The date titles: after OK the strips and the corner show them for the
// weeks of the sheet on show.
void datumstitel(Tafel& t, WindowId haupt) {
    if (ReadDiatiteldatum(t.plan, haupt) == 1 && t.plan.AbfrageAngelegt())
        t.plan.meldesatz(Satz::blaetter);
}

// A help context of the help file.
template <int kontext>
void hilfe(Tafel& t, WindowId) {
    platform::help().context(t.hilfedatei(), kontext);
}

// After undo or redo: the view shows cells the step changed, on their
// sheet, unless some of them are in view already: after undo the first
// (where the cards of a move come back to), after redo the last (where they
// go); everything is drawn anew, as titles and sizes may have changed too.
void verlaufzeigen(Tafel& t, WindowId haupt, const Verlaufsschritt& s, bool zurueck) {
    Sicht& v = t.sicht;
    v.VorgabeScroll();
    std::vector<const Quader*> zellen;
    for (const auto& teil : s.teile)
        if (const Quader* q = teil->zellen()) zellen.push_back(q);
    if (!zellen.empty()) {
        const Quader& q = zurueck ? *zellen.front() : *zellen.back();
        const bool sichtbar = v.aktblatt >= q.z0 && v.aktblatt <= q.z1 && q.x0 <= v.xletzt &&
                              q.x1 >= v.xerst && q.y0 <= v.yletzt && q.y1 >= v.yerst;
        if (!sichtbar) v.ansicht(q.x0, q.y0, q.z0);
    }
    for (WindowId w :
         {platform::ecke, platform::ecke2, platform::randx, platform::randy, platform::feld, haupt})
        platform::windows().invalidate(w, true);
}

// Undo or redo of one step, shown; the markings end first, and an
// operation that waits for its target waits no more. A step that cannot be
// taken for want of memory is reported; one that the other planners of a
// shared plan refused, the document reports (Planer::mitteilungen).
void schrittnehmen(Tafel& t, WindowId haupt, bool zurueck) {
    Planer& plan = t.plan;
    if (!plan.AbfrageAngelegt() ||
        !(zurueck ? plan.verlauf.rueckschritt() : plan.verlauf.vorschritt()))
        return;
    t.ziehen.abbrechen(platform::feld);
    if (const Verlaufsschritt* s = t.markierung.schrittnehmen(zurueck))
        verlaufzeigen(t, haupt, *s, zurueck);
    else if (plan.mitteilungen.empty())
        platform::messageBox(haupt, "Zu wenig Speicher!!", "Fehler!");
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
    void (*ausfuehren)(Tafel& t, WindowId haupt);
    const char* schritt = nullptr;
    unsigned saetze = 0;
    bool karten = false;
};

constexpr Befehl befehle[] = {
    {idm::neuerplaner, neuerplaner},
    {idm::oeffnen, oeffnen},
    {idm::gemeinsamoeffnen,
     [](Tafel& t, WindowId haupt) {
         if (!gesichert(t, haupt)) return;
         if (const std::optional<gemeinsam::Adresse> a = ReadDiagemeinsam(haupt))
             t.gemeinsamoeffnen(haupt, *a);
     }},
    {idm::freigeben, [](Tafel& t, WindowId haupt) { t.freigeben(haupt); }},
    {idm::groesseaendern,
     [](Tafel& t, WindowId haupt) {
         if (t.plan.AbfrageAngelegt()) vorgaben<diavorgabenaendern>(t, haupt, "dialog_1");
     }},
    {idm::vorgabenaendern,
     [](Tafel& t, WindowId haupt) {
         if (t.plan.AbfrageKenAng()) vorgaben<diavorkenaendern>(t, haupt, "dialog_6");
     }},
    {idm::speichernunter,
     [](Tafel& t, WindowId haupt) {
         if (t.speichernunter(haupt)) gemerkt(t.plan);
     }},
    {idm::speichern,
     [](Tafel& t, WindowId haupt) {
         if (t.nurspeichern(haupt)) gemerkt(t.plan);
     }},
    {idm::blattrand, [](Tafel& t, WindowId haupt) { ReadDiarand(t.seite, haupt); }},
    {idm::kartenexport, [](Tafel& t, WindowId haupt) { kartenexportieren(t.plan, haupt); }},
    {idm::kartenimport, [](Tafel& t, WindowId haupt) { kartenimportieren(t.plan, haupt); },
     "Karten importieren", 0, true},
    {idm::zuletzt1, zuletztoeffnen<0>},
    {idm::zuletzt1 + 1, zuletztoeffnen<1>},
    {idm::zuletzt1 + 2, zuletztoeffnen<2>},
    {idm::zuletzt4, zuletztoeffnen<3>},
    {idm::tafeldrucken,
     [](Tafel& t, WindowId haupt) { ReadDiatafel(t.umfeld(), t.sicht.aktblatt, haupt); }},
    {idm::blattbild,
     [](Tafel& t, WindowId haupt) {
         if (t.plan.AbfrageAngelegt()) blattbildspeichern(t.plan, t.sicht.aktblatt, haupt);
     }},
    {idm::rueckgaengig, [](Tafel& t, WindowId haupt) { schrittnehmen(t, haupt, true); }},
    {idm::wiederholen, [](Tafel& t, WindowId haupt) { schrittnehmen(t, haupt, false); }},
    {idm::verschieben, [](Tafel& t, WindowId) { t.markierung.auswahlver(); }},
    {idm::duplizieren, [](Tafel& t, WindowId) { t.markierung.auswahlkop(); }},
    {idm::abbrechen, [](Tafel& t, WindowId) { t.markierung.auswahlabb(); }},
    {idm::tauschen, [](Tafel& t, WindowId) { t.markierung.auswahltau(); }},
    // The removed cards are repainted in the field.
    {idm::entfernen, [](Tafel& t, WindowId) { zeigen(platform::feld, t.markierung.auswahlent()); }},
    {idm::inhaltduplizieren,
     [](Tafel& t, WindowId haupt) { ReadDiauebertragen(t.markierung, haupt, 6); }},
    {idm::inhalttauschen,
     [](Tafel& t, WindowId haupt) { ReadDiauebertragen(t.markierung, haupt, 7); }},
    {idm::suchen, [](Tafel& t, WindowId haupt) { ReadDiasuchen(t.markierung, t.sicht, haupt); }},
    {idm::suchenweiter,
     [](Tafel& t, WindowId haupt) {
         if (zeigen(haupt, suchen(t.markierung))) zeigen(haupt, stellensu(t.markierung, t.sicht));
     }},
    {idm::position,
     [](Tafel& t, WindowId haupt) { ReadDiaposition(t.markierung, t.sicht, haupt); }},
    {idm::alleloeschen, [](Tafel& t, WindowId haupt) { allekartenloeschen(t.markierung, haupt); },
     "Alle Karten l\xF6schen", 0, true},
    {idm::kartenfarbe, [](Tafel& t, WindowId haupt) { farbinfeld(t.umfeld(), haupt); },
     "Kartenfarben \xE4ndern", bit(Satz::kartenfarben)},
    {idm::viereckfarbe, [](Tafel& t, WindowId haupt) { farbvier(t.umfeld(), haupt); },
     "Viereckfarben \xE4ndern", bit(Satz::viereckfarben)},
    {idm::dreieckfarbe, [](Tafel& t, WindowId haupt) { farbdrei(t.umfeld(), haupt); },
     "Dreieckfarben \xE4ndern", bit(Satz::dreieckfarben)},
    {idm::textoben, [](Tafel& t, WindowId haupt) { textoben(t.umfeld(), haupt); },
     "Text oben \xE4ndern", bit(Satz::texteoben)},
    {idm::textunten, [](Tafel& t, WindowId haupt) { textunten(t.umfeld(), haupt); },
     "Text unten \xE4ndern", bit(Satz::texteunten)},
    {idm::titeldatum, datumstitel, "Titelzeilen Datum", titel},
    {idm::masken, [](Tafel& t, WindowId haupt) { masken(t.umfeld(), haupt); }, "Masken \xE4ndern",
     bit(Satz::masken)},
    {idm::maskeauswaehlen, [](Tafel& t, WindowId haupt) { maskeaus(t.umfeld(), haupt); },
     "Maske ausw\xE4hlen", bit(Satz::masken)},
    {idm::ablage, [](Tafel& t, WindowId haupt) { ablageausw(t.markierung, haupt); },
     "Ablage \xE4ndern", bit(Satz::ablage)},
    {idm::planerdaten, [](Tafel& t, WindowId haupt) { ReadDiaplanerdaten(t.plan, haupt); }},
    {idm::aenderungen,
     [](Tafel& t, WindowId haupt) {
         if (t.geteilt) ReadDiaaenderungen(*t.geteilt, haupt);
     }},
    {idm::kennfarbekarte, palette<idm::kennfarbekarte>, "Kennfarbe Karte", bit(Satz::kartenfarben)},
    {idm::kennfarbeviereck, palette<idm::kennfarbeviereck>, "Kennfarbe Viereck",
     bit(Satz::viereckfarben)},
    {idm::kennfarbedreieck, palette<idm::kennfarbedreieck>, "Kennfarbe Dreieck",
     bit(Satz::dreieckfarben)},
    {idm::vieroderzahl, [](Tafel& t, WindowId haupt) { vieroderzahl(t.umfeld(), haupt); },
     "Vier oder Zahl", bit(Satz::viereckfarben)},
    {idm::dreioderzahl, [](Tafel& t, WindowId haupt) { dreioderzahl(t.umfeld(), haupt); },
     "Drei oder Zahl", bit(Satz::dreieckfarben)},
    {idm::loeschsperre, loeschsperre},
    {idm::hilfeindex, [](Tafel& t, WindowId) { platform::help().index(t.hilfedatei()); }},
    {idm::hilfeverwenden, [](Tafel&, WindowId) { platform::help().helpOnHelp(); }},
    {idm::hilfegrundlagen, hilfe<300>},
    {idm::hilfeplaner, hilfe<400>},
    {idm::hilfemenues, hilfe<100>},
    {idm::hilfefunktionen, hilfe<200>},
    {idm::hilfetastatur, hilfe<500>},
    {idm::info,
     [](Tafel&, WindowId haupt) {
         diainfo info;
         ReadDialog(haupt, "dialog_7", info);
     }},
    {idm::merkundspring, [](Tafel& t, WindowId) { merkundspring(t.markierung, t.sicht); }},
    {idm::spring, [](Tafel& t, WindowId) { spring(t.markierung, t.sicht); }},
    {idm::merk, [](Tafel& t, WindowId) { merk(t.markierung); }},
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

Ergebnis Tafel::speichernunter(WindowId haupt) {
    const std::optional<platform::ChosenFile> wahl =
        speicherziel(haupt, plandateifilter(), plan.planpfad, "Speichern unter");
    if (!wahl) return Ergebnis::abgebrochen();
    // A copy of a shared plan: the plan stays shared.
    if (geteilt)
        return zeigen(haupt, dateispeichern(wahl->path, [this](Schreiber& d) { plan.plansp(d); }));
    Fensterfrage frage(haupt);
    if (wahl->path == plan.planpfad) return zeigen(haupt, plan.allesspeichern(frage, wahl->path));
    Ergebnis e = zeigen(haupt, plan.speichernals(frage, wahl->path, wahl->title));
    if (e) platform::windows().invalidate(haupt, true);
    return e;
}

Ergebnis Tafel::nurspeichern(WindowId haupt) {
    // A shared plan is in its database after every change.
    if (geteilt) return {};
    if (plan.planpfad.empty()) return speichernunter(haupt);
    Fensterfrage frage(haupt);
    return zeigen(haupt, plan.allesspeichern(frage, plan.planpfad));
}

void Tafel::CommandMsg(WindowId haupt, int id) {
    for (const Befehl& b : befehle) {
        if (b.id != id) continue;
        if (!b.schritt || !plan.AbfrageAngelegt()) {
            b.ausfuehren(*this, haupt);
            continue;
        }
        Aufzeichnung schritt(plan, b.schritt);
        if (b.karten) schritt.tafel();
        for (unsigned s = 0; s <= static_cast<unsigned>(Satz::ablage); ++s)
            if (b.saetze & (1u << s)) schritt.satz(static_cast<Satz>(s));
        b.ausfuehren(*this, haupt);
    }
}
