#include "dialogs/titelliste.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogs/beschreibung.h"
#include "dialogs/dialogschritt.h"
#include "dialogs/kennzeichenwahl.h"
#include "dialogs/readdialog.h"
#include "plan/planer.h"
#include "platform/help.h"

namespace {

constexpr int titel = 2200;
constexpr int beschreibung = 2201;
constexpr int titel2 = 2205;
constexpr int ok = 2202;
constexpr int abbrechen = 3;
constexpr int maximal = 2415;
constexpr int funktionen = 1970;
constexpr int drucken = 2700;

constexpr int liste = 2203;
constexpr int zeigen = 1;
constexpr int ausgang = 3;

// Writes at most 8 characters of text into a 9-byte title field.
void titelschreiben(char* feld, const std::string& text) {
    std::snprintf(feld, titellaenge + 1, "%s", text.substr(0, titellaenge).c_str());
}

// The editor of the record t.gibpos(): title line 1 (and with zweizeilig
// line 2) and the description, the edit commands of the menu on the
// description, and printing the description as it stands.
class diatitel : public platform::DialogProcedure {
public:
    struct Art {
        bool zweizeilig;
        bool maske;
    };
    diatitel(const Umfeld& u, TZelle& t, Art art, Dialogschritt* schritt = nullptr)
        : u_(u), t_(t), art_(art), schritt_(schritt) {}

    void init(platform::Dialog& d) override {
        d.setMenu(art_.maske ? "menu_3" : "menu_2");
        if (!art_.zweizeilig) d.show(maximal, !art_.maske);
        d.limitText(titel, titellaenge);
        if (art_.zweizeilig) d.limitText(titel2, titellaenge);
        char text[40];
        std::snprintf(text, sizeof text, "%10s %4d", t_.gibrahmentitel(), t_.gibpos() + 1);
        d.setCaption(text);
        anzeigen(d);
        // A mask is written in its description.
        if (art_.maske) d.focus(beschreibung);
    }

    void menuOpening(platform::Dialog& d) override { einfuegenpruefen(d); }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (beschreibungbearbeiten(d, id)) return;
        switch (id) {
            case ok:
                return uebernehmen(d);
            case abbrechen:
                return d.end(0);
            case maximal:
                if (auto* texte = dynamic_cast<ZellText*>(&t_)) ReadDiamax(u_, *texte, d.window());
                return;
            case funktionen:
                // Only the menu of the mask editor has it.
                platform::help().context(u_.hilfedatei, 200);
                return;
            case drucken:
                return beschreibungdrucken(d, u_,
                                           art_.maske ? Druckmodus::maske : Druckmodus::liste);
        }
    }

private:
    void anzeigen(platform::Dialog& d) {
        d.setText(titel, t_.gibtitel());
        if (art_.zweizeilig) d.setText(titel2, t_.gibtitel2());
        beschreibungzeigen(d, t_.gibtext());
    }

    // The title lines and the description into the record; an empty
    // description becomes an empty text. When memory for it is short the
    // record keeps the titles and no description.
    void uebernehmen(platform::Dialog& d) {
        titelschreiben(t_.gibtitel(), d.text(titel));
        if (art_.zweizeilig) titelschreiben(t_.gibtitel2(), d.text(titel2));
        const std::string text = beschreibunglesen(d);
        if (t_.neutext(static_cast<int>(text.size())))
            std::memcpy(t_.gibtext(), text.data(), text.size());
        u_.geaendert();
        const Ergebnis e = schritt_ ? schritt_->beenden() : Ergebnis();
        if (e) return d.end(1);
        // The other planners refused the change: the record as they left it.
        anzeigen(d);
        ::zeigen(d.window(), e);
    }

    const Umfeld& u_;
    TZelle& t_;
    Art art_;
    Dialogschritt* schritt_;  // the step that OK ends, if the dialog is one
};

