#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/karte.h"
#include "board/kasu.h"
#include "evaluator/blatttreffer.h"
#include "format/nnzelle.h"
#include "platform/ergebnis.h"
#include "platform/longwork.h"
#include "platform/window.h"

class KZelle;
class TZelleX;
class TZelleY;
class TZelleZ;
class ZellTexto;
class ZellTextu;
class FarbFeld;
class FarbDrei;
class FarbVier;
class FZelle;
class ZellText;
class Planer;
class Kombinationen;

// The state of one evaluation of a mask part for one card. A function that
// evaluates a section for another card, or a step for one, does it on a
// second record made from the first (copyfun, copyfungl).
struct funinfo {
    static constexpr int namenlaenge = 30;

    int x = 0, y = 0, z = 0;  // the card the record evaluates
    int bereichsart = kasu::zelle;
    char funktionsname[namenlaenge + 1] = {};
    const char* ergebnis = nullptr;  // what the next transfer copies; nullptr = none
    std::uint8_t kennung = 0;        // one flag per identifier (maauf::Kennung)
    int argzahl = 0;
    const char* textmarke = nullptr;
    char markenname[namenlaenge + 1] = {};
    const char* fundstelle = nullptr;  // found section of a text, or a whole text
    int mitkarte = 1;                  // area walks visit the current card
    int biskarte = 0;                  // area walks end at the current card
    kasu suche;
    Blatttreffer treffer;  // of the walk over whole sheets
    const karte* bezugskarte = nullptr;
    int sx = 0, sy = 0, sz = 0;  // where the walk stands
    std::uint8_t vergleich = 0;  // flags: walked cards must equal bezugskarte in these
    double zahl = 0;
    char maskenmarke[namenlaenge + 1] = {};
    const char* maskenstelle = nullptr;  // behind the found section heading
    double wert1 = 0, wert2 = 0;
    int titelart = 7;  // 7 SINGLE, 5 UP, 6 DOWN
    int variable = 0;  // #A = 0
    int format = 0;    // 0 VAR, 1 FORM
};

// The mask evaluator (maauf: "Masken-Auswertung"): turns a mask text into the
// description of one card or of the cards of an area. The result lives in one buffer of the
// evaluator and stays valid until the next evaluation.
//
// The scan position (lesepos) and the output position (schreibpos) of the
// running evaluation are members; every step gives true to go on, or false
// after it has reported an error, and the first false ends the evaluation.
class maauf {
public:
    static constexpr std::size_t puffergroesse = 20002;  // its last byte stays free for the NUL

    // The identifiers in the order of their flags.
    enum Kennung : int { CO, LI, PA, CC, TC, QC, TU, TD, kennungen };
    static constexpr const char* kennungsnamen[kennungen] = {"CO", "LI", "PA", "CC",
                                                             "TC", "QC", "TU", "TD"};

    // The messages and the captions of evaluation errors (fe, fugr).
    enum Meldung : int {
        umsetzspeicher,
        nichtabgeschlossen,
        offen,
        ohneklammer,
        namezulang,
        unbekannt,
        nureinargument,
        zweizeichen,
        kennungunbekannt,
        hiernicht,
        markekurz,
        keintext,
        textmarkefehlt,
        keinezahltext,
        keinezahl,
        zahlzugross,
        bereichfehlt,
        zulang,
        bereichunbekannt,
        kennungfehlt,
        einoderdrei,
        argumentfehlt,
        maskenmarkefehlt,
        keineziffer,
        keinezahlargument,
        stapelvoll,
        nulldivision,
        zuvielestellen,
        keinevariable,
        variablelang,
        nurzwei,
        nichtverwendet,
        cellzuklein,
        abgebrochen,
        meldungen
    };
    enum Gruppe : int {
        gText,
        gName,
        gTrans,
        gLFTrans,
        gFunktionsname,
        gKennung,
        gTitel,
        gTextmarke,
        gZahl,
        gBereich,
        gMaximal,
        gCounter,
        gSumme,
        gPresent,
        gTMarke,
        gMMarke,
        gMap,
        gRechenfunktion,
        gSpeicher,
        gAbbruch,
        gruppen
    };
    static const char* const fe[meldungen];
    static const char* const fugr[gruppen];

