#pragma once
// How a card's marks are named in the card list: an entry by its title, or
// by its number ("#3") where the title would not name it again; a colour
// by the path of its entries from the root group, joined by " > ".
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/karte.h"
#include "marks/fzelle.h"

class ZellText;

namespace csv {

inline constexpr std::string_view pfadtrenner = " > ";

// The names of the entries of one group (a colour group, or all the texts of
// a catalogue) in UTF-8, from their titles in code page 1252: the title, or
// "#" and the number when the title is empty, shared with another entry of
// the group (a CR LF in it counts as LF), has whitespace at either end, holds
// a '>' (which separates the levels of a path), looks like a number itself or
// has the form ="text" of a field that a spreadsheet would change.
std::vector<std::string> gruppennamen(std::span<const std::string_view> titel, int ersternummer);

// An entry named in a group: its index, or the reason (code page 1252) why
// the name names none.
struct Treffer {
    int index = -1;
    std::string fehler;
};

// The entries of a group by their titles, for reading names: a name of the
// form "#n" is the entry with number n, any other the one entry with that
// title, a CR LF in either counting as LF.
class Titelindex {
public:
    Titelindex() = default;
    Titelindex(std::span<const std::string_view> titel, int ersternummer);
    // The index looks into the titles' own storage, which a move keeps.
    Titelindex(const Titelindex&) = delete;
    Titelindex& operator=(const Titelindex&) = delete;
    Titelindex(Titelindex&&) = default;
    Titelindex& operator=(Titelindex&&) = default;
    Treffer finden(std::string_view name) const;

private:
    std::vector<std::string> titel_;                   // in UTF-8
    std::unordered_map<std::string_view, int> index_;  // -1 for a title of several
    int ersternummer_ = 0;
};

// The hash of a name read eight bytes at a time: names are short, and a
// line asks for five.
std::uint64_t namenhash(std::string_view name);

// What the names read before named, so that a name that many lines give is
// looked up once: a table by open addressing, which the lines ask without
// an allocation or a division.
template <class Wert>
class Gelesen {
public:
    const Wert* finden(std::string_view name) const {
        const std::uint64_t h = namenhash(name);
        const Platz& p = suchen(plaetze_, h, name);
        return p.belegt ? &p.wert : nullptr;
    }
    void merken(std::string_view name, const Wert& wert) {
        if (2 * (anzahl_ + 1) > plaetze_.size()) wachsen();
        const std::uint64_t h = namenhash(name);
        Platz& p = suchen(plaetze_, h, name);
        if (p.belegt) return;
        p = {std::string(name), wert, h, true};
        ++anzahl_;
    }

private:
    struct Platz {
        std::string name;
        Wert wert{};
        std::uint64_t hash = 0;
        bool belegt = false;
    };
    // The place of the name, or the free place where it would go.
    template <class Plaetze>
    static auto& suchen(Plaetze& plaetze, std::uint64_t h, std::string_view name) {
        const std::size_t maske = plaetze.size() - 1;
        for (std::size_t i = h & maske;; i = (i + 1) & maske)
            if (!plaetze[i].belegt || (plaetze[i].hash == h && plaetze[i].name == name))
                return plaetze[i];
    }
    void wachsen() {
        std::vector<Platz> neu(plaetze_.size() * 2);
        for (Platz& p : plaetze_)
            if (p.belegt) suchen(neu, p.hash, p.name) = std::move(p);
        plaetze_ = std::move(neu);
    }

    std::vector<Platz> plaetze_ = std::vector<Platz>(64);  // a power of 2
    std::size_t anzahl_ = 0;
};

// The names of a colour catalogue's entries and the reading of its paths.
class Farbnamen {
public:
    explicit Farbnamen(const FZelle& katalog, int stufen);
    // The card's path, "" for none.
    std::string pfad(const karte& k);
    // Sets the card's bytes of the catalogue to the path named; the reason
    // (code page 1252) when it names no entry.
    std::optional<std::string> lesen(std::string_view text, karte& k);

private:
    // The titles and the names of a group.
    struct Gruppe {
        Titelindex titel;
        std::vector<std::string> namen;
    };
    const Gruppe& gruppe(const farbe* g);

    const FZelle& katalog_;
    int stufen_;
    std::unordered_map<const farbe*, Gruppe> gruppen_;
    std::unordered_map<std::string, std::string> pfade_;  // the stored path bytes -> its text
    Gelesen<FZelle::Pfad> gelesen_;
};

// The same for a text catalogue.
class Textnamen {
public:
    explicit Textnamen(const ZellText& katalog);
    std::string name(int nummer) const;
    // The text number named; the reason when the name names none.
    std::optional<std::string> lesen(std::string_view text, int& nummer);

private:
    Titelindex titel_;
    std::vector<std::string> namen_;
    Gelesen<int> gelesen_;
};

}  // namespace csv
