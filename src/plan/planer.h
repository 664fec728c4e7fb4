#pragma once
#include <array>
#include <functional>
#include <string>

#include "board/ablage.h"
#include "board/kzelle.h"
#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/kennzeichen.h"
#include "marks/zelltext.h"
#include "masks/zellmask.h"
#include "platform/window.h"
#include "titles/achsentitel.h"

class Leser;
class Schreiber;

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

    // ---- Plan files (planer_datei.cpp)
    // The window owns the messages and the file dialogs. A save never harms
    // the file it replaces: when it fails, the message names the file, and
    // the old file and altdatei stay as they were.

    // Save as: the save dialog, then allesspeichern; once the file is
    // written, planpfad, planname and the caption name it. 1 when saved.
    int speichernunter(platform::WindowId window);
    // Saves under planpfad, or as speichernunter while the plan has no file.
    int nurspeichern(platform::WindowId window);
    // Writes every section of the plan to the file; altdatei = 1. 1 when
    // written, else 0 after the message.
    int allesspeichern(platform::WindowId window, const std::string& pfad);
    void endsp(Schreiber& datei) const;
    // The open dialog, then laden.
    void ladenvon(platform::WindowId window);
    // Loads a whole plan file; name is the file's name without its folder.
    // Whether it loads or not, the editing state starts afresh (init): a
    // failed load leaves no plan. A file without a tray gets an empty one of
    // 20 places.
    void laden(platform::WindowId window, const std::string& pfad, const std::string& name);
    // laden while the main window is being created: without fensterneu.
    void ladenob(platform::WindowId window, const std::string& pfad, const std::string& name);
    // Reads the sections up to the end tag; summe adds up which were read,
    // ablagegelesen becomes 1 when the tray was. 1 when the file held a
    // whole plan whose titles fit its board.
    int ladenteil(Leser& datei, int& summe, int& ablagegelesen);
    // The change of the plan size: the titles and the cards of the first nx
    // columns, ny rows and nz sheets go to a file (0 when written, 1 after
    // the message), and are read back enlarged by dx, dy, dz (1 when the plan
    // is complete again; 0 leaves no plan, unless the file could not be
    // opened: then nothing changed). planerumbauen does the whole change to
    // x columns, y rows and z sheets through a temporary file; 1 when the
    // plan has the new size.
    int planerspeichern(platform::WindowId window, const std::string& pfad, int nx, int ny,
                        int nz);
    int planerladen(platform::WindowId window, const std::string& pfad, int dx, int dy, int dz);
    int planerumbauen(platform::WindowId window, int x, int y, int z);
    // Connected by the window shell: after a plan was loaded or rebuilt, lay
    // the child windows out again and repaint them; and show menu item 1470
    // "&Löschsperre" checked exactly when the tray's deletion lock is on.
    std::function<void(platform::WindowId)> fensterneu;
    std::function<void(bool gesperrt)> loeschsperrezeigen;

    // ---- Editing: marking, card operations, column, row and sheet operations

    // ---- Screen: layout, painting, scrolling, cursors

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
