/*
 * Asks which sheets to print and hands the answer to the print preview. ReadDiatafel opens the
 * dialog only when AbfrageAngelegt agrees, and Tafeldruckwahl fills its auftrag once OK is pressed
 * and lesen accepts the input. The preview starts after the dialog has ended with 1, so it does
 * not see a half-filled auftrag. The fields count sheets from 1, auftrag counts them from 0.
 */
#include "dialogs/tafeldruck.h"

#include <string>

#include "dialogs/readdialog.h"
#include "dialogs/zahlfeld.h"
#include "plan/planer.h"
#include "platform/messages.h"
#include "print/tafeldruck.h"

namespace {

// The controls of "dialog_tafeldruck".
constexpr int angezeigt = 2900, alle = 2901, bereich = 2902, von = 2903, bis = 2904,
              seitenbreite = 2905;

class Tafeldruckwahl : public platform::DialogProcedure {
public:
    void init(platform::Dialog& d) override {
        d.check(angezeigt, true);
        setzezahl(d, von, Plan.sicht.aktblatt + 1);
        setzezahl(d, bis, Plan.sicht.aktblatt + 1);
        bereichfelder(d, false);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        switch (id) {
            case angezeigt:
            case alle:
            case bereich:
                // The state of the button decides, not the id, so after a click on one of the
                // three, von and bis are open just when the range is chosen.
                bereichfelder(d, d.checked(bereich));
                break;
            case 1:
                if (lesen(d)) d.end(1);
                break;
            case 3:
                d.end(0);
                break;
            default:
                break;
        }
    }

    Tafelauftrag auftrag;

private:
    static void bereichfelder(platform::Dialog& d, bool an) {
        d.enable(von, an);
        d.enable(bis, an);
    }

    // The sheets chosen; a range that is no range of the plan's sheets is
    // named in a message, and the dialog stays.
    bool lesen(platform::Dialog& d) {
        const int anzahl = Plan.tafel.gibanzz();
        // Read before the choice of sheets, since each accepted choice returns early.
        auftrag.seitenbreite = d.checked(seitenbreite);
        if (d.checked(alle)) {
            auftrag.von = 0;
            auftrag.bis = anzahl - 1;
            return true;
        }
        if (!d.checked(bereich)) {
            auftrag.von = auftrag.bis = Plan.sicht.aktblatt;
            return true;
        }
        int erstes = 0, letztes = 0;
        // With 5 sheets, 2 to 4 is stored as 1 to 3, while 4 to 2 and 3 to 6 are refused.
        if (zahlfeld(d, von, erstes) && zahlfeld(d, bis, letztes) && erstes >= 1 &&
            erstes <= letztes && letztes <= anzahl) {
            auftrag.von = erstes - 1;
            auftrag.bis = letztes - 1;
            return true;
        }
        platform::messageBox(d.window(),
                             "Die Bl\xE4tter reichen von 1 bis " + std::to_string(anzahl) + ".",
                             "Tafel drucken");
        d.focus(von);
        return false;
    }
};

}  // namespace

void ReadDiatafel(platform::WindowId haupt) {
    if (!Plan.AbfrageAngelegt()) return;
    Tafeldruckwahl wahl;
    if (ReadDialog(haupt, "dialog_tafeldruck", wahl)) tafelvorschau(haupt, wahl.auftrag);
}
