#include "csv/felder.h"

#include <algorithm>

#include "platform/basic/codepage.h"

namespace csv {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool gueltig(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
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
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            code = code << 6 | (f & 0x3F);
        }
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

void feld(std::string& zeile, std::string_view wert) {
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

std::string alsutf8(std::string_view datei) {
    if (datei.starts_with(bom)) datei.remove_prefix(bom.size());
    return gueltig(datei) ? std::string(datei) : codepage::toUtf8(datei);
}

std::string_view getrimmt(std::string_view s) {
    const std::size_t a = s.find_first_not_of(leerraum);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(leerraum) - a + 1);
}

std::string zitat(std::string_view utf8) {
    constexpr std::size_t laenge = 40;
    if (utf8.size() <= laenge) return "\"" + codepage::fromUtf8(utf8) + "\"";
    return "\"" + codepage::fromUtf8(utf8.substr(0, laenge)) + "\x85\"";
}

Zeilenleser::Zeilenleser(std::string_view text) : text_(text) {
    const std::string_view erste = text.substr(0, text.find('\n'));
    trenner_ = erste.find(';') != std::string_view::npos ? ';' : ',';
}

void Zeilenleser::ueberspringen() {
    const std::size_t ende = text_.find('\n', pos_);
    pos_ = ende == std::string_view::npos ? text_.size() : ende + 1;
}

bool Zeilenleser::naechste(std::vector<std::string>& felder, std::string& fehler) {
    felder.clear();
    fehler.clear();
    if (pos_ >= text_.size()) return false;
    ++nummer_;
    const std::size_t anfang = pos_;
    auto fehlerhaft = [&](const char* grund) {
        felder.clear();
        fehler = grund;
        pos_ = anfang;
        ueberspringen();
        return true;
    };
    std::string wert;
    for (;;) {
        if (pos_ - anfang > laengste) return fehlerhaft("Zeile zu lang");
        wert.clear();
        // Blanks around the quotes of a quoted field are no part of it.
        const std::size_t zeichen = ohneblanks(text_, pos_);
        if (zeichen < text_.size() && text_[zeichen] == '"') {
            pos_ = zeichen + 1;
            for (;;) {
                if (pos_ >= text_.size())
                    return fehlerhaft("Anf\xFChrungszeichen nicht geschlossen");
                if (pos_ - anfang > laengste) return fehlerhaft("Zeile zu lang");
                const char c = text_[pos_++];
                if (c != '"') {
                    wert += c;
                } else if (pos_ < text_.size() && text_[pos_] == '"') {
                    wert += '"';
                    ++pos_;
                } else {
                    break;
                }
            }
            pos_ = ohneblanks(text_, pos_);
            const std::string_view danach = text_.substr(pos_, 2);
            if (!danach.empty() && danach[0] != trenner_ && danach[0] != '\n' && danach != "\r\n")
                return fehlerhaft(
                    "Zeichen nach dem schlie\xDF"
                    "enden Anf\xFChrungszeichen");
        } else {
            std::size_t bis = pos_;
            while (bis < text_.size() && text_[bis] != trenner_ && text_[bis] != '\n' &&
                   text_[bis] != '"')
                ++bis;
            if (bis < text_.size() && text_[bis] == '"')
                return fehlerhaft("Anf\xFChrungszeichen in einem Feld ohne Anf\xFChrungszeichen");
            wert.assign(text_.substr(pos_, bis - pos_));
            pos_ = bis;
        }
        if (pos_ - anfang > laengste) return fehlerhaft("Zeile zu lang");
        felder.emplace_back(getrimmt(wert));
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
