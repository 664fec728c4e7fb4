#pragma once
// The files the user chooses and the program writes: plan files and the
// files the cards are exported to; and the small text files the program
// keeps beside them.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ergebnis.h"
#include "platform/files.h"
#include "platform/window.h"

// The folder the file dialogs open in: that of pfad, or the working folder
// while pfad is "" ("" when neither can be found).
std::string startordner(const std::string& pfad);

// The path of a file with its folder, whatever the folder the program runs
// in, without "." and ".." steps; pfad itself when it cannot be made whole,
// "" for "".
std::string ganzerpfad(const std::string& pfad);

// The file a save writes, chosen in the save dialog with the filters, which
// opens in the folder of pfad; a name without an extension gets that of the
// type chosen (".pla" from "*.pla"); a file that exists is replaced only
// after the user's Yes to the question under the caption titel, and No shows
// the dialog again. Nothing when the user cancels.
std::optional<platform::ChosenFile> speicherziel(platform::WindowId window,
                                                 std::span<const platform::FileFilter> filter,
                                                 const std::string& pfad, std::string_view titel);

// The program's folder "kw36" in the base directory of the user's files
// that the environment variable names (XDG_STATE_HOME, XDG_CACHE_HOME) when
// it is an absolute path, else in the folder vorgabe of the home folder
// (".local/state", ".cache").
std::filesystem::path programmordner(const char* variable, std::string_view vorgabe);

// The text of the file pfad; nothing when it cannot be read or holds more
// than hoechstens bytes.
std::optional<std::string> textlesen(platform::Files& files, const std::string& pfad,
                                     std::size_t hoechstens);

// The message for a file that cannot be opened for reading: its name.
Meldung oeffnenfehler(const std::string& pfad);

// Writes the file through inhalt, which gives false when a write failed, all
// or nothing; refused with the message that names the file.
Ergebnis schreiben(const std::string& pfad,
                   const std::function<bool(platform::OutputFile&)>& inhalt);
