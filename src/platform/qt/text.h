#pragma once
#include <QString>
#include <string_view>

#include "platform/basic/codepage.h"

namespace platform::qt {

// Plan texts are code page 1252; Qt's are Unicode.
inline QString qtext(std::string_view cp1252) {
    // Outside 0x80 ... 0x9F code page 1252 is Latin-1.
    bool latin1 = true;
    for (char c : cp1252)
        latin1 &= static_cast<unsigned char>(c) < 0x80 || static_cast<unsigned char>(c) > 0x9F;
    if (latin1) return QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    const std::string utf8 = codepage::toUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace platform::qt
