#pragma once
// The card list's file form: lines of fields separated by ';' (',' is read
// too), quoted as RFC 4180 has it, in UTF-8 with a byte order mark (read also
// without one, and in code page 1252). A text that a spreadsheet would take
// for a number, a date, a time, a truth value or a formula is written as the
// formula ="text", which it shows as the text and writes back as the text.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// The columns, in the order of every line; the first line names them.
inline constexpr std::array<std::string_view, 11> spalten = {
    "Blatt",       "Zeile",        "Spalte",       "Blatttitel", "Zeilentitel", "Spaltentitel",
    "Kartenfarbe", "Viereckfarbe", "Dreieckfarbe", "Text oben",  "Text unten"};

inline constexpr std::string_view bom = "\xEF\xBB\xBF";

// The names of the columns, separated by ';', as the first line has them.
std::string kopf();

// Whether a spreadsheet keeps the text as it stands. A digit may make it a
// number, a date or a time ("0815", "1/2", "12:30", "Mai 25", "MO 10.03.25"),
// a sign, "=" or "@" first a formula, and a truth value's word a truth value;
// the digits of the names by number ("#3", "PKW > #5") stay text.
bool bleibttext(std::string_view text);

// Appends the text as a field: as the formula ="text" (its quotes doubled)
// when a spreadsheet would not keep it, and in quotes when it holds a
// separator, a quote or a line break, with its quotes doubled.
void feld(std::string& zeile, std::string_view wert);

// Whether a field has the form of that formula, which the reader reads as
// its text.
bool formelform(std::string_view f);

// The text of a file in UTF-8, without its byte order mark: the file's own
// bytes when they are valid UTF-8, else those of code page 1252 converted
// into umgewandelt.
std::string_view alsutf8(std::string_view datei, std::string& umgewandelt);

// The whitespace that the reader takes off both ends of a field.
constexpr bool leerraum(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
std::string_view getrimmt(std::string_view s);

// A field's text quoted for a message in code page 1252, cut after 40 bytes.
std::string zitat(std::string_view utf8);

// Splits a text into lines of fields. A quoted field may hold separators and
// line breaks; a line is never longer than laengste bytes. The fields are
// views into the text, or into the reader for a quoted field with doubled
// quotes, valid until the next line is read.
class Zeilenleser {
public:
    static constexpr std::size_t laengste = 4096;

    // The separator is ';' when the first line holds one, else ','.
    explicit Zeilenleser(std::string_view text);

    // The next line: its fields (trimmed, a formula ="text" read as its text)
    // and its number from 1; false at the end of the text. A line that cannot be read gives its
    // reason in fehler (code page 1252) and no fields; the reader goes on behind the next line
    // break.
    bool naechste(std::vector<std::string_view>& felder, std::string& fehler);
    int nummer() const { return nummer_; }

private:
    void ueberspringen();
    std::string_view formeltext(std::string_view f);

    std::string_view text_;
    std::array<bool, 256> halt_{};  // the bytes that end an unquoted field
    std::string ungequotet_;        // the quoted fields of the line with doubled quotes
    std::size_t pos_ = 0;
    char trenner_ = ';';
    int nummer_ = 0;
};

}  // namespace csv
