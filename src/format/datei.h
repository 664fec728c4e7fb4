#pragma once
// The byte form of plan files: 10-byte tags, little-endian 16- and 32-bit
// numbers, 9-byte title fields and stored texts (a 16-bit length L, 0 for
// none, else the text and its NUL in L bytes). Schreiber and Leser work in
// memory or on a file in blocks; Leser checks every count and length against
// what remains of the file before anything is obtained.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/nnzelle.h"
#include "format/pruefsumme.h"
#include "format/titelfeld.h"
#include "platform/ergebnis.h"
#include "platform/files.h"

// The section tags.
namespace abschnitt {
inline constexpr std::size_t taglaenge = 10;
inline constexpr std::string_view spalten = "@QZTAX1.00";
inline constexpr std::string_view zeilen = "@QZTAY1.00";
inline constexpr std::string_view blaetter = "@QZTAZ1.01";
inline constexpr std::string_view blaetteralt = "@QZTAZ1.00";
inline constexpr std::string_view tafel = "@QZTAF1.00";
inline constexpr std::string_view texteoben = "@QZKTO1.01";
inline constexpr std::string_view texteobenalt = "@QZKTO1.00";
inline constexpr std::string_view texteunten = "@QZKTU1.01";
inline constexpr std::string_view texteuntenalt = "@QZKTU1.00";
inline constexpr std::string_view kartenfarben = "@QZKFF1.01";
inline constexpr std::string_view kartenfarbenalt = "@QZKFF1.00";
inline constexpr std::string_view dreieckfarben = "@QZKFD1.01";
inline constexpr std::string_view dreieckfarbenalt = "@QZKFD1.00";
inline constexpr std::string_view viereckfarben = "@QZKFV1.01";
inline constexpr std::string_view viereckfarbenalt = "@QZKFV1.00";
inline constexpr std::string_view masken = "@QZMAS1.00";
inline constexpr std::string_view ablage = "@QZKAB1.00";
inline constexpr std::string_view ende = "@QZPLA1.04";
}  // namespace abschnitt

// Writes into memory (bytes), or passes its bytes on to a file in blocks.
// Once more than a block goes to the file, the blocks are written by a
// thread of its own while the next is filled: nothing else writes to the
// file until ende.
class Schreiber {
public:
    Schreiber();
    explicit Schreiber(platform::OutputFile& datei);
    ~Schreiber();
    Schreiber(const Schreiber&) = delete;
    Schreiber& operator=(const Schreiber&) = delete;

    void tag(std::string_view t);
    void b8(std::uint8_t v) { *platz(1) = v; }
    // The low 16 bits of v.
    void b16(int v);
    void b32(std::int32_t v);
    // n new bytes at the end, to be filled by the caller.
    std::uint8_t* platz(std::size_t n);
    // The 9 bytes of a title field as they are.
    void titel(const Titelfeld& feld);
    // A stored text: none and the empty text both as length 0. A text longer
    // than a length field can count is cut.
    void text(const Textblock& t);

    // What was written, when it went into memory.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // From now on the bytes are summed as they pass on to the file; the
    // checksum (Pruefsumme) of every byte written, once summieren was called
    // before the first.
    void summieren() { summieren_ = true; }
    std::uint64_t pruefsumme() const;
    // Passes the rest on to the file; false when any write to it failed.
    bool ende();

private:
    class Nachlauf;

    void weiter();

    std::vector<std::uint8_t> bytes_;
    platform::OutputFile* datei_ = nullptr;
    Pruefsumme weitergegeben_;  // of the bytes passed on to the file
    bool summieren_ = false;
    bool geschrieben_ = true;
    // Writes the blocks, into weitergegeben_: the last member, ended first.
    std::unique_ptr<Nachlauf> nachlauf_;
};

// Every read that finds the file cut off, and every count or value that the
// file cannot hold, reports "Dateiabschnitt <tag> ist fehlerhaft!" (caption
// "Datei typenfehler") for the section being read, once, and gives false. A
// text whose block cannot be obtained reports "Speicher zu klein!". The
// reports are kept, in their order, for whoever shows them.
class Leser {
public:
    // Reads the bytes in memory.
    explicit Leser(std::span<const std::uint8_t> bytes) : bytes_(bytes), groesse_(bytes.size()) {}
    // Reads the file in blocks.
    explicit Leser(platform::InputFile& datei) : datei_(&datei), groesse_(datei.size()) {}

    // What the reader reported so far.
    const std::vector<Meldung>& meldungen() const { return meldungen_; }
    // Adds a report of the reader's caller; false.
    bool melden(std::string text, std::string titel);
    // What remains of the file.
    std::uint64_t rest() const { return groesse_ - vorher_ - pos_; }

    // The next tag, which becomes the section being read. False, without a
    // message, when fewer than 10 bytes remain.
    bool tag(std::string_view& t);

    bool b8(std::uint8_t& v);
    bool b16(int& v);  // signed
    bool b32(std::int32_t& v);
    // The next n bytes, valid until the next read.
    bool bytes(std::size_t n, const std::uint8_t*& p);
    // A title field: the text up to its NUL, at most 8 characters.
    bool titel(Titelfeld& feld);
    // A stored text; an empty one reads as none.
    bool text(Textblock& t);
    // A 16-bit count, not negative, whose records, each at least `je` bytes
    // long, fit into what remains.
    bool anzahl(int& n, std::size_t je);

    // Reports the section being read, or the one named, as damaged; false.
    bool fehler();
    bool fehler(std::string_view tag);
    // "Speicher zu klein!"; false.
    bool speicherfehler();

private:
    // The next n bytes are at hand, read into the block when they were not;
    // false when the file ends before them.
    bool da(std::size_t n);
    bool nachladen(std::size_t n);

    std::span<const std::uint8_t> bytes_;  // the bytes at hand, pos_ the next
    std::size_t pos_ = 0;
    platform::InputFile* datei_ = nullptr;
    std::vector<std::uint8_t> block_;
    std::uint64_t groesse_;
    std::uint64_t vorher_ = 0;  // the bytes of the file before bytes_
    std::array<char, abschnitt::taglaenge> abschnitt_{};
    bool gemeldet_ = false;
    std::vector<Meldung> meldungen_;
};

// Writes the file pfad through a writer, all or nothing; refused with the
// message that names the file.
Ergebnis dateispeichern(const std::string& pfad, const std::function<void(Schreiber&)>& inhalt);
