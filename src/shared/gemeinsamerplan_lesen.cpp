// Reading a shared plan: its base, and the changes after it.
#include <cstdio>

#include "format/datei.h"
#include "plan/planer.h"
#include "plan/schrittform.h"
#include "platform/basic/codepage.h"
#include "platform/cursors.h"
#include "shared/anweisungen.h"
#include "shared/gemeinsamerplan.h"
#include "shared/kopie.h"
#include "shared/packen.h"
#include "shared/schema.h"

namespace gemeinsam {
namespace {

std::string zahl(long long n) {
    return std::to_string(n);
}

// "Den Plan ... gibt es nicht": with the names of those there are.
Ergebnis fehltplan(Verbindung& v, const Adresse& a) {
    // The address appears in a message on the screen, so it goes through ohnepasswort first.
    std::string text = "Den Plan \"" + codepage::fromUtf8(a.name) + "\" gibt es in der Datenbank " +
                       codepage::fromUtf8(ohnepasswort(a.uri)) + " nicht.";
    const Antwort namen = v.ausfuehren(sql::plaene);
    // If the list cannot be read either, neither sentence is added and the message just says that
    // the plan is missing.
    if (namen.gut() && namen.zeilen() == 0) text += "\nSie hat noch keinen gemeinsamen Plan.";
    if (namen.gut() && namen.zeilen() > 0) {
        text += "\nEs gibt:";
        for (int i = 0; i < namen.zeilen(); ++i) text += " " + codepage::fromUtf8(namen.text(i, 0));
    }
    return Ergebnis::abgelehnt(text, titel);
}

}  // namespace

// Used for the first opening and for each later reading anew. It reads all it needs from the
// database first, then replaces the plan, then applies the changes after the base.
Ergebnis GemeinsamerPlan::laden() {
    platform::WaitCursor warten;
    // The base and the changes after it as of one moment; the base from its
    // copy beside the program while that is the one the database holds.
    const Antwort beginn = v_->ausfuehren(sql::lesend);
    if (!beginn.gut()) return abgelehnt(beginn);
    // One row: the form, the number of the last change the base holds, and the value by which
    // kopieholen knows whether its copy is still the right one. No row means that there is no such
    // plan.
    const Antwort kopf = v_->ausfuehren(sql::basiskopf, {a_.name});
    const bool da = kopf.gut() && kopf.zeilen() == 1;
    std::optional<std::vector<std::uint8_t>> kopie =
        da ? kopieholen(a_, kopf.zahl(0, 2)) : std::nullopt;
    const Antwort basis = da && !kopie ? v_->ausfuehren(sql::basis, {a_.name}) : Antwort();
    const Antwort danach = da ? v_->ausfuehren(sql::nach, {a_.name, kopf.text(0, 1)}) : Antwort();
    // Closed before the answers are looked at, so that none of the returns below leaves the
    // transaction open.
    v_->ausfuehren(sql::festschreiben);
    if (!kopf.gut()) return abgelehnt(kopf);
    if (!da) return fehltplan(*v_, a_);
    if (!kopie && !basis.gut()) return abgelehnt(basis);
    if (!danach.gut()) return abgelehnt(danach);
    if (kopf.zahl(0, 0) != basisform)
        return Ergebnis::abgelehnt("Der Plan \"" + codepage::fromUtf8(a_.name) +
                                       "\" wurde von einer neueren Fassung von KW36 "
                                       "gespeichert, die dieses Programm nicht lesen kann.",
                                   titel);

    const Ergebnis beschaedigt = Ergebnis::abgelehnt("Der Plan \"" + codepage::fromUtf8(a_.name) +
                                                         "\" ist in der Datenbank besch\xE4"
                                                         "digt.",
                                                     titel);
    // Only a view into kopie or the answer basis; both must live until the plan is read.
    const std::span<const std::uint8_t> gepackt =
        kopie ? std::span<const std::uint8_t>(*kopie) : basis.bytes(0, 0);
    // Read as a plan file is read, unpacked block by block.
    Entpacker datei(gepackt);
    if (!datei.gut()) return beschaedigt;
    // The refusals above leave the document as it was. From here on it is being changed, so a
    // reading that fails is made known with meldeneu.
    p_.dateifreigeben();
    Leser d(datei);
    Ergebnis e = p_.planlesen(d);
    if (!e) {
        p_.meldeneu();
        return Ergebnis(beschaedigt).dazu(e);
    }
    // Filed only after planlesen has accepted it, so an unreadable base is not kept as a copy.
    if (!kopie) kopieablegen(a_, gepackt);
    p_.planpfad.clear();
    p_.planname = a_.name;
    p_.Zaehlersetzen();
    // Must be set before the loop, as anwenden takes only change bekannt_ + 1. With a base at 2000
    // and changes 2001 to 2003 it ends at 2003. The flags are cleared first too, because anwenden
    // may set them again.
    bekannt_ = kopf.zahl(0, 1);
    fehlerhaft_ = neuladen_ = false;
    for (int i = 0; i < danach.zeilen(); ++i)
        if (anwenden(danach, i) != Folge::angewandt) break;
    p_.stand.altdatei = 1;
    p_.verlauf.gespeichert();
    // What went wrong on the way is said now.
    for (Meldung& m : p_.mitteilungen) e.dazu(std::move(m.text), std::move(m.titel));
    // They have moved into e; left here they would be said twice.
    p_.mitteilungen.clear();
    return e;
}

// bekannt_ moves on only at the very end, so after any other outcome it still names the last
// change applied.
GemeinsamerPlan::Folge GemeinsamerPlan::anwenden(const Antwort& a, int zeile) {
    const long long nr = a.zahl(zeile, 0);
    const std::string planer = codepage::fromUtf8(a.text(zeile, 2));
    const std::string nummer = "Die \xC4nderung " + zahl(nr) + " von " + planer;
    // With bekannt_ at 41 and a first row numbered 45, changes 42 to 44 are gone and later ones
    // cannot be built on the plan held.
    if (nr != bekannt_ + 1) {
        // Changes that the database no longer holds: the plan is read anew.
        neuladen_ = true;
        return Folge::ersetzt;
    }
    if (a.zahl(zeile, 1) != logform) {
        fehlerhaft(nummer + " hat eine neuere Form, als dieses Programm lesen kann.");
        return Folge::fehler;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = entpacken(a.bytes(zeile, 4));
    // Bytes that could not be unpacked give an empty reader; the test of bytes below comes before
    // any reading.
    Leser d(bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>());
    std::uint8_t art = 0;
    if (!bytes || !d.b8(art) || (art != artschritt && art != artersetzt)) {
        fehlerhaft(nummer +
                   " ist besch\xE4"
                   "digt.");
        return Folge::fehler;
    }
    if (art == artersetzt) {
        // The new plan lies in the base and not in this change, so only laden can fetch it.
        neuladen_ = true;
        return Folge::ersetzt;
    }
    std::optional<Fremdschritt> f = Fremdschritt::lesen(&p_, d);
    if (!f) {
        fehlerhaft(nummer +
                   " ist besch\xE4"
                   "digt.");
        return Folge::fehler;
    }
    if (!f->anwenden(p_)) {
        fehlerhaft(nummer + " passt nicht zum Plan, wie er hier ist.");
        return Folge::fehler;
    }
    bekannt_ = nr;
    return Folge::angewandt;
}

// True says that the changes were fetched, not that each was applied: the loop stops at the first
// that was not, and fehlerhaft_ or neuladen_ tells why. After false v_ may be null.
bool GemeinsamerPlan::nachholen() {
    const Antwort a = v_->ausfuehren(sql::nach, {a_.name, bekannt_});
    if (!a.gut()) {
        if (a.verloren()) verlieren();
        return false;
    }
    for (int i = 0; i < a.zeilen(); ++i)
        if (anwenden(a, i) != Folge::angewandt) break;
    p_.stand.altdatei = 1;
    return true;
}

void GemeinsamerPlan::fehlerhaft(std::string text) {
    // Stays set until laden has read the plan anew; zustand reports it before all else, so
    // gesperrt refuses each step.
    fehlerhaft_ = true;
    p_.mitteilungen.push_back({std::move(text) + "\nDer Plan ist nur zum Lesen ge\xF6"
                                                 "ffnet.",
                               titel});
    p_.meldedatei();
}

}  // namespace gemeinsam