    maauf();
    maauf(const maauf&) = delete;
    maauf& operator=(const maauf&) = delete;

    // Evaluates the mask for the card at (x, y, z) with the area choice of
    // the card dialog: 0 Karte, 1 Spalte, 2 Zeile, 3 Hinter, 4 Blatt, 5
    // Alles. The text, or the error report after an error; nullptr when there
    // is no mask, no card in the cell, no such area choice or no buffer, and
    // when the user cancelled the evaluation. A long evaluation may be
    // cancelled in a dialog owned by the window owner.
    const char* matext(platform::WindowId owner, const char* maske, int x, int y, int z, int anzx,
                       int anzy, int anzz, const KZelle& tafel, const TZelleX& spalten,
                       const TZelleY& zeilen, const TZelleZ& blaetter, const ZellTexto& texteoben,
                       const ZellTextu& texteunten, const FarbFeld& kartenfarben,
                       const FarbDrei& dreieckfarben, const FarbVier& viereckfarben, int bereich);
    // The same on the board and catalogues of a plan.
    const char* matext(platform::WindowId owner, const char* maske, const Planer& plan, int x,
                       int y, int z, int bereich);
    // What the last evaluation has to say: refused with the message of its
    // error (or of a missing buffer), cancelled with "Auswertung
    // abgebrochen.", else done.
    const Ergebnis& ergebnis() const { return ergebnis_; }

private:
    using Funktion = bool (maauf::*)(funinfo&);
    struct Eintrag {
        const char* name;
        Funktion behandlung;
    };
    static const Eintrag funktionen[];

    // ---- driver, dispatch, errors and writing (maauf.cpp)
    // The body for the card, or BEGIN, the body for each card of the area
    // and END; false after an error or when the user cancelled.
    bool auswerten(funinfo& f, const char* maske);
    // bemask ("bearbeite Maske"): the mask text from the scan position to the
    // end of the current part.
    bool bemask(funinfo& f);
    // befun ("bearbeite Funktion"): one function area, the scan position
    // behind "{"; befun2: a function call that stands as a numeric argument.
    bool befun(funinfo& f);
    bool befun2(funinfo& f);
    // sufun ("suche Funktion"): dispatches the call named in funktionsname,
    // the scan position behind "(".
    bool sufun(funinfo& f);
    // Evaluates the section whose content begins at stelle on the record neu
    // and comes back to the scan position.
    bool abschnitt(funinfo& neu, const char* stelle);
    // feme ("Fehlermeldung"): reports an error in the mask, marking the
    // `markiert` characters before the scan position; false.
    bool feme(Meldung m, Gruppe g, int markiert = 0);
    // femete ("Fehlermeldung Text"): reports the full output buffer; false.
    bool femete(Gruppe g);
    // tranfe ("transferiere Fehler"): writes the error report into the output.
    void tranfe(Meldung m, int markiert);
    // Appends as much of s as the buffer holds (the error reports).
    void fuegean(std::string_view s);
    // Writes into the output; the buffer's last byte stays free for the NUL.
    bool schreibe(char c, Gruppe g);
    bool schreibe(std::string_view s, Gruppe g);

