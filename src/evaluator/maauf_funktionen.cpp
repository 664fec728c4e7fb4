// The functions of the mask language and their dispatch. Each starts with
// the scan position behind "(", reads its arguments and leaves the scan
// position on the ")" that closes the call.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "evaluator/kombinationen.h"
#include "evaluator/maauf.h"
#include "marks/fzelle.h"
#include "marks/zelltext.h"
#include "platform/clock.h"

// Keyword, handler; the arguments in the comment.
const maauf::Eintrag maauf::funktionen[] = {
    {"STAND", &maauf::funstand},            // anything up to ")"
    {"DATE", &maauf::fundate},              // none
    {"TIME", &maauf::funtime},              // none
    {"INDEX", &maauf::funindex},            // identifier
    {"TITLE", &maauf::funtitel},            // identifier
    {"TITLE2", &maauf::funtitel2},          // identifier CO, LI or PA
    {"TEXT", &maauf::funtext},              // identifier [, text mark]
    {"NUM", &maauf::funnum},                // identifier [, text mark]
    {"ADJUST", &maauf::funsector},          // area or option word
    {"MAX", &maauf::funtabmax},             // identifier CC, TC, QC, TU or TD
    {"NOW", &maauf::funmoment},             // identifier CC, TC, QC, TU or TD
    {"COUNT", &maauf::funcounter},          // identifier list [, identifier, text mark]
    {"SUM", &maauf::funsum},                // identifier list, identifier [, text mark]
    {"SUMTITLE", &maauf::funsumtitel},      // identifier list, identifier
    {"SUMINDEX", &maauf::funsumindex},      // identifier list, identifier
    {"PRESENT", &maauf::funpresent},        // identifier, text mark, mask mark
    {"NOTPRESENT", &maauf::funnotpresent},  // identifier, text mark, mask mark
    {"USE", &maauf::funuse},                // identifier, mask mark
    {"NOTUSE", &maauf::funnotuse},          // identifier, mask mark
    {"ZERO", &maauf::funzero},              // numeric, mask mark
    {"NOTZERO", &maauf::funnotzero},        // numeric, mask mark
    {"FIND", &maauf::funmap},               // identifier list, mask mark
    {"BEGIN", &maauf::funbegin},            // identifier list [, mask mark]
    {"END", &maauf::funend},                // identifier list [, mask mark]
    {"FIRST", &maauf::funfirst},            // identifier list, mask mark
    {"ADD", &maauf::funadd},                // numeric, numeric
    {"SUB", &maauf::funsub},                // numeric, numeric
    {"MUL", &maauf::funmulti},              // numeric, numeric
    {"DIV", &maauf::fundiv},                // numeric, numeric
    {"IN", &maauf::funinin},                // variable, numeric
    {"OUT", &maauf::funout},                // variable
    {"M+", &maauf::funmadd},                // variable, numeric
    {"M-", &maauf::funmsub},                // variable, numeric
};

// A call in the mask is looked up once: the function found is kept for its
// place in the mask, which the walks of an area pass again and again.
bool maauf::sufun(funinfo& f) {
    // The place directly behind "(" is the key, so a hit does not compare the name again. That
    // holds because one place in one mask names one function; the entries have to be emptied
    // before another mask is evaluated.
    const auto stelle = static_cast<std::size_t>(lesepos - maskenstart);
    std::uint8_t* bekannt = stelle < gefunden.size() ? &gefunden[stelle] : nullptr;
    // The stored number is one higher than the table index, as 0 means not looked up yet: STAND at
    // index 0 is kept as 1, DATE as 2.
    if (bekannt && *bekannt) return (this->*funktionen[*bekannt - 1].behandlung)(f);
    // Whole names are compared, case included, so SUM and SUMTITLE do not get mixed up and the
    // order of the table has no influence on the lookup.
    for (std::size_t i = 0; i < std::size(funktionen); ++i)
        if (std::strcmp(funktionen[i].name, f.funktionsname) == 0) {
            if (bekannt) *bekannt = static_cast<std::uint8_t>(i + 1);
            return (this->*funktionen[i].behandlung)(f);
        }
    // One more than the name is marked, for the "(" that the scan position already stands behind.
    return feme(unbekannt, gFunktionsname, static_cast<int>(std::strlen(f.funktionsname)) + 1);
}

