#pragma once
// The copy of a shared plan's base beside the program: opening the plan
// again reads it from the disk instead of the database, as long as it is the
// base that the database holds (its checksum is the one the database keeps
// with it). Copies lie in $XDG_CACHE_HOME/kw36/ (by default
// ~/.cache/kw36/), one per plan, named by a checksum of its address without
// password. They come from outside as well: a base read from one is read as
// every base is, by the plan file's reader.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "shared/adresse.h"

namespace gemeinsam {

// The checksum of a base as the database keeps it.
std::int64_t basissumme(std::span<const std::uint8_t> basis);

// $XDG_CACHE_HOME/kw36, or ~/.cache/kw36.
std::filesystem::path kopienordner();

// The copy of the base of the plan at the address, when there is one whose
// checksum is summe.
std::optional<std::vector<std::uint8_t>> kopieholen(const Adresse& a, std::int64_t summe);
// The base as the copy of the plan at the address, through a new file that
// takes the place of the old one; a copy that cannot be written is none.
void kopieablegen(const Adresse& a, std::span<const std::uint8_t> basis);

}  // namespace gemeinsam
