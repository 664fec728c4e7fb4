// The card content dialog ("dialog_20"): which mark of the marked card the
// copy or the swap of card content works on. The next click on a card
// carries it out.
#include <cstdio>

#include "dialogs/readdialog.h"
#include "plan/planer.h"

namespace {

// The radio buttons of the marks 1 (card colour) to 5 (bottom text).
constexpr int knoepfe[] = {3210, 3220, 3230, 3240, 3250};

class diauebertragen : public platform::DialogProcedure {
public:
    explicit diauebertragen(Planer& p) : p_(p) {}

    void init(platform::Dialog& d) override {
        char text[64];
        std::snprintf(text, sizeof text, "von Karte in Feld S:%03d Z:%03d B:%03d",
                      p_.markierung.begx + 1, p_.markierung.begy + 1, p_.sicht.aktblatt + 1);
        d.setCaption(text);
        d.check(knoepfe[p_.suche.uebertragart - 1], true);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == 3) d.end(0);
        if (id != 1) return;
        for (int art = 1; art <= 5; ++art)
            if (d.checked(knoepfe[art - 1])) {
                p_.suche.uebertragart = art;
                break;
            }
        p_.markierung.auswahl = p_.suche.uebertragwahl;
        p_.ausfeldmenue();
        d.end(1);
    }

private:
    Planer& p_;
};

}  // namespace

int Planer::ReadDiauebertragen(platform::WindowId haupt, int wahl) {
    suche.uebertragwahl = wahl;
    diauebertragen procedure(*this);
    return ReadDialog(haupt, "dialog_20", procedure);
}