// ---- card data

bool maauf::funstand(funinfo& f) {
    if (!suklam()) return false;
    // Walks the identifiers in the order of their flags and writes one title per line. The flag is
    // set in the record itself because austitel takes its identifier from there; afterwards TD
    // remains set.
    for (int k = 0; k < kennungen; ++k) {
        f.kennung = static_cast<std::uint8_t>(1 << k);
        if (!austitel(f) || !trante(f) || !tranlf()) return false;
    }
    return true;
}

bool maauf::fundate(funinfo& f) {
    const std::tm t = platform::now();
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900: day 5, month 2 and year 124 become "05.03.2024".
    std::snprintf(text, sizeof text, "%02d.%02d.%4d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    // The record keeps just a pointer to the result, which must not point into the local array.
    // The member string outlives the call but is reused by the next generated title or number, so
    // the text is transferred at once.
    zwischen = text;
    f.ergebnis = zwischen.c_str();
    return trante(f);
}

bool maauf::funtime(funinfo& f) {
    const std::tm t = platform::now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour, t.tm_min);
    zwischen = text;
    f.ergebnis = zwischen.c_str();
    return trante(f);
}

bool maauf::funindex(funinfo& f) {
    // The order matters: ftken sets the flag, ausindex looks up the card's index for it, trante
    // copies that into the output. The first false ends the chain, so nothing is written after an
    // error.
    return ftken(f) && ausindex(f) && trante(f);
}

bool maauf::funtitel(funinfo& f) {
    return ftken(f) && austitel(f) && trante(f);
}

bool maauf::funtitel2(funinfo& f) {
    if (!ftken(f)) return false;
    const Kennung k = einzelkennung(f);
    // A second title line exists for the axes, not for colours or texts. The two marked characters
    // are the identifier just read.
    if (k != CO && k != LI && k != PA) return feme(hiernicht, gTitel, 2);
    f.ergebnis = achsentitel(f, k, true);
    return trante(f);
}

bool maauf::funtext(funinfo& f) {
    if (!ftkentm(f)) return false;
    if (*lesepos == ',') return feme(nureinargument, gKennung);
    // With a text mark, ftkentm has already searched it and set fundstelle. With the identifier
    // alone the whole text takes its place here.
    if (f.argzahl == 1) fttext(f);
    f.ergebnis = f.fundstelle;
    // The transfer ends at the first "[", so a section stops before the next heading. From a whole
    // text "abc[X]def" just "abc" is written.
    return tranteolf(f);
}

// Finds its text in the same way as TEXT, but zahlsu then writes the first number in it instead of
// the text.
bool maauf::funnum(funinfo& f) {
    if (!ftkentm(f)) return false;
    if (*lesepos == ',') return feme(nureinargument, gKennung);
    if (f.argzahl == 1) fttext(f);
    f.ergebnis = f.fundstelle;
    return zahlsu(f);
}

// ---- settings

