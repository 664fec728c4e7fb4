#pragma once
#include <string_view>

#include "platform/ergebnis.h"
#include "platform/print.h"
#include "platform/window.h"
#include "print/druckausgabe.h"
#include "print/kfzeil.h"

// Prints one text (code page 1252, lines ending in CR LF) between the
// margins of the page setup, with its head and foot lines: the print dialog
// chooses the printer, the pages and the copies; the abort dialog ends the
// job after the step in progress. With punktbefehle a line that begins with
// "." is a command (".PAGE" a new page, ".TAB " the TAB stops) and is never
// printed. The title fills &T of the head and foot lines; the document is
// named after the plan's file name. Refused, with the message, when there is
// no text or the printer cannot print it; cancelled when the user chose no
// printer.
Ergebnis druckenvorlauf(platform::WindowId owner, const Druckbezug& bezug, bool punktbefehle,
                        std::string_view text, Druckmodus modus, std::string_view titel);

// The printer's page inside the margins of the page setup, and its line
// height (1 at least). Refused with the message when the printer reports no
// page or the margins leave too little of it (raumpruefen).
struct Druckseite {
    platform::Rect rahmen;
    int zeilenhoehe = 1;
};
Ergebnis druckseite(const Seite& seite, platform::Printer& drucker, Druckseite& ergebnis);
// The message when the document, named after the plan's file name, could
// not be started.
Ergebnis keinstart();
