#pragma once
// The selection of a plan document: the field area, the columns, the rows or
// the sheet marked, the operation chosen for them that waits for its target,
// the mouse on the field and the title strips that marks and gives targets,
// and the operations themselves. Every placed card is checked against the
// maxima; an operation that breaks one is undone as a whole and refused.
// The menu "Bearbeiten" follows the selection.
#include <array>

#include "board/karte.h"
#include "plan/beobachter.h"
#include "platform/ergebnis.h"
#include "platform/message.h"

class Planer;
class Sicht;
struct Verlaufsschritt;
class Menuestand;

// The card search, the remembered position and the content transfer.
struct Suche {
    std::array<int, 3> zielpos{};  // where the next search step starts
    std::array<int, 3> merkpos{};  // the remembered position ("Position Merker")
    karte suchkarte{};             // the pattern of the card search
    int uebertragart = 1;          // mark of the content transfer, 1 .. 5
    int uebertragwahl = 6;         // 6 copy or 7 swap of card content
};

// What a click on the field or a title did: 1 when it began or extended a
// marking, or when the copy it carried out was done, else 0; and the outcome
// of the operation it carried out.
struct Klick {
    int wert = 0;
    Ergebnis ergebnis;
};

class Markierung : public Planbeobachter {
public:
    Markierung(Planer& plan, const Sicht& sicht, Menuestand& menue);
    ~Markierung() override;
    Markierung(const Markierung&) = delete;
    Markierung& operator=(const Markierung&) = delete;

    // The state. The operations' target is the cursor cell on the sheet on
    // show (for columns, rows and the sheet: the cursor column or row, or the
    // sheet on show).
    int cursorx = 0, cursory = 0;  // the field cell last hit
    int feldmarkiert = 0, xmarkiert = 0, ymarkiert = 0, zmarkiert = 0;
    int begx = 0, begy = 0, begz = 0;  // the marked field area: its first cell
    int endx = 0, endy = 0;            // and its opposite corner
    int xvon = 0, xbis = 0;            // the marked columns
    int yvon = 0, ybis = 0;            // the marked rows
    int zblatt = 0;                    // the marked sheet
    // The operation chosen for the marked area: 0 none, 1 move, 2 copy,
    // 3 swap, 5 the tray's card put back, 6 copy and 7 swap of card content.
    int auswahl = 0;
    int mitkarten = 0;  // an axis marking includes its cards
    Suche suche;

    // The views that the menus, the cursors and the dialogs ask.
    int beauswahl() const { return auswahl; }
    int feldan() const { return feldmarkiert; }
    int xan() const { return xmarkiert; }
    int yan() const { return ymarkiert; }
    int zan() const { return zmarkiert; }

    // Nothing marked and nothing chosen, as a new plan starts; the cursor
    // cell is the first one.
    void init();
    // Every marking ends, and an operation that waits for its target waits
    // no more.
    void allesloeschen();
    // Undo (zurueck) or redo of one step of the plan's history, the markings
    // ended first. The step taken, or nullptr when there was none or memory
    // was short.
    const Verlaufsschritt* schrittnehmen(bool zurueck);

    // ---- The mouse (x and y in the window's client coordinates, keys the
    // flags platform::shiftKey and platform::controlKey): the left button
    // goes down (MoPoKe: "Mausposition, Klick") on the field, the column
    // strip, the row strip and the corner.
    Klick MoPoKeFeld(int keys, int x, int y);
    Klick MoPoKeX(int keys, int x);
    Klick MoPoKeY(int keys, int y);
    Klick MoPoKeZ(int keys);
    // The hit test of a click on the field: the cursor cell follows each axis
    // that is hit; true when both are.
    bool feldtreffer(int x, int y);

    // ---- The keys on the field (keys: platform::shiftKey and
    // platform::controlKey)
    // A key that moves the cursor cell on the sheet on show: an arrow by one
    // cell, Pos1 and Ende to the first and last column, with Strg to the
    // first and last cell, Bild auf and Bild ab by a page of the rows in
    // view. With Umschalt the marking is extended to it as Umschalt+click
    // extends it, begun at the cell left when it holds a card and nothing
    // on this sheet is marked. False for every other key, and for Strg+Bild
    // auf and Strg+Bild ab, which change the sheet.
    bool cursortaste(platform::Key taste, int keys);
    // The click that a key gives on the cursor cell: while an operation on
    // columns, rows or a sheet waits, on the title of the cursor cell's
    // column or row or of the sheet; else on the cell itself.
    Klick tastenklick(int keys);

    // ---- The marked field area (markieren.cpp)
    void setzfeldbeg();
    void setzfeldend();   // to a line
    void setzfeldend2();  // to a rectangle
    void loeschteilfeld();
    void loeschfeld();
    // Choosing the operation that the next click on a target carries out.
    void auswahlver();
    void auswahlkop();
    void auswahltau();
    void auswahlabb();

    // ---- The operations on the marked cards (feldop.cpp); the cursor cell
    // of the sheet on show is the target of the begin cell. feldok: the
    // targets lie inside the plan; feldokmax...: the cards placed keep every
    // maximum, for the copy (kop), the move (ver) and the swap (tau), which
    // check both.
    Ergebnis feldok();
    Ergebnis duplizieren();
    Ergebnis feldokmaxkop();
    Ergebnis verschieben();
    Ergebnis feldokmaxver();
    Ergebnis tauschen();
    Ergebnis feldokmaxtau();
    Ergebnis uebertrage();  // one mark of the begin card onto the target card
    Ergebnis intausch();    // one mark of the two cards swapped
    Ergebnis zurueck();     // the tray's selected card onto the target
    Ergebnis auswahlent();  // the marked cards into the tray

    // ---- The marked columns, rows or sheet (achsenop.cpp)
    void setzbeg(Achse a);
    void setzend(Achse a);  // columns and rows only
    void loesch(Achse a);
    // The target range lies inside the plan (sheets have no range to check).
    Ergebnis achseok(Achse a);
    // The operations, checked first as achseok checks.
    Ergebnis duplizieren(Achse a);
    Ergebnis verschieben(Achse a);
    Ergebnis tauschen(Achse a);

    // ---- What the document tells
    void leer() override;
    // A title list read anew (another planner changed it) lost the marking
    // of its titles: those marked are marked again.
    void satz(Satz s) override;

    Planer& plan;
    const Sicht& sicht;
    Menuestand& menue;

private:
    // The click on the cursor cell of the field, and on a title.
    Klick feldklick(int keys);
    Klick mopoke(Achse a, int keys);
    // The cells of the marked rectangle are drawn anew.
    void meldefeld();
};
