/*
 * Opens connections that are known to have the tables of shared plans, creates those tables, and
 * words the refusals. Failed statements pass through abgelehnt, which adds the server's text to a
 * German sentence. Message texts are in the program's code page, hence the \x escapes and the
 * conversion of whatever arrives as UTF-8.
 */
#include "shared/schema.h"

#include "platform/basic/codepage.h"
#include "shared/adresse.h"
#include "shared/anweisungen.h"

namespace gemeinsam {

std::unique_ptr<Verbindung> verbinden(const std::string& uri, Ergebnis& e, bool ohnetabellen) {
    std::string fehler;
    std::unique_ptr<Verbindung> v = Verbindung::oeffnen(uri, fehler);
    if (!v) {
        // The URI is shown only through ohnepasswort, so that no password lands in a message.
        e = Ergebnis::abgelehnt("Keine Verbindung zur Datenbank " +
                                    codepage::fromUtf8(ohnepasswort(uri)) + ":\n" +
                                    codepage::fromUtf8(fehler),
                                titel);
        return nullptr;
    }
    if (ohnetabellen) return v;
    const Antwort a = v->ausfuehren(sql::tabellen);
    if (!a.gut()) {
        e = abgelehnt(a);
        return nullptr;
    }
    // Anything but a single row reading "true" counts as missing tables; returning nullptr then
    // also closes the connection, as v owns it.
    if (a.zeilen() != 1 || a.text(0, 0) != "true") {
        e = Ergebnis::abgelehnt("Die Datenbank " + codepage::fromUtf8(ohnepasswort(uri)) +
                                    " hat keine Tabellen f\xFCr gemeinsame Pl\xE4ne.\n"
                                    "Sie werden mit \"kw36-tool shared init " +
                                    codepage::fromUtf8(ohnepasswort(uri)) + "\" angelegt.",
                                titel);
        return nullptr;
    }
    return v;
}

Ergebnis anlegen(Verbindung& v) {
    // The order matters: the tables are made between the start and the commit of one transaction,
    // so a failure leaves none of them half made.
    for (const Anweisung* a : {&sql::anfangen, &sql::plantabelle, &sql::basisungepackt,
                               &sql::logtabelle, &sql::festschreiben}) {
        const Antwort antwort = v.ausfuehren(*a);
        if (!antwort.gut()) {
            // A lost connection takes no rollback. The refusal returned is that of the failed
            // statement, whatever the rollback answers.
            if (!antwort.verloren()) v.ausfuehren(sql::verwerfen);
            return abgelehnt(antwort);
        }
    }
    return {};
}

std::string rechte() {
    return "Eine Rolle, die Pl\xE4ne bearbeitet, braucht:\n"
           "  GRANT SELECT, INSERT, UPDATE ON kw36_plaene TO planer;\n"
           "  GRANT SELECT, DELETE ON kw36_log TO planer;\n"
           "  GRANT INSERT (plan, nr, form, schritt, daten) ON kw36_log TO planer;\n"
           "Eine Rolle, die Pl\xE4ne nur liest, braucht:\n"
           "  GRANT SELECT ON kw36_plaene, kw36_log TO leser;\n"
           "Wer eine \xC4nderung gemacht hat, tr\xE4gt die Datenbank selbst ein "
           "(session_user): darum darf keine Rolle die Spalten planer und zeit schreiben.\n";
}

Ergebnis abgelehnt(const Antwort& a) {
    const std::string grund = a.fehler().empty() ? "." : ":\n" + codepage::fromUtf8(a.fehler());
    return Ergebnis::abgelehnt(std::string(a.verloren() ? "Die Verbindung zur Datenbank ist "
                                                          "unterbrochen"
                                                        : "Die Datenbank hat abgelehnt") +
                                   grund,
                               titel);
}

}  // namespace gemeinsam