    // ---- argument scanners (maauf_lesen.cpp)
    // One identifier; as a member of a list (kennungmb) a space ends it and
    // "**" clears the flags.
    bool kennung(funinfo& f, bool listenglied = false);
    // kensu ("Kennung suchen"): the two characters as one of the identifiers.
    bool kensu(funinfo& f, const char* zeichen);
    // The argument readers, ft...: "Funktion, Teil". ftken: exactly one
    // identifier ("Kennung"); ftken2: one that a "," may follow; ftliken: a
    // list of identifiers; ftkentm: an identifier and, after a ",", a text
    // mark ("Textmarke") searched at once.
    bool ftken(funinfo& f);
    bool ftken2(funinfo& f);
    bool ftliken(funinfo& f);
    bool ftkentm(funinfo& f);
    bool markelesen(char* name, Gruppe g);
    // A text mark: searched at once (fttm), or its name only read (fttmosu:
    // "ohne Suche"); a mask mark ("Maskenmarke"), whose section is found.
    bool fttm(funinfo& f);
    bool fttmosu(funinfo& f);
    bool ftmmarke(funinfo& f);
    // suklam ("suche Klammer"): steps over everything up to ")" (STAND).
    bool suklam();
    // suchparamet ("suche Parameter"): one numeric argument.
    bool suchparamet(funinfo& f);
    // bezahl ("bearbeite Zahl"): copies a number of the mask into the output.
    bool bezahl();
    // bevar ("bearbeite Variable"): a variable #A .. #Z; bevarmaus: the same,
    // with its value written ("aus").
    bool bevar(funinfo& f);
    bool bevarmaus(funinfo& f);
    // such2paramet: two numeric arguments.
    bool such2paramet(funinfo& f);
    // umparamet ("um-Parameter"): two numbers separated by blanks into wert1
    // and wert2, their texts removed from the output again; umparamet1: one.
    bool umparamet1(funinfo& f, const char* argstart);
    bool umparamet(funinfo& f, const char* argstart);
    // The longest leading part of text (blanks skipped) that forms a decimal
    // number: a sign, digits with at most one ".", an exponent. False when
    // it has no digit; sets hinter behind the number.
    static bool lieszahl(std::string_view text, double& wert, std::size_t& hinter);

    // ---- lookups, searches, walks, output (maauf_suchen.cpp)
    const karte& kartevon(const funinfo& f) const;
    // The identifier of a lookup: the one flag set in kennung.
    Kennung einzelkennung(const funinfo& f) const;
    const FZelle* farbkatalog(Kennung k) const;    // CC, TC, QC
    const ZellText* textkatalog(Kennung k) const;  // TU, TD
    // ausindex, austitel ("ausgeben"): writes the card's index, or its title,
    // for an identifier.
    bool ausindex(funinfo& f);
    bool austitel(funinfo& f);
    // Title line 1 or 2 of the card's column, row or sheet, or its generated
    // date title when the line is empty.
    const char* achsentitel(const funinfo& f, Kennung k, bool zweite);
    // The card's title for an identifier, triangle and square colours by titelart.
    const char* titelfuer(const funinfo& f, Kennung k, int titelart);
    // auswaktiv ("Auswahl aktiv"): the card uses the identifier's property.
    bool auswaktiv(const funinfo& f) const;
    // The card's text for an identifier; nullptr for none.
    const char* textvon(const funinfo& f, Kennung k) const;
    // fttext: the text of an identifier as the result; tmsu ("Textmarke
    // suchen"): the section of the text behind the text mark's heading;
    // tmsuom ("ohne Meldung"): whether the mark is there; mmsu
    // ("Maskenmarke suchen"): the section of the mask.
    bool fttext(funinfo& f);
    bool tmsu(funinfo& f);
    bool tmsuom(funinfo& f);
    bool mmsu(funinfo& f);
    // Where the content of the section "[name]" begins; nullptr when there is none.
    const char* mmsuom(const char* name) const;
    // The first number of the result (zahlsuchen), and it written (zahlsu).
    bool zahlsuchen(funinfo& f);
    bool zahlsu(funinfo& f);
    // One step of a walk over cells: false once the user has cancelled.
    bool weiter() { return arbeit->step(); }
    bool gestoppt() const { return arbeit->cancelled(); }
    // bezugskarte = the card; starts the walk over the record's area.
    void startsuche(funinfo& f, int mitkarte);
    // The same for FIRST, whose combinations gesehen are prepared for the area.
    void startfirst(funinfo& f, Kombinationen& gesehen);
    // Goes on to the walk's next cell for which filter(x, y, z), which
    // looks at nothing but the cell, and then test(x, y, z) hold.
    template <class Filter, class Test>
    bool naechste(funinfo& f, Filter filter, Test test);
    // kaver ("Karte vergleichen"): the next card of the walk that matches;
    // kaverfirst: the next one whose combination is new.
    bool kaver(funinfo& f);
    bool kaverfirst(funinfo& f, Kombinationen& gesehen);
    // The run of matching cells that starts (kabeg: "Karte Beginn") or ends
    // (kaend) at the current card: their number.
    long kabegend(funinfo& f, bool vorwaerts);
    // zahlaus: writes zahl and a space.
    bool zahlaus(funinfo& f);
    // The transfers into the output (tran...): trante, the result text;
    // tranteolf, the same up to its first "[" ("ohne LF"); tranlf, CR LF;
    // tranfepos, the column, row and sheet of the card at fault.
    bool trante(funinfo& f);
    bool tranteolf(funinfo& f);
    bool tranlf();
    bool tranfepos(funinfo& f);
    // Write a number in a "%*.*f" or printf integer form, through a text
    // that the next number reuses.
    bool schreibezahl(funinfo& f, double wert, int breite, int stellen);
    bool schreibeganz(funinfo& f, long wert, const char* format);
    // A second record for a section for another card (copyfun), or for a
    // step for the same one (copyfungl: "gleich").
    funinfo copyfun(const funinfo& f) const;
    funinfo copyfungl(const funinfo& f) const;

