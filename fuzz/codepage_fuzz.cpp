// Converts arbitrary bytes at the boundary of the plan's texts, both ways.
// As code page 1252 they come back from UTF-8 as they were. As UTF-8 they
// keep every plain ASCII character: a sequence that is none becomes "?"
// and takes no character after it with it; a text converted without "?"
// gives back the characters it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lauf.h"
#include "platform/basic/codepage.h"

namespace {

// The ASCII characters of the text but "?", in order.
std::string ascii(std::string_view text) {
    std::string a;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x80 && c != '?') a += c;
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (codepage::fromUtf8(codepage::toUtf8(text)) != text) std::abort();

    const std::string plan = codepage::fromUtf8(text);
    if (ascii(plan) != ascii(text)) std::abort();
    const bool ganz = plan.find('?') == std::string::npos && text.find('?') == std::string::npos;
    if (ganz && codepage::toUtf8(plan) != text) std::abort();
    fuzz::erreicht(ganz, "the text does not convert");
    return 0;
}