// The numbered list of the records; "Zeigen" or a double click opens the
// editor of one, and its line shows what OK stored.
class diatext : public platform::DialogProcedure {
public:
    diatext(const Umfeld& u, TZelle& t) : u_(u), t_(t) {}

    void init(platform::Dialog& d) override {
        d.setCaption(t_.gibrahmentitel());
        for (int i = 0; i < t_.gibanz(); ++i) d.addItem(liste, zeile(i));
        d.select(liste, 0);
        d.focus(liste);
    }

    void command(platform::Dialog& d, int id, platform::Notify n) override {
        const int i = d.selected(liste);
        if ((id == zeigen || (id == liste && n == platform::Notify::doubleClicked)) && i >= 0) {
            t_.setzpos(i);
            if (ReadDiatitelt(u_, t_, d.window()) != 1) return;
            d.deleteItem(liste, i);
            d.insertItem(liste, i, zeile(i));
            d.select(liste, i);
        }
        if (id == ausgang) d.end(1);
    }

private:
    std::string zeile(int i) const {
        char text[40];
        std::snprintf(text, sizeof text, "T-Nr.:%03d -> %s", i + 1, t_.gibtitel(i));
        return text;
    }

    const Umfeld& u_;
    TZelle& t_;
};

bool istmaske(const TZelle& t) {
    return std::string_view(t.gibrahmentitel()) == "MASKE";
}

}  // namespace

int ReadDiatitel(const Umfeld& u, TZelle& t, platform::WindowId window, Dialogschritt* schritt) {
    diatitel procedure(u, t, {true, false}, schritt);
    return ReadDialog(window, "dialog_2", procedure);
}

int ReadDiatitelx(const Umfeld& u, TZelleX& t, platform::WindowId window, int spalte,
                  Dialogschritt* schritt) {
    t.setzpos(spalte);
    return ReadDiatitel(u, t, window, schritt);
}

int ReadDiatitely(const Umfeld& u, TZelleY& t, platform::WindowId window, int zeile,
                  Dialogschritt* schritt) {
    t.setzpos(zeile);
    return ReadDiatitel(u, t, window, schritt);
}

int ReadDiatitelz(const Umfeld& u, TZelleZ& t, platform::WindowId window, int blatt,
                  Dialogschritt* schritt) {
    t.setzpos(blatt);
    return ReadDiatitel(u, t, window, schritt);
}

int ReadDiatitelt(const Umfeld& u, TZelle& t, platform::WindowId window) {
    diatitel procedure(u, t, {false, istmaske(t)});
    return ReadDialog(window, "dialog_9", procedure);
}

int ReadDiaktext(const Umfeld& u, ZellText& t, platform::WindowId window) {
    diatext procedure(u, t);
    return ReadDialog(window, "dialog_3", procedure);
}

int ReadDiak2text(const Umfeld& u, ZellMask& m, platform::WindowId window) {
    diatext procedure(u, m);
    return ReadDialog(window, "dialog_3", procedure);
}

int bearpos(const Umfeld& u, ZellMask& m, platform::WindowId window, int bereich) {
    return beardipos(u, m, window, m.gibpos(bereich));
}

int beardipos(const Umfeld& u, ZellMask& m, platform::WindowId window, int maske) {
    if (maske < 0 || maske >= m.gibanz()) return 0;
    m.setzpos(maske);
    return ReadDiatitelt(u, m, window);
}

// ---- The commands; the cards show the titles of the texts.

void textoben(const Umfeld& u, platform::WindowId window) {
    ReadDiaktext(u, u.plan.texteoben, window);
    u.plan.meldesatz(Satz::texteoben);
}

void textunten(const Umfeld& u, platform::WindowId window) {
    ReadDiaktext(u, u.plan.texteunten, window);
    u.plan.meldesatz(Satz::texteunten);
}

void masken(const Umfeld& u, platform::WindowId window) {
    ReadDiak2text(u, u.plan.maskenkatalog, window);
}

void maskeaus(const Umfeld& u, platform::WindowId window) {
    ReadDiamask(u, window, u.plan.maskenkatalog);
}
