/*
 * Converts between the text of an edit field and an int; outer spaces are trimmed, while a sign or
 * an inner space makes the reading fail.
 */
#include "dialogs/zahlfeld.h"

#include <string>

bool zahlfeld(platform::Dialog& d, int id, int& wert) {
    const std::string text = d.text(id);
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return false;
    const auto ende = text.find_last_not_of(' ') + 1;
    long n = 0;
    for (auto i = anfang; i < ende; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
        // Tested after each digit, so n cannot overflow however long the text is.
        if (n > 65535) return false;  // more than the field can take
    }
    wert = static_cast<int>(n);
    return true;
}

void setzezahl(platform::Dialog& d, int id, int wert) {
    d.setText(id, std::to_string(wert));
}
