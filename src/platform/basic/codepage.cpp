/*
 * Converts text between code page 1252 and UTF-8 through iconv, piece by piece over a small
 * buffer. Where iconv stops at input it cannot convert, a callback from toUtf8 or fromUtf8 appends
 * a replacement and says how many bytes to skip, and the loop goes on behind them. Each thread
 * keeps one open descriptor per direction.
 */
#include "platform/basic/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace codepage {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in, calling onBad for every input sequence that cannot be
    // converted; onBad appends a replacement and returns how many input
    // bytes it stands for.
    template <class OnBad>
    std::string run(std::string_view in, OnBad onBad) {
        // The descriptor is reused from call to call, so it is first put back into its initial
        // state.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[1024];
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, dst - buffer);
            // E2BIG only means that the buffer is full: the next round goes on with it emptied.
            // After other errors src stands at the sequence that failed, and the skip must be at
            // least 1 or the loop would not end.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                size_t skip = onBad(std::string_view(src, left), out);
                src += skip;
                left -= skip;
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Two-byte form, enough for codes 0x80 to 0x7FF: 0x81 becomes C2 81.
void appendUtf8(std::string& out, unsigned code) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

size_t utf8Length(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

std::string toUtf8(std::string_view cp1252) {
    thread_local Converter c("UTF-8", "CP1252");
    return c.run(cp1252, [](std::string_view rest, std::string& out) {
        appendUtf8(out, static_cast<unsigned char>(rest[0]));
        return size_t{1};
    });
}

std::string fromUtf8(std::string_view utf8) {
    thread_local Converter c("CP1252", "UTF-8");
    return c.run(utf8, [](std::string_view rest, std::string& out) {
        auto lead = static_cast<unsigned char>(rest[0]);
        // A sequence cut off at the end of the text counts only the bytes that are there.
        size_t n = std::min(utf8Length(lead), rest.size());
        if (n == 2 && lead == 0xC2) {
            // U+0080 ... U+009F: the undefined bytes come back as themselves.
            out += static_cast<char>(0x80 | (static_cast<unsigned char>(rest[1]) & 0x3F));
        } else {
            out += '?';
        }
        return n;
    });
}

}  // namespace codepage
