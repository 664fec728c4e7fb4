#pragma once
#include <array>
#include <string>

#include "board/ablage.h"
#include "board/kzelle.h"
#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/kennzeichen.h"
#include "marks/zelltext.h"
#include "masks/zellmask.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/window.h"
#include "titles/achsentitel.h"

// The plan document: the board, the title lists, the five mark catalogues,
// the masks and the tray, together with the editing state. The program has
// exactly one, `Plan`.
class Planer {
public:
    // Creation and queries.
    void init();
    long AnlegenSpeicher(int x, int y, int z);
    long AnlegenSpeKen(int oben, int unten, int masken, int ablage);
    int AbfrageAngelegt() const { return angelegt && kenangelegt; }
    int AbfrageVorgaben(int& x, int& y, int& z) const;
    int AbfrageKenAng() const { return kenangelegt; }
    int AbfrageVorKen(int& oben, int& unten, int& masken, int& ablage) const;
    int aento(int n) { return texteoben.graen(n); }
    int aentu(int n) { return texteunten.graen(n); }
    int aenma(int n) { return maskenkatalog.graen(n); }
    int aenab(int n) { return ablage.graen(n); }

    // Usage counters: recounting one area, and following one card.
    void gesamtsetzen();
    void blattsetzen(int z);
    void verdecktsetzen(int x, int y);
    void spaltesetzen(int z, int y);  // row y of sheet z (area Zeile)
    void zeilesetzen(int z, int x);   // column x of sheet z (area Spalte)
    void Zaehlersetzen(platform::WindowId window);
    void setzsammler(const karte& k, int bereich);
    void senksammler(const karte& k, int bereich);
    void senkfeld(int x, int y, int z);
    // 1 when the card now at (x, y, z) keeps every maximum; else the
    // "Maximumfehler!" message and 0.
    int setzfeld(platform::WindowId window, int x, int y, int z);

    // Services.
    void nameholen();
    void ausgabename(platform::WindowId window) const;
    void randholen();

    // ---- Plan files

    // ---- Editing: marking, card operations, column, row and sheet operations

    // ---- Screen: layout, painting, scrolling, cursors
    // Layout of the main window's children (shell/layout.cpp).
    void Fenstergroesse(platform::WindowId haupt);
    void eckeauf(platform::WindowId haupt);
    void auf(platform::WindowId haupt);
    // The title dialog of the current sheet, opened by a double click on the corner.
    void MoPoBeZ(platform::WindowId ecke, platform::Point punkt);

    // Painting (shell/malen.cpp): the title strips, which set xletzt and
    // randbreite, yletzt and randhoehe; the field; one cell of the current
    // sheet in the box x0..x1, y0..y1; the card of the cursor cell or the
    // search pattern in a dialog; the sheet title and the sheet label.
    void zeirandx(platform::WindowId streifen, platform::Canvas& c);
    void zeirandy(platform::WindowId streifen, platform::Canvas& c);
    void zeifeld(platform::WindowId feld, platform::Canvas& c);
    void rahmen(platform::Canvas& c, int i, int j, int x0, int y0, int x1, int y1);
    void rahmenindia(platform::Canvas& c, int links, int oben);
    void rahmenindiasuka(platform::Canvas& c, int links, int oben);
    void eckeausgabe(platform::WindowId ecke, platform::Canvas& c);
    void eckeausgabe2(platform::WindowId ecke2);

    // Scrolling (shell/scrollen.cpp): the scroll ranges, the field by columns
    // and rows, the current sheet; the arrow keys and the mouse wheel.
    void VorgabeScroll(platform::WindowId feld);
    void HScrollMsg(platform::WindowId feld, platform::ScrollCode code, int position);
    void VScrollMsg(platform::WindowId feld, platform::ScrollCode code, int position);
    void HScrollMsgEcke(platform::WindowId ecke, platform::ScrollCode code, int position);
    void TastenDownMsg(platform::WindowId feld, platform::Key taste);
    void TastenUpMsg(platform::WindowId feld, platform::Key taste);
    // Wheel steps away from the user scroll up, with Shift to the left.
    void RadMsg(platform::WindowId feld, int schritte, int tasten);

    // The cursor over a window for the pending operation (shell/zeiger.cpp),
    // nullptr for the window's own.
    const char* zeigerwahl(platform::WindowId w) const;

    // The tray's deletion lock.
    int gibautoab() const { return ablage.gibauto(); }
    void setautoab() { ablage.loautoein(); }
    void unsetautoab() { ablage.loautoaus(); }

    // Views of the selection state.
    int beauswahl() const { return auswahl; }
    int feldan() const { return feldmarkiert; }
    int xan() const { return xmarkiert; }
    int yan() const { return ymarkiert; }
    int zan() const { return zmarkiert; }

    // Page setup.
    float randlinks = 0, randrechts = 0, randoben = 0, randunten = 0;
    std::string kopfzeile, fusszeile;

    // Where the program lives and where the plan was last loaded or saved.
    std::string programmdatei;
    std::string programmpfad;  // with its trailing "/"
    std::string planpfad;
    std::string planname;

    int angelegt = 0;     // board and titles exist
    int kenangelegt = 0;  // catalogues and tray exist

    // View state.
    int xerst = 0, yerst = 0, aktblatt = 0;
    int xletzt = 0, yletzt = 0;
    int xmax = 0, ymax = 0;
    int randbreite = 0, randhoehe = 0;
    int fensterhoehe = 0, fensterbreite = 0;

    std::array<int, 3> zielpos{};  // where the next search step starts
    std::array<int, 3> merkpos{};  // the remembered position
    int uebertragart = 1;          // mark of the content transfer, 1 .. 5

    // What the plan consists of.
    KZelle tafel;
    TZelleX spalten;
    TZelleY zeilen;
    TZelleZ blaetter;
    ZellTexto texteoben;
    ZellTextu texteunten;
    FarbFeld kartenfarben;
    FarbDrei dreieckfarben;
    FarbVier viereckfarben;
    ZellMask maskenkatalog;
    ABZelle ablage;

    // Editing state.
    karte* beschriebenekarte = nullptr;  // the card whose dialog is open
    int cursorx = 0, cursory = 0;        // the field cell last hit
    int feldmarkiert = 0, xmarkiert = 0, ymarkiert = 0, zmarkiert = 0;
    int begx = 0, begy = 0, begz = 0;  // the marked field area: its first cell
    int endx = 0, endy = 0;            // and its opposite corner
    int xvon = 0, xbis = 0;            // the marked columns
    int yvon = 0, ybis = 0;            // the marked rows
    int zblatt = 0;                    // the marked sheet
    int auswahl = 0;                   // the operation chosen for the marked area
    int mitkarten = 0;                 // an axis marking includes its cards
    karte suchkarte{};                 // the pattern of the card search
    int uebertragwahl = 6;             // 6 copy or 7 swap of card content

private:
    // The mark catalogues in the order in which every count visits them:
    // top text, bottom text, card colour, triangle colour, square colour.
    std::array<Kennzeichen*, 5> kennzeichen() {
        return {&texteoben, &texteunten, &kartenfarben, &dreieckfarben, &viereckfarben};
    }
    void neuzaehlen(int bereich, int x0, int x1, int y0, int y1, int z0, int z1);
};

extern Planer Plan;
