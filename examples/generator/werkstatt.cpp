/*
 * Fills a plan with a worked example of a car workshop. werkstatt() first gets the memory, then
 * sets the titles of the axes, the text marks with their maxima, the colour marks and the masks,
 * and last puts the cards of the table on the board. The marks in the table count from 1, the
 * entries of the plan from 0, so the enums, the paths and the order in which the entries are set
 * have to agree. The texts are in code page 1252, their lines parted by carriage return and line
 * feed.
 */
#include "werkstatt.h"

#include <initializer_list>
#include <string_view>

#include "titles/woche.h"

namespace {

// Marks by their numbers as the cards store them (1 + the entry).
enum Stand { geplant = 1, arbeit, fertig, teile, abgeholt };
// textmarke() stores a name at its number less 1, so ayse = 2 is entry 1 of the top texts. A new
// number needs its call in mechaniker().
enum Mechaniker { jens = 1, ayse, marek, lena, tom };
// Numbered the same way for the bottom texts, which arbeiten() fills.
enum Arbeit { inspektion = 1, oel, bremsen, reifen, hu, klima, diagnose, unfall };

// One card with its place: x is the column, y the row and z the sheet, each from 0.
struct Auftrag {
    int x, y, z;
    int stand;
    // The two lists own no elements: a copied Auftrag refers to the same arrays as the constants
    // below, which last as long as the program.
    std::initializer_list<int> dringlichkeit;  // triangle path
    std::initializer_list<int> fahrzeug;       // square path
    int mechaniker, arbeit;
};

// A path gives the number of the entry at each level, from the top group down. pflege = {3, 2} is
// the third top entry, Flotte, and the second one in its subgroup; normal = {2} ends at the top
// level. Moving an entry in farben() changes what these paths mean.
const std::initializer_list<int> heute = {1, 1}, termin = {1, 2}, normal = {2}, taxi = {3, 1},
                                 pflege = {3, 2};
const std::initializer_list<int> benzin = {1, 1}, diesel = {1, 2}, elektro = {1, 3},
                                 hybrid = {1, 4}, transporter = {2}, motorrad = {3};

// Columns are the days Monday to Friday, rows the bays, sheets the weeks.
const Auftrag auftraege[] = {
    // The week before: done.
    {0, 0, 0, abgeholt, normal, benzin, jens, inspektion},
    {0, 1, 0, abgeholt, termin, diesel, marek, bremsen},
    {0, 3, 0, abgeholt, normal, motorrad, lena, reifen},
    {1, 0, 0, fertig, normal, hybrid, marek, inspektion},
    {1, 4, 0, fertig, heute, elektro, ayse, diagnose},
    {2, 0, 0, fertig, taxi, diesel, jens, hu},
    {2, 2, 0, fertig, normal, transporter, tom, oel},
    {2, 3, 0, fertig, normal, benzin, lena, reifen},
    {3, 1, 0, fertig, pflege, transporter, marek, klima},
    {3, 2, 0, fertig, normal, benzin, tom, oel},
    {3, 4, 0, fertig, termin, elektro, jens, inspektion},
    {4, 0, 0, fertig, taxi, diesel, ayse, hu},
    {4, 3, 0, fertig, normal, benzin, tom, reifen},
    // This week.
    {0, 0, 1, fertig, normal, benzin, jens, inspektion},
    {0, 2, 1, arbeit, pflege, transporter, marek, unfall},
    {0, 3, 1, fertig, normal, diesel, lena, reifen},
    {1, 0, 1, arbeit, heute, benzin, jens, bremsen},
    {1, 2, 1, teile, pflege, transporter, marek, unfall},
    {1, 4, 1, arbeit, heute, elektro, ayse, diagnose},
    {2, 0, 1, geplant, taxi, diesel, jens, hu},
    {2, 1, 1, geplant, termin, hybrid, ayse, klima},
    {2, 2, 1, teile, pflege, transporter, marek, unfall},
    {3, 0, 1, teile, normal, diesel, tom, bremsen},
    {3, 3, 1, geplant, normal, motorrad, lena, reifen},
    {4, 1, 1, geplant, normal, benzin, ayse, oel},
    {4, 4, 1, geplant, termin, elektro, jens, inspektion},
    // The week after.
    {0, 0, 2, geplant, normal, benzin, jens, inspektion},
    {0, 3, 2, geplant, normal, diesel, lena, reifen},
    {1, 1, 2, geplant, termin, hybrid, ayse, inspektion},
    {1, 4, 2, geplant, normal, elektro, jens, diagnose},
    {2, 0, 2, geplant, taxi, diesel, ayse, hu},
    {3, 2, 2, geplant, normal, transporter, tom, oel},
    {4, 0, 2, geplant, taxi, benzin, jens, hu},
};

// Turns a job into a card; its place is not read. The card starts out all zero, so that the levels
// a short path does not reach stay 0: transporter = {2} sets only viereckfarbe[0], hybrid = {1, 4}
// the first two. A path must not be longer than the array it fills.
karte karteAus(const Auftrag& a) {
    karte k{};
    k.kartenfarbe = static_cast<std::uint8_t>(a.stand);
    int i = 0;
    for (int b : a.fahrzeug) k.viereckfarbe[i++] = static_cast<std::uint8_t>(b);
    // The second path also starts at the top level of its own array.
    i = 0;
    for (int b : a.dringlichkeit) k.dreieckfarbe[i++] = static_cast<std::uint8_t>(b);
    k.obentext = static_cast<std::int16_t>(a.mechaniker);
    k.untentext = static_cast<std::int16_t>(a.arbeit);
    return k;
}

Textblock text(std::string_view t) {
    return NNZelle::textkopie(t);
}

// Sets both titles of entry i, even when they are empty, but the description only when there is
// one.
void titel(Achsentitel& t, int i, std::string_view t1, std::string_view t2,
           std::string_view beschreibung) {
    t.setztitel(i, t1);
    t.setztitel2(i, t2);
    if (!beschreibung.empty()) t.setztext(i, text(beschreibung));
}

// A text mark with its description and its maxima (-1: no limit).
void textmarke(ZellText& t, int nummer, std::string_view name, std::string_view beschreibung,
               int blatt = -1, int spalte = -1) {
    // The number on the cards counts from 1, the entry from 0.
    t.setztitel(nummer - 1, name);
    t.setztext(nummer - 1, text(beschreibung));
    // The maxima belong to the same entry; maxblatt limits the cards of one sheet, a week, and
    // maxspalte those of one column, a day.
    Nutzung& n = *t.gibnutzung(nummer - 1);
    n.maxblatt = blatt;
    n.maxspalte = static_cast<std::int16_t>(spalte);
}

// Returns the entry itself, so that the caller can go on to set a maximum on it or hang a subgroup
// below it.
farbe& eintrag(farbe* gruppe, int i, std::string_view name, std::string_view beschreibung = {}) {
    farbe& e = gruppe[i];
    e.setztitel(name);
    if (!beschreibung.empty()) e.text = text(beschreibung);
    return e;
}

// The entry owns the new group; the pointer returned is only for filling it. A second call for the
// same entry would replace the first group.
farbe* untergruppe(farbe& e) {
    e.unter = FZelle::neub2();
    return e.unter.get();
}

void mechaniker(Planer& p) {
    // A hex escape takes in every hex digit that follows it. The literal is therefore split before
    // a letter from a to f, as in "H\xF6" "chstens"; an r or an l after the escape needs no split.
    textmarke(p.texteoben, jens, "Jens",
              "Kfz-Meister mit Hochvolt-Schein.\r\nH\xF6"
              "chstens zwei Auftr\xE4ge am Tag.",
              -1, 2);
    textmarke(p.texteoben, ayse, "Ayse",
              "Kfz-Mechatronikerin, Diagnose und Hochvolt.\r\nH\xF6"
              "chstens zwei Auftr\xE4ge am Tag.",
              -1, 2);
    textmarke(p.texteoben, marek, "Marek",
              "Kfz-Mechaniker, Karosserie und Unfall.\r\nIn der dritten Woche im Urlaub.", 6, 2);
    textmarke(p.texteoben, lena, "Lena", "Kfz-Mechanikerin, Reifen und Service.", -1, 2);
    // Three cards a week and one a day. The table uses this up in the first week, with one card
    // each on Wednesday, Thursday and Friday.
    textmarke(p.texteoben, tom, "Tom",
              "Auszubildender im zweiten Lehrjahr.\r\nMontag und Dienstag Berufsschule, "
              "h\xF6"
              "chstens drei Auftr\xE4ge in der Woche.",
              3, 1);
}

// The masks compute with the hours in these texts, so each has a Richtzeit as its one number in
// digits, with a decimal point. Other amounts are written as words, like the two days of the HU/AU
// text.
void arbeiten(Planer& p) {
    textmarke(p.texteunten, inspektion, "Inspekt.",
              "Inspektion nach Herstellervorgabe.\r\nRichtzeit 2.5 Std.");
    textmarke(p.texteunten, oel, "\xD6l", "\xD6lwechsel mit Filter.\r\nRichtzeit 0.5 Std.");
    textmarke(p.texteunten, bremsen, "Bremsen",
              "Bremsbel\xE4ge und Scheiben erneuern.\r\nRichtzeit 2 Std.");
    textmarke(p.texteunten, reifen, "Reifen",
              "R\xE4"
              "derwechsel, Reifen einlagern.\r\nRichtzeit 0.75 Std.");
    textmarke(p.texteunten, hu, "HU/AU",
              "Haupt- und Abgasuntersuchung durch den Pr\xFC"
              "fer.\r\nRichtzeit 1 Std.\r\n"
              "Der Pr\xFC"
              "fer kommt an zwei Tagen der Woche.",
              2, 1);
    textmarke(p.texteunten, klima, "Klima",
              "Klimaanlage warten und f\xFCllen.\r\nRichtzeit 1 Std.");
    textmarke(p.texteunten, diagnose, "Diagnose",
              "Fehlerspeicher lesen, Fehlersuche.\r\nRichtzeit 1.5 Std.");
    textmarke(p.texteunten, unfall, "Unfall",
              "Unfallinstandsetzung nach Gutachten.\r\nRichtzeit 8 Std.");
}

// Sets up the three sets of colour marks. The position of an entry plus 1 is its number on the
// cards, so the order here must match Stand and the paths above.
void farben(Planer& p) {
    FarbFeld& stand = p.kartenfarben;
    farbe* s = stand.gibwurzel();
    eintrag(s, 0, "geplant", "Termin steht, Fahrzeug noch nicht da.");
    eintrag(s, 1, "Arbeit", "Fahrzeug ist in Arbeit.");
    eintrag(s, 2, "fertig", "Fertig, Kunde ist benachrichtigt.");
    // The second week reaches this maximum with three waiting cards, on Tuesday, Wednesday and
    // Thursday.
    eintrag(s, 3, "Teile", "Wartet auf Teile. Der Hof hat Platz f\xFCr drei wartende Fahrzeuge.")
        .nutzung.maxblatt = 3;
    eintrag(s, 4, "abgeholt", "Abgeholt und bezahlt.");
    // Red is in the lowest byte, then green, then blue: 0x00E6D8AD is red AD, green D8 and blue
    // E6.
    stand.farben[0] = 0x00E6D8AD;  // light blue
    stand.farben[1] = 0x0000E6FF;  // yellow
    stand.farben[2] = 0x0000AA00;  // green
    stand.farben[3] = 0x000000DC;  // red
    stand.farben[4] = 0x00A0A0A0;  // grey

    farbe* d = p.dreieckfarben.gibwurzel();
    farbe* eilig = untergruppe(eintrag(d, 0, "Eilig"));
    // Tuesday of the second week has two such cards, in the first and the last row, which is the
    // maximum.
    eintrag(eilig, 0, "heute", "Der Kunde wartet.").nutzung.maxspalte = 2;
    eintrag(eilig, 1, "Termin", "Fester Abholtermin.");
    eintrag(d, 1, "Normal");
    farbe* flotte = untergruppe(eintrag(d, 2, "Flotte", "Rahmenvertrag, Rechnung monatlich."));
    eintrag(flotte, 0, "Taxi");
    eintrag(flotte, 1, "Pflege", "Fahrzeuge des Pflegedienstes.");
    // One colour for each top entry, in their order: Eilig, Normal, Flotte.
    p.dreieckfarben.farben[0] = 0x000000FF;  // red
    p.dreieckfarben.farben[1] = 0x0000C000;  // green
    p.dreieckfarben.farben[2] = 0x00FF8000;  // blue

    farbe* v = p.viereckfarben.gibwurzel();
    farbe* pkw = untergruppe(eintrag(v, 0, "PKW"));
    eintrag(pkw, 0, "Benzin");
    eintrag(pkw, 1, "Diesel");
    eintrag(pkw, 2, "Elektro",
            "Hochvolt-Fahrzeug: nur auf dem Diagnoseplatz.\r\nH\xF6"
            "chstens eines am Tag.")
        .nutzung.maxspalte = 1;
    eintrag(pkw, 3, "Hybrid");
    eintrag(v, 1, "Transp.", "Transporter bis 5 t.");
    eintrag(v, 2, "Motorrad");
}

// The masks leave out what a card does not carry: each mark's part stands
// in a section that USE evaluates only for a card with that mark. The hours
// are the Richtzeit of the bottom texts, added up in #A by the section ZEIT
// over the cards that have one and written with two decimals.
void masken(Planer& p) {
    ZellMask& m = p.maskenkatalog;
    // The text for a single card. The words heute and Elektro repeat titles set in farben(), so a
    // title renamed there has to be changed here as well.
    m.setztext(0, text("{USE(TD,ARBEIT)}{NOTUSE(TD,AUFTRAG)} am {TITLE(CO)} {TITLE2(CO)}, "
                       "Woche {TITLE(PA)}\r\n"
                       "Platz: {TITLE(LI)}{USE(CC,STAND)}{USE(TU,MECHANIKER)}"
                       "{USE(QC,FAHRZEUG)}{USE(TC,DRINGLICHKEIT)}{USE(TD,BESCHREIBUNG)}"
                       "{PRESENT(TC,heute,HEUTE)}{PRESENT(QC,Elektro,HOCHVOLT)}"
                       "{PRESENT(TD,HU,PRUEFER)}\r\n"
                       "[ARBEIT]\r\n{TITLE(TD)}\r\n"
                       "[AUFTRAG]\r\nAuftrag\r\n"
                       "[STAND]\r\n, Stand: {TITLE(CC)}\r\n"
                       "[MECHANIKER]\r\n, Mechaniker: {TITLE(TU)}\r\n"
                       "[FAHRZEUG]\r\n\r\nFahrzeug: {ADJUST(DOWN)}{TITLE(QC)}{ADJUST(SINGLE)}\r\n"
                       "[DRINGLICHKEIT]\r\n\r\nDringlichkeit: {TITLE(TC)}\r\n"
                       "[BESCHREIBUNG]\r\n\r\n{TEXT(TD)}\r\n"
                       "[HEUTE]\r\n\r\nEilig: heute fertig machen!\r\n"
                       "[HOCHVOLT]\r\n\r\nHochvolt-Fahrzeug: nur Jens oder Ayse.\r\n"
                       "[PRUEFER]\r\n\r\nDen Pr\xFC"
                       "fer f\xFCr die Hauptuntersuchung anmelden."));
    // The texts for a row, with a line for each day. #A is set to 0 before the cards are gone
    // through, so that no earlier sum is carried on. Monday of the first week has an inspection,
    // brakes and tyres: 2.5 + 2 + 0.75 = 5.25 hours.
    m.setztext(1, text("\r\n{TITLE(LI)}:{%USE(TU,OBEN)%USE(TD,UNTEN)%USE(CC,FARBE)}\r\n"
                       "[BEGIN]\r\n"
                       "{TITLE(CO)} {TITLE2(CO)}: {COUNT(**)} Auftr\xE4ge, "
                       "{IN(#A,0)FIND(**,ZEIT)ADJUST(FORM)OUT(#A)ADJUST(VAR)}Std.\r\n"
                       "[END]\r\n"
                       "\r\n{FIRST(TU,MECH)}\r\n"
                       "[MECH]\r\n{USE(TU,MECHTAG)}\r\n"
                       "[MECHTAG]\r\n\r\n{TITLE(TU)}: {COUNT(TU)} am Tag\r\n"
                       "[OBEN]\r\n{TITLE(TU)}\r\n"
                       "[UNTEN]\r\n{TITLE(TD)}\r\n"
                       "[FARBE]\r\n{TITLE(CC)}\r\n"
                       "[ZEIT]\r\n{USE(TD,RICHTZEIT)}\r\n"
                       "[RICHTZEIT]\r\n{M+(#A,NUM(TD))}"));
    // The counterpart for a column: the day stands in the heading and the row in the line with the
    // sum.
    m.setztext(2, text("\r\n{TITLE(CO)/TITLE2(CO)}:{%USE(TD,UNTEN)%USE(TU,OBEN)}\r\n"
                       "[BEGIN]\r\n"
                       "{TITLE(LI)} in Woche {TITLE(PA)}: {COUNT(**)} Auftr\xE4ge, "
                       "{IN(#A,0)FIND(**,ZEIT)ADJUST(FORM)OUT(#A)ADJUST(VAR)}Std.\r\n"
                       "[OBEN]\r\n{TITLE(TU)}\r\n"
                       "[UNTEN]\r\n{TITLE(TD)}\r\n"
                       "[ZEIT]\r\n{USE(TD,RICHTZEIT)}\r\n"
                       "[RICHTZEIT]\r\n{M+(#A,NUM(TD))}"));
    m.setztext(3, text("\r\nWoche {TITLE(PA)}:{%USE(TD,UNTEN)%USE(TU,OBEN)%USE(CC,FARBE)}\r\n"
                       "[BEGIN]\r\n"
                       "{TITLE(LI)}, {TITLE(CO)} in jeder Woche:\r\n"
                       "[OBEN]\r\n{TITLE(TU)}\r\n"
                       "[UNTEN]\r\n{TITLE(TD)}\r\n"
                       "[FARBE]\r\n{TITLE(CC)}"));
    // The same sum over a sheet, then over the cards of each mechanic. The 13 cards of the first
    // week come to 17.25 hours.
    m.setztext(4, text("[BEGIN]\r\n"
                       "Woche {TITLE(PA)} {TITLE2(PA)}: {COUNT(**)} Auftr\xE4ge, "
                       "{IN(#A,0)FIND(**,ZEIT)ADJUST(FORM)OUT(#A)ADJUST(VAR)}Std.\r\n"
                       "{FIRST(TU,MECH)}{FIRST(CC,STAND)}\r\n"
                       "[MECH]\r\n{USE(TU,MECHANIKER)}\r\n"
                       "[MECHANIKER]\r\n"
                       "\r\n{TITLE(TU)}:{%COUNT(TU)} Auftr\xE4ge, "
                       "{IN(#A,0)FIND(TU,ZEIT)ADJUST(FORM)OUT(#A)ADJUST(VAR)}Std.\r\n"
                       "[STAND]\r\n{USE(CC,KARTENFARBE)}\r\n"
                       "[KARTENFARBE]\r\n\r\n{TITLE(CC)}:{%COUNT(CC)}\r\n"
                       "[ZEIT]\r\n{USE(TD,RICHTZEIT)}\r\n"
                       "[RICHTZEIT]\r\n{M+(#A,NUM(TD))}"));
    // The sum over all sheets: the 33 cards of the table come to 17.25 + 38.5 + 9.75 = 65.5 hours.
    m.setztext(5, text("[BEGIN]\r\n"
                       "Alle Wochen: {COUNT(**)} Auftr\xE4ge, "
                       "{IN(#A,0)FIND(**,ZEIT)ADJUST(FORM)OUT(#A)ADJUST(VAR)}Std.\r\n"
                       "{FIRST(TD,ARBEIT)}\r\n"
                       "[ARBEIT]\r\n{USE(TD,ARBEITEN)}\r\n"
                       "[ARBEITEN]\r\n\r\n{TITLE(TD)}:{%COUNT(TD)}\r\n"
                       "[ZEIT]\r\n{USE(TD,RICHTZEIT)}\r\n"
                       "[RICHTZEIT]\r\n{M+(#A,NUM(TD))}"));
    m.setztitel(6, "Kosten");
    // The hours of the bottom text times 68: an inspection of 2.5 hours costs 170 EUR. OHNE is for
    // cards without a bottom text, of which the table has none.
    m.setztext(6, text("\r\n{USE(TD,KOSTEN)}{NOTUSE(TD,OHNE)}\r\n"
                       "[BEGIN]\r\nArbeitswerte zu 68 EUR die Stunde:\r\n"
                       "[KOSTEN]\r\n"
                       "{TITLE(TD)}{USE(TU,MECHANIKER)}: Arbeitswert {MUL(NUM(TD),68)} EUR\r\n"
                       "[MECHANIKER]\r\n, {TITLE(TU)}\r\n"
                       "[OHNE]\r\nAuftrag ohne Arbeit: kein Arbeitswert"));
}

}  // namespace

