// The default mask of each area ("dialog_11").
#include "dialogs/readdialog.h"
#include "dialogs/titelliste.h"

namespace {

constexpr int ok = 1;
constexpr int abbrechen = 3;
constexpr int bereiche = 6;
constexpr int erstesliste = 2500;
constexpr int erstesname = 2520;

// List i holds every mask in number order, so that its position is the
// mask number chosen for area slot i.
class diamask : public platform::DialogProcedure {
public:
    diamask(const Umfeld& u, ZellMask& m) : u_(u), m_(m) {}

    void init(platform::Dialog& d) override {
        d.setCaption(m_.gibrahmentitel2());
        const char* namen[bereiche] = {"Karte", "Spalte", "Reihe", "Hinter", "Blatt", "Alles"};
        for (int i = 0; i < bereiche; ++i) {
            d.setText(erstesname + i, namen[i]);
            for (int k = 0; k < m_.gibanz(); ++k) d.addItem(erstesliste + i, m_.gibtiteldipos(k));
            d.select(erstesliste + i, m_.gibpos(i));
        }
        // The names beside the lists are only read.
        d.focus(erstesliste);
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == abbrechen) return d.end(0);
        if (id != ok) return;
        // A slot whose mask is not in the catalogue keeps it unless one is chosen.
        for (int i = 0; i < bereiche; ++i)
            if (const int k = d.selected(erstesliste + i); k >= 0) m_.setzpos(i, k);
        u_.geaendert();
        d.end(1);
    }

private:
    const Umfeld& u_;
    ZellMask& m_;
};

}  // namespace

int ReadDiamask(const Umfeld& u, platform::WindowId window, ZellMask& m) {
    diamask procedure(u, m);
    return ReadDialog(window, "dialog_11", procedure);
}
