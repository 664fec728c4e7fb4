// The mask evaluator: the driver over the card or the cards of an area, the
// scanning of text and function areas, the error report and the writing
// into the output buffer.
#include "evaluator/maauf.h"

#include <algorithm>
#include <cstring>

#include "board/kzelle.h"
#include "plan/planer.h"
#include "platform/messages.h"

// Indexed by Meldung, so the order must follow the values of that enumeration; a shifted entry
// would report the wrong error.
const char* const maauf::fe[meldungen] = {
    "* Umsetzspeicher zu klein *",
    "Funktionsbereich nicht abgeschlossen.",
    "Funktion offen.",
    ") ohne (.",
    "Funktionsname zu lang.",
    "Funktion unbekannt.",
    "Funktion hat nur ein Argument.",
    "Kennung besteht aus 2 Zeichen!",
    "Kennung unbekannt?",
    "Kennung hier nicht!",
    "Marke hat min. 2 Zeichen.",
    "Kein Text vorhanden.",
    "Textmarke nicht gefunden.",
    "Kein Text keine Zahl.",
    "Keine Zahl im Text.",
    "Gefundene Zahl zu gro\xDF.",
    "Bereich-angabe fehlt.",
    "Zu lang.",
    "Bereichsname unbekannt.",
    "Kennung fehlt.",
    "1 oder 3 Argumente.",
    "Argument fehlt.",
    "Maskenmarke nicht gefunden.",
    "Keine Ziffer.",
    "Funktionargument ergibt keine Zahl.",
    "Stapelspeicher voll.",
    "Division durch Null.",
    "Ergebnis hat zu viele Stellen.",
    "Keine Variable.",
    "Variable hat nur 1 Zeichen.",
    "Nur zwei Argumente.",
    "Kenngruppe nicht verwendet.",
    "Bereich CELL zu klein.",
    "Auswertung abgebrochen.",
};

// Indexed by Gruppe in the same way: it tells which part of the evaluation reported the message.
const char* const maauf::fugr[gruppen] = {
    "+ Text +",    "+ Name +",    "+ Trans +",          "+ LF-Trans +", "+ Funktionsname +",
    "+ Kennung +", "+ Titel +",   "+ Textmarke +",      "+ Zahl +",     "+ Bereich +",
    "+ Maximal +", "+ Counter +", "+ Summe +",          "+ Present +",  "+ T-Marke +",
    "+ M-Marke +", "+ Map +",     "+ Rechenfunktion +", "+ Speicher +", "+ Abbruch +",
};

namespace {

// Function areas may nest this deep, through sections evaluated from within
// function areas and through nested calls.
constexpr int schachtelgrenze = 10;
// Nested calls may nest far deeper, but not so deep that the evaluation
// runs out of machine stack.
constexpr int aufrufgrenze = 1000;

}  // namespace

// Without memory groesse stays 0, which matext tests before it touches the buffer. ende lies one
// past the last byte.
maauf::maauf() : puffer(NNZelle::satzsp(puffergroesse - 1)) {
    if (puffer) {
        groesse = static_cast<std::uint16_t>(puffer.size());
        ende = puffer.get() + groesse;
    }
}

const char* maauf::matext(platform::WindowId owner, const char* maske, const Planer& plan, int x,
                          int y, int z, int bereich) {
    const KZelle& t = plan.tafel;
    return matext(owner, maske, x, y, z, t.gibanzx(), t.gibanzy(), t.gibanzz(), t, plan.spalten,
                  plan.zeilen, plan.blaetter, plan.texteoben, plan.texteunten, plan.kartenfarben,
                  plan.dreieckfarben, plan.viereckfarben, bereich);
}

