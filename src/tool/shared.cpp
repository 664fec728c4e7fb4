// kw36-tool shared ...: plans shared on a PostgreSQL database.
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "shared/adresse.h"
#include "shared/freigabe.h"
#include "shared/gemeinsamerplan.h"
#include "shared/schema.h"
#include "shell/tafel.h"
#include "tool/befehle.h"

namespace {

// Exit code 2 marks a wrong call, as against 1 for a request that was understood but refused or
// failed.
int gebrauch(const char* text) {
    std::fprintf(stderr, "usage: kw36-tool shared %s\n", text);
    return 2;
}

// The program's messages on standard error; 1 when there were any of a
// refusal, else 0.
int melden(const Ergebnis& e) {
    zeigen(platform::noWindow, e);
    return e ? 0 : 1;
}

// A wrong address is reported here, so callers only have to end when they get nullopt.
std::optional<gemeinsam::Adresse> adresse(const std::string& text) {
    Ergebnis e;
    std::optional<gemeinsam::Adresse> a = gemeinsam::adresse(text, e);
    if (!a) melden(e);
    return a;
}

// The shared plan of the address, open in plan; nullptr after the message.
std::unique_ptr<gemeinsam::GemeinsamerPlan> oeffnen(Planer& plan, const std::string& text) {
    const std::optional<gemeinsam::Adresse> a = adresse(text);
    if (!a) return nullptr;
    Ergebnis e;
    std::unique_ptr<gemeinsam::GemeinsamerPlan> g =
        gemeinsam::GemeinsamerPlan::oeffnen(plan, *a, e);
    // Shown on success as well, so that notes from the opening are not lost; callers must not show
    // them again. In each caller the plan is declared before the returned pointer and therefore
    // outlives it.
    zeigen(platform::noWindow, e);
    return g;
}

// "C,R,S", counted from 1, inside the plan: 0-based.
bool ort(const std::string& text, const Planer& plan, int (&o)[3]) {
    int c = 0, r = 0, s = 0;
    char rest = 0;
    // The trailing %c catches anything behind the third number: "2,3,1" converts 3 items and
    // passes, "2,3,1x" converts 4 and "2,3" only 2, and both are refused.
    if (std::sscanf(text.c_str(), "%d,%d,%d%c", &c, &r, &s, &rest) != 3) return false;
    const KZelle& t = plan.tafel;
    if (c < 1 || c > t.gibanzx() || r < 1 || r > t.gibanzy() || s < 1 || s > t.gibanzz())
        return false;
    // Reached only when all three numbers fit, so o stays untouched on refusal. "2,3,1" becomes 1,
    // 2, 0.
    o[0] = c - 1;
    o[1] = r - 1;
    o[2] = s - 1;
    return true;
}

}  // namespace

int sharedinit(const Argumente& a) {
    if (a.size() != 1) return gebrauch("init URI");
    Ergebnis e;
    const std::unique_ptr<gemeinsam::Verbindung> v = gemeinsam::verbinden(a[0], e, true);
    // Without a connection e keeps what verbinden put there; otherwise the result of anlegen
    // replaces it. One test below covers both steps.
    if (v) e = gemeinsam::anlegen(*v);
    if (!e) return melden(e);
    std::fputs(codepage::toUtf8("Die Tabellen kw36_plaene und kw36_log sind angelegt.\n" +
                                gemeinsam::rechte())
                   .c_str(),
               stdout);
    return 0;
}

int sharedput(const Argumente& a) {
    // True only for exactly three arguments with the option last, so a third argument of any other
    // kind ends in the usage text.
    const bool ersetzen = a.size() == 3 && a[2] == "--replace";
    if (a.size() != 2 && !ersetzen) return gebrauch("put FILE URI#NAME [--replace]");
    Planer plan;
    // The file is loaded before the database is contacted: one that cannot be read leaves no trace
    // there.
    if (!planladen(plan, a[0])) return 1;
    const std::optional<gemeinsam::Adresse> adr = adresse(a[1]);
    if (!adr) return 1;
    Ergebnis e;
    const std::unique_ptr<gemeinsam::Verbindung> v = gemeinsam::verbinden(adr->uri, e);
    if (v) e = gemeinsam::freigeben(*v, plan, adr->name, ersetzen);
    // The code is kept instead of returned at once, because the hint below has to follow the
    // message.
    const int code = melden(e);
    if (code && !ersetzen && v)
        std::fputs("kw36-tool shared put: with --replace the plan takes the place of that one\n",
                   stderr);
    return code;
}

