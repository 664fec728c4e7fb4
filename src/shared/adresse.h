#pragma once
// Where a shared plan lives: a connection URI of libpq with the plan's name
// as its fragment, "postgresql://host/db#werkstatt". The fragment never goes
// to the server; the rest is libpq's own (~/.pgpass, PGSERVICE, sslmode, ...).
// Texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ergebnis.h"

namespace gemeinsam {

struct Adresse {
    std::string uri;   // what goes to libpq
    std::string name;  // the plan in that database

    // "URI#NAME" without a password: what the caption, kw36.ini and the list
    // of plans last used may show.
    std::string text() const;
    friend bool operator==(const Adresse&, const Adresse&) = default;
};

// The text names a shared plan: it begins with "postgresql://" or
// "postgres://".
bool istadresse(std::string_view text);

// The address in "URI#NAME"; refused with the message when there is no
// name, or a name that is too long or holds a control character.
std::optional<Adresse> adresse(std::string_view text, Ergebnis& fehler);
// The same for a URI and a name given apart (the dialogs).
std::optional<Adresse> adresse(std::string_view uri, std::string_view name, Ergebnis& fehler);

// The URI without the password of its user part and without a parameter
// "password".
std::string ohnepasswort(std::string_view uri);

// The longest name of a plan, in bytes.
constexpr std::size_t namenslaenge = 200;

}  // namespace gemeinsam