// The result points into the evaluator's own buffer and is overwritten by the next call. After an
// error in the mask the buffer holds the report instead of the output and ergebnis_ the refusal; a
// cancelled run gives nullptr.
const char* maauf::matext(platform::WindowId owner, const char* maske, int x, int y, int z, int nx,
                          int ny, int nz, const KZelle& karten, const TZelleX& sp,
                          const TZelleY& ze, const TZelleZ& bl, const ZellTexto& to,
                          const ZellTextu& tu, const FarbFeld& ff, const FarbDrei& fd,
                          const FarbVier& fv, int bereich) {
    // The area kind of each area choice, Karte to Alles.
    static constexpr int arten[] = {kasu::zelle,  kasu::spalte, kasu::zeile,
                                    kasu::hinter, kasu::blatt,  kasu::alles};
    ergebnis_ = {};
    if (groesse == 0) {
        ergebnis_ = Ergebnis::abgelehnt("Kein Speicher geladen!", "Programmfehler!");
        return nullptr;
    }
    // Nothing to evaluate is not an error: the result is nullptr while ergebnis_ keeps its fresh
    // state.
    if (!maske || bereich < 0 || bereich > 5 || !karten.kzelleaktiv(x, y, z)) return nullptr;

    // Failed evaluations leave the depth counter raised, so each one has to start again from 1.
    schachtel = 1;
    anzx = nx, anzy = ny, anzz = nz;
    tafel = &karten, spalten = &sp, zeilen = &ze, blaetter = &bl;
    texteoben = &to, texteunten = &tu;
    kartenfarben = &ff, dreieckfarben = &fd, viereckfarben = &fv;
    schreibpos = puffer.get();
    *schreibpos = '\0';
    maskenstart = lesepos = maske;
    gefunden.assign(std::strlen(maske) + 1, 0);
    // Cleared once per evaluation and not between the cards in auswerten, so a value can be
    // carried from card to card.
    std::fill(std::begin(variablen), std::end(variablen), 0.0);

    funinfo f;
    f.bereichsart = arten[bereich];
    f.x = x, f.y = y, f.z = z;
    bool gut, halt;
    {
        // The scope ends before the result is judged, so cancelled() is read inside it and arbeit
        // is reset before lauf is destroyed.
        platform::LongWorkScope lauf(owner, "Auswertung", "Die Maske wird ausgewertet.");
        arbeit = &lauf;
        gut = auswerten(f, maske);
        halt = lauf.cancelled();
        arbeit = nullptr;
    }
    // Tested before gut, because a stop also makes auswerten return false and would otherwise pass
    // for an error in the mask.
    if (halt) {
        ergebnis_ = Ergebnis::abgebrochen().dazu(fe[abgebrochen], fugr[gAbbruch]);
        return nullptr;
    }
    if (!gut) *schreibpos = '\0';
    return puffer.get();
}

// A single card is evaluated directly, without BEGIN and END. For an area, BEGIN is written once,
// then the main part for each active card, then END once, all appended to the same output.
bool maauf::auswerten(funinfo& f, const char* maske) {
    // The area of the card dialog's choice; ADJUST changes only the area of
    // the functions.
    const int art = f.bereichsart;
    if (art == kasu::zelle) return bemask(f);
    const int x = f.x, y = f.y, z = f.z;
    bool gut = true;
    if (const char* kopf = mmsuom("BEGIN")) {
        lesepos = kopf;
        gut = bemask(f);
    }
    kasu walk;
    int wx, wy, wz;
    walk.startkaho(x, y, z, anzx, anzy, anzz, wx, wy, wz, art, 1, 0);
    while (gut && weiter() && walk.kaho(wx, wy, wz)) {
        // Places without an active card add nothing to the output.
        if (!tafel->kzelleaktiv(wx, wy, wz)) continue;
        f.x = wx, f.y = wy, f.z = wz;
        // Each card reads the mask from its start again; bemask stops at the first '[', so the
        // named sections are not repeated per card.
        lesepos = maske;
        gut = bemask(f);
    }
    // A loop left because weiter() said no still has gut true, so the stop is asked for separately
    // before END is written.
    if (!gut || gestoppt()) return false;
    // The walk moved f to other cards; END is evaluated for the card the call was made for, as
    // BEGIN was.
    f.x = x, f.y = y, f.z = z;
    if (const char* fuss = mmsuom("END")) {
        lesepos = fuss;
        gut = bemask(f);
    }
    return gut;
}

// Copies plain text and hands each '{' to befun, until the mask ends or a '[' begins the next
// section. The '[' is not consumed.
bool maauf::bemask(funinfo& f) {
    for (;;) {
        const char c = *lesepos;
        if (c == '\0' || c == '[') {
            // The line end before a section heading is layout of the mask and is taken back:
            // "A\r\n[" yields "A". The length test keeps the look back inside the buffer.
            if (schreibpos - puffer.get() >= 2 && schreibpos[-2] == '\r' && schreibpos[-1] == '\n')
                schreibpos -= 2;
            *schreibpos = '\0';
            return true;
        }
        ++lesepos;
        if (c == '{') {
            if (!befun(f)) return false;
        } else if (!schreibe(c, gText)) {
            return false;
        }
    }
}

