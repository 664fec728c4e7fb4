#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace install {

// The load list in the installation set: one file name a line.
inline constexpr const char* ladeliste = "kw36.ll";
// The longest file name a line of the load list gives; the rest of a longer line is dropped.
inline constexpr int zeilenlaenge = 200;

// Reads the next line of `fh` into `str`: carriage returns are skipped, a line feed ends
// the line, at most `max` characters are kept. Returns the length of the line with its
// end mark (an empty line gives 1), or -1 at the end of the file. A last line without
// a line feed still counts.
int zeileholen(std::FILE* fh, std::string& str, int max);

// Whether a line of the load list names a file right inside the set's folder: not
// empty, no "/", not "." or "..", no NUL byte. Other lines would reach outside the
// set or the target folder.
bool istDateiname(std::string_view name);

}  // namespace install
