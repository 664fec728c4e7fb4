// The commands of the main window.
#include "shell/befehle.h"

#include "board/altdatei.h"
#include "dialogs/vorgaben.h"
#include "plan/planer.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "shell/fensterprozeduren.h"
#include "dialogs/readdialog.h"

using platform::Answer;
using platform::WindowId;

namespace {

// Before the plan is replaced: an unsaved plan is saved under a new name
// when the user wants it. True when the command may go on: after No, or
// after Yes once the plan is saved.
bool gesichert(WindowId haupt) {
    switch (sicherungsfrage(haupt)) {
        case Answer::cancel:
            return false;
        case Answer::yes:
            return Plan.speichernunter(haupt) == 1;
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
    altdatei = 0;
}

// A plan loaded counts as saved; when none is, the plan open keeps its state.
void oeffnen(WindowId haupt) {
    if (!gesichert(haupt)) return;
    Plan.ladenvon(haupt);
}

void loeschsperre() {
    if (Plan.gibautoab()) {
        Plan.checkmenue(true);
        Plan.unsetautoab();
    } else {
        Plan.checkmenue(false);
        Plan.setautoab();
    }
}

// The help contexts of the menu "Hilfe".
constexpr std::pair<int, int> hilfekontexte[] = {
    {1930, 300}, {1940, 400}, {1960, 100}, {1970, 200}, {1980, 500}};

// The commands whose dialogs are still to be written: their resources are
// not there yet, so each behaves as cancelled. feldneu: the field is
// repainted afterwards.
struct Spaeter {
    int id;
    const char* dialog;
    bool feldneu;
};
constexpr Spaeter spaeter[] = {
    {1155, "dialog_22", false},  // page setup
    {1245, "dialog_20", false},  // copy card content
    {1247, "dialog_20", false},  // swap card content
    {1250, "dialog_21", false},  // search
    {1270, "dialog_19", false},  // position
    {1310, "dialog_4", false},   // card colours
    {1320, "dialog_4", false},   // square colours
    {1330, "dialog_4", false},   // triangle colours
    {1340, "dialog_3", true},    // top texts
    {1350, "dialog_3", true},    // bottom texts
    {1352, "dialog_18", false},  // date titles
    {1360, "dialog_3", false},   // masks
    {1370, "dialog_11", false},  // mask choice
    {1380, "dialog_16", false},  // tray
    {1390, "dialog_17", false},  // plan data
    {1410, "dialog_4", true},    // palettes
    {1420, "dialog_4", true},   {1430, "dialog_4", true},
    {1450, "dialog_14", true},  // squares as colours or numbers
    {1460, "dialog_14", true},  // triangles as colours or numbers
};

void spaeteroeffnen(WindowId haupt, int id) {
    for (const Spaeter& s : spaeter) {
        if (s.id != id) continue;
        ReadDialog(haupt, s.dialog);
        if (s.feldneu) platform::windows().invalidate(platform::feld, true);
    }
}

}  // namespace

int CommandMsg(WindowId haupt, int id) {
    switch (id) {
        case 1110:
            neuerplaner(haupt);
            break;
        case 1120:
            oeffnen(haupt);
            break;
        case 1125:
            if (Plan.AbfrageAngelegt()) {
                VORGABEN_AENDERN aendern(Plan);
                ReadDialog(haupt, "dialog_1", aendern);
            }
            break;
        case 1126:
            if (Plan.AbfrageKenAng()) {
                VORKEN_AENDERN aendern(Plan);
                ReadDialog(haupt, "dialog_6", aendern);
            }
            break;
        case 1130:
            Plan.speichernunter(haupt);
            break;
        case 1140:
            Plan.nurspeichern(haupt);
            break;
        case 1210:
            Plan.auswahlver();
            break;
        case 1220:
            Plan.auswahlkop();
            break;
        case 1225:
            Plan.auswahlabb(haupt);
            break;
        case 1230:
            Plan.auswahltau();
            break;
        case 1240:
            // The removed cards are repainted in the field.
            Plan.auswahlent(platform::feld);
            break;
        case 1255:
            if (Plan.suchen(haupt)) Plan.stellensu(haupt);
            break;
        case 1280:
            Plan.allekartenloeschen(haupt);
            break;
        case 1470:
            loeschsperre();
            break;
        case 1910:
            Plan.helpindex(haupt);
            break;
        case 1920:
            platform::help().helpOnHelp();
            break;
        case 1990: {
            INFO info;
            ReadDialog(haupt, "dialog_7", info);
            break;
        }
        case 8030:
            Plan.merkundspring(haupt);
            break;
        case 8031:
            Plan.spring(haupt);
            break;
        case 8032:
            Plan.merk();
            break;
        default:
            for (auto [befehl, kontext] : hilfekontexte)
                if (befehl == id) Plan.helpmenuever(haupt, kontext);
            spaeteroeffnen(haupt, id);
            break;
    }
    return 0;
}
