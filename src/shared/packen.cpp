#include "shared/packen.h"

#include <algorithm>
#include <cstring>

#include "format/datei.h"
#include "platform/memory.h"

namespace gemeinsam {
namespace {

// Shorter runs of zeros stay among the bytes: their lengths would cost more.
constexpr std::size_t kuerzesterlauf = 16;

// Bytes from outside unpack to at most this many bytes per byte, and to at
// least this many in all: an empty board of 400 x 300 x 12 cells is 22 MB of
// zeros, while a few bytes must not claim the machine's memory.
constexpr std::uint64_t hoechstfaktor = 1000;
constexpr std::uint64_t immer = std::uint64_t{256} << 20;

// The first run of at least kuerzesterlauf zero bytes from a on, or e.
const std::uint8_t* lauf(const std::uint8_t* a, const std::uint8_t* e) {
    while (a < e) {
        a = static_cast<const std::uint8_t*>(std::memchr(a, 0, std::size_t(e - a)));
        if (!a) return e;
        const std::uint8_t* n = a;
        while (n < e && *n == 0 && std::size_t(n - a) < kuerzesterlauf) ++n;
        if (std::size_t(n - a) >= kuerzesterlauf) return a;
        a = n;
    }
    return e;
}

}  // namespace

std::vector<std::uint8_t> packen(std::span<const std::uint8_t> bytes) {
    Schreiber d;
    d.b32(std::int32_t(bytes.size()));
    const std::uint8_t* a = bytes.data();
    const std::uint8_t* const ende = a + bytes.size();
    while (a < ende) {
        const std::uint8_t* null = lauf(a, ende);
        const std::uint8_t* weiter = null;
        while (weiter < ende && *weiter == 0) ++weiter;
        d.b32(std::int32_t(null - a));
        std::copy(a, null, d.platz(std::size_t(null - a)));
        d.b32(std::int32_t(weiter - null));
        a = weiter;
    }
    return d.bytes();
}

Entpacker::Entpacker(std::span<const std::uint8_t> gepackt) : gepackt_(gepackt) {
    const std::int64_t n = laenge(std::max(immer, hoechstfaktor * gepackt.size()));
    gut_ = n >= 0 && std::uint64_t(n) <= platform::memory().freeSpace();
    laenge_ = gut_ ? std::uint64_t(n) : 0;
}

std::int64_t Entpacker::laenge(std::uint64_t hoechstens) {
    if (gepackt_.size() - pos_ < 4) return -1;
    const std::uint8_t* p = gepackt_.data() + pos_;
    const std::uint32_t n = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                            std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    pos_ += 4;
    return n <= hoechstens && n <= 0x7FFFFFFFu ? std::int64_t(n) : -1;
}

std::size_t Entpacker::read(std::span<std::uint8_t> puffer) {
    std::size_t gefuellt = 0;
    while (!kaputt_) {
        // The zeros' length behind the last bytes is read even when they end
        // the whole.
        if (stufe_ == Stufe::kopf || stufe_ == Stufe::nullenkopf) {
            if (stufe_ == Stufe::kopf && gelesen_ == laenge_) break;
            const std::int64_t n = laenge(laenge_ - gelesen_);
            const bool bytes = stufe_ == Stufe::kopf;
            if (n < 0 || (bytes && std::uint64_t(n) > gepackt_.size() - pos_)) {
                kaputt_ = true;
                break;
            }
            rest_ = std::uint64_t(n);
            stufe_ = bytes ? Stufe::bytes : Stufe::nullen;
            continue;
        }
        if (gefuellt == puffer.size() && rest_ > 0) break;
        const std::size_t n = std::size_t(std::min<std::uint64_t>(rest_, puffer.size() - gefuellt));
        if (stufe_ == Stufe::bytes) {
            std::memcpy(puffer.data() + gefuellt, gepackt_.data() + pos_, n);
            pos_ += n;
        } else {
            std::memset(puffer.data() + gefuellt, 0, n);
        }
        rest_ -= n;
        gelesen_ += n;
        gefuellt += n;
        if (rest_ == 0) stufe_ = stufe_ == Stufe::bytes ? Stufe::nullenkopf : Stufe::kopf;
    }
    return gefuellt;
}

bool Entpacker::ganz() const {
    return gut_ && !kaputt_ && gelesen_ == laenge_ && stufe_ == Stufe::kopf &&
           pos_ == gepackt_.size();
}

std::optional<std::vector<std::uint8_t>> entpacken(std::span<const std::uint8_t> gepackt) {
    Entpacker e(gepackt);
    if (!e.gut()) return std::nullopt;
    std::vector<std::uint8_t> bytes(e.size());
    if (e.read(bytes) != bytes.size() || !e.ganz()) return std::nullopt;
    return bytes;
}

}  // namespace gemeinsam