bool maauf::funsector(funinfo& f) {
    // Each word sets one int member of the record through a member pointer. The call writes no
    // output; its effect is the changed record, which later functions evaluated on that record
    // read.
    struct Einstellung {
        const char* wort;
        int funinfo::*feld;
        int wert;
    };
    static constexpr Einstellung einstellungen[] = {
        {"CELL", &funinfo::bereichsart, kasu::zelle},
        {"LINE", &funinfo::bereichsart, kasu::zeile},
        {"COLUMN", &funinfo::bereichsart, kasu::spalte},
        {"BEHIND", &funinfo::bereichsart, kasu::hinter},
        {"PAGE", &funinfo::bereichsart, kasu::blatt},
        {"ALL", &funinfo::bereichsart, kasu::alles},
        {"INCLUDE", &funinfo::mitkarte, 1},
        {"EXCLUDE", &funinfo::mitkarte, 0},
        {"STOPCARD", &funinfo::biskarte, 1},
        {"STOPEND", &funinfo::biskarte, 0},
        {"UP", &funinfo::titelart, 5},
        {"DOWN", &funinfo::titelart, 6},
        {"SINGLE", &funinfo::titelart, 7},
        {"VAR", &funinfo::format, 0},
        {"FORM", &funinfo::format, 1},
    };
    constexpr int wortlaenge = 10;
    char wort[wortlaenge];
    int n = 0;
    for (char c; (c = *lesepos) != ')'; ++lesepos) {
        // The end of the mask and the opening brackets mean that the ")" is missing. Without the
        // test for NUL the loop would run past the end of the mask.
        if (c == '\0' || c == '(' || c == '[' || c == '{' || c == '}') return feme(offen, gBereich);
        // Ten characters fit. At the eleventh the scan position first steps over it, so that all
        // 11 characters are marked in the report.
        if (n == wortlaenge) {
            ++lesepos;
            return feme(zulang, gBereich, wortlaenge + 1);
        }
        wort[n++] = c;
    }
    if (n == 0) return feme(bereichfehlt, gBereich);
    for (const Einstellung& e : einstellungen) {
        // The array has no NUL, hence the comparison by length. Blanks are not removed, so "CELL "
        // with a trailing space is unknown.
        if (std::string_view(wort, n) == e.wort) {
            f.*e.feld = e.wert;
            return true;
        }
    }
    return feme(bereichunbekannt, gBereich, n);
}

// ---- mark rules

bool maauf::funtabmax(funinfo& f) {
    return maxwert(f, true);
}

bool maauf::funmoment(funinfo& f) {
    return maxwert(f, false);
}

// Shared by MAX and NOW. The catalogue fills the values for all area kinds in one lookup; the area
// chosen with ADJUST then picks one of them. The flag maxima selects the lookup, the caption of
// the error and the number format.
bool maauf::maxwert(funinfo& f, bool maxima) {
    if (!ftken(f)) return false;
    const karte& c = kartevon(f);
    const Kennung k = einzelkennung(f);
    std::int32_t alles = 0, blatt = 0;
    std::int16_t hinter = 0, zeile = 0, spalte = 0;
    bool da;
    if (k == CO || k == LI || k == PA) {
        return feme(hiernicht, gKennung);
    } else if (k == TU || k == TD) {
        const ZellText& texte = *textkatalog(k);
        // Text numbers count from 1, the catalogue's index from 0: text 3 is asked for as index 2.
        const int index = texte.textnummer(c) - 1;
        da = maxima ? texte.gibmaxmax(index, alles, blatt, hinter, zeile, spalte)
                    : texte.gibanzmax(index, alles, blatt, hinter, zeile, spalte);
    } else {
        const FZelle& farben = *farbkatalog(k);
        da = maxima ? farben.gibmaxmax(c, alles, blatt, hinter, zeile, spalte)
                    : farben.gibmaxanz(c, alles, blatt, hinter, zeile, spalte);
    }
    if (!da) return feme(nichtverwendet, maxima ? gMaximal : gCounter);
    long wert;
    switch (f.bereichsart) {
        case kasu::zelle:
            // A single cell holds one card, so the catalogue's values are not needed here.
            wert = 1;
            break;
        case kasu::zeile:
            wert = zeile;
            break;
        case kasu::spalte:
            wert = spalte;
            break;
        case kasu::hinter:
            wert = hinter;
            break;
        case kasu::blatt:
            wert = blatt;
            break;
        default:
            wert = alles;
            break;
    }
    // The value is whole, and ".00" is fixed text. For 12, VAR gives "12", FORM gives "12.00" for
    // NOW and, padded to eight places before the point, "      12.00" for MAX.
    return schreibeganz(f, wert, f.format == 0 ? "%ld" : maxima ? "%8ld.00" : "%ld.00");
}

