// The page setup: the margins in cm and the head and foot line templates.
#include <cstdio>

#include "dialogs/readdialog.h"
#include "plan/planer.h"
#include "plan/rand.h"

namespace {

// Ties a control to the margin it edits, so that init and command walk the same table and a
// further margin needs only a further row.
struct Randfeld {
    int id;
    float Planer::Seite::*rand;
};
constexpr Randfeld randfelder[] = {
    {2520, &Planer::Seite::randlinks},
    {2521, &Planer::Seite::randrechts},
    {2522, &Planer::Seite::randoben},
    {2523, &Planer::Seite::randunten},
};
constexpr int kopffeld = 2524, fussfeld = 2525;

// The text of a field, at most n characters of it.
std::string feld(platform::Dialog& d, int id, std::size_t n) {
    std::string text = d.text(id);
    if (text.size() > n) text.resize(n);
    return text;
}

class Diarand : public platform::DialogProcedure {
public:
    explicit Diarand(Planer& p) : plan_(p) {}
    void init(platform::Dialog& d) override {
        const Planer::Seite& s = plan_.seite;
        for (const Randfeld& r : randfelder) {
            char text[32];
            // 2.5 becomes 2.50 with two spaces before it, and command reads that padded text back
            // when the field is left alone.
            std::snprintf(text, sizeof text, "%6.2f", s.*r.rand);
            d.setText(r.id, text);
        }
        d.setText(kopffeld, s.kopfzeile);
        d.setText(fussfeld, s.fusszeile);
    }
    void command(platform::Dialog& d, int id, platform::Notify) override {
        // Cancel runs on into the next test, which returns; plan_.seite has not been changed by
        // then.
        if (id == 3) d.end(0);
        if (id != 1) return;
        Planer::Seite& s = plan_.seite;
        for (const Randfeld& r : randfelder) s.*r.rand = randwert(feld(d, r.id, 28));
        s.kopfzeile = feld(d, kopffeld, 254);
        s.fusszeile = feld(d, fussfeld, 254);
        // randspeichern gets no argument, so the new values must stand in plan_.seite before it
        // runs.
        plan_.randspeichern();
        d.end(1);
    }

private:
    Planer& plan_;
};

}  // namespace

void Planer::ReadDiarand(platform::WindowId window) {
    Diarand procedure(*this);
    ReadDialog(window, "dialog_22", procedure);
}
