// The choice of a text mark by number ("dialog_8").
#include <cstdio>

#include "dialogs/kennzeichenwahl.h"
#include "dialogs/readdialog.h"
#include "platform/messages.h"

namespace {

constexpr int liste = 2203;
constexpr int ok = 1;  // "Auswahl OK"
constexpr int keintext = 2411;
constexpr int wertung = 2970;
constexpr int abbrechen = 3;

// Leaves the chosen index in t's position, -1 for "Kein Text". The search
// variant accepts every text and offers no rating.
class diatextwahl : public platform::DialogProcedure {
public:
    diatextwahl(ZellText& t, bool suchen) : t_(t), suchen_(suchen) {}

    void init(platform::Dialog& d) override {
        d.setCaption(t_.gibrahmentitel());
        for (int i = 0; i < t_.gibanz(); ++i) {
            char zeile[64];
            std::snprintf(zeile, sizeof zeile,
                          frei(i) ? "--- T-Nr.:%03d -> %s" : "MAX T-Nr.:%03d -> %s", i + 1,
                          t_.gibtitel(i));
            d.addItem(liste, zeile);
        }
        if (t_.gibpos() >= 0 && t_.gibpos() < t_.gibanz()) d.select(liste, t_.gibpos());
        if (suchen_) d.show(wertung, false);
    }

    void command(platform::Dialog& d, int id, platform::Notify n) override {
        const int i = d.selected(liste);
        if (id == ok || (id == liste && n == platform::Notify::doubleClicked)) {
            if (i < 0) return;
            t_.setzpos(i);
            if (frei(i)) return d.end(1);
            platform::messageBox(d.window(), "Textauswahl nicht mehr m\xF6glich!",
                                 "Maximalwerte erreicht");
        } else if (id == keintext) {
            t_.setzpos(-1);
            d.end(1);
        } else if (id == wertung && i >= 0) {
            t_.setzpos(i);
            ReadDiawertung(t_, d.window());
        } else if (id == abbrechen) {
            d.end(0);
        }
    }

private:
    // Text i may be used once more.
    bool frei(int i) const { return suchen_ || t_.kleinermax(i + 1); }

    ZellText& t_;
    bool suchen_;
};

// The dialog opened on the card's text; true when it ended with a choice.
bool gewaehlt(ZellText& t, platform::WindowId window, const karte& k, bool suchen) {
    t.setzpos(t.textnummer(k) - 1);
    diatextwahl wahl(t, suchen);
    return ReadDialog(window, "dialog_8", wahl) == 1;
}

}  // namespace

int ReadDiatextabfrage(ZellText& t, platform::WindowId window, karte* k) {
    if (!k || !gewaehlt(t, window, *k, false)) return 0;
    t.senkzaehler(*k, alleBereiche);
    t.setztextnummer(*k, t.gibpos() + 1);
    t.setzzaehler(*k, alleBereiche);
    return 1;
}

int ReadDiatextsuchen(ZellText& t, platform::WindowId window, karte* muster) {
    if (!muster || !gewaehlt(t, window, *muster, true)) return 0;
    t.setztextnummer(*muster, t.gibpos() + 1);
    return 1;
}