// ---- area aggregates

bool maauf::funcounter(funinfo& f) {
    if (!ftliken(f)) return false;
    // The list has to be saved before the next argument is read, because ftken2 puts its own
    // identifier into kennung. From here on vergleich holds what the walked cards must share with
    // the current card.
    f.vergleich = f.kennung;
    f.argzahl = 1;
    if (*lesepos == ',') {
        ++lesepos;
        if (!ftken2(f)) return false;
        f.argzahl = 2;
        if (*lesepos == ',') {
            ++lesepos;
            if (!fttmosu(f)) return false;
            f.argzahl = 3;
        }
    }
    // An identifier without a text mark says nothing about what to count, so the call takes the
    // list alone or all three arguments.
    if (f.argzahl == 2) return feme(einoderdrei, gCounter);
    if (f.bereichsart == kasu::zelle) return feme(cellzuklein, gCounter);
    startsuche(f, f.mitkarte);
    long anzahl = 0;
    while (kaver(f)) {
        // The text search works on a copy for the walked card, so f keeps the position of the walk
        // and its settings. With the list alone every matching card counts and no text is
        // searched.
        funinfo karte = copyfun(f);
        if (f.argzahl == 1 || tmsuom(karte)) ++anzahl;
    }
    // The walk also ends when the user cancels. The check keeps a partial count from being written
    // as if it were the result.
    return !gestoppt() && schreibeganz(f, anzahl, f.format ? "%ld.00" : "%ld");
}

bool maauf::funsum(funinfo& f) {
    return summe(f, 0);
}

bool maauf::funsumtitel(funinfo& f) {
    return summe(f, 1);
}

bool maauf::funsumindex(funinfo& f) {
    return summe(f, 2);
}

// art 0 SUM: the first number of a text; 1 SUMTITLE and 2 SUMINDEX: the
// number that the title or the index begins with.
bool maauf::summe(funinfo& f, int art) {
    // Adds one number per matching card. A card whose number cannot be read ends the evaluation
    // with an error instead of counting as 0.
    if (!ftliken(f)) return false;
    f.vergleich = f.kennung;
    if (*lesepos == ')') return feme(kennungfehlt, gSumme);
    ++lesepos;
    if (!ftken2(f)) return false;
    f.argzahl = 2;
    if (*lesepos == ',') {
        if (art != 0) return feme(nurzwei, gSumme);
        ++lesepos;
        if (!fttmosu(f)) return false;
        f.argzahl = 3;
    }
    startsuche(f, f.mitkarte);
    double summe = 0;
    while (kaver(f)) {
        funinfo karte = copyfun(f);
        double wert = 0;
        bool gut;
        if (art == 0) {
            gut = (f.argzahl == 3 ? tmsu(karte) : fttext(karte));
            // zahlsuchen reads from ergebnis, while the searches leave their find in fundstelle,
            // so it is handed over before the number is sought.
            karte.ergebnis = karte.fundstelle;
            gut = gut && zahlsuchen(karte);
            wert = karte.zahl;
        } else {
            if (art == 1)
                austitel(karte);
            else
                ausindex(karte);
            std::size_t hinter;
            // At most 49 characters are looked at, and the number must stand at the beginning: "12
            // Teile" gives 12, "Teil 12" is an error. feme returns false, so gut stays false once
            // the error is reported.
            gut = lieszahl({karte.ergebnis, strnlen(karte.ergebnis, 49)}, wert, hinter) ||
                  feme(keineziffer, gSumme);
        }
        // The position added to the error report is that of the walked card, not of the card that
        // holds the call.
        if (!gut) return tranfepos(karte), false;
        summe += wert;
    }
    if (gestoppt()) return false;
    // An index sum in VAR form has no decimals: 12 becomes "      12", eight wide. The other cases
    // have two decimals and are ten wide, "     12.00", whatever the format says for SUM and
    // SUMTITLE.
    if (art == 2 && f.format == 0) return schreibezahl(f, summe, 8, 0);
    return schreibezahl(f, summe, 10, 2);
}

