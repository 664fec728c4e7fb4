/*
 * Copies text into an owned block whose zeroed last byte ends it.
 */
#include "format/nnzelle.h"

#include <cstring>

Textblock NNZelle::textkopie(std::string_view s) {
    Textblock t = satzsp(s.size());
    if (t) std::memcpy(t.get(), s.data(), s.size());
    return t;
}
