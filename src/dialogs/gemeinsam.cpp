/*
 * Asks for the address of a shared plan and lists the changes made to one. One class serves both
 * address dialogs: gelesen parses the fields, and only a well-formed address is remembered in the
 * profile and ends the dialog, after which the caller takes it from the procedure object. Listing
 * a database's plans uses a connection of its own, made on request and separate from the address
 * returned.
 */
#include "dialogs/gemeinsam.h"

#include <algorithm>
#include <vector>

#include "dialogs/readdialog.h"
#include "platform/basic/codepage.h"
#include "platform/cursors.h"
#include "platform/profile.h"
#include "shared/freigabe.h"
#include "shared/schema.h"

namespace {

// zeigen is a control id in this namespace, so the function that shows an Ergebnis has to be
// called as ::zeigen.
constexpr int datenbank = 2801, zeigen = 2802, name = 2803, liste = 2804;
constexpr int ok = 1, abbrechen = 3;
constexpr int aenderungsliste = 2810;
// The changes the list shows at most.
constexpr int hoechstens = 1000;

std::string zuletzt() {
    return platform::profile().read("kw36.ini", "SHARED", "Database", "", 4096);
}

// The address typed: the database, kept for the next time without its
// password, and the plan; else the message, and the dialog stays.
std::optional<gemeinsam::Adresse> gelesen(platform::Dialog& d) {
    Ergebnis e;
    // The dialog holds code page text while the shared plans take UTF-8, hence the conversion of
    // both fields.
    std::optional<gemeinsam::Adresse> a =
        gemeinsam::adresse(codepage::toUtf8(d.text(datenbank)), codepage::toUtf8(d.text(name)), e);
    if (!a) {
        ::zeigen(d.window(), e);
        return std::nullopt;
    }
    // Written only once the address has been accepted, so a malformed one does not replace the
    // last good one.
    platform::profile().write("kw36.ini", "SHARED", "Database", gemeinsam::ohnepasswort(a->uri));
    return a;
}

// The database and a name; OK ends the dialog with a well-formed address.
class diaadresse : public platform::DialogProcedure {
public:
    explicit diaadresse(std::string vorschlag) : vorschlag_(std::move(vorschlag)) {}

    void init(platform::Dialog& d) override {
        const std::string letzte = zuletzt();
        d.setText(datenbank, codepage::fromUtf8(letzte));
        d.setText(name, codepage::fromUtf8(vorschlag_));
        // The focus goes to the first thing still to be typed: the database when none is
        // remembered, else the plan's name.
        d.focus(letzte.empty() ? datenbank : name);
    }

    void command(platform::Dialog& d, int id, platform::Notify n) override {
        if (id == abbrechen) d.end(0);
        if (id == ok && (a = gelesen(d))) d.end(1);
        if (id == zeigen && n == platform::Notify::clicked) plaenezeigen(d);
        if (id == liste && n == platform::Notify::selectionChanged && d.selected(liste) >= 0)
            d.setText(name, codepage::fromUtf8(plaene_[std::size_t(d.selected(liste))]));
        // Reads the name field just as OK does, not the list entry itself.
        if (id == liste && n == platform::Notify::doubleClicked && (a = gelesen(d))) d.end(1);
    }

    std::optional<gemeinsam::Adresse> a;

private:
    // The plans of the database typed, in the list.
    void plaenezeigen(platform::Dialog& d) {
        platform::WaitCursor warten;
        // Emptied before connecting, so a failed connection does not leave another database's
        // plans to choose from.
        d.clearItems(liste);
        plaene_.clear();
        Ergebnis e;
        const auto v = gemeinsam::verbinden(codepage::toUtf8(d.text(datenbank)), e);
        if (v) e = gemeinsam::plaene(*v, plaene_);
        if (!e) {
            ::zeigen(d.window(), e);
            return;
        }
        for (const std::string& p : plaene_) d.addItem(liste, codepage::fromUtf8(p));
        if (plaene_.empty()) d.addItem(liste, "(noch kein gemeinsamer Plan)");
    }

    std::string vorschlag_;
    std::vector<std::string> plaene_;
};

class diaaenderungen : public platform::DialogProcedure {
public:
    explicit diaaenderungen(gemeinsam::GemeinsamerPlan& g) : g_(g) {}

    void init(platform::Dialog& d) override {
        platform::WaitCursor warten;
        std::vector<gemeinsam::Eintrag> eintraege;
        const Ergebnis e = g_.aenderungen(hoechstens, eintraege);
        if (!e) ::zeigen(d.window(), e);
        for (const gemeinsam::Eintrag& a : eintraege)
            d.addItem(aenderungsliste, std::to_string(a.nr) + "   " + a.zeit + "   " + a.planer +
                                           "   " + a.schritt + ": " + a.wo);
        // The line appears only after a successful reading, so a failed one is not taken for a
        // plan without changes.
        if (e && eintraege.empty())
            d.addItem(aenderungsliste, "Seit der letzten Sicherung gab es keine \xC4nderung.");
    }

    void command(platform::Dialog& d, int id, platform::Notify) override {
        if (id == abbrechen) d.end(1);
    }

private:
    gemeinsam::GemeinsamerPlan& g_;
};

}  // namespace

std::optional<gemeinsam::Adresse> ReadDiagemeinsam(platform::WindowId owner) {
    diaadresse procedure("");
    if (!ReadDialog(owner, "dialog_gemeinsam", procedure)) return std::nullopt;
    // Filled whenever ReadDialog gives nonzero, as end(1) is reached only after gelesen has
    // returned an address.
    return procedure.a;
}

std::optional<gemeinsam::Adresse> ReadDiafreigeben(platform::WindowId owner,
                                                   const std::string& vorschlag) {
    diaadresse procedure(vorschlag);
    if (!ReadDialog(owner, "dialog_freigeben", procedure)) return std::nullopt;
    return procedure.a;
}

void ReadDiaaenderungen(gemeinsam::GemeinsamerPlan& g, platform::WindowId owner) {
    diaaenderungen procedure(g);
    // The result is dropped, as closing is all this dialog can do.
    ReadDialog(owner, "dialog_aenderungen", procedure);
}