// ---- conditions

bool maauf::funpresent(funinfo& f) {
    return textmarkebedingung(f, true);
}

bool maauf::funnotpresent(funinfo& f) {
    return textmarkebedingung(f, false);
}

bool maauf::funuse(funinfo& f) {
    return nutzungbedingung(f, true);
}

bool maauf::funnotuse(funinfo& f) {
    return nutzungbedingung(f, false);
}

bool maauf::funzero(funinfo& f) {
    return nullbedingung(f, true);
}

bool maauf::funnotzero(funinfo& f) {
    return nullbedingung(f, false);
}

bool maauf::textmarkebedingung(funinfo& f, bool vorhanden) {
    if (!ftken2(f)) return false;
    if (*lesepos != ',') return feme(argumentfehlt, gTMarke);
    ++lesepos;
    if (!fttmosu(f)) return false;
    // A mark that is not there is a valid answer here, so its name is read without a search and
    // then looked for without a message.
    const bool da = tmsuom(f);
    if (*lesepos != ',') return feme(argumentfehlt, gPresent);
    ++lesepos;
    // The mask mark is read whether or not the condition holds, since the scan position must reach
    // the ")" in both cases.
    return ftmmarke(f) && bedingt(f, da == vorhanden);
}

bool maauf::nutzungbedingung(funinfo& f, bool benutzt) {
    if (!ftken2(f)) return false;
    if (*lesepos != ',') return feme(argumentfehlt, gPresent);
    ++lesepos;
    return ftmmarke(f) && bedingt(f, auswaktiv(f) == benutzt);
}

// A missing mask mark has the caption of the other conditions.
bool maauf::nullbedingung(funinfo& f, bool null) {
    // The argument is first evaluated into the output like other text. umparamet1 reads it back
    // from this position into wert1 and removes it again, so the position must be noted before
    // suchparamet runs.
    const char* argstart = schreibpos;
    if (!suchparamet(f) || !umparamet1(f, argstart)) return false;
    const double wert = f.wert1;
    if (*lesepos != ',') return feme(argumentfehlt, gPresent);
    ++lesepos;
    // ZERO and NOTZERO share the test: for the value 0 the left side is true, which runs the
    // section of ZERO and skips that of NOTZERO.
    return ftmmarke(f) && bedingt(f, (wert == 0) == null);
}

bool maauf::bedingt(funinfo& f, bool bedingung) {
    // An unmet condition is no error: nothing is written and the evaluation goes on.
    if (!bedingung) return true;
    // The section runs on its own record, so an ADJUST inside it does not change f. The variables
    // #A to #Z belong to the evaluator, and changes to them remain after the section.
    funinfo gleich = copyfungl(f);
    return abschnitt(gleich, f.maskenstelle);
}

// ---- area sections

bool maauf::funmap(funinfo& f) {
    return bereichabschnitte(f, false);
}

bool maauf::funfirst(funinfo& f) {
    return bereichabschnitte(f, true);
}

bool maauf::bereichabschnitte(funinfo& f, bool erste) {
    if (!ftliken(f)) return false;
    f.vergleich = f.kennung;
    if (*lesepos != ',') return feme(argumentfehlt, gMap);
    ++lesepos;
    if (!ftmmarke(f)) return false;
    // The combinations last for this one call, so each FIRST begins with none seen. For cards
    // coloured red, red, blue, FIRST with CC evaluates its section twice.
    Kombinationen gesehen;
    // FIRST walks the current card even when it is excluded (kaverfirst).
    if (erste)
        startfirst(f, gesehen);
    else
        startsuche(f, f.mitkarte);
    while (erste ? kaverfirst(f, gesehen) : kaver(f)) {
        funinfo karte = copyfun(f);
        // In nested walks each level adds the position of its own card on the way out, the
        // innermost first.
        if (!abschnitt(karte, f.maskenstelle)) return tranfepos(karte), false;
    }
    return !gestoppt();
}

