/*
 * Lets the user choose sheets for the print preview, and saves a single sheet as a PNG picture.
 * The dialog turns its controls into a Tafelauftrag whose sheets count from 0, and ReadDiatafel
 * passes it on only when the dialog ended with 1. Saving a picture needs no such order: the path
 * chosen goes straight to the writer.
 */
#include "dialogs/tafeldruckwahl.h"

#include <string>

#include "dialogs/readdialog.h"
#include "dialogs/zahlfeld.h"
#include "platform/dateiwahl.h"
#include "platform/messages.h"
#include "print/tafeldruck.h"

namespace {

// The controls of "dialog_tafeldruck".
constexpr int angezeigt = 2900, alle = 2901, bereich = 2902, von = 2903, bis = 2904,
              seitenbreite = 2905;

class diatafeldruck : public platform::DialogProcedure {
public:
    diatafeldruck(int blaetter, int aktblatt) : blaetter_(blaetter), aktblatt_(aktblatt) {}

    void init(platform::Dialog& d) override {
        d.check(angezeigt, true);
        // The fields count sheets from 1, aktblatt_ from 0.
        setzezahl(d, von, aktblatt_ + 1);
        setzezahl(d, bis, aktblatt_ + 1);
        bereichfelder(d, false);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        switch (id) {
            case angezeigt:
            case alle:
            case bereich:
                // The state is read from bereich, not from the id clicked, so the two fields are
                // open just while the range is chosen.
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

    // Valid only after lesen returned true: a refused range has already set seitenbreite, but not
    // von and bis.
    Tafelauftrag auftrag;

private:
    static void bereichfelder(platform::Dialog& d, bool an) {
        d.enable(von, an);
        d.enable(bis, an);
    }

    // The sheets chosen; a range that is no range of the plan's sheets is
    // named in a message, and the dialog stays.
    bool lesen(platform::Dialog& d) {
        const int anzahl = blaetter_;
        auftrag.seitenbreite = d.checked(seitenbreite);
        if (d.checked(alle)) {
            auftrag.von = 0;
            auftrag.bis = anzahl - 1;
            return true;
        }
        // With neither alle nor bereich checked, the sheet on show is taken, the choice that init
        // presets.
        if (!d.checked(bereich)) {
            auftrag.von = auftrag.bis = aktblatt_;
            return true;
        }
        int erstes = 0, letztes = 0;
        // The numbers are compared only after both fields were read. With 5 sheets, 2 to 4 becomes
        // von 1 and bis 3, while 4 to 2, 0 to 3 and 1 to 6 are refused.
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

    const int blaetter_;  // the plan's sheets
    const int aktblatt_;  // the sheet on show
};

}  // namespace

void ReadDiatafel(const Umfeld& u, int aktblatt, platform::WindowId haupt) {
    // Without a plan laid out, no dialog appears.
    if (!u.plan.AbfrageAngelegt()) return;
    diatafeldruck wahl(u.plan.tafel.gibanzz(), aktblatt);
    if (ReadDialog(haupt, "dialog_tafeldruck", wahl))
        zeigen(haupt, tafelvorschau(haupt, u.plan, u.druckbezug(), wahl.auftrag));
}

void blattbildspeichern(const Planer& plan, int blatt, platform::WindowId owner) {
    const std::vector<platform::FileFilter> filter = {{"PNG-Bild (*.png)", "*.png"}};
    const std::optional<platform::ChosenFile> ziel =
        speicherziel(owner, filter, plan.planpfad, "Blatt als Bild speichern");
    if (ziel) zeigen(owner, blattbildschreiben(plan, blatt, ziel->path));
}
