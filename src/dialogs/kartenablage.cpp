// The tray dialog ("dialog_16"): the removed cards, oldest first, to delete
// for good or to put back onto the board by a click on an empty cell.
#include "dialogs/kartenablage.h"

#include "dialogs/readdialog.h"
#include "plan/kartezeichnen.h"
#include "plan/menuestand.h"
#include "plan/planer.h"

namespace {

constexpr int liste = 2780;
constexpr int uebertragen = 2760;
constexpr int loeschen = 2770;
constexpr int sperre = 2790;
constexpr int schliessen = 3;

class diakarteausw : public platform::DialogProcedure {
public:
    explicit diakarteausw(Markierung& m) : m_(m), p_(m.plan) {}

    void init(platform::Dialog& d) override {
        if (m_.beauswahl() == 5) m_.auswahlabb();  // a tray return ends
        d.check(sperre, p_.gibautoab() == 0);
        d.setCaption("Kartenablage");
        for (int i = 0; i <= p_.ablage.gibletztepos(); ++i) d.addItem(liste, "");
        if (p_.ablage.gibauswahlpos() >= 0) d.select(liste, p_.ablage.gibauswahlpos());
    }

    int measureItem(platform::Dialog&, int) override { return p_.zeilen.angabehoehe(0) + 6; }

    // The card inside the item, raised, or sunken while selected; a change of
    // the selection alone redraws the frame.
    void drawItem(platform::Dialog&, const platform::DrawItem& item) override {
        karte k{};
        if (item.action == platform::DrawItem::focus) return;
        if (item.action == platform::DrawItem::whole && p_.ablage.kartezeigen(item.item, k)) {
            const platform::Rect& r = item.rect;
            kartenzeichen(p_, item.canvas, {r.left + 6, r.top + 3, r.right - 6, r.bottom - 3}, k);
            FZelle::zeit2(item, platform::white, platform::black);
        }
        if (item.selected)
            FZelle::zeit2(item, platform::black, platform::white);
        else if (item.action == platform::DrawItem::selection)
            FZelle::zeit2(item, platform::white, platform::black);
    }

    void command(platform::Dialog& d, int id, platform::Notify n) override {
        ABZelle& ablage = p_.ablage;
        switch (id) {
            case liste:
                if (n == platform::Notify::selectionChanged)
                    ablage.setauswahlpos(d.selected(liste));
                break;
            case loeschen: {
                const int i = ablage.gibauswahlpos();
                if (i < 0) break;
                d.deleteItem(liste, i);
                ablage.karteloesch();
                d.select(liste, ablage.gibauswahlpos());  // none when the tray is empty
                break;
            }
            case uebertragen:
                if (ablage.gibauswahlpos() < 0) break;
                m_.loeschfeld();
                m_.auswahl = 5;
                m_.menue.ausfeldmenue();
                d.end(1);
                break;
            case sperre: {
                // The platform has turned the check already.
                const bool an = d.checked(sperre);
                m_.menue.checkmenue(an);
                an ? p_.unsetautoab() : p_.setautoab();
                break;
            }
            case schliessen:
                d.end(0);
                break;
        }
    }

private:
    Markierung& m_;
    Planer& p_;
};

}  // namespace

int ablageausw(Markierung& m, platform::WindowId window) {
    diakarteausw procedure(m);
    return ReadDialog(window, "dialog_16", procedure);
}