bool maauf::funbegin(funinfo& f) {
    return lauf(f, false);
}

bool maauf::funend(funinfo& f) {
    return lauf(f, true);
}

bool maauf::lauf(funinfo& f, bool vorwaerts) {
    if (!ftliken(f)) return false;
    f.vergleich = f.kennung;
    const bool abschnittda = *lesepos == ',';
    if (abschnittda) {
        ++lesepos;
        if (!ftmmarke(f)) return false;
    }
    // The run is measured in both forms of the call, as the record for the section is copied from
    // f after this walk. The number itself is written when no mask mark is given.
    const long anzahl = kabegend(f, vorwaerts);
    if (gestoppt()) return false;
    if (!abschnittda) return schreibeganz(f, anzahl, f.format ? "%8ld.00" : "%ld");
    funinfo karte = copyfun(f);
    if (!abschnitt(karte, f.maskenstelle)) return tranfepos(karte), false;
    return true;
}

// ---- arithmetic and memory

bool maauf::funadd(funinfo& f) {
    return rechnen(f, '+');
}

bool maauf::funsub(funinfo& f) {
    return rechnen(f, '-');
}

bool maauf::funmulti(funinfo& f) {
    return rechnen(f, '*');
}

bool maauf::fundiv(funinfo& f) {
    return rechnen(f, '/');
}

bool maauf::rechnen(funinfo& f, char art) {
    // Both arguments are written behind this position, read back as wert1 and wert2 and removed,
    // so that just the result remains in the output.
    const char* argstart = schreibpos;
    if (!such2paramet(f) || !umparamet(f, argstart)) return false;
    switch (art) {
        case '+':
            f.wert1 += f.wert2;
            break;
        case '-':
            f.wert1 -= f.wert2;
            break;
        case '*':
            f.wert1 *= f.wert2;
            break;
        default:
            // Tested before dividing, so that no infinity or NaN gets into the output or into a
            // variable.
            if (f.wert2 == 0) return feme(nulldivision, gRechenfunktion);
            f.wert1 /= f.wert2;
            break;
    }
    return zahlaus(f);
}

bool maauf::funinin(funinfo& f) {
    return speichern(f, '=');
}

bool maauf::funmadd(funinfo& f) {
    return speichern(f, '+');
}

bool maauf::funmsub(funinfo& f) {
    return speichern(f, '-');
}

// The variable named first is the one changed, even when the value names
// another one.
bool maauf::speichern(funinfo& f, char art) {
    if (!bevar(f)) return false;
    // The reference is bound before the value is read, as reading a variable there may change
    // f.variable: in IN(#A,#B) it still refers to #A, index 0.
    double& variable = variablen[f.variable];
    if (*lesepos != ',') return feme(argumentfehlt, gSpeicher);
    ++lesepos;
    const char* argstart = schreibpos;
    if (!suchparamet(f) || !umparamet1(f, argstart)) return false;
    // Nothing is written to the output. As the variables are shared by all records, M+ in a
    // section of FIND adds up over the walked cards: values 5 and 3 raise the variable by 8.
    switch (art) {
        case '=':
            variable = f.wert1;
            break;
        case '+':
            variable += f.wert1;
            break;
        default:
            variable -= f.wert1;
            break;
    }
    return true;
}

bool maauf::funout(funinfo& f) {
    if (!bevarmaus(f)) return false;
    if (*lesepos == ',') return feme(nureinargument, gSpeicher);
    return true;
}
