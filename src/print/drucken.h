#pragma once
#include <optional>
#include <string_view>

#include "platform/print.h"
#include "platform/window.h"
#include "print/kfzeil.h"

// Prints one text (code page 1252, lines ending in CR LF) between the
// margins of the page setup, with its head and foot lines: the print dialog
// chooses the printer, the pages and the copies; the abort dialog ends the
// job after the step in progress. With punktbefehle a line that begins with
// "." is a command (".PAGE" a new page, ".TAB " the TAB stops) and is never
// printed. The title fills &T of the head and foot lines; the document is
// named after the plan's file name.
void druckenvorlauf(platform::WindowId owner, bool punktbefehle, std::string_view text,
                    Druckmodus modus, std::string_view titel);

// The printer's page inside the margins of the page setup, and its line
// height (1 at least). None when the printer reports no page, after the
// message that printing is not possible.
struct Druckseite {
    platform::Rect rahmen;
    int zeilenhoehe = 1;
};
std::optional<Druckseite> druckseite(platform::WindowId owner, platform::Printer& drucker);
// The name of a document printed: the plan's file name.
std::string_view dokumentname();
// Starts the document with that name; false after the message when it
// could not be started.
bool druckstarten(platform::WindowId owner, platform::Printer& drucker);
