// The argument scanners of the mask functions: identifiers and identifier
// lists, text mark and mask mark names, numbers, variables and nested calls.
// Each reads from the scan position and leaves it on the character that ends
// its argument; none steps over the end of the text.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "evaluator/maauf.h"

namespace {

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Characters that end every argument with "Funktion offen." or "Argument fehlt.".
bool abbruch(char c) {
    return c == '\0' || c == '(' || c == '[' || c == '{' || c == '}';
}

}  // namespace

// ---- identifiers

bool maauf::kennung(funinfo& f, bool listenglied) {
    char zeichen[2];
    int n = 0;
    for (;;) {
        const char c = *lesepos;
        if (abbruch(c)) return feme(offen, gKennung);
        if (c == ' ' && !listenglied) {
            ++lesepos;
            continue;
        }
        if (c == ')' || c == ',' || c == ' ') {
            if (n != 2) return feme(zweizeichen, gKennung, n);
            if (listenglied && zeichen[0] == '*' && zeichen[1] == '*') {
                f.kennung = 0;
                return true;
            }
            return kensu(f, zeichen);
        }
        ++lesepos;
        if (n == 2) return feme(zweizeichen, gKennung, 3);
        zeichen[n++] = c;
    }
}

bool maauf::kensu(funinfo& f, const char* zeichen) {
    for (int k = 0; k < kennungen; ++k) {
        if (zeichen[0] == kennungsnamen[k][0] && zeichen[1] == kennungsnamen[k][1]) {
            f.kennung |= static_cast<std::uint8_t>(1 << k);
            return true;
        }
    }
    return feme(kennungunbekannt, gKennung, 2);
}

bool maauf::ftken(funinfo& f) {
    if (!ftken2(f)) return false;
    if (*lesepos == ',') return feme(nureinargument, gKennung);
    return true;
}

bool maauf::ftken2(funinfo& f) {
    f.kennung = 0;
    return kennung(f);
}

// Members separated by exactly one space.
bool maauf::ftliken(funinfo& f) {
    f.kennung = 0;
    if (!kennung(f, true)) return false;
    while (*lesepos == ' ') {
        ++lesepos;
        if (!kennung(f, true)) return false;
    }
    return true;
}

bool maauf::ftkentm(funinfo& f) {
    f.argzahl = 1;
    if (!ftken2(f)) return false;
    if (*lesepos != ',') return true;
    ++lesepos;
    f.argzahl = 2;
    return fttm(f);
}

// ---- names of text marks and mask marks

bool maauf::markelesen(char* name, Gruppe g) {
    int n = 0;
    for (;;) {
        const char c = *lesepos;
        if (abbruch(c)) return feme(offen, g);
        if (c == ' ') {
            ++lesepos;
            continue;
        }
        if (c == ')' || c == ',') {
            name[n] = '\0';
            if (n < 2) return feme(markekurz, g, n);
            return true;
        }
        ++lesepos;
        if (n == funinfo::namenlaenge) return feme(zweizeichen, gKennung, n + 1);
        name[n++] = c;
    }
}

bool maauf::fttm(funinfo& f) {
    return fttmosu(f) && tmsu(f);
}

bool maauf::fttmosu(funinfo& f) {
    if (!markelesen(f.markenname, gTextmarke)) return false;
    f.textmarke = f.markenname;
    return true;
}

bool maauf::ftmmarke(funinfo& f) {
    return markelesen(f.maskenmarke, gTMarke) && mmsu(f);
}

// STAND ignores its arguments; "{" is skipped like any other character.
bool maauf::suklam() {
    for (;;) {
        const char c = *lesepos;
        if (c == ')') return true;
        if (c == '\0' || c == '(' || c == '[' || c == '}') return feme(offen, gFunktionsname);
        ++lesepos;
    }
}

// ---- numeric arguments: their text goes into the output and is read back

bool maauf::suchparamet(funinfo& f) {
    while (*lesepos == ' ') ++lesepos;
    const char c = *lesepos;
    if (abbruch(c) || c == ')' || c == ',') return feme(argumentfehlt, gRechenfunktion);
    if (c == '#') return bevarmaus(f);
    if (c == '+' || c == '-') {
        if (!schreibe(c, gRechenfunktion)) return false;
        ++lesepos;
        return bezahl();
    }
    if (ziffer(c)) return bezahl();
    return befun2(f);
}

// A sign without digits is a missing argument.
bool maauf::bezahl() {
    bool geschrieben = false;
    for (;;) {
        const char c = *lesepos;
        if (ziffer(c) || c == '.') {
            if (!schreibe(c, gRechenfunktion)) return false;
            ++lesepos;
            geschrieben = true;
        } else if (c == ' ') {
            ++lesepos;
        } else if (c == ')' || c == ',') {
            if (!geschrieben) return feme(argumentfehlt, gRechenfunktion);
            return schreibe(' ', gRechenfunktion);
        } else if (abbruch(c)) {
            return feme(argumentfehlt, gRechenfunktion);
        } else {
            ++lesepos;
            return feme(keineziffer, gRechenfunktion, 1);
        }
    }
}

