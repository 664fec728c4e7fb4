// The page setup: the margins in cm and the head and foot line templates.
#include <cstdio>

#include "dialogs/blattrand.h"

#include "dialogs/readdialog.h"
#include "platform/print.h"
#include "print/druckausgabe.h"

namespace {

struct Randfeld {
    int id;
    float Seite::*rand;
};
constexpr Randfeld randfelder[] = {
    {2520, &Seite::randlinks},
    {2521, &Seite::randrechts},
    {2522, &Seite::randoben},
    {2523, &Seite::randunten},
};
constexpr int kopffeld = 2524, fussfeld = 2525;

// The text of a field, at most n characters of it.
std::string feld(platform::Dialog& d, int id, std::size_t n) {
    std::string text = d.text(id);
    if (text.size() > n) text.resize(n);
    return text;
}

class diarand : public platform::DialogProcedure {
public:
    explicit diarand(Seite& s) : seite_(s) {}
    void init(platform::Dialog& d) override {
        const Seite& s = seite_;
        for (const Randfeld& r : randfelder) {
            char text[32];
            std::snprintf(text, sizeof text, "%6.2f", s.*r.rand);
            d.setText(r.id, text);
        }
        d.setText(kopffeld, s.kopfzeile);
        d.setText(fussfeld, s.fusszeile);
    }
    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == 3) d.end(0);
        if (id != 1) return;
        Seite s;
        for (const Randfeld& r : randfelder) s.*r.rand = randwert(feld(d, r.id, 28));
        s.kopfzeile = feld(d, kopffeld, 254);
        s.fusszeile = feld(d, fussfeld, 254);
        // Margins that leave too little of the printer's page, or of A4
        // while there is no printer, keep the dialog open.
        platform::Size papier = platform::printer().pageSize();
        if (papier.width <= 0 || papier.height <= 0) papier = {einheiten(21.0f), einheiten(29.7f)};
        if (!zeigen(d.window(), raumpruefen(s, papier))) return;
        seite_ = s;
        randspeichern(platform::profile(), s);
        d.end(1);
    }

private:
    Seite& seite_;
};

}  // namespace

int ReadDiarand(Seite& seite, platform::WindowId window) {
    diarand procedure(seite);
    return ReadDialog(window, "dialog_22", procedure);
}