int sharedget(const Argumente& a) {
    if (a.size() != 2) return gebrauch("get URI#NAME OUT");
    Planer plan;
    plan.dateizustand.sperren = false;
    const std::unique_ptr<gemeinsam::GemeinsamerPlan> g = oeffnen(plan, a[0]);
    // Only the whole plan: not one that stops at a change it cannot read.
    if (!g || g->zustand() == gemeinsam::GemeinsamerPlan::Zustand::fehlerhaft) return 1;
    return plansichern(plan, a[1]) ? 0 : 1;
}

int sharedmove(const Argumente& a) {
    if (a.size() != 5 || a[1] != "--from" || a[3] != "--to")
        return gebrauch("move URI#NAME --from C,R,S --to C,R,S");
    Planer plan;
    Tafel tafel(plan, "");
    const std::unique_ptr<gemeinsam::GemeinsamerPlan> g = oeffnen(plan, a[0]);
    if (!g) return 1;
    // The cells can be checked only now, since their limits are the sizes of the plan just opened.
    // A cell outside it therefore gives 2 only after the opening has succeeded.
    int von[3], nach[3];
    if (!ort(a[2], plan, von) || !ort(a[4], plan, nach)) {
        std::fputs("kw36-tool shared move: a cell is COLUMN,ROW,SHEET inside the plan, from 1\n",
                   stderr);
        return 2;
    }
    // As "Verschieben" moves it: the card marked, then its target.
    Markierung& m = tafel.markierung;
    // The cursor carries just column and row; the sheet comes from the view, which is why the view
    // is switched before each of the two positions. With --from 2,3,1 --to 4,3,2 the view goes to
    // sheet 0 with the cursor at 1, 2, then to sheet 1 with the cursor at 3, 2.
    tafel.sicht.ansicht(0, 0, von[2]);
    m.cursorx = von[0];
    m.cursory = von[1];
    m.setzfeldbeg();
    m.auswahlver();
    tafel.sicht.ansicht(0, 0, nach[2]);
    m.cursorx = nach[0];
    m.cursory = nach[1];
    Ergebnis e = m.verschieben();
    e.dazu(plan.mitteilungen);
    // The plan's own notices count as a refusal even if verschieben reported success; without this
    // line melden would return 0 for them.
    if (!plan.mitteilungen.empty()) e.art = Ergebnis::Art::abgelehnt;
    return melden(e);
}

int sharedlog(const Argumente& a) {
    if (a.size() != 1) return gebrauch("log URI#NAME");
    Planer plan;
    const std::unique_ptr<gemeinsam::GemeinsamerPlan> g = oeffnen(plan, a[0]);
    if (!g) return 1;
    std::vector<gemeinsam::Eintrag> liste;
    const Ergebnis e = g->aenderungen(1 << 30, liste);
    if (!e) return melden(e);
    // Walked from the back, because the command promises the oldest change first.
    for (auto i = liste.rbegin(); i != liste.rend(); ++i)
        std::printf("%lld\t%s\t%s\t%s\t%s\n", i->nr, i->zeit.c_str(),
                    codepage::toUtf8(i->planer).c_str(), codepage::toUtf8(i->schritt).c_str(),
                    codepage::toUtf8(i->wo).c_str());
    return 0;
}

int sharedlist(const Argumente& a) {
    if (a.size() != 1) return gebrauch("list URI");
    Ergebnis e;
    const std::unique_ptr<gemeinsam::Verbindung> v = gemeinsam::verbinden(a[0], e);
    std::vector<std::string> namen;
    if (v) e = gemeinsam::plaene(*v, namen);
    // Tested before the loop, so a failed connection or query prints its message and no names.
    if (!e) return melden(e);
    for (const std::string& n : namen) std::printf("%s\n", n.c_str());
    return 0;
}

int sharedcheckpoint(const Argumente& a) {
    if (a.size() != 1) return gebrauch("checkpoint URI#NAME");
    Planer plan;
    const std::unique_ptr<gemeinsam::GemeinsamerPlan> g = oeffnen(plan, a[0]);
    if (!g) return 1;
    // The exit code follows the result of sichern, not merely the successful opening.
    return melden(g->sichern());
}
