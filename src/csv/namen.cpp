/*
 * Turns the marks of a card into names and names back into marks. gruppennamen picks for each
 * entry a title or number that Titelindex resolves to the same entry again, so both must be given
 * the same first number. Farbnamen walks a colour path level by level through the groups and
 * Textnamen handles a flat list numbered from 1. Both remember names they have read successfully
 * in a Gelesen table, and Farbnamen also keeps the groups and paths it has met, so a change of
 * titles during the life of such an object goes unnoticed.
 */
#include "csv/namen.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "csv/felder.h"
#include "marks/fzelle.h"
#include "marks/zelltext.h"
#include "platform/basic/codepage.h"

namespace csv {
namespace {

std::string nummername(int nummer) {
    return "#" + std::to_string(nummer);
}

// The title with each CR LF as LF: a spreadsheet gives a line break back as
// LF alone, and it is the same title.
std::string zeilengleich(std::string_view titel) {
    std::string t(titel);
    // After the erase, position i holds the LF, so the search can go on from there without
    // skipping anything.
    for (std::size_t i = t.find("\r\n"); i != std::string::npos; i = t.find("\r\n", i))
        t.erase(i, 1);
    return t;
}

// "#" and digits.
bool nummerform(std::string_view s, int* nummer = nullptr) {
    // At most six digits get through, so the value cannot overflow an int.
    if (s.size() < 2 || s.size() > 7 || s[0] != '#') return false;
    int n = 0;
    const auto r = std::from_chars(s.data() + 1, s.data() + s.size(), n);
    // from_chars accepts a minus sign, hence the look at s[1]; the comparison of r.ptr turns down
    // trailing characters, as in "#3a".
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s[1] == '-' || s[1] == '+')
        return false;
    if (nummer) *nummer = n;
    return true;
}

}  // namespace

// The length seeds the hash, which tells "a" from "aa" although the short tail reads the same byte
// three times for both. memcpy allows reads at unaligned addresses. The words follow the byte
// order of the machine, so the value is fit for tables in memory, not for files.
std::uint64_t namenhash(std::string_view name) {
    constexpr std::uint64_t mal = 0x9E3779B97F4A7C15u;
    auto acht = [](const char* p) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    auto vier = [](const char* p) {
        std::uint32_t w = 0;
        std::memcpy(&w, p, sizeof w);
        return std::uint64_t(w);
    };
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t h = n * mal;
    auto mischen = [&h](std::uint64_t w) { h = std::rotl((h ^ w) * mal, 31); };
    // Stopping at eight leaves a tail of one to eight bytes for any name but the empty one. With
    // 13 bytes, one word is mixed here and five bytes remain, read below as bytes 0 to 3 and 1 to
    // 4.
    for (; n > 8; p += 8, n -= 8) mischen(acht(p));
    // The last one to eight bytes, without a loop: two words of four that may
    // overlap, or three bytes of which some may be the same.
    if (n >= 4)
        mischen(vier(p) << 32 | vier(p + n - 4));
    else if (n > 0)
        mischen(std::uint64_t(std::uint8_t(p[0])) << 16 |
                std::uint64_t(std::uint8_t(p[n / 2])) << 8 | std::uint8_t(p[n - 1]));
    // Every bit of the name into the low bits, which choose the place.
    h = (h ^ h >> 33) * 0xFF51AFD7ED558CCDu;
    return h ^ h >> 33;
}

// Titles "Rot", "Blau", "Rot" with first number 0 give "#0", "Blau", "#2": each entry that shares
// its title gets a number, the first one too.
std::vector<std::string> gruppennamen(std::span<const std::string_view> titel, int ersternummer) {
    std::unordered_map<std::string, int> haeufig;
    for (std::string_view t : titel) ++haeufig[zeilengleich(t)];
    std::vector<std::string> namen;
    namen.reserve(titel.size());
    for (std::size_t i = 0; i < titel.size(); ++i) {
        const std::string_view t = titel[i];
        const bool lesbar =
            !t.empty() && haeufig[zeilengleich(t)] == 1 && getrimmt(t).size() == t.size() &&
            t.find('>') == std::string_view::npos && !nummerform(t) && !formelform(t);
        namen.push_back(lesbar ? codepage::toUtf8(t) : nummername(ersternummer + int(i)));
    }
    return namen;
}

Titelindex::Titelindex(std::span<const std::string_view> titel, int ersternummer)
    : ersternummer_(ersternummer) {
    // titel_ must be complete before the index is filled, because the keys are views into its
    // strings and a growing vector would move them.
    for (std::string_view t : titel) titel_.push_back(zeilengleich(codepage::toUtf8(t)));
    for (std::size_t i = 0; i < titel_.size(); ++i) {
        const auto [platz, neu] = index_.try_emplace(titel_[i], int(i));
        // A third entry with the same title finds the -1 and leaves it, so the title stays
        // ambiguous.
        if (!neu) platz->second = -1;
    }
}

