// The main window's share of a plan that several planners edit at once.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "dialogs/gemeinsam.h"
#include "platform/basic/codepage.h"
#include "platform/messages.h"
#include "shared/freigabe.h"
#include "shared/schema.h"
#include "shell/tafel.h"
#include "shell/zuletzt.h"

// The new share is built in a local while the old one still stands, and replaces it only once
// oeffnen has given one. After a failure the old share goes on as long as its plan is still there.
bool Tafel::gemeinsamoeffnen(platform::WindowId haupt, const gemeinsam::Adresse& a) {
    Ergebnis e;
    std::unique_ptr<gemeinsam::GemeinsamerPlan> neu =
        gemeinsam::GemeinsamerPlan::oeffnen(plan, a, e);
    zeigen(haupt, e);
    if (!neu) {
        // A plan whose base could not be read is gone.
        if (!plan.AbfrageAngelegt()) gemeinsamende();
        return false;
    }
    gemeinsamende();
    geteilt = std::move(neu);
    wache_ = platform::sockets().watch(std::chrono::seconds(1), [this] { horchen(); });
    wache_->socket(geteilt->socket());
    zuletzt::merken(a.text());
    datei();
    return true;
}

void Tafel::gemeinsamende() {
    if (!geteilt) return;
    // The watch goes first, since its callback runs horchen, which works on geteilt. Notices not
    // yet shown are dropped with the share.
    wache_.reset();
    geteilt.reset();
    plan.mitteilungen.clear();
}

void Tafel::horchen() {
    if (!geteilt) return;
    geteilt->horchen();
    // Given again after each hearing, so that the watch follows geteilt if its socket has changed.
    wache_->socket(geteilt->socket());
    mitteilen();
}

// While a box is open, the window procedures or horchen may call this again; teiltmit_ turns those
// calls away, and the outer loop shows what was added meanwhile.
void Tafel::mitteilen() {
    if (teiltmit_) return;
    teiltmit_ = true;
    while (!plan.mitteilungen.empty()) {
        // Copied and taken out before the box opens, since the list can change while it stands.
        const Meldung m = plan.mitteilungen.front();
        plan.mitteilungen.erase(plan.mitteilungen.begin());
        platform::messageBox(platform::mainWindow, m.text, m.titel);
    }
    teiltmit_ = false;
}

void Tafel::freigeben(platform::WindowId haupt) {
    if (!plan.AbfrageAngelegt()) return;
    const std::string name = plan.planname.empty()
                                 ? std::string()
                                 : std::filesystem::path(plan.planname).stem().string();
    const std::optional<gemeinsam::Adresse> a = ReadDiafreigeben(haupt, name);
    if (!a) return;
    Ergebnis e;
    const std::unique_ptr<gemeinsam::Verbindung> v = gemeinsam::verbinden(a->uri, e);
    std::vector<std::string> namen;
    // Without a connection e keeps the result of verbinden; the use of *v further down relies on
    // zeigen returning false for it.
    if (v) e = gemeinsam::plaene(*v, namen);
    if (!zeigen(haupt, e)) return;
    const bool vorhanden = std::ranges::find(namen, a->name) != namen.end();
    if (vorhanden &&
        platform::messageBox(haupt,
                             "Einen Plan \"" + codepage::fromUtf8(a->name) +
                                 "\" gibt es in der Datenbank schon.\nSoll dieser Plan ihn "
                                 "ersetzen? Wer ihn offen hat, liest ihn dann neu.",
                             "Plan freigeben", platform::Buttons::yesNo,
                             platform::Icon::stop) != platform::Answer::yes)
        return;
    if (!zeigen(haupt, gemeinsam::freigeben(*v, plan, a->name, vorhanden))) return;
    // The plan is the database's now: what it held unsaved is there.
    plan.stand.altdatei = 1;
    gemeinsamoeffnen(haupt, *a);
}
