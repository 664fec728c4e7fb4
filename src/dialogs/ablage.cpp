// The tray dialog ("dialog_16"): the removed cards, oldest first, to delete
// for good or to put back onto the board by a click on an empty cell.
#include "dialogs/readdialog.h"
#include "plan/planer.h"

namespace {

constexpr int liste = 2780;
constexpr int uebertragen = 2760;
constexpr int loeschen = 2770;
constexpr int sperre = 2790;
constexpr int schliessen = 3;

class diakarteausw : public platform::DialogProcedure {
public:
    explicit diakarteausw(Planer& p) : p_(p) {}

    void init(platform::Dialog& d) override {
        if (p_.beauswahl() == 5) p_.auswahlabb(d.window());  // a tray return ends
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
            p_.kartenzeichen(item.canvas, {r.left + 6, r.top + 3, r.right - 6, r.bottom - 3}, k);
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
                p_.loeschfeld(platform::feld);
                p_.markierung.auswahl = 5;
                p_.ausfeldmenue();
                d.end(1);
                break;
            case sperre: {
                // The platform has turned the check already.
                const bool an = d.checked(sperre);
                p_.checkmenue(an);
                an ? p_.unsetautoab() : p_.setautoab();
                break;
            }
            case schliessen:
                d.end(0);
                break;
        }
    }

private:
    Planer& p_;
};

}  // namespace

int Planer::ablageausw(platform::WindowId window) {
    diakarteausw procedure(*this);
    return ReadDialog(window, "dialog_16", procedure);
}
