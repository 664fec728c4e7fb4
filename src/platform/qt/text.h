#pragma once
#include <QString>
#include <string_view>

#include "platform/basic/codepage.h"

namespace platform::qt {

// Plan texts are code page 1252; Qt's are Unicode.
inline QString qtext(std::string_view cp1252) {
    const std::string utf8 = codepage::toUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace platform::qt
