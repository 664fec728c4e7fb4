/*
 * Sets up a database with the test plan and plays planners' changes on documents opened from it.
 * Each move, copy or removal marks its cells, acts through the markierung and clears it again, so
 * no selection is left for the next call. Others' changes arrive through horchen, and karten,
 * planbytes and maximagehalten read the outcome back for comparison.
 */
#include "dokument.h"

#include <poll.h>
#include <stdlib.h>

#include <cstring>

#include "format/datei.h"
#include "plan/schritt.h"
#include "server.h"
#include "shared/freigabe.h"
#include "shared/schema.h"

namespace geteilt {

karte karteMit(int oben, int farbe) {
    karte k{};
    k.obentext = std::int16_t(oben);
    k.kartenfarbe = std::uint8_t(farbe);
    return k;
}

void testplan(Planer& p) {
    // A failed ASSERT leaves only testplan; the caller carries on with a half-built plan.
    ASSERT_GT(p.AnlegenSpeicher(6, 5, 2), 0);
    ASSERT_GT(p.AnlegenSpeKen(5, 5, 5, 5), 0);
    Nutzung& text1 = *p.texteoben.gibnutzung(0);
    text1.maxalles = 2;
    text1.maxzeile = 1;
    for (int x = 0; x < 3; ++x) p.tafel.gibkzelle(x, 0, 0) = karteMit(x + 1);
    p.tafel.gibkzelle(0, 1, 1) = karteMit(2);
    p.spalten.setztitel(0, "Montag");
    ZellMask& m = p.maskenkatalog;
    m.setzpos(0);
    const char* karte = "{INDEX(TU)}";
    ASSERT_TRUE(m.neutext(int(std::strlen(karte))));
    std::strcpy(m.gibtext(), karte);
    // Comes last because the cards above were written straight into their cells.
    p.Zaehlersetzen();
}

Dokument::Dokument(const gemeinsam::Adresse& a) {
    // Assigned in the body because geoeffnet is declared after geteilt and does not exist yet in
    // the initializer list.
    geteilt = gemeinsam::GemeinsamerPlan::oeffnen(plan, a, geoeffnet);
}

void Dokument::blatt(int z) {
    tafel.sicht.ansicht(0, 0, z);
}

void Dokument::markieren(Ort von, Ort bis) {
    Markierung& m = tafel.markierung;
    m.allesloeschen();
    blatt(von[2]);
    m.cursorx = von[0];
    m.cursory = von[1];
    m.setzfeldbeg();
    if (bis != von) {
        m.cursorx = bis[0];
        m.cursory = bis[1];
        m.setzfeldend2();
    }
}

// The result tells only of the move in this document; a refusal because another planner was first
// shows in mitteilungen.
Ergebnis Dokument::verschieben(Ort von, Ort nach) {
    markieren(von, von);
    Markierung& m = tafel.markierung;
    m.auswahlver();
    // The cursor has no sheet of its own: for {0, 0, 0} to {0, 2, 1} the card is picked up on
    // sheet 0, then sheet 1 is shown before the cursor goes to (0, 2).
    blatt(nach[2]);
    m.cursorx = nach[0];
    m.cursory = nach[1];
    Ergebnis e = m.verschieben();
    m.allesloeschen();
    return e;
}

Ergebnis Dokument::duplizieren(Ort von, Ort nach) {
    markieren(von, von);
    Markierung& m = tafel.markierung;
    m.auswahlkop();
    blatt(nach[2]);
    m.cursorx = nach[0];
    m.cursory = nach[1];
    Ergebnis e = m.duplizieren();
    m.allesloeschen();
    return e;
}

Ergebnis Dokument::entfernen(Ort von) {
    markieren(von, von);
    Ergebnis e = tafel.markierung.auswahlent();
    tafel.markierung.allesloeschen();
    return e;
}

void Dokument::spaltentitel(int x, const std::string& titel) {
    Aufzeichnung schritt(plan, "Spaltentitel \xE4ndern");
    schritt.satz(Satz::spalten);
    plan.spalten.setztitel(x, titel);
    // The step is still open here; it ends when schritt is destroyed on return.
    plan.geaendert();
}

bool Dokument::zurueck() {
    return tafel.markierung.schrittnehmen(true) != nullptr;
}

bool Dokument::vor() {
    return tafel.markierung.schrittnehmen(false) != nullptr;
}

void warten(const gemeinsam::GemeinsamerPlan& g) {
    // Waits at most 500 ms and reports no timeout; a negative socket returns at once.
    pollfd f{g.socket(), POLLIN, 0};
    if (f.fd >= 0) ::poll(&f, 1, 500);
}

void Dokument::horchen() {
    warten(*geteilt);
    geteilt->horchen();
}

std::vector<std::string> Dokument::mitteilungen() {
    std::vector<std::string> texte;
    for (const Meldung& m : plan.mitteilungen) texte.push_back(m.text);
    plan.mitteilungen.clear();
    return texte;
}

std::vector<karte> karten(const Planer& p) {
    std::vector<karte> k;
    const KZelle& t = p.tafel;
    for (int z = 0; z < t.gibanzz(); ++z)
        for (int y = 0; y < t.gibanzy(); ++y)
            for (int x = 0; x < t.gibanzx(); ++x) {
                karte c = t.gibkzelle(x, y, z);
                // Cleared in the copy, so that cards compare by content and not by their zustand
                // in one document.
                c.zustand = 0;
                k.push_back(c);
            }
    return k;
}

std::vector<std::uint8_t> planbytes(Planer& p) {
    Schreiber d;
    p.plansp(d);
    return d.bytes();
}

::testing::AssertionResult maximagehalten(Planer& p) {
    const KZelle& t = p.tafel;
    const int blatt = p.blatt();
    for (int z = 0; z < t.gibanzz(); ++z) {
        p.blattsetzen(z);
        for (int y = 0; y < t.gibanzy(); ++y)
            for (int x = 0; x < t.gibanzx(); ++x)
                if (t.gibkzelle(x, y, z).aktiv() && !p.setzfeld(x, y, z)) {
                    // The sheet was switched for the check, so both ways out put the caller's
                    // sheet back.
                    p.blattsetzen(blatt);
                    return ::testing::AssertionFailure()
                           << "the card at " << x << "," << y << "," << z << " breaks a maximum";
                }
    }
    p.blattsetzen(blatt);
    return ::testing::AssertionSuccess();
}

std::string datenbankmitplan() {
    pg::Server& s = pg::Server::der();
    const std::string datenbank = s.neuedatenbank();
    // Roles belong to the whole server, not to one database, so a later call finds them already
    // there.
    s.sql(datenbank,
          "DO $$ BEGIN"
          " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'anna') THEN"
          "  CREATE ROLE anna LOGIN; CREATE ROLE bernd LOGIN; CREATE ROLE leser LOGIN;"
          " END IF; END $$");
    // The rights that kw36-tool shared init names.
    for (const char* rolle : {"anna", "bernd"})
        s.sql(datenbank, std::string("GRANT SELECT, INSERT, UPDATE ON kw36_plaene TO ") + rolle +
                             "; GRANT SELECT, DELETE ON kw36_log TO " + rolle +
                             "; GRANT INSERT (plan, nr, form, schritt, daten) ON kw36_log TO " +
                             rolle);
    s.sql(datenbank, "GRANT SELECT ON kw36_plaene, kw36_log TO leser");
    Planer plan;
    testplan(plan);
    Ergebnis e;
    const auto v = gemeinsam::verbinden(s.uri(datenbank, "anna"), e);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; the name is returned
    // even after a failure.
    EXPECT_TRUE(v && gemeinsam::freigeben(*v, plan, "werkstatt", false));
    return datenbank;
}

// Runs before the members of derived fixtures, so documents opened there already find the cache
// folder set.
GeteilterPlan::GeteilterPlan() : datenbank(datenbankmitplan()) {
    // The copies of bases are the test's own, as its files are.
    ::setenv("XDG_CACHE_HOME", p.files.folder.c_str(), 1);
}

gemeinsam::Adresse GeteilterPlan::adresse(const std::string& rolle, const std::string& name) const {
    return {pg::Server::der().uri(datenbank, rolle), name};
}

std::vector<std::vector<std::string>> GeteilterPlan::sql(const std::string& text) {
    return pg::Server::der().sql(datenbank, text);
}

}  // namespace geteilt