// Works from behind the '{' to the matching '}', collecting a name until '(' and leaving the call
// to sufun. "{/}" writes a space, "{%}" a tab and "{{}" a brace.
bool maauf::befun(funinfo& f) {
    // The counter is shared with befun2. It starts at 1, so an area with eight nested calls stands
    // at 10, and a further area opened from there is refused.
    if (++schachtel > schachtelgrenze) return feme(stapelvoll, gMMarke);
    int n = 0;  // characters of the name begun
    for (;;) {
        const char c = *lesepos;
        switch (c) {
            case '\0':
            case '[':
                return feme(nichtabgeschlossen, gName);
            case '(':
                f.funktionsname[n] = '\0';
                ++lesepos;
                if (!sufun(f)) return false;
                n = 0;
                continue;
            case ')':
                // A ')' behind a finished call is passed over; one behind a begun name means that
                // its '(' is missing.
                if (n) return feme(ohneklammer, gName);
                ++lesepos;
                continue;
            case '{':
                if (!schreibe('{', gName)) return false;
                ++lesepos;
                continue;
            case '}':
                ++lesepos;
                if (n) return feme(offen, gName, n);
                --schachtel;
                return true;
            default:
                break;
        }
        // Blanks and line ends are skipped only before a name; once it has begun they become part
        // of it.
        if (n == 0 && (c == ' ' || c == '\n' || c == '\r')) {
            ++lesepos;
            continue;
        }
        if (n == 0 && (c == '/' || c == '%')) {
            ++lesepos;
            if (!schreibe(c == '/' ? ' ' : '\t', gName)) return false;
            continue;
        }
        ++lesepos;
        // The character is already read, so n + 1 marks the whole name including the one too many.
        // The terminator set at '(' needs a place beyond namenlaenge.
        if (n == funinfo::namenlaenge) return feme(namezulang, gName, n + 1);
        f.funktionsname[n++] = c;
    }
}

// The counterpart of befun for a call inside an argument: it ends at its own ')', braces are
// errors in it, and '/' and '%' are ordinary characters of a name.
bool maauf::befun2(funinfo& f) {
    if (++schachtel > aufrufgrenze) return feme(stapelvoll, gMMarke);
    int n = 0;
    for (;;) {
        const char c = *lesepos;
        switch (c) {
            case '\0':
            case '[':
            case '{':
            case '}':
                return feme(nichtabgeschlossen, gName);
            case '(':
                f.funktionsname[n] = '\0';
                ++lesepos;
                if (!sufun(f)) return false;
                n = 0;
                continue;
            case ')':
                // The parenthesis that closes the nested call.
                if (n) return feme(ohneklammer, gName);
                // A blank is written behind the nested call's output, which befun does not do at
                // the end of an area.
                if (!schreibe(' ', gName)) return false;
                ++lesepos;
                --schachtel;
                return true;
            default:
                break;
        }
        if (n == 0 && c == ' ') {
            ++lesepos;
            continue;
        }
        ++lesepos;
        if (n == funinfo::namenlaenge) return feme(namezulang, gName, n + 1);
        f.funktionsname[n++] = c;
    }
}

// Evaluates another section in the middle of a call and then resumes reading where the call stood.
// The caller passes a separate funinfo, since the section overwrites the function name in it.
bool maauf::abschnitt(funinfo& neu, const char* stelle) {
    const char* zurueck = lesepos;
    lesepos = stelle;
    if (!bemask(neu)) return false;
    lesepos = zurueck;
    return true;
}

// ---- errors

bool maauf::feme(Meldung m, Gruppe g, int markiert) {
    ergebnis_ = Ergebnis::abgelehnt(fe[m], fugr[g]);
    tranfe(m, markiert);
    return false;
}

bool maauf::femete(Gruppe g) {
    ergebnis_ = Ergebnis::abgelehnt(fe[umsetzspeicher], fugr[g]);
    // The full buffer is restarted to make room for the message; the mask is not quoted here.
    schreibpos = puffer.get();
    fuegean(fe[umsetzspeicher]);
    *schreibpos = '\0';
    return false;
}

// The report: the mask up to the marked part, the marked part between " ->"
// and "<- ", then the message; cut to fit the buffer.
void maauf::tranfe(Meldung m, int markiert) {
    // lesepos must still point into the mask that starts at maskenstart. With 20 characters read
    // and 5 marked, 15 stand before the arrow and the last 5 behind it.
    const std::size_t gelesen = static_cast<std::size_t>(lesepos - maskenstart);
    const std::size_t mark = std::min(static_cast<std::size_t>(std::max(markiert, 0)), gelesen);
    schreibpos = puffer.get();
    fuegean({maskenstart, gelesen - mark});
    if (mark) {
        fuegean(" ->");
        fuegean({lesepos - mark, mark});
    }
    fuegean("<- ");
    fuegean(fe[m]);
    *schreibpos = '\0';
}

void maauf::fuegean(std::string_view s) {
    // Cuts what does not fit, without an error, and leaves the last byte for the terminator that
    // the caller sets.
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(ende - 1 - schreibpos));
    std::memcpy(schreibpos, s.data(), n);
    schreibpos += n;
}

// ---- writing

bool maauf::schreibe(char c, Gruppe g) {
    // The last byte stays free: with a size of 100, characters go to places 0 to 98. Therefore
    // bemask can set its terminator without a test.
    if (schreibpos >= ende - 1) return femete(g);
    *schreibpos++ = c;
    return true;
}

bool maauf::schreibe(std::string_view s, Gruppe g) {
    // When the space runs out midway no partial text remains, because femete has restarted the
    // buffer.
    for (char c : s)
        if (!schreibe(c, g)) return false;
    return true;
}