// The first character stands for the "#" and is not looked at; a "#" with
// no letter before ")" or "," is "Keine Variable.".
bool maauf::bevar(funinfo& f) {
    if (*lesepos == '\0') return feme(argumentfehlt, gRechenfunktion);
    ++lesepos;
    char c = *lesepos;
    if (abbruch(c)) return feme(argumentfehlt, gRechenfunktion);
    if (c == ' ' || c == ')' || c == ',') return feme(keinevariable, gRechenfunktion);
    ++lesepos;
    if (c < 'A' || c > 'Z') return feme(keinevariable, gRechenfunktion, 1);
    f.variable = c - 'A';
    for (;;) {
        c = *lesepos;
        if (c == ')' || c == ',') return true;
        if (c == ' ') {
            ++lesepos;
        } else if (abbruch(c)) {
            return feme(argumentfehlt, gRechenfunktion);
        } else {
            ++lesepos;
            return feme(variablelang, gRechenfunktion, 1);
        }
    }
}

bool maauf::bevarmaus(funinfo& f) {
    if (!bevar(f)) return false;
    f.wert1 = variablen[f.variable];
    return zahlaus(f) && schreibe(' ', gRechenfunktion);
}

// False without a message when the second argument is missing.
bool maauf::such2paramet(funinfo& f) {
    f.argzahl = 0;
    if (!suchparamet(f)) return false;
    f.argzahl = 1;
    if (*lesepos != ',') return false;
    ++lesepos;
    if (!suchparamet(f)) return false;
    f.argzahl = 2;
    return true;
}

namespace {

// What the arguments wrote since argstart, at most 99 characters.
std::string_view argumenttext(const char* argstart, const char* schreibpos) {
    const std::ptrdiff_t n = std::clamp<std::ptrdiff_t>(schreibpos - argstart, 0, 99);
    return {argstart, static_cast<std::size_t>(n)};
}

}  // namespace

bool maauf::umparamet1(funinfo& f, const char* argstart) {
    std::size_t hinter;
    if (!lieszahl(argumenttext(argstart, schreibpos), f.wert1, hinter))
        return feme(keinezahlargument, gRechenfunktion);
    schreibpos = const_cast<char*>(argstart);
    return true;
}

bool maauf::umparamet(funinfo& f, const char* argstart) {
    const std::string_view text = argumenttext(argstart, schreibpos);
    std::size_t hinter1, hinter2;
    if (!lieszahl(text, f.wert1, hinter1) || !lieszahl(text.substr(hinter1), f.wert2, hinter2))
        return feme(keinezahlargument, gRechenfunktion);
    schreibpos = const_cast<char*>(argstart);
    return true;
}

bool maauf::lieszahl(std::string_view text, double& wert, std::size_t& hinter) {
    const char* p = text.data();
    const char* const e = p + text.size();
    auto ziffern = [&p, e] {
        const char* a = p;
        while (p < e && ziffer(*p)) ++p;
        return p - a;
    };
    while (p < e && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    const bool minus = p < e && *p == '-';
    if (p < e && (*p == '+' || *p == '-')) ++p;
    const char* const anfang = p;
    const std::ptrdiff_t vorkomma = ziffern();
    const char* const komma = p;
    std::ptrdiff_t nachkomma = 0;
    if (p < e && *p == '.') {
        ++p;
        nachkomma = ziffern();
    }
    if (vorkomma + nachkomma == 0) return false;
    // An exponent counts only with its digits.
    long exponent = 0;
    if (p < e && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negativ = q < e && *q == '-';
        if (q < e && (*q == '+' || *q == '-')) ++q;
        const char* const z = q;
        while (q < e && ziffer(*q)) ++q;
        if (q > z) {
            if (std::from_chars(z, q, exponent).ec != std::errc()) exponent = 1000000;
            if (negativ) exponent = -exponent;
            p = q;
        }
    }
    if (std::from_chars(anfang, p, wert, std::chars_format::general).ec ==
        std::errc::result_out_of_range) {
        // Too large or too small: the place of the first digit that is not 0 tells.
        const char* a = anfang;
        while (a < komma && *a == '0') ++a;
        long stelle = komma - a;
        if (stelle == 0) {
            const char* n = komma + 1;
            while (n < p && *n == '0') ++n;
            stelle = -(n - komma - 1);
        }
        wert = stelle + exponent > 0 ? HUGE_VAL : 0.0;
    }
    if (minus) wert = -wert;
    hinter = static_cast<std::size_t>(p - text.data());
    return true;
}
