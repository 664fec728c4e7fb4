#include "dialogs/kartendialog.h"

#include <cstdio>
#include <string>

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
        p_.zeilesetzen(z_, x_);
        p_.spaltesetzen(z_, y_);
        p_.verdecktsetzen(x_, y_);
        char titel[80];
        std::snprintf(titel, sizeof titel, "Kartenbeschreibung von Blatt %3d Zeile %3d Spalte %3d.",
                      z_ + 1, y_ + 1, x_ + 1);
        d.setCaption(titel);
        for (const char* b : {"Karte", "Spalte", "Zeile", "Hinter", "Blatt", "Alles"})
            d.addItem(bereichsliste, b);
        d.select(bereichsliste, 0);
        const ZellMask& masken = p_.maskenkatalog;
        for (int k = 0; k < masken.gibanz(); ++k) d.addItem(maskenliste, zeile(k));
        maske_ = masken.gibpos(0);
        d.select(maskenliste, maske_);
        p_.tafel.sichern(x_, y_, z_);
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
            case ok:
                u_.geaendert();
                p_.meldezelle(x_, y_, z_);
                return d.end(1);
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
