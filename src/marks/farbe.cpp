/*
 * Reads and writes an entry's title in its fixed field.
 */
#include "marks/farbe.h"

#include <algorithm>
#include <cstring>

std::string_view farbe::gibtitel() const {
    return {titel, strnlen(titel, titelgroesse - 1)};
}

void farbe::setztitel(std::string_view t) {
    // copy adds no NUL; these zeros supply it.
    std::memset(titel, 0, titelgroesse);
    t.copy(titel, std::min<std::size_t>(t.size(), titelgroesse - 1));
}
