#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "board/karte.h"
#include "format/nnzelle.h"
#include "marks/farbe.h"
#include "marks/kennzeichen.h"
#include "platform/canvas.h"
#include "platform/dialog.h"

class Leser;
class Schreiber;

// A colour catalogue (FZelle: "Farbe"): a tree of groups of ten entries, at most five levels deep
// (root group = level 0), with a palette of ten colours. A card names an entry
// by a path of up to five bytes, each 1 + the entry's index on its level and 0
// for "no choice"; the path ends at the first 0. FarbFeld, FarbDrei and
// FarbVier bind the catalogue to their bytes of the card.
//
// The working paths mpos (selection of the open mark dialog) and zpos
// (counting) hold one index per level, -1 = none. The operations that take a
// card resolve the card's own path and leave mpos and zpos alone.
class FZelle : public NNZelle, public Kennzeichen {
public:
    using Pfad = std::array<int, 5>;
    static constexpr int ebenen = 5;
    static constexpr int keinbaum = 99;  // status while no tree exists
    static constexpr Pfad keinpfad = {-1, -1, -1, -1, -1};
    // The palette of a new catalogue; colours are 0x00BBGGRR.
    static constexpr std::array<std::uint32_t, farbe::gruppengroesse> standardfarben = {
        0x00FF00FF,  // red 255, green 0, blue 255
        0x00008080,  // 128, 128, 0
        0x00800080,  // 128, 0, 128
        0x00808000,  // 0, 128, 128
        0x00808080,  // 128, 128, 128
        0x00008000,  // 0, 128, 0
        0x00A0A0A0,  // 160, 160, 160
        0x00000080,  // 128, 0, 0
        0x00FFFF00,  // 0, 255, 255
        0x00000000,  // 0, 0, 0
    };

    FZelle() = default;
    FZelle(const FZelle&) = delete;
    FZelle& operator=(const FZelle&) = delete;

    // ---- bound by each kind of catalogue
    // Creates the tree (neub with the kind); the root group's bytes, 0 when
    // memory is short.
    virtual long neu() = 0;
    virtual const char* gibrahmentitel() const = 0;
    // The card's bytes of this mark, one per level of the kind.
    virtual std::span<const std::uint8_t> kartenbytes(const karte& k) const = 0;
    // The card's mark is exactly the entry selected at level ebene: the card's
    // path agrees with mpos on levels 0 to ebene and ends there (a mark deeper
    // below the selected entry does not match).
    virtual bool farbindexgleich(const karte& k) const;

    // ---- the card's mark
    // The card's path as indices: byte - 1 per level of the kind, -1 beyond.
    Pfad kartenpfad(const karte& k) const;
    // Writes the path into the card's bytes of the kind: index + 1 per
    // level, 0 for -1.
    void setzpfad(karte& k, const Pfad& p) const;
    // Count one use of the card's mark in the area (0 = all five), or take it
    // back; false for an unknown area. No mark or no such entry: nothing
    // changes and the result is true.
    bool setzzaehler(const karte& k, int bereich) override;
    bool senkzaehler(const karte& k, int bereich) override;
    // One more use stays within every maximum; true without an entry.
    bool kleinermax(const karte& k) const;
    // A maximum is exceeded: appends the area names to liste; false without an entry.
    bool groessermax(const karte& k, std::string& liste) const override;
    // The entry's title, "++" without an entry.
    std::string_view gibtitel(const karte& k) const;
    // The entry's description, nullptr when it has none, "++" without an entry.
    const char* gibtext(const karte& k) const;
    // The five maxima or counters of the entry; false (out-values untouched)
    // without an entry.
    bool gibmaxmax(const karte& k, std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                   std::int16_t& zeile, std::int16_t& spalte) const;
    bool gibmaxanz(const karte& k, std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                   std::int16_t& zeile, std::int16_t& spalte) const;