bool werkstatt(Planer& p) {
    // The memory comes first, as everything below writes into it. The sizes 5, 5 and 3 bound x, y
    // and z in the table.
    if (!p.AnlegenSpeicher(5, 5, 3) || !p.AnlegenSpeKen(6, 8, 10, 20)) return false;
    // The year is given again to setzvorgabejahr() below; change both together.
    p.blaetter.gibwoche().grwe(10, 1, 2025);

    p.spalten.setztize1(WDAYNAME);
    p.spalten.setztize2(WDAYDATE);
    titel(p.spalten, 4, "", "", "Freitags Abholung bis 14 Uhr.");
    titel(p.zeilen, 0, "B\xFChne 1", "3,5 t", "Zweis\xE4ulen-Hebeb\xFChne bis 3,5 t.");
    titel(p.zeilen, 1, "B\xFChne 2", "3,5 t", "Zweis\xE4ulen-Hebeb\xFChne bis 3,5 t.");
    titel(p.zeilen, 2, "B\xFChne 3", "5 t", "Hebeb\xFChne f\xFCr Transporter bis 5 t.");
    titel(p.zeilen, 3, "Reifen", "Service", "Reifenmontage und Wuchtmaschine.");
    titel(p.zeilen, 4, "Diagnose", "HV", "Diagnoseplatz, f\xFCr Hochvolt-Fahrzeuge zugelassen.");
    p.blaetter.setztize1(WEEKNUM);
    p.blaetter.setztize2(WEEKYEAR);
    p.blaetter.setzvorgabejahr(2025);
    titel(p.blaetter, 1, "", "", "Dienstag Inventur im Teilelager.");
    // The table keeps to this: it has no card for Marek on the third sheet.
    titel(p.blaetter, 2, "", "", "Marek im Urlaub.");

    mechaniker(p);
    arbeiten(p);
    farben(p);
    masken(p);

    // Each card is written straight into its cell and nothing here compares it with the maxima, so
    // the table has to keep to them itself. Of two jobs with the same place, the later would
    // replace the earlier.
    for (const Auftrag& a : auftraege) p.tafel.gibkzelle(a.x, a.y, a.z) = karteAus(a);
    // Two jobs the customers called off.
    karte abgesagt[] = {karteAus({0, 0, 0, geplant, normal, benzin, lena, reifen}),
                        karteAus({0, 0, 0, teile, pflege, transporter, marek, unfall})};
    // These cards go to the ablage and not into a cell, so the zeros given as their place have no
    // effect.
    for (karte& k : abgesagt) p.ablage.karteablegen(k);

    // Comes after the last card, so that the whole board is there to be counted.
    p.Zaehlersetzen();
    p.stand.altdatei = 1;
    return true;
}
