#pragma once
// The commands "Datei" > "Karten exportieren..." and "Karten importieren...".
#include <optional>
#include <string>

#include "platform/window.h"

class Planer;

namespace csv {

struct Einlesung;

// The save dialog for a card list, then the list of Plan's cards written.
void exportieren(platform::WindowId haupt);
// The open dialog, then the cards of the list put onto Plan's board, and the
// field repainted; a message box tells how many, or why none.
void importieren(platform::WindowId haupt);

// Writes the list of Plan's cards to pfad, all or nothing; false after the
// message that names the file.
bool listespeichern(platform::WindowId window, const std::string& pfad);

// A file's bytes, when it can be read, is not larger than a card list of the
// plan can be and fits the memory; nothing after the message.
std::optional<std::string> dateilesen(platform::WindowId window, const std::string& pfad,
                                      const Planer& p);
// What the message box says of an import that failed: the first failing
// lines, and "… und N weitere" for the rest.
std::string bericht(const Einlesung& e);

}  // namespace csv