    // ---- the working paths
    // The entry a path leads to: from the root, one level per index up to the
    // first -1. nullptr when the first index is -1, when the path leads below
    // the existing groups or when an index lies outside 0..9.
    farbe* lpfarbzahl(const Pfad& p);
    const farbe* lpfarbzahl(const Pfad& p) const;
    // The counting operations of the entry that zpos leads to.
    bool setzfazaehler(int bereich);
    bool senkfazaehler(int bereich);
    static bool kleinermaxfa(const farbe& e) { return e.nutzung.kleinermax(); }
    bool kleinerfamax() const;
    bool groesserfamax(std::string& liste) const;
    // The getters of the entry that mpos leads to.
    std::string_view gibtitelmpos() const;
    const char* gibtextmpos() const;
    bool gibmaxmaxmpos(std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                       std::int16_t& zeile, std::int16_t& spalte) const;
    bool gibmaxanzmpos(std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                       std::int16_t& zeile, std::int16_t& spalte) const;

    // Sets the counter of the area (all five for 0) to 0 in every entry of the
    // tree; false for an unknown area.
    bool loeschzaehler(int bereich) override;
    // The key of a card's path: its levels as digits 1 .. 10 of a number in
    // base 11, the root's level lowest, up to the end of the path; 0 for a
    // path that names no entry.
    int schluessel(const karte& k) const override;
    int schluesselanzahl() const override;
    // The path bytes of a card as one number, the root's level in its lowest
    // byte: laenge bytes (at most five) from byte lage of the record, read
    // at once.
    template <class Laenge>
    static std::uint64_t pfadwort(const karte& k, std::size_t lage, Laenge laenge) {
        static_assert(sizeof(karte) >= 2 * sizeof(std::uint64_t));
        const std::size_t anfang = std::min(lage, sizeof(karte) - sizeof(std::uint64_t));
        std::uint64_t wort = 0;
        std::memcpy(&wort, reinterpret_cast<const std::uint8_t*>(&k) + anfang, sizeof wort);
        return wort >> 8 * (lage - anfang) & ((std::uint64_t(1) << 8 * laenge) - 1);
    }
    // Of such a number of up to five path bytes: whether one of them is
    // above 10 and so names no entry; and, when none is, the bytes as the
    // digits of a number in base 11, below 11^5, which is the key of a path
    // that ends at its first 0. Without a branch, for counting a large area.
    static bool ueberzehn(std::uint64_t bytes) {
        return (((bytes + 0x7575757575) | bytes) & 0x8080808080) != 0;
    }
    static int basis11(std::uint64_t bytes) {
        static_assert(farbe::gruppengroesse + 1 == 11 && ebenen == 5);
        // Pairs of lanes at a time: 8, 16, then 32 bits.
        const std::uint64_t paare = (bytes & 0x00FF00FF00FF) + (bytes >> 8 & 0x00FF00FF00FF) * 11;
        const std::uint64_t vierer =
            (paare & 0x0000FFFF0000FFFF) + (paare >> 16 & 0x0000FFFF0000FFFF) * 121;
        return int((vierer & 0xFFFFFFFF) + (vierer >> 32) * 14641);
    }
    static constexpr int basis11anzahl = 161051;  // 11^5
    void schluesselreihe(std::span<const karte> karten, int* aus) const override;
    Nutzung* schluesselnutzung(int schluessel) override;

    // ---- storage
    // Frees any tree and obtains a root group of new entries; status 0 and art
    // = kind. The group's bytes, 0 when memory is short (then no tree, status 99).
    long neub(int kind);
    // A new group of ten new entries (neub2: neub for a second level and
    // below); empty when memory is short.
    static farbe::Gruppe neub2() { return farbe::Gruppe::obtain(farbe::gruppengroesse); }
    // Makes the entries of the root group new entries.
    void grund();
    // Frees the tree with every sub-group and text; status 99. The palette and
    // anzeige stay.
    void null();
    // Frees the old description and returns a zeroed block for a text of
    // laenge characters; empty when memory is short.
    static Textblock neusatz(Textblock& alt, std::size_t laenge);

    // ---- the tree
    int gibstatus() const { return status_; }
    int gibart() const { return art_; }
    farbe* gibwurzel() { return wurzel_.get(); }
    const farbe* gibwurzel() const { return wurzel_.get(); }
    // Entry i of a group; nullptr when there is no group or i lies outside 0..9.
    static farbe* eintrag(farbe* gruppe, int i);
    static const farbe* eintrag(const farbe* gruppe, int i);

    // Visits the root group and then, depth first, every sub-group (entry 0's
    // tree first); besuch gets the group's level and its ten entries. During
    // the visit pfad holds the way from the root as the file stores it: byte k
    // is 1 + the entry taken at level k; bytes beyond the group's level keep
    // the values of an earlier way. Groups at level 4 are never descended from.
    // Stops as soon as besuch returns false; the result is false then.
    using Besuch = std::function<bool(int stufe, farbe* gruppe)>;
    bool jedegruppe(const Besuch& besuch);

