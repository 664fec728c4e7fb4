#pragma once
// The status line under the field: the operation that waits for its target,
// and what became of it.
#include <string>

#include "plan/markierung.h"

// The operation that waits, as the status line names it; empty names while
// none waits.
struct Warten {
    std::string name;  // "Verschieben", "Zur\xFC" "cklegen", ...
    std::string text;  // "Zielfeld f\xFCr Verschieben w\xE4hlen \x96 Esc bricht ab"
    friend bool operator==(const Warten&, const Warten&) = default;
};
Warten warten(const Markierung& m);

// How the operation that waited ended: carried out on its target, cancelled
// by the user, or ended by something else (a title clicked, a new marking,
// undo) without being carried out.
enum class Ende { ausgefuehrt, abgebrochen, beendet };
// What the status line says then: nothing after the operation was carried
// out, else "Verschieben abgebrochen" or "Verschieben beendet, nicht
// ausgeführt".
std::string endtext(const std::string& name, Ende e);
