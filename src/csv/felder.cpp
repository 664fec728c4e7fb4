#include "csv/felder.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "platform/basic/codepage.h"

namespace csv {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool gueltig(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain ASCII, most of a card list, eight bytes at a time.
        std::uint64_t acht = 0;
        if (i + sizeof acht <= s.size()) {
            std::memcpy(&acht, s.data() + i, sizeof acht);
            // The mask picks the top bit of each of the eight bytes, so zero means eight ASCII
            // bytes in either byte order. With fewer than eight bytes left, the single-byte steps
            // below take over.
            if ((acht & 0x8080808080808080u) == 0) {
                i += sizeof acht;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned code = 0, kleinste = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            n = 1, code = b & 0x1F, kleinste = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2, code = b & 0x0F, kleinste = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3, code = b & 0x07, kleinste = 0x10000;
        } else {
            return false;
        }
        // The last byte of the sequence stands at i + n, so a sequence cut off by the end of the
        // text is invalid.
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            code = code << 6 | (f & 0x3F);
        }
        // C3 A9 gives 3 << 6 | 0x29 = 0xE9, which is at least 0x80 and passes; C0 80 gives 0,
        // below kleinste, an overlong form.
        if (code < kleinste || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// The first position from pos on whose character is not a blank or a tab.
std::size_t ohneblanks(std::string_view s, std::size_t pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    return pos;
}

}  // namespace

std::string kopf() {
    std::string text;
    for (std::string_view s : spalten) text += (text.empty() ? "" : ";") + std::string(s);
    return text;
}

bool bleibttext(std::string_view text) {
    if (text.empty()) return true;
    if (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The digits of a name by number ("#3", "PKW > #5") count for none.
        if (text[i] == '#')
            while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))
                ++i;
        else if (std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    for (std::string_view wort : {"TRUE", "FALSE", "WAHR", "FALSCH"})
        if (std::equal(text.begin(), text.end(), wort.begin(), wort.end(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            return false;
    return true;
}

void feld(std::string& zeile, std::string_view wert) {
    if (!bleibttext(wert)) {
        // ="wert" with its quotes doubled, in quotes with all quotes doubled again.
        zeile += "\"=\"\"";
        for (char c : wert) {
            if (c == '"') zeile += "\"\"\"";
            zeile += c;
        }
        zeile += "\"\"\"";
        return;
    }
    if (wert.find_first_of(";,\"\r\n") == std::string_view::npos) {
        zeile += wert;
        return;
    }
    zeile += '"';
    for (char c : wert) {
        if (c == '"') zeile += '"';
        zeile += c;
    }
    zeile += '"';
}

bool formelform(std::string_view f) {
    if (f.size() < 3 || !f.starts_with("=\"") || f.back() != '"') return false;
    const std::string_view innen = f.substr(2, f.size() - 3);
    for (std::size_t i = 0; i < innen.size(); ++i)
        if (innen[i] == '"' && (i + 1 == innen.size() || innen[++i] != '"')) return false;
    return true;
}

std::string_view alsutf8(std::string_view datei, std::string& umgewandelt) {
    if (datei.starts_with(bom)) datei.remove_prefix(bom.size());
    // The result points into datei or into umgewandelt, so both must live as long as it is used.
    if (gueltig(datei)) return datei;
    umgewandelt = codepage::toUtf8(datei);
    return umgewandelt;
}

std::string_view getrimmt(std::string_view s) {
    std::size_t a = 0, e = s.size();
    while (a < e && leerraum(s[a])) ++a;
    while (e > a && leerraum(s[e - 1])) --e;
    return s.substr(a, e - a);
}

std::string zitat(std::string_view utf8) {
    constexpr std::size_t laenge = 40;
    if (utf8.size() <= laenge) return "\"" + codepage::fromUtf8(utf8) + "\"";
    return "\"" + codepage::fromUtf8(utf8.substr(0, laenge)) + "\x85\"";
}

// A line's fields with doubled quotes together hold fewer bytes than the
// line, and the texts of its formulas fewer again, so the views into them
// stay valid while the line is read.
Zeilenleser::Zeilenleser(std::string_view text) : text_(text) {
    const std::string_view erste = text.substr(0, text.find('\n'));
    trenner_ = erste.find(';') != std::string_view::npos ? ';' : ',';
    // A '\r' does not end a field: before the line break it becomes the tail of an unquoted field,
    // and getrimmt takes it off.
    for (char c : {trenner_, '\n', '"'}) halt_[static_cast<unsigned char>(c)] = true;
    ungequotet_.reserve(2 * laengste);
}

// The text of a field of the form ="text"; any other field as it is. Its
// quotes undoubled go behind the line's other fields, which hold fewer bytes
// than the line.
std::string_view Zeilenleser::formeltext(std::string_view f) {
    if (!formelform(f)) return f;
    const std::string_view innen = f.substr(2, f.size() - 3);
    if (innen.find('"') == std::string_view::npos) return innen;
    const std::size_t von = ungequotet_.size();
    for (std::size_t i = 0; i < innen.size(); ++i) {
        ungequotet_ += innen[i];
        if (innen[i] == '"') ++i;
    }
    return std::string_view(ungequotet_).substr(von);
}

void Zeilenleser::ueberspringen() {
    const std::size_t ende = text_.find('\n', pos_);
    pos_ = ende == std::string_view::npos ? text_.size() : ende + 1;
}

bool Zeilenleser::naechste(std::vector<std::string_view>& felder, std::string& fehler) {
    felder.clear();
    fehler.clear();
    ungequotet_.clear();
    if (pos_ >= text_.size()) return false;
    ++nummer_;
    const std::size_t anfang = pos_, letzte = anfang + laengste;  // the last place of the line
    auto fehlerhaft = [&](const char* grund) {
        felder.clear();
        fehler = grund;
        pos_ = anfang;
        ueberspringen();
        return true;
    };
    for (;;) {
        if (pos_ > letzte) return fehlerhaft("Zeile zu lang");
        std::string_view wert;
        // Blanks around the quotes of a quoted field are no part of it.
        const std::size_t zeichen = ohneblanks(text_, pos_);
        if (zeichen < text_.size() && text_[zeichen] == '"') {
            pos_ = zeichen + 1;
            std::size_t von = pos_;  // the start of the field's bytes not yet taken
            const std::size_t puffer = ungequotet_.size();
            bool verdoppelt = false;
            for (;;) {
                const std::size_t quote = std::min(text_.find('"', pos_), text_.size());
                // The line is too long when a byte beyond its last place is read.
                const std::size_t zulang = std::max(pos_, letzte + 1);
                if (zulang <= quote && zulang < text_.size()) return fehlerhaft("Zeile zu lang");
                if (quote == text_.size())
                    return fehlerhaft("Anf\xFChrungszeichen nicht geschlossen");
                pos_ = quote + 1;
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    ungequotet_.append(text_.substr(von, pos_ - von));
                    von = ++pos_;
                    verdoppelt = true;
                    continue;
                }
                wert = text_.substr(von, quote - von);
                if (verdoppelt) {
                    ungequotet_.append(wert);
                    wert = std::string_view(ungequotet_).substr(puffer);
                }
                break;
            }
            pos_ = ohneblanks(text_, pos_);
            const std::string_view danach = text_.substr(pos_, 2);
            if (!danach.empty() && danach[0] != trenner_ && danach[0] != '\n' && danach != "\r\n")
                return fehlerhaft(
                    "Zeichen nach dem schlie\xDF"
                    "enden Anf\xFChrungszeichen");
        } else {
            std::size_t bis = pos_;
            while (bis < text_.size() && !halt_[static_cast<unsigned char>(text_[bis])]) ++bis;
            if (bis < text_.size() && text_[bis] == '"')
                return fehlerhaft("Anf\xFChrungszeichen in einem Feld ohne Anf\xFChrungszeichen");
            wert = text_.substr(pos_, bis - pos_);
            pos_ = bis;
        }
        if (pos_ > letzte) return fehlerhaft("Zeile zu lang");
        felder.push_back(formeltext(getrimmt(wert)));
        if (pos_ < text_.size() && text_[pos_] == trenner_) {
            ++pos_;
            continue;
        }
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
    }
}

}  // namespace csv