    // ---- the functions (maauf_funktionen.cpp)
    bool funstand(funinfo& f);
    bool fundate(funinfo& f);
    bool funtime(funinfo& f);
    bool funindex(funinfo& f);
    bool funtitel(funinfo& f);
    bool funtitel2(funinfo& f);
    bool funtext(funinfo& f);
    bool funnum(funinfo& f);
    bool funsector(funinfo& f);
    bool funtabmax(funinfo& f);
    bool funmoment(funinfo& f);
    bool funcounter(funinfo& f);
    bool funsum(funinfo& f);
    bool funsumtitel(funinfo& f);
    bool funsumindex(funinfo& f);
    bool funpresent(funinfo& f);
    bool funnotpresent(funinfo& f);
    bool funuse(funinfo& f);
    bool funnotuse(funinfo& f);
    bool funzero(funinfo& f);
    bool funnotzero(funinfo& f);
    bool funmap(funinfo& f);
    bool funbegin(funinfo& f);
    bool funend(funinfo& f);
    bool funfirst(funinfo& f);
    bool funadd(funinfo& f);
    bool funsub(funinfo& f);
    bool funmulti(funinfo& f);
    bool fundiv(funinfo& f);
    bool funinin(funinfo& f);
    bool funout(funinfo& f);
    bool funmadd(funinfo& f);
    bool funmsub(funinfo& f);
    // What the pairs and groups of functions share.
    bool maxwert(funinfo& f, bool maxima);
    bool summe(funinfo& f, int art);
    bool textmarkebedingung(funinfo& f, bool vorhanden);
    bool nutzungbedingung(funinfo& f, bool benutzt);
    bool nullbedingung(funinfo& f, bool null);
    bool bedingt(funinfo& f, bool bedingung);
    bool bereichabschnitte(funinfo& f, bool erste);
    bool lauf(funinfo& f, bool vorwaerts);
    bool rechnen(funinfo& f, char art);
    bool speichern(funinfo& f, char art);

    Textblock puffer;
    std::uint16_t groesse = 0;  // 0 when the buffer was not obtained
    char* ende = nullptr;       // behind the buffer

    Ergebnis ergebnis_;
    platform::LongWorkScope* arbeit = nullptr;  // the running evaluation, which the user may cancel
    const char* maskenstart = nullptr;
    const char* lesepos = nullptr;
    char* schreibpos = nullptr;
    int anzx = 0, anzy = 0, anzz = 0;
    int schachtel = 0;  // the nesting counter
    double variablen[26] = {};
    std::string zwischen;  // generated titles and number texts, reused
    // Per place of the mask behind a call's "(": 1 + the number of the
    // function called there in funktionen, 0 while it was not looked up.
    std::vector<std::uint8_t> gefunden;

    const KZelle* tafel = nullptr;
    const TZelleX* spalten = nullptr;
    const TZelleY* zeilen = nullptr;
    const TZelleZ* blaetter = nullptr;
    const ZellTexto* texteoben = nullptr;
    const ZellTextu* texteunten = nullptr;
    const FarbFeld* kartenfarben = nullptr;
    const FarbDrei* dreieckfarben = nullptr;
    const FarbVier* viereckfarben = nullptr;
};
