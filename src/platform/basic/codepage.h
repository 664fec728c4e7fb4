#pragma once
#include <string>
#include <string_view>

// Plan texts are code page 1252; the window system and JSON speak UTF-8.
// The five bytes that code page 1252 leaves undefined map to the C1 control
// characters of the same value, so every plan text survives a round trip.
namespace codepage {

std::string toUtf8(std::string_view cp1252);
// Characters that code page 1252 cannot hold become "?", and so does each
// sequence that is not UTF-8, without the character after it.
std::string fromUtf8(std::string_view utf8);

}  // namespace codepage
