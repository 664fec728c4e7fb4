#pragma once
#include <cstddef>
#include <string_view>

#include "platform/ergebnis.h"
#include "platform/memory.h"

// An owned text: a NUL-terminated block from the allocation point, or none.
using Textblock = platform::Block<char>;

// The small base of the board, the tray store, the title lists and the
// colour catalogues (NNZelle: the base of every ...Zelle): text blocks and
// the one out-of-memory message.
class NNZelle {
public:
    // A new block of n + 1 bytes (zeroed), or an empty one when memory is short.
    static Textblock satzsp(std::size_t n) { return Textblock::obtain(n + 1); }
    static void satzloesch(Textblock& p) { p.reset(); }
    // A new block holding a copy of s; empty when memory is short.
    static Textblock textkopie(std::string_view s);
    // "Speicher zu klein!" / "Fehlermeldung".
    inline static const Meldung speicherzuklein{"Speicher zu klein!", "Fehlermeldung"};
};
