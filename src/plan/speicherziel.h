#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

// The file a save writes, chosen in the save dialog with the filters in the
// folder of pfad (the working folder while it is "") and named in full: a
// name without an extension gets that of the type chosen, ".pla" from
// "*.pla". A file that exists is replaced only after the user's Yes to the
// question under the caption titel; No shows the dialog again. Nothing when
// the user cancels.
std::optional<platform::ChosenFile> speicherziel(platform::WindowId window,
                                                 std::span<const platform::FileFilter> filter,
                                                 const std::string& pfad, std::string_view titel);
