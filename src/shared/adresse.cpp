/*
 * Splits and checks the address of a shared plan and turns it back into text for display. The form
 * with one text cuts it at "#" and leaves the checks of both parts to the form with two. An
 * Adresse keeps its URI as given, password included; text() runs it through ohnepasswort first.
 */
#include "shared/adresse.h"

#include <algorithm>

#include "platform/basic/codepage.h"
#include "shared/schema.h"

namespace gemeinsam {

bool istadresse(std::string_view text) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

std::optional<Adresse> adresse(std::string_view text, Ergebnis& fehler) {
    const std::size_t raute = text.find('#');
    if (raute == std::string_view::npos) {
        fehler = Ergebnis::abgelehnt(codepage::fromUtf8(std::string(text)) +
                                         "\nDer Name des Plans fehlt: er steht hinter \"#\" "
                                         "(postgresql://rechner/datenbank#plan).",
                                     titel);
        return std::nullopt;
    }
    return adresse(text.substr(0, raute), text.substr(raute + 1), fehler);
}

std::optional<Adresse> adresse(std::string_view uri, std::string_view name, Ergebnis& fehler) {
    if (!istadresse(uri)) {
        fehler =
            Ergebnis::abgelehnt(codepage::fromUtf8(std::string(uri)) +
                                    "\nDie Adresse einer Datenbank beginnt mit \"postgresql://\".",
                                titel);
        return std::nullopt;
    }
    // Without the cast, the bytes of UTF-8 letters beyond ASCII would be negative where char is
    // signed and count as control characters.
    const bool steuerzeichen =
        std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (name.empty() || name.size() > namenslaenge || steuerzeichen) {
        fehler = Ergebnis::abgelehnt(
            "Der Name eines gemeinsamen Plans hat 1 bis 200 Zeichen, ohne Steuerzeichen.", titel);
        return std::nullopt;
    }
    return Adresse{std::string(uri), std::string(name)};
}

std::string ohnepasswort(std::string_view uri) {
    std::string aus(uri);
    // The user part: between "://" and the "@" before the host.
    const std::size_t anfang = aus.find("://");
    if (anfang != std::string::npos) {
        const std::size_t a = anfang + 3;
        const std::size_t ende = std::min(aus.find_first_of("/?", a), aus.size());
        // The last "@" before the path or the parameters ends the user part, so an "@" in the
        // password goes with it: "u:a@b@host/db" becomes "u@host/db".
        const std::size_t at = aus.rfind('@', ende == 0 ? 0 : ende - 1);
        if (at != std::string::npos && at >= a) {
            // A colon behind the "@" belongs to the host part and is left alone.
            const std::size_t doppelpunkt = aus.find(':', a);
            if (doppelpunkt != std::string::npos && doppelpunkt < at)
                aus.erase(doppelpunkt, at - doppelpunkt);
        }
    }
    // The parameters: "password=..." between "?" or "&" and the next "&".
    const std::size_t frage = aus.find('?');
    if (frage == std::string::npos) return aus;
    std::string parameter;
    for (std::size_t a = frage + 1; a <= aus.size();) {
        const std::size_t e = std::min(aus.find('&', a), aus.size());
        const std::string_view p(aus.data() + a, e - a);
        if (!p.starts_with("password=") && !p.empty())
            parameter += (parameter.empty() ? "" : "&") + std::string(p);
        a = e + 1;
    }
    // The pieces kept are copied by now, since p only views aus. The "?" returns only if one is
    // left: "db?password=x" becomes "db".
    aus.erase(frage);
    return parameter.empty() ? aus : aus + "?" + parameter;
}

std::string Adresse::text() const {
    return ohnepasswort(uri) + "#" + name;
}

}  // namespace gemeinsam
