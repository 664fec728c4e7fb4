#pragma once
// The run of a fuzz target: a folder of its own for the readers that work on
// the file system itself, and the check over its seeds.
#include <filesystem>

namespace fuzz {

// A new empty folder in $TMPDIR (else /tmp), removed when the target ends.
std::filesystem::path eigenerordner();

// Run over its seeds with KW36_FUZZ_CHECK set, a target ends with the
// message and exit status 1 at an input that does not reach what it tests:
// a seed plan that does not load, a seed lock that is not read.
void erreicht(bool ja, const char* was);

}  // namespace fuzz