// The number form is tried before the titles, so an entry whose title is itself "#3" can be
// reached just by its own number. That is why gruppennamen never writes such a title.
Treffer Titelindex::finden(std::string_view name) const {
    int nummer = 0;
    if (nummerform(name, &nummer)) {
        const long index = long(nummer) - ersternummer_;
        if (index >= 0 && index < long(titel_.size())) return {int(index), {}};
        return {-1, "Nummer " + std::string(name) + " gibt es nicht"};
    }
    // Names without a CR are looked up without a copy. An empty gleich can stand for "no copy
    // made", since a name with a CR never shrinks to nothing: the LF of each pair stays.
    const std::string gleich =
        name.find('\r') == std::string_view::npos ? std::string() : zeilengleich(name);
    const auto treffer = index_.find(gleich.empty() ? name : std::string_view(gleich));
    if (treffer == index_.end()) return {-1, zitat(name) + " ist unbekannt"};
    if (treffer->second < 0) return {-1, zitat(name) + " ist nicht eindeutig"};
    return {treffer->second, {}};
}

Farbnamen::Farbnamen(const FZelle& katalog, int stufen) : katalog_(katalog), stufen_(stufen) {}

// g must point to the first of gruppengroesse entries. The returned reference stays valid while
// further groups are added, because an unordered_map does not move its elements.
const Farbnamen::Gruppe& Farbnamen::gruppe(const farbe* g) {
    auto [platz, neu] = gruppen_.try_emplace(g);
    Gruppe& gr = platz->second;
    if (!neu) return gr;
    std::array<std::string_view, farbe::gruppengroesse> titel;
    for (int i = 0; i < farbe::gruppengroesse; ++i) titel[i] = g[i].gibtitel();
    gr.titel = Titelindex(titel, 0);
    gr.namen = gruppennamen(titel, 0);
    return gr;
}

// A stored byte is the index plus 1, and 0 ends the path: bytes 3, 1, 0 mean entry 2 of the root
// group, then entry 0 of its subgroup.
std::string Farbnamen::pfad(const karte& k) {
    const std::span<const std::uint8_t> bytes = katalog_.kartenbytes(k);
    const std::string schluessel(bytes.begin(), bytes.end());
    auto [platz, neu] = pfade_.try_emplace(schluessel);
    if (!neu) return platz->second;
    std::string text;
    const farbe* g = katalog_.gibwurzel();
    for (int stufe = 0; stufe < stufen_ && bytes[stufe] != 0; ++stufe) {
        const int index = bytes[stufe] - 1;
        if (stufe > 0) text += pfadtrenner;
        // A path into no group, from a damaged file, keeps its numbers.
        if (!g || index >= farbe::gruppengroesse) {
            text += nummername(index);
            // With g null, the deeper levels are written as numbers too.
            g = nullptr;
            continue;
        }
        text += gruppe(g).namen[index];
        g = g[index].unter.get();
    }
    // gruppe adds to gruppen_ and not to pfade_, so platz still points to the new element here.
    return platz->second = text;
}

// The card is changed only once the whole path has resolved; after an error it keeps its old
// bytes. An empty text skips the loop and sets keinpfad.
std::optional<std::string> Farbnamen::lesen(std::string_view text, karte& k) {
    if (const FZelle::Pfad* p = gelesen_.finden(text)) {
        katalog_.setzpfad(k, *p);
        return std::nullopt;
    }
    FZelle::Pfad p = FZelle::keinpfad;
    const farbe* g = katalog_.gibwurzel();
    std::string_view vorher;
    int stufe = 0;
    // The bound includes text.size(), so a '>' at the very end still yields a last, empty name to
    // look up instead of being ignored.
    for (std::size_t a = 0; !text.empty() && a <= text.size(); ++stufe) {
        std::size_t e = text.find('>', a);
        if (e == std::string_view::npos) e = text.size();
        const std::string_view name = getrimmt(text.substr(a, e - a));
        a = e + 1;
        if (stufe == stufen_)
            return "hat h\xF6"
                   "chstens " +
                   std::to_string(stufen_) + (stufen_ == 1 ? " Stufe" : " Stufen");
        if (!g) return zitat(vorher) + " hat keine Untergruppe";
        const Treffer t = gruppe(g).titel.finden(name);
        if (t.index < 0) return t.fehler;
        p[stufe] = t.index;
        // An entry without a subgroup leaves g null, which is an error only if another name
        // follows.
        g = g[t.index].unter.get();
        vorher = name;
    }
    katalog_.setzpfad(k, p);
    gelesen_.merken(text, p);
    return std::nullopt;
}

Textnamen::Textnamen(const ZellText& katalog) {
    std::vector<std::string_view> titel;
    for (int i = 0; i < katalog.gibanz(); ++i) titel.push_back(katalog.gibtitel(i));
    namen_ = gruppennamen(titel, 1);
    titel_ = Titelindex(titel, 1);
}

std::string Textnamen::name(int nummer) const {
    if (nummer == 0) return {};
    // A number beyond the catalogue is kept in the list as "#n" instead of being dropped.
    if (nummer < 0 || nummer > int(namen_.size())) return nummername(nummer);
    return namen_[nummer - 1];
}

// 0 means no text; nummer also holds 0 when a reason is returned.
std::optional<std::string> Textnamen::lesen(std::string_view text, int& nummer) {
    nummer = 0;
    if (text.empty()) return std::nullopt;
    if (const int* n = gelesen_.finden(text)) {
        nummer = *n;
        return std::nullopt;
    }
    const Treffer t = titel_.finden(text);
    if (t.index < 0) return t.fehler;
    // Titelindex returns an index from 0, text numbers start at 1: "#3" gives index 2 and so
    // number 3 again.
    nummer = t.index + 1;
    gelesen_.merken(text, nummer);
    return std::nullopt;
}

}  // namespace csv
