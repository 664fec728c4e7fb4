// The choice of a colour mark ("dialog_12"): one window per level of the
// catalogue's groups, each opened by the level above it.
#include <string>

#include "dialogs/kennzeichenwahl.h"
#include "dialogs/readdialog.h"
#include "platform/messages.h"

namespace {

constexpr int liste = 2203;
constexpr int ok = 2412;
constexpr int naechste = 1;  // "nächste Gruppe"
constexpr int ohne = 2410;   // "Nicht Verwenden" at the top level, else "Zurück"
constexpr int wertung = 2970;
constexpr int abbrechen = 3;

// The window of level f.ebene. The search variant (without an Umfeld)
// accepts every entry, offers no rating and leaves the plan's changed state
// alone.
class diafarbwahl : public platform::DialogProcedure {
public:
    diafarbwahl(FZelle& f, const Umfeld* u) : f_(f), u_(u), suchen_(!u), L_(f.ebene) {}

    void init(platform::Dialog& d) override {
        d.setText(ohne, L_ == 0 ? "Nicht Verwenden"
                                : "Zur\xFC"
                                  "ck");
        d.setCaption(gruppentitel(f_, L_));
        gruppenlistefuellen(d, liste);
        if (suchen_) d.show(wertung, false);
        d.enable(naechste, untergruppe(0) != nullptr);
    }

    int measureItem(platform::Dialog&, int) override { return gruppenzeile; }
    void drawItem(platform::Dialog&, const platform::DrawItem& item) override {
        f_.zeichnen(item, suchen_ ? 0 : 1);
    }

    void command(platform::Dialog& d, int id, platform::Notify n) override {
        const int i = d.selected(liste);
        switch (id) {
            case liste:
                if (n == platform::Notify::selectionChanged)
                    d.enable(naechste, untergruppe(i) != nullptr);
                if (n == platform::Notify::doubleClicked) tiefer(d, i);
                break;
            case ok:
                waehlen(d, i);
                break;
            case naechste:
                tiefer(d, i);
                break;
            case wertung:
                if (i < 0) break;
                f_.mpos[L_] = i;
                ReadDiawertung(f_, d.window());
                break;
            case ohne:
                if (L_ > 0) return d.end(0);  // back to the level above
                f_.gewaehlt = 1;
                f_.mpos = FZelle::keinpfad;
                d.end(1);
                break;
            case abbrechen:
                // Every level above ends as well; the caller finds gewaehlt 0.
                f_.gewaehlt = 0;
                d.end(1);
                break;
        }
    }

private:
    // The sub-group of entry i, nullptr when it has none or none is offered
    // (the card colour has one level, and the fifth level is the last).
    farbe* untergruppe(int i) const {
        farbe* e = FZelle::eintrag(f_.knoten[L_], i);
        if (!e || f_.gibart() == 1 || L_ >= FZelle::ebenen - 1) return nullptr;
        return e->unter.get();
    }

    void waehlen(platform::Dialog& d, int i) {
        const farbe* e = FZelle::eintrag(f_.knoten[L_], i);
        if (!e) return;
        f_.mpos[L_] = i;
        for (int k = L_ + 1; k < FZelle::ebenen; ++k) f_.mpos[k] = -1;
        if (!suchen_ && !FZelle::kleinermaxfa(*e)) {
            platform::messageBox(d.window(), "Farbauswahl nicht mehr m\xF6glich!",
                                 "Maximalwerte erreicht");
            return;
        }
        f_.gewaehlt = 1;
        if (u_) u_->geaendert();
        d.end(1);
    }

    void tiefer(platform::Dialog& d, int i) {
        if (i < 0) return;
        farbe* unter = untergruppe(i);
        if (!unter) return waehlen(d, i);
        f_.mpos[L_] = i;
        f_.ebene = L_ + 1;
        f_.knoten[L_ + 1] = unter;
        const int ergebnis =
            u_ ? ReadDiafarbeab(*u_, f_, d.window()) : ReadDiafarbesu(f_, d.window());
        f_.ebene = L_;
        if (ergebnis == 1) d.end(1);
    }

    FZelle& f_;
    const Umfeld* u_;
    bool suchen_;
    int L_;
};

// Opens the dialog on the root group, the search variant without an
// Umfeld; true when an entry was chosen (or "Nicht Verwenden").
bool gewaehlt(FZelle& f, platform::WindowId window, const Umfeld* u) {
    f.ebene = 0;
    f.knoten[0] = f.gibwurzel();
    f.gewaehlt = 0;
    const int ergebnis = u ? ReadDiafarbeab(*u, f, window) : ReadDiafarbesu(f, window);
    return ergebnis == 1 && f.gewaehlt == 1;
}

}  // namespace

std::string gruppentitel(const FZelle& f, int ebene) {
    return std::string(f.gibrahmentitel()) + " Gruppe " + std::to_string(ebene + 1);
}

void gruppenlistefuellen(platform::Dialog& d, int liste) {
    for (int i = 0; i < farbe::gruppengroesse; ++i) d.addItem(liste, "");
    d.select(liste, 0);
    d.focus(liste);
}

int ReadDiafarbeab(const Umfeld& u, FZelle& f, platform::WindowId window) {
    diafarbwahl wahl(f, &u);
    return ReadDialog(window, "dialog_12", wahl);
}

int ReadDiafarbesu(FZelle& f, platform::WindowId window) {
    diafarbwahl wahl(f, nullptr);
    return ReadDialog(window, "dialog_12", wahl);
}

int ReadDiafarbeabfrage(const Umfeld& u, FZelle& f, platform::WindowId window, karte* k) {
    if (!k || !gewaehlt(f, window, &u)) return 0;
    f.senkzaehler(*k, alleBereiche);
    f.setzpfad(*k, f.mpos);
    f.setzzaehler(*k, alleBereiche);
    return 1;
}

int ReadDiafarbesuchen(FZelle& f, platform::WindowId window, karte* muster) {
    if (!muster || !gewaehlt(f, window, nullptr)) return 0;
    f.setzpfad(*muster, f.mpos);
    return 1;
}
