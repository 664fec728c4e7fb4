// The card content dialog ("dialog_20"): which mark of the marked card the
// copy or the swap of card content works on. The next click on a card
// carries it out.
#include <cstdio>

#include "dialogs/uebertragen.h"

#include "dialogs/readdialog.h"
#include "plan/menuestand.h"
#include "plan/sicht.h"

namespace {

// The radio buttons of the marks 1 (card colour) to 5 (bottom text).
constexpr int knoepfe[] = {3210, 3220, 3230, 3240, 3250};

class diauebertragen : public platform::DialogProcedure {
public:
    explicit diauebertragen(Markierung& m) : m_(m) {}

    void init(platform::Dialog& d) override {
        char text[64];
        std::snprintf(text, sizeof text, "von Karte in Feld S:%03d Z:%03d B:%03d", m_.begx + 1,
                      m_.begy + 1, m_.sicht.aktblatt + 1);
        d.setCaption(text);
        d.check(knoepfe[m_.suche.uebertragart - 1], true);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == 3) d.end(0);
        if (id != 1) return;
        for (int art = 1; art <= 5; ++art)
            if (d.checked(knoepfe[art - 1])) {
                m_.suche.uebertragart = art;
                break;
            }
        m_.auswahl = m_.suche.uebertragwahl;
        m_.menue.ausfeldmenue();
        d.end(1);
    }

private:
    Markierung& m_;
};

}  // namespace

int ReadDiauebertragen(Markierung& m, platform::WindowId haupt, int wahl) {
    m.suche.uebertragwahl = wahl;
    diauebertragen procedure(m);
    return ReadDialog(haupt, "dialog_20", procedure);
}
