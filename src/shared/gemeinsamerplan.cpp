/*
 * Keeps an open plan in step with other programs through a numbered list of changes in the
 * database. A step made here already stands in the plan when mitteilen offers it as change
 * bekannt_ + 1; if that number is taken, the step goes back, the others' changes are applied and
 * it is tried again. horchen works the other way and has to be called regularly: it takes in
 * notifications, rebuilds a lost connection and reads the plan anew once neuladen_ is set. v_ is
 * null while the connection is lost, so each call that may end in verlieren needs a look at v_
 * before the next statement.
 */
#include "shared/gemeinsamerplan.h"

#include <algorithm>

#include "format/datei.h"
#include "plan/planer.h"
#include "plan/schrittform.h"
#include "platform/basic/codepage.h"
#include "shared/anweisungen.h"
#include "shared/freigabe.h"
#include "shared/kopie.h"
#include "shared/packen.h"
#include "shared/protokoll.h"
#include "shared/schema.h"

namespace gemeinsam {
namespace {

using Uhr = std::chrono::steady_clock;

// The lock that each program holds while it has the plan open: "KW36" and a
// number of the plan's name.
constexpr int sperrklasse = 0x4B573336;
// FNV-1a over the bytes of the name. The top bit is masked off, so the result fits an int and is
// not negative: the empty name gives 2166136261 - 2147483648 = 18652613. Each program must get the
// same number for the same name, so a change here would part it from those still running the old
// rule. Two names can share a number.
int sperrnummer(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return int(h & 0x7FFFFFFF);
}

// The checksums of what the plan holds in the place of each part of s.
std::vector<std::uint64_t> summen(Planer& p, const Verlaufsschritt& s) {
    std::vector<std::uint64_t> h;
    for (const auto& t : s.teile) h.push_back(t->pruefsumme(&p));
    return h;
}

// The first part of s whose place in the plan holds something other than
// the checksums say, or nullptr.
const Teil* geaendert(Planer& p, const Verlaufsschritt& s, const std::vector<std::uint64_t>& h) {
    // h must come from summen for the same step, as the two are matched by position.
    for (std::size_t i = 0; i < s.teile.size(); ++i)
        if (s.teile[i]->pruefsumme(&p) != h[i]) return s.teile[i].get();
    return nullptr;
}

// For undo and redo t and planer are not looked at, so callers may pass nullptr and an empty name.
// Otherwise a part that has no Satz, or no part at all, gives the message about the map.
Meldung inzwischen(Mitplaner::Art art, const Teil* t, const std::string& planer) {
    if (art == Mitplaner::Art::zurueck)
        return {
            "Kann nicht zur\xFC"
            "ckgenommen werden: inzwischen ge\xE4ndert.",
            titel};
    if (art == Mitplaner::Art::vor)
        return {"Kann nicht wiederholt werden: inzwischen ge\xE4ndert.", titel};
    if (const Satz* s = t ? t->satz() : nullptr)
        return {std::string("Die Angabe \"") + satzname(*s) + "\" wurde inzwischen von " + planer +
                    " ge\xE4ndert.",
                titel};
    return {"Die Karte wurde inzwischen von " + planer + " ge\xE4ndert.", titel};
}

const Meldung nichtgespeichert{
    "Die \xC4nderung wurde nicht gespeichert: die Verbindung zur "
    "Datenbank ist unterbrochen.",
    titel};

}  // namespace

GemeinsamerPlan::GemeinsamerPlan(Planer& plan, Adresse a, std::unique_ptr<Verbindung> v)
    : p_(plan), a_(std::move(a)), v_(std::move(v)) {}

std::unique_ptr<GemeinsamerPlan> GemeinsamerPlan::oeffnen(Planer& plan, const Adresse& a,
                                                          Ergebnis& e) {
    std::unique_ptr<Verbindung> v = verbinden(a.uri, e);
    if (!v) return nullptr;
    std::unique_ptr<GemeinsamerPlan> g(new GemeinsamerPlan(plan, a, std::move(v)));
    e = g->laden();
    if (!plan.AbfrageAngelegt()) return nullptr;
    g->anmelden();
    // anmelden may have lost the connection. darfschreiben_ is then false without the role being
    // the reason, so the message is held back.
    if (g->v_ && !g->darfschreiben_)
        e.dazu(
            "Ihre Rolle in der Datenbank darf den Plan nur lesen: er ist nur zum Lesen "
            "ge\xF6"
            "ffnet.",
            titel);
    // Set only when the plan is read and the connection prepared. The document keeps a bare
    // pointer, which the destructor takes out again.
    plan.mitplaner = g.get();
    plan.meldedatei();
    return g;
}

// The document must outlive this object, as p_ is a reference used here. The pointer is cleared
// only if it is still this one.
GemeinsamerPlan::~GemeinsamerPlan() {
    if (p_.mitplaner == this) p_.mitplaner = nullptr;
    p_.meldedatei();
}

// The order counts: an unreadable change outranks a lost connection, because connecting anew does
// not mend it, only laden does.
GemeinsamerPlan::Zustand GemeinsamerPlan::zustand() const {
    if (fehlerhaft_) return Zustand::fehlerhaft;
    if (!v_) return Zustand::unterbrochen;
    return darfschreiben_ ? Zustand::verbunden : Zustand::nurlesen;
}

// While a connection is being built its socket is the one to watch, so -1 is left for the pauses
// between attempts.
int GemeinsamerPlan::socket() const {
    return v_ ? v_->socket() : aufbau_ ? aufbau_->socket() : -1;
}

void GemeinsamerPlan::anmelden() {
    const Antwort hoeren = v_->ausfuehren(sql::horchen);
    const Antwort sperre = v_->ausfuehren(sql::dabei, {sperrklasse, sperrnummer(a_.name)});
    const Antwort recht = v_->ausfuehren(sql::darfschreiben);
    if (hoeren.verloren() || sperre.verloren() || recht.verloren()) return verlieren();
    // Anything but one row saying "true" leaves the plan read only, a refused query included.
    darfschreiben_ = recht.gut() && recht.zeilen() == 1 && recht.text(0, 0) == "true";
    pause_ = std::chrono::milliseconds(0);
    zaehlen();
}

void GemeinsamerPlan::verlieren() {
    v_.reset();
    pause_ = ersterversuch;
    naechsterversuch_ = Uhr::now() + pause_;
    p_.meldedatei();
}

// Each call carries the attempt one stage further and returns while it is under way; aufbau_ keeps
// it between calls. v_ is set only when the connection is complete.
void GemeinsamerPlan::wiederverbinden() {
    std::string fehler;
    if (!aufbau_) {
        if (Uhr::now() < naechsterversuch_) return;
        aufbau_ = Verbindung::beginnen(a_.uri, fehler);
    }
    switch (aufbau_ ? aufbau_->weiter() : Verbindung::Aufbau::gescheitert) {
        case Verbindung::Aufbau::unterwegs:
            return;
        case Verbindung::Aufbau::gescheitert:
            aufbau_.reset();
            // With the default limits the pauses run 1 s after the loss, then 2, 4, 8, 16 and 30
            // s, since 32 is cut to letzterversuch.
            pause_ = std::min(pause_ * 2, letzterversuch);
            naechsterversuch_ = Uhr::now() + pause_;
            return;
        case Verbindung::Aufbau::fertig:
            break;
    }
    v_ = std::move(aufbau_);
    anmelden();
    // anmelden may have lost the new connection at once, hence the test of v_. With a step open
    // here the missed changes wait for a later horchen.
    if (v_ && !p_.verlauf.offen()) nachholen();
    p_.meldedatei();
}

// The next time is set before the query, so a refused one is not repeated at every call. Such a
// refusal keeps the last count, and a good answer counts as at least 1, for this program itself.
void GemeinsamerPlan::zaehlen() {
    naechsteszaehlen_ = Uhr::now() + zaehltakt;
    const Antwort a = v_->ausfuehren(sql::dabeisind, {sperrklasse, sperrnummer(a_.name)});
    if (a.verloren()) return verlieren();
    const int n = a.gut() && a.zeilen() == 1 ? int(std::max(1LL, a.zahl(0, 0))) : planer_;
    if (n == planer_) return;
    planer_ = n;
    p_.meldedatei();
}

void GemeinsamerPlan::horchen() {
    if (!v_) return wiederverbinden();
    std::vector<std::string> nachrichten;
    // Names read here are dropped if a step is open below; the test of the time finds their
    // changes later.
    if (!v_->lesen(nachrichten)) return verlieren();
    // A change under way here takes the others' changes in when it ends.
    if (p_.verlauf.offen()) return;
    // The changes are read when the server tells of one of this plan, and
    // every second besides, should a notification have been lost.
    if (std::ranges::find(nachrichten, a_.name) != nachrichten.end() ||
        Uhr::now() >= naechstesholen_) {
        naechstesholen_ = Uhr::now() + std::chrono::seconds(1);
        // After false v_ may be gone, so nothing further may run. A change that asks for a new
        // reading sets neuladen_ and is dealt with just below, in the same call.
        if (!fehlerhaft_ && !neuladen_ && !nachholen()) return;
    }
    if (neuladen_) {
        Ergebnis e = laden();
        for (Meldung& m : e.meldungen) p_.mitteilungen.push_back(std::move(m));
        // A plan that cannot be read anew stays as it is, read only.
        if (!e) fehlerhaft_ = true;
        // Cleared after a failed reading too, or the plan would be read again at every call;
        // fehlerhaft_ then keeps it read only.
        neuladen_ = false;
        p_.meldedatei();
        if (!v_) return;
    }
    if (Uhr::now() >= naechsteszaehlen_) zaehlen();
}

std::optional<Meldung> GemeinsamerPlan::gesperrt() const {
    switch (zustand()) {
        case Zustand::verbunden:
            break;
        case Zustand::unterbrochen:
            return nichtgespeichert;
        case Zustand::nurlesen:
            return Meldung{
                "Ihre Rolle in der Datenbank darf den Plan nur lesen: die \xC4nderung "
                "wurde nicht gespeichert.",
                titel};
        case Zustand::fehlerhaft:
            return Meldung{
                "Der Plan ist nur zum Lesen ge\xF6"
                "ffnet: die \xC4nderung wurde nicht gespeichert.",
                titel};
    }
    // A step written now would build on a plan that is about to be thrown away.
    if (neuladen_)
        return Meldung{"Der Plan wird neu gelesen: die \xC4nderung wurde nicht gespeichert.",
                       titel};
    return std::nullopt;
}

bool GemeinsamerPlan::zuruecknehmen(Verlaufsschritt& s, bool vorwaerts) {
    // What was exchanged forwards goes back as undo takes it, and the other
    // way round.
    if (Verlauf::tauschen(p_, s, vorwaerts)) return true;
    // The plan holds a change that the others do not have: it is read anew.
    neuladen_ = true;
    return false;
}

// The result is false in every case, so mitteilen can return it as its own. The step must still
// stand exchanged in the plan, because this exchanges it back; where mitteilen has already taken
// it back, it pushes the message itself instead.
bool GemeinsamerPlan::ablehnen(Verlaufsschritt& s, bool vorwaerts, Meldung m) {
    if (!zuruecknehmen(s, vorwaerts)) m.text += "\nZu wenig Speicher: der Plan wird neu gelesen.";
    p_.mitteilungen.push_back(std::move(m));
    p_.stand.altdatei = 1;
    return false;
}

// Called after the step was exchanged in the plan. True means that it is in the database and
// counts; on false it has been taken back, or neuladen_ is set because memory was too short for
// that.
bool GemeinsamerPlan::mitteilen(Planer& p, Verlaufsschritt& s, Art art) {
    // The direction in which the step was just exchanged.
    const bool vorwaerts = art != Art::zurueck;
    if (std::optional<Meldung> grund = gesperrt()) return ablehnen(s, vorwaerts, *grund);
    // Undone or redone only while the plan held what the step left there.
    if (art != Art::neu && !s.hinterlassen.empty())
        for (std::size_t i = 0; i < s.teile.size(); ++i)
            if (s.teile[i]->pruefsumme(nullptr) != s.hinterlassen[i])
                return ablehnen(s, vorwaerts, inzwischen(art, nullptr, ""));
    // Each round offers the step under the next free number. With bekannt_ at 41 it is offered as
    // 42; if others have written 42 and 43, both are applied, bekannt_ becomes 43 and the step is
    // offered again as 44.
    for (;;) {
        Schreiber d;
        d.b8(artschritt);
        const std::vector<std::uint8_t> schritt = schrittbytes(p, s);
        std::copy(schritt.begin(), schritt.end(), d.platz(schritt.size()));
        const std::vector<std::uint8_t> gepackt = packen(d.bytes());
        const Antwort a = v_->ausfuehren(
            sql::eintragen,
            {a_.name, bekannt_ + 1, logform, codepage::toUtf8(s.name), std::span(gepackt)});
        if (a.gut()) {
            ++bekannt_;
            // What the step leaves in the plan. A later undo or redo compares against these sums
            // and is refused if someone has changed one of the places since.
            s.hinterlassen = summen(p, s);
            p.stand.altdatei = 1;
            // With the default of 2000 a base is written after changes 2000, 4000 and so on; zero
            // or less turns this off. The step is already written, so the outcome of sichern does
            // not alter the answer.
            if (sicherungsabstand > 0 && bekannt_ % sicherungsabstand == 0) sichern();
            return true;
        }
        if (a.verloren()) {
            verlieren();
            return ablehnen(s, vorwaerts, nichtgespeichert);
        }
        if (a.zustand() == "23503") {
            // The plan itself is no longer in the database.
            fehlerhaft_ = true;
            p.meldedatei();
            return ablehnen(s, vorwaerts,
                            {"Den Plan \"" + codepage::fromUtf8(a_.name) +
                                 "\" gibt es in der Datenbank nicht mehr: die \xC4nderung wurde "
                                 "nicht gespeichert.",
                             titel});
        }
        if (a.zustand() != "23505") {
            // 42501 is PostgreSQL's state for missing rights. Further steps are refused without
            // asking the server, until anmelden asks for the right again.
            if (a.zustand() == "42501") darfschreiben_ = false;
            return ablehnen(s, vorwaerts, abgelehnt(a).meldungen.front());
        }
        // Another change came first: the step goes back, the others'
        // changes are applied, and the step comes again when what it
        // changes still holds what it held.
        if (!zuruecknehmen(s, vorwaerts)) {
            p.mitteilungen.push_back({"Zu wenig Speicher: der Plan wird neu gelesen.", titel});
            return false;
        }
        // Taken after the step went back and before the others' changes come in, so these are the
        // sums of what the step found. At any other moment the comparison below would mean
        // nothing.
        const std::vector<std::uint64_t> vorher = summen(p, s);
        const Antwort neue = v_->ausfuehren(sql::nach, {a_.name, bekannt_});
        if (!neue.gut()) {
            if (neue.verloren()) verlieren();
            p.mitteilungen.push_back(neue.verloren() ? nichtgespeichert
                                                     : abgelehnt(neue).meldungen.front());
            return false;
        }
        const Teil* anders = nullptr;
        std::string wer;
        for (int i = 0; i < neue.zeilen(); ++i) {
            const Folge f = anwenden(neue, i);
            if (f == Folge::fehler) return false;
            if (f == Folge::ersetzt) {
                p.mitteilungen.push_back({"Der Plan wurde inzwischen von " +
                                              codepage::fromUtf8(neue.text(i, 2)) +
                                              " ersetzt: die \xC4nderung wurde nicht gespeichert.",
                                          titel});
                return false;
            }
            // Tested after each change, so that wer names the planner whose change first touched a
            // place of the step: if the second of three did, it is the second's. The remaining
            // changes are still applied, and a place later set back to its old value still counts
            // as changed.
            if (!anders && (anders = geaendert(p, s, vorher)))
                wer = codepage::fromUtf8(neue.text(i, 2));
        }
        p.stand.altdatei = 1;
        if (anders) {
            p.mitteilungen.push_back(inzwischen(art, anders, wer));
            return false;
        }
        // Made again as it was made.
        if (!Verlauf::tauschen(p, s, !vorwaerts)) {
            p.mitteilungen.push_back({"Zu wenig Speicher!", titel});
            return false;
        }
        // The plan now holds the others' changes too, so the step is tested against it before it
        // is offered again. It stands exchanged here, so ablehnen may take it back.
        if (Ergebnis h = schritthaelt(p, s); !h) return ablehnen(s, vorwaerts, h.meldungen.front());
    }
}

// There is no step to exchange back, so only a new reading brings the plan in line with the
// database. The next horchen does it when no step is open; until then gesperrt refuses further
// steps.
void GemeinsamerPlan::ohneschritt(Planer& p) {
    neuladen_ = true;
    p.mitteilungen.push_back(
        {"F\xFCr die \xC4nderung war zu wenig Speicher frei: sie wurde nicht "
         "gespeichert, und der Plan wird neu gelesen.",
         titel});
}

Ergebnis GemeinsamerPlan::neufassung() {
    std::optional<Meldung> grund = gesperrt();
    Ergebnis e;
    const long long nr = grund ? -1 : ersetzen(*v_, p_, a_.name, bekannt_, e);
    if (nr > 0) {
        // Taking over the number keeps nachholen from meeting this program's own replacement and
        // reading the plan anew because of it.
        bekannt_ = nr;
        p_.stand.altdatei = 1;
        return {};
    }
    if (!v_->verbunden()) verlieren();
    neuladen_ = true;
    if (grund) return Ergebnis::abgelehnt(*grund);
    // ersetzen leaves e empty when a change came first, so the message is made here.
    if (nr == 0)
        return Ergebnis::abgelehnt(
            "Der Plan wurde inzwischen ge\xE4ndert: die \xC4nderung wurde "
            "nicht gespeichert, und der Plan wird neu gelesen.",
            titel);
    return e;
}

// The base is stored with bekannt_ as its number, so the plan must hold exactly the changes up to
// it. mitteilen therefore calls this only after raising bekannt_.
Ergebnis GemeinsamerPlan::sichern() {
    if (!v_) return abgelehnt(Antwort(nullptr, true, ""));
    const std::vector<std::uint8_t> neu = basis(p_);
    const Antwort a = v_->ausfuehren(sql::sichern, {a_.name, basisform, std::span(neu), bekannt_,
                                                    std::to_string(basissumme(neu))});
    if (a.verloren()) verlieren();
    return a.gut() ? Ergebnis() : abgelehnt(a);
}

Ergebnis GemeinsamerPlan::aenderungen(int anzahl, std::vector<Eintrag>& aus) {
    if (!v_) return abgelehnt(Antwort(nullptr, true, ""));
    Ergebnis e = protokoll(*v_, a_.name, anzahl, aus);
    // protokoll gets the connection by reference and reports only an Ergebnis, so a loss on the
    // way has to be looked for here.
    if (!v_->verbunden()) verlieren();
    return e;
}

}  // namespace gemeinsam
