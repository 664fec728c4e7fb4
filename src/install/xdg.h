#pragma once
#include <string>
#include <string_view>

#include "install/anzeige.h"
#include "install/orte.h"

// The freedesktop.org side of an installation: the MIME type of plan files, kw36 as
// their default application, and the menu folder "KW36" with its three items.
namespace install {

// The MIME type of plan files (*.pla) and partial plan files (*.tpl).
inline constexpr std::string_view mimeTyp = "application/x-kw36-plan";

// A desktop entry's string value with the escapes of its file format.
std::string desktopWert(std::string_view wert);

// One argument of a desktop entry's Exec key, quoted so that it reaches the program
// unchanged whatever characters it holds (before desktopWert).
std::string execArgument(std::string_view argument);

// The text of a mimeapps.list with `anwendung` as the default application of `typ`,
// in the file's first group "[Default Applications]", whatever its line ends (a line
// written here ends as the file's first line does); every other line stays as it was.
std::string mitStandardanwendung(std::string_view mimeapps, std::string_view typ,
                                 std::string_view anwendung);

// The association: writes the MIME type, refreshes the MIME database when
// update-mime-database exists and makes kw36 the default application of plan files.
// A file that cannot be read or written is reported and ends the step.
void damakop(Anzeige& anzeige, const Orte& orte);

// The menu folder "KW36" (its directory entry and merged menu file) and the desktop
// entries of the program, its help and its read-me file; refreshes the desktop
// database when update-desktop-database exists. Ends with "Die Installation ist fertig!".
void pakop(Anzeige& anzeige, const Orte& orte);

// The whole installation behind "Install": the copy, and only when it was complete,
// the association and the menu folder.
void installieren(Anzeige& anzeige, const Orte& orte);

}  // namespace install
