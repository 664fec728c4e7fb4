#pragma once
// Every statement the program sends to the server of shared plans. Values
// are only ever parameters ($1, $2, ...); numbers and times come back as
// their text. An ORDER BY names the table's column: the text of a number
// has its name too, and would sort as text.
#include "shared/verbindung.h"

namespace gemeinsam::sql {

// ---- The tables (kw36-tool shared init)

inline constexpr Anweisung plantabelle{
    "kw36_plantabelle",
    "CREATE TABLE IF NOT EXISTS kw36_plaene ("
    " name text PRIMARY KEY CHECK (length(name) BETWEEN 1 AND 200),"
    " form integer NOT NULL,"
    " basis bytea NOT NULL,"
    " pruefsumme bigint NOT NULL,"
    " basisnr bigint NOT NULL,"
    " aufbewahrung interval NOT NULL DEFAULT '90 days',"
    " angelegt timestamptz NOT NULL DEFAULT now())"};
inline constexpr Anweisung logtabelle{
    "kw36_logtabelle",
    "CREATE TABLE IF NOT EXISTS kw36_log ("
    " plan text NOT NULL REFERENCES kw36_plaene (name) ON DELETE CASCADE,"
    " nr bigint NOT NULL,"
    " form integer NOT NULL,"
    " planer text NOT NULL DEFAULT session_user,"
    " zeit timestamptz NOT NULL DEFAULT now(),"
    " schritt text NOT NULL,"
    " daten bytea NOT NULL,"
    " PRIMARY KEY (plan, nr))"};
// A base is read whole at every open: kept as it is, it needs no unpacking.
inline constexpr Anweisung basisungepackt{
    "kw36_basisungepackt", "ALTER TABLE kw36_plaene ALTER COLUMN basis SET STORAGE EXTERNAL"};
inline constexpr Anweisung tabellen{"kw36_tabellen",
                                    "SELECT (to_regclass('kw36_plaene') IS NOT NULL"
                                    " AND to_regclass('kw36_log') IS NOT NULL)::text"};

// ---- Transactions

inline constexpr Anweisung anfangen{"kw36_anfangen", "BEGIN"};
inline constexpr Anweisung lesend{"kw36_lesend", "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"};
inline constexpr Anweisung festschreiben{"kw36_festschreiben", "COMMIT"};
inline constexpr Anweisung verwerfen{"kw36_verwerfen", "ROLLBACK"};

// ---- Plans

inline constexpr Anweisung plaene{"kw36_plaene", "SELECT name FROM kw36_plaene ORDER BY name"};
// $1 name: the form of its base, the number of the last change the base
// holds, and the base's checksum (XXH64 of its bytes, as a signed number).
inline constexpr Anweisung basiskopf{
    "kw36_basiskopf",
    "SELECT form::text, basisnr::text, pruefsumme::text FROM kw36_plaene WHERE name = $1"};
// $1 name: the base.
inline constexpr Anweisung basis{"kw36_basis", "SELECT basis FROM kw36_plaene WHERE name = $1"};
// $1 name, $2 form, $3 base, $4 its checksum.
inline constexpr Anweisung neuerplan{
    "kw36_neuerplan",
    "INSERT INTO kw36_plaene (name, form, basis, pruefsumme, basisnr)"
    " VALUES ($1, $2::integer, $3, $4::bigint, 0)"};
// A plan put in place of the one of its name, as a change of its own after
// the last one: $1 name, $2 form of the change, $3 its step, $4 its bytes,
// $5 form of the base, $6 base, $7 the number of the last change, or -1 for
// whichever it is: with another number nothing is written; $8 the base's
// checksum. The number of the change.
inline constexpr Anweisung ersetzen{
    "kw36_ersetzen",
    "WITH alt AS (SELECT basisnr FROM kw36_plaene WHERE name = $1 FOR UPDATE),"
    " letzte AS (SELECT greatest(alt.basisnr,"
    "   coalesce((SELECT max(nr) FROM kw36_log WHERE plan = $1), 0)) AS nr FROM alt),"
    " nummer AS (SELECT nr + 1 AS nr FROM letzte WHERE $7::bigint < 0 OR nr = $7::bigint),"
    " eintrag AS (INSERT INTO kw36_log (plan, nr, form, schritt, daten)"
    "   SELECT $1, nr, $2::integer, $3, $4 FROM nummer RETURNING nr),"
    " neu AS (UPDATE kw36_plaene SET form = $5::integer, basis = $6, pruefsumme = $8::bigint,"
    "   basisnr = (SELECT nr FROM eintrag) WHERE name = $1 AND EXISTS (SELECT FROM eintrag)"
    "   RETURNING basisnr)"
    " SELECT basisnr::text, pg_notify('kw36', $1)::text FROM neu"};
// A new base after change $4 in place of an older one, and the changes
// before it that are older than the plan keeps them: $1 name, $2 form,
// $3 base, $4 number, $5 the base's checksum.
inline constexpr Anweisung sichern{
    "kw36_sichern",
    "WITH neu AS (UPDATE kw36_plaene SET form = $2::integer, basis = $3, basisnr = $4::bigint,"
    "   pruefsumme = $5::bigint"
    "   WHERE name = $1 AND basisnr < $4::bigint RETURNING aufbewahrung)"
    " DELETE FROM kw36_log l USING neu"
    " WHERE l.plan = $1 AND l.nr <= $4::bigint AND l.zeit < now() - neu.aufbewahrung"};

// ---- Changes

// $1 name, $2 number: the changes after it, in their order.
inline constexpr Anweisung nach{"kw36_nach",
                                "SELECT nr::text, form::text, planer, schritt, daten FROM kw36_log"
                                " WHERE plan = $1 AND nr > $2::bigint ORDER BY kw36_log.nr"};
// A change as the next one after those known: $1 name, $2 number, $3 form,
// $4 step, $5 bytes. It fails when another has that number already.
inline constexpr Anweisung eintragen{
    "kw36_eintragen",
    "WITH neu AS (INSERT INTO kw36_log (plan, nr, form, schritt, daten)"
    "   VALUES ($1, $2::bigint, $3::integer, $4, $5) RETURNING plan)"
    " SELECT pg_notify('kw36', plan)::text FROM neu"};
// The newest changes first: $1 name, $2 how many.
inline constexpr Anweisung protokoll{
    "kw36_protokoll",
    "SELECT nr::text, extract(epoch FROM zeit)::bigint::text, planer, schritt, form::text, daten"
    " FROM kw36_log WHERE plan = $1 ORDER BY kw36_log.nr DESC LIMIT $2::integer"};

// ---- The planners of a plan

inline constexpr Anweisung horchen{"kw36_horchen", "LISTEN kw36"};
inline constexpr Anweisung darfschreiben{
    "kw36_darfschreiben", "SELECT has_column_privilege('kw36_log', 'daten', 'INSERT')::text"};
// Each program that has plan ($1, $2) open holds this lock while its
// session lasts, also when it ends without a word.
inline constexpr Anweisung dabei{"kw36_dabei",
                                 "SELECT pg_advisory_lock_shared($1::integer, $2::integer)::text"};
inline constexpr Anweisung dabeisind{
    "kw36_dabeisind",
    "SELECT count(*)::text FROM pg_locks WHERE locktype = 'advisory'"
    " AND database = (SELECT oid FROM pg_database WHERE datname = current_database())"
    " AND classid = $1::bigint::oid AND objid = $2::bigint::oid AND objsubid = 2 AND granted"};

}  // namespace gemeinsam::sql
