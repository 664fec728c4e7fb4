/*
 * Edits a colour catalogue in place through nested dialogs that share one FZelle. A list stores
 * the chosen index in f.mpos at level f.ebene, the editor finds its entry from there, and its
 * sub-group button raises the level, sets f.knoten for it and opens the next list. The level must
 * be lowered again on the way back, since the lists read it afresh. The palette and the
 * colour-or-number choice work on the same FZelle without setting a level. The menu commands at
 * the end pick the plan's catalogue and report it with meldesatz once the dialogs are closed.
 */
#include "dialogs/farbdefinition.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

#include "dialogs/beschreibung.h"
#include "dialogs/kennzeichenwahl.h"
#include "dialogs/readdialog.h"
#include "plan/planer.h"

namespace {

constexpr int liste = 2203;
constexpr int zeigen = 1;
// The same id 3 ends the list with 1 here but cancels the entry editor with 0 below.
constexpr int ausgang = 3;

constexpr int titel = 2200;
constexpr int ok = 2202;
constexpr int abbrechen = 3;
constexpr int untergruppe = 2120;
constexpr int maximal = 2415;
constexpr int drucken = 2700;
constexpr int titellaenge = farbe::titelgroesse - 1;

// A list of ten owner-drawn items, 40 pixels high, and what "Zeigen" or a
// double click does with item i; "Ausgang" ends it with 1.
class diazehnerliste : public platform::DialogProcedure {
public:
    explicit diazehnerliste(const Umfeld& u) : u_(u) {}
    void init(platform::Dialog& d) override { gruppenlistefuellen(d, liste); }
    int measureItem(platform::Dialog&, int) override { return gruppenzeile; }
    void command(platform::Dialog& d, int id, platform::Notify n) override {
        // The index is negative when nothing is selected, and oeffnen must not get it then,
        // because it indexes the palette and the path with it.
        const int i = d.selected(liste);
        if ((id == zeigen || (id == liste && n == platform::Notify::doubleClicked)) && i >= 0) {
            oeffnen(d, i);
            // diafarbe takes the item out and puts it back, which loses the selection, so it is
            // set again.
            d.select(liste, i);
            u_.geaendert();
        }
        if (id == ausgang) d.end(1);
    }

protected:
    virtual void oeffnen(platform::Dialog& d, int i) = 0;
    const Umfeld& u_;
};

// The group f.knoten[f.ebene].
class diafarbe : public diazehnerliste {
public:
    diafarbe(const Umfeld& u, FZelle& f) : diazehnerliste(u), f_(f) {}
    void init(platform::Dialog& d) override {
        d.setCaption(gruppentitel(f_, f_.ebene));
        diazehnerliste::init(d);
    }
    void drawItem(platform::Dialog&, const platform::DrawItem& item) override {
        f_.zeichnen(item, 0);
    }

private:
    // The entry's editor; its item is drawn afresh, taken out and put back.
    void oeffnen(platform::Dialog& d, int i) override {
        // ReadDiatitel takes no index: it looks the entry up from the path, so the position must
        // be stored first.
        f_.mpos[f_.ebene] = i;
        ReadDiatitel(u_, f_, d.window());
        d.deleteItem(liste, i);
        d.insertItem(liste, i, "");
    }
    FZelle& f_;
};

// The palette: ten colours through the system's colour chooser.
class diafarbeausw : public diazehnerliste {
public:
    diafarbeausw(const Umfeld& u, FZelle& f) : diazehnerliste(u), f_(f) {}
    void init(platform::Dialog& d) override {
        d.setCaption("Farbeinstellung");
        diazehnerliste::init(d);
    }
    void drawItem(platform::Dialog&, const platform::DrawItem& item) override {
        f_.zeichneneinf(item);
    }

private:
    void oeffnen(platform::Dialog& d, int i) override {
        // The chooser works on a copy, so cancelling leaves the palette as it was.
        platform::Colour c = f_.farben[i];
        if (!platform::dialogs().chooseColour(d.window(), c)) return;
        f_.farben[i] = c;
        d.redrawItem(liste, i);
    }
    FZelle& f_;
};

// The entry f.mpos[f.ebene] of the group f.knoten[f.ebene].
class diatitel : public platform::DialogProcedure {
public:
    // L_ keeps the editor's own level, because f.ebene moves while a sub-group's list is open.
    diatitel(const Umfeld& u, FZelle& f, farbe& e) : u_(u), f_(f), e_(e), L_(f.ebene) {}

    void init(platform::Dialog& d) override {
        d.setMenu("menu_2");
        d.show(untergruppe, untergruppen());
        d.limitText(titel, titellaenge);
        char text[80];
        // Entries count from 0 and groups from 1: entry 3 of the root list reads "Farbe 3  Gruppe
        // 1".
        std::snprintf(text, sizeof text, "%10s Farbe %d  Gruppe %d", f_.gibrahmentitel(),
                      f_.mpos[L_], L_ + 1);
        d.setCaption(text);
        d.setText(titel, e_.gibtitel());
        beschreibungzeigen(d, e_.gibtext());
    }

    void paint(platform::Dialog&, platform::Canvas& c) override { f_.zeichnentitel(c); }