    // ---- drawing (marks/zeika.cpp: "zeichne Karte", a mark on a card;
    // marks/listenzeichnen.cpp)
    // The colour of a level's byte v: palette colour v - 1, white for 0.
    platform::Colour farbevon(int v) const;
    // Item d.item of the group the open mark dialog shows (knoten[ebene]):
    // the kind's sample, the digit, the title, ">" for a sub-group and the
    // bevels. With grau 1, an entry that allows no further use has a grey
    // digit and title.
    void zeichnen(const platform::DrawItem& d, int grau) const;
    // Palette colour d.item as a sample with its bevels.
    void zeichneneinf(const platform::DrawItem& d) const;
    // The sample of the entry being edited (mpos at ebene) in its editor.
    void zeichnentitel(platform::Canvas& c) const;
    // The bevel of a list item (zeit2: two edge colours): left and top edges
    // in a, bottom and right in b.
    static void zeit2(const platform::DrawItem& d, platform::Colour a, platform::Colour b);

    // ---- the section of the plan file (fzelle_datei.cpp)
    // Writes the tag, the palette, the display mode, one record per group
    // (kffvdsp), root first and then depth first as jedegruppe visits them,
    // and four zero bytes. Each entry carries the low half of its count of
    // the whole plan, which no reader takes; without zaehler it is 0, so that
    // the bytes change only with the catalogue.
    void kfsp(Schreiber& datei, bool zaehler = true);
    // One group's record: pfad and the group's ten entries.
    void kffvdsp(Schreiber& datei, const farbe* gruppe, bool zaehler = true) const;
    // Reads the section behind its tag into a new tree. A record's path leads
    // from the root to the first entry that has no sub-group yet, which gets
    // the record as its new sub-group; the bytes behind that step do not
    // matter. kflaalt reads the older form: nine colours (the tenth becomes
    // its default), nine entries per group (the tenth stays new), and a
    // stored maximum of 0 sets no limit. Both give 0 after "Dateifehler
    // Farbe" for a broken tree, and after their message when the section is
    // damaged or memory is short.
    int kfla(Leser& datei);
    int kflaalt(Leser& datei);

    // ---- working state of the mark dialogs, the drawing and the file code
    std::array<farbe*, ebenen> knoten{};  // the group shown at each level
    int ebene = 0;                        // level of the open mark dialog, 0..4
    Pfad mpos = keinpfad;                 // selection path
    Pfad zpos = keinpfad;                 // counting path
    int anzeige = 1;                      // 1 marks drawn as colours, 0 as numbers
    int gewaehlt = 0;                     // the last mark dialog: 1 chosen, 0 cancelled
    std::array<std::uint32_t, farbe::gruppengroesse> farben = standardfarben;
    std::array<std::uint8_t, ebenen - 1> pfad{};  // see jedegruppe

protected:
    // The kind's sample shape with its top-left corner at p, filled with the
    // current brush and outlined with the current pen.
    virtual void muster(platform::Canvas& c, platform::Point p) const = 0;
    // The card colour has one level: its list items show no digit and no ">".
    virtual bool einstufig() const { return false; }
    // Number display of triangles and squares: the card's path as five digits
    // and points centred in the box; nothing for a path without a choice.
    void zahlanzeige(platform::Canvas& c, const platform::Rect& box, const karte& k) const;

    // The titles along the card's path, each followed by a space: the deepest
    // entry first, or the root's entry first. "++" for a level that leads to
    // no entry.
    std::string gibtitelup(const karte& k) const;
    std::string gibtiteldown(const karte& k) const;

private:
    virtual std::string_view dateitag() const = 0;
    int kflesen(Leser& datei, int eintraege);
    // The group that the record with this path fills; nullptr after the message.
    farbe* lesegruppe(Leser& datei, const std::uint8_t* weg, std::size_t satzbytes);
    std::string titelpfad(const karte& k, bool tiefsterzuerst) const;
    bool lpgruppe(int stufe, farbe* gruppe, const Besuch& besuch);

    int status_ = keinbaum;
    int art_ = 0;
    farbe::Gruppe wurzel_;
};
