/*
 * Copies texts into zeroed blocks whose spare last byte is the NUL, and shows the out-of-memory
 * message.
 */
#include "format/nnzelle.h"

#include <cstring>

#include "platform/messages.h"

Textblock NNZelle::textkopie(std::string_view s) {
    Textblock t = satzsp(s.size());
    if (t) std::memcpy(t.get(), s.data(), s.size());
    return t;
}

void NNZelle::spfe(platform::WindowId owner) {
    platform::messageBox(owner, "Speicher zu klein!", "Fehlermeldung");
}
