#include "dialogs/kartendialog.h"

#include <cstdio>
#include <string>

#include "dialogs/dialogschritt.h"
#include "dialogs/kennzeichenwahl.h"
#include "dialogs/readdialog.h"
#include "dialogs/titelliste.h"
#include "evaluator/maauf.h"
#include "plan/kartezeichnen.h"
#include "platform/cursors.h"
#include "print/drucken.h"

namespace {

constexpr int bereichsliste = 2590;
constexpr int maskenliste = 2500;
constexpr int bearbeiten = 2205;
constexpr int beschreibung = 2300;
constexpr int ok = 2202;
constexpr int abbrechen = 3;
constexpr int drucken = 2700;

class diaplaner : public platform::DialogProcedure {
public:
    diaplaner(const Umfeld& u, int x, int y, int z) : u_(u), p_(u.plan), x_(x), y_(y), z_(z) {}

    void init(platform::Dialog& d) override {
        char titel[80];
        std::snprintf(titel, sizeof titel, "Kartenbeschreibung von Blatt %3d Zeile %3d Spalte %3d.",
                      z_ + 1, y_ + 1, x_ + 1);
        d.setCaption(titel);
        for (const char* b : {"Karte", "Spalte", "Zeile", "Hinter", "Blatt", "Alles"})
            d.addItem(bereichsliste, b);
        d.select(bereichsliste, 0);
        maske_ = p_.maskenkatalog.gibpos(0);
        maskenzeigen(d);
        halten();
        auswerten(d);
    }

    void paint(platform::Dialog&, platform::Canvas& c) override {
        rahmenindia(p_, c, 8, 50, x_, y_, z_);
    }

    void command(platform::Dialog& d, int id, platform::Notify n) override {
        karte* k = &karte_();
        switch (id) {
            case bereichsliste:
                if (n != platform::Notify::selectionChanged) return;
                bereich_ = d.selected(bereichsliste);
                maske_ = p_.maskenkatalog.gibpos(bereich_);
                d.select(maskenliste, maske_);
                return auswerten(d);
            case maskenliste:
                if (n != platform::Notify::selectionChanged) return;
                maske_ = d.selected(maskenliste);
                return auswerten(d);
            case bearbeiten:
                // The mask changed stays changed, also after "Abbrechen".
                if (beardipos(u_, p_.maskenkatalog, d.window(), maske_) != 1) return;
                d.deleteItem(maskenliste, maske_);
                d.insertItem(maskenliste, maske_, zeile(maske_));
                d.select(maskenliste, maske_);
                return auswerten(d);
            case 2301:
                return geaendert(d, ReadDiafarbeabfrage(u_, p_.kartenfarben, d.window(), k));
            case 2302:
                return geaendert(d, ReadDiafarbeabfrage(u_, p_.viereckfarben, d.window(), k));
            case 2310:
                return geaendert(d, ReadDiafarbeabfrage(u_, p_.dreieckfarben, d.window(), k));
            case 2303:
                return geaendert(d, ReadDiatextabfrage(p_.texteoben, d.window(), k));
            case 2311:
                return geaendert(d, ReadDiatextabfrage(p_.texteunten, d.window(), k));
            case drucken: {
                // The description shown, with the title of its mask.
                const char* titel = p_.maskenkatalog.gibtiteldipos(maske_);
                zeigen(d.window(), druckenvorlauf(d.window(), u_.druckbezug(), true, text_,
                                                  Druckmodus::karte, titel ? titel : ""));
                return;
            }
            case ok: {
                u_.geaendert();
                p_.meldezelle(x_, y_, z_);
                const Ergebnis e = schritt_.beenden();
                if (e) return d.end(1);
                // The other planners refused the change, masks edited here
                // included: the dialog goes on with the plan as they left it.
                d.clearItems(maskenliste);
                maskenzeigen(d);
                halten();
                d.invalidate();
                auswerten(d);
                zeigen(d.window(), e);
                return;
            }
            case abbrechen:
                p_.senksammler(*k, alleBereiche);
                p_.tafel.retursichern(x_, y_, z_);
                p_.setzsammler(*k, alleBereiche);
                p_.meldezelle(x_, y_, z_);
                return d.end(0);
        }
    }

private:
    karte& karte_() { return p_.tafel.gibkzelle(x_, y_, z_); }

    // The card as the plan holds it now: areas 3 to 5 counted around its
    // cell for the mark dialogs, and the card kept for "Abbrechen".
    void halten() {
        p_.zeilesetzen(z_, x_);
        p_.spaltesetzen(z_, y_);
        p_.verdecktsetzen(x_, y_);
        p_.tafel.sichern(x_, y_, z_);
    }

    // The lines of the masks, maske_ selected.
    void maskenzeigen(platform::Dialog& d) {
        for (int k = 0; k < p_.maskenkatalog.gibanz(); ++k) d.addItem(maskenliste, zeile(k));
        d.select(maskenliste, maske_);
    }

    // The line of mask k: "> " when it has a text, else "- ", and its title.
    std::string zeile(int k) const {
        const char* text = p_.maskenkatalog.gibtextdipos(k);
        return std::string(text && *text ? "> " : "- ") + p_.maskenkatalog.gibtiteldipos(k);
    }

    void auswerten(platform::Dialog& d) {
        platform::WaitCursor warten;
        const char* text = auswerter_.matext(d.window(), p_.maskenkatalog.gibtextdipos(maske_), p_,
                                             x_, y_, z_, bereich_);
        zeigen(d.window(), auswerter_.ergebnis());
        text_ = text ? text : "";
        d.setText(beschreibung, text_);
    }

    // After a mark dialog: a changed card is repainted in the field and here,
    // and described anew.
    void geaendert(platform::Dialog& d, int ergebnis) {
        if (ergebnis != 1) return;
        p_.meldezelle(x_, y_, z_);
        d.invalidate();
        auswerten(d);
    }

    const Umfeld& u_;
    Planer& p_;
    const int x_, y_, z_;
    // The dialog is one step of the history; the mark dialogs may also
    // change the catalogues whose entries they offer, and "Maske bearbeiten"
    // the masks.
    Dialogschritt schritt_{p_, "Karte \xE4ndern", [this](Aufzeichnung& a) {
                               a.zellen({x_, x_, y_, y_, z_, z_}).kataloge().satz(Satz::masken);
                           }};
    int bereich_ = 0;
    int maske_ = 0;
    std::string text_;  // the description shown
    maauf auswerter_;   // its buffer holds the description while the dialog is open
};

}  // namespace

int ReadDiaplaner(platform::WindowId owner, const Umfeld& u, int x, int y, int z) {
    diaplaner procedure(u, x, y, z);
    return ReadDialog(owner, "dialog_5", procedure);
}