    void menuOpening(platform::Dialog& d) override { einfuegenpruefen(d); }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (beschreibungbearbeiten(d, id)) return;
        switch (id) {
            case ok: {
                e_.setztitel(d.text(titel));
                const std::string text = beschreibunglesen(d);
                e_.text = FZelle::neusatz(e_.text, text.size());
                if (e_.text) std::memcpy(e_.text.get(), text.data(), text.size());
                u_.geaendert();
                return d.end(1);
            }
            case abbrechen:
                // Only the title and description typed here are dropped; a sub-group made or
                // edited from here already stands in the catalogue.
                return d.end(0);
            case untergruppe:
                return unten(d);
            case maximal:
                ReadDiamax(u_, f_, d.window());
                return;
            case drucken:
                return beschreibungdrucken(d, u_, Druckmodus::liste);
        }
    }

private:
    // The card colour has one level, and the fifth level is the last.
    bool untergruppen() const { return L_ < FZelle::ebenen - 1 && f_.gibart() != 1; }

    // The entry's sub-group, made when it has none, and its list.
    void unten(platform::Dialog& d) {
        if (!untergruppen()) return;
        // The entry owns its sub-group and knoten only borrows the pointer; a group made once is
        // found again next time.
        if (!e_.unter) e_.unter = FZelle::neub2();
        if (!e_.unter) return;
        f_.ebene = L_ + 1;
        f_.knoten[L_ + 1] = e_.unter.get();
        ReadDiafarbe(u_, f_, d.window());
        // Without this the outer list would store its next choice at the inner level and open the
        // wrong entry.
        f_.ebene = L_;
    }

    const Umfeld& u_;
    FZelle& f_;
    farbe& e_;
    int L_;
};

constexpr int farbig = 2800;
constexpr int zahlen = 2810;

class diafarbeozahl : public platform::DialogProcedure {
public:
    diafarbeozahl(const Umfeld& u, FZelle& f) : u_(u), f_(f) {}
    void init(platform::Dialog& d) override {
        char text[64];
        std::snprintf(text, sizeof text, "%s  oder Zahl?", f_.gibrahmentitel());
        d.setCaption(text);
        // Any value other than 1 shows as numbers and becomes 0 with OK.
        d.check(farbig, f_.anzeige == 1);
        d.check(zahlen, f_.anzeige != 1);
    }
    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id != 1) return;
        f_.anzeige = d.checked(farbig) ? 1 : 0;
        u_.geaendert();
        d.end(1);
    }

private:
    const Umfeld& u_;
    FZelle& f_;
};

}  // namespace

// The path is set back to the root each time, since an earlier dialog may have left another level
// or group in f.
int ReadDiafarbestart(const Umfeld& u, FZelle& f, platform::WindowId window) {
    f.ebene = 0;
    f.knoten[0] = f.gibwurzel();
    return ReadDiafarbe(u, f, window);
}

int ReadDiafarbe(const Umfeld& u, FZelle& f, platform::WindowId window) {
    diafarbe procedure(u, f);
    return ReadDialog(window, "dialog_4", procedure);
}

int ReadDiatitel(const Umfeld& u, FZelle& f, platform::WindowId window) {
    farbe* e = FZelle::eintrag(f.knoten[f.ebene], f.mpos[f.ebene]);
    if (!e) return 0;
    diatitel procedure(u, f, *e);
    return ReadDialog(window, "dialog_10", procedure);
}

int ReadDiafarbeausw(const Umfeld& u, FZelle& f, platform::WindowId window) {
    diafarbeausw procedure(u, f);
    return ReadDialog(window, "dialog_4", procedure);
}

int ReadDiafarbeozahl(const Umfeld& u, FZelle& f, platform::WindowId window) {
    diafarbeozahl procedure(u, f);
    return ReadDialog(window, "dialog_14", procedure);
}

// ---- The commands; the field shows what changed.

void farbinfeld(const Umfeld& u, platform::WindowId window) {
    // The result is not needed: the editors write straight into the plan's catalogue, so the set
    // is reported however the list ended.
    ReadDiafarbestart(u, u.plan.kartenfarben, window);
    u.plan.meldesatz(Satz::kartenfarben);
}

void farbvier(const Umfeld& u, platform::WindowId window) {
    ReadDiafarbestart(u, u.plan.viereckfarben, window);
    u.plan.meldesatz(Satz::viereckfarben);
}

void farbdrei(const Umfeld& u, platform::WindowId window) {
    ReadDiafarbestart(u, u.plan.dreieckfarben, window);
    u.plan.meldesatz(Satz::dreieckfarben);
}

void farbeeinst(const Umfeld& u, platform::WindowId window, int befehl) {
    Planer& p = u.plan;
    const std::tuple<int, FZelle*, Satz> paletten[] = {
        {1410, &p.kartenfarben, Satz::kartenfarben},
        {1420, &p.viereckfarben, Satz::viereckfarben},
        {1430, &p.dreieckfarben, Satz::dreieckfarben}};
    // A command of 1420 skips the first row and opens the squares' palette; an id not in the table
    // opens nothing and reports nothing.
    for (auto [id, f, satz] : paletten) {
        if (id != befehl) continue;
        ReadDiafarbeausw(u, *f, window);
        p.meldesatz(satz);
    }
}

void vieroderzahl(const Umfeld& u, platform::WindowId window) {
    ReadDiafarbeozahl(u, u.plan.viereckfarben, window);
    u.plan.meldesatz(Satz::viereckfarben);
}

void dreioderzahl(const Umfeld& u, platform::WindowId window) {
    ReadDiafarbeozahl(u, u.plan.dreieckfarben, window);
    u.plan.meldesatz(Satz::dreieckfarben);
}
