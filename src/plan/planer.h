#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "board/ablage.h"
#include "board/kzelle.h"
#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/kennzeichen.h"
#include "marks/zelltext.h"
#include "masks/zellmask.h"
#include "plan/dateistand.h"
#include "plan/menu.h"
#include "plan/sperre.h"
#include "plan/verlauf.h"
#include "plan/ziehen.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/window.h"
#include "titles/achsentitel.h"

class Leser;
class Schreiber;

// The plan document: the board, the title lists, the five mark catalogues,
// the masks and the tray, together with the editing state. The program has
// exactly one, `Plan`. Its first base holds the state of the main menu.
class Planer : public menu {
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
    // "Maximumfehler!" message and 0. setzfeld recounts areas 3 to 5 around
    // the cell first; maximumpruefen checks with the counters as they are.
    int setzfeld(platform::WindowId window, int x, int y, int z);
    int maximumpruefen(platform::WindowId window, int x, int y, int z);
    // Recounts those of areas 3 to 5 around the cell whose bits 1 << bereich
    // are set in bereiche (umgebung: all three).
    static constexpr int umgebung =
        (1 << bereichHinter) | (1 << bereichZeile) | (1 << bereichSpalte);
    void umgebungsetzen(int x, int y, int z, int bereiche);
    // The areas, as bits 1 << bereich, in which some entry of a mark
    // catalogue has a maximum: only there can a count be too high.
    int begrenzt();
    // Visits the usage record of every entry of the five mark catalogues, in
    // the same order each time.
    void jedenutzung(const std::function<void(Nutzung&)>& besuch);

    // Services.
    void nameholen();
    void ausgabename(platform::WindowId window) const;
    // The page setup from kw36.ini, and back into it.
    void randholen();
    void randspeichern() const;
    // The page setup dialog: margins and head and foot lines, into seite and
    // kw36.ini (dialogs/seite.cpp).
    void ReadDiarand(platform::WindowId window);

    // ---- Plan files (planer_datei.cpp)
    // The window owns the messages and the file dialogs. A save never harms
    // the file it replaces: when it fails, the message names the file, and
    // the old file and altdatei stay as they were.

    // Save as: the save dialog, then allesspeichern; once the file is
    // written, planpfad, planname and the caption name it, and the plan
    // holds its lock instead. 1 when saved.
    int speichernunter(platform::WindowId window);
    // Saves under planpfad, or as speichernunter while the plan has no file.
    int nurspeichern(platform::WindowId window);
    // Writes every section of the plan to the file; altdatei = 1. 1 when
    // written, else 0 after the message. Over the plan's own file only when
    // it is not open only for reading, and after the user's Yes when
    // another program has changed the file since.
    int allesspeichern(platform::WindowId window, const std::string& pfad);
    // The sections of a whole plan before the board (the titles of nx
    // columns, ny rows and nz sheets) and behind it (the catalogues, the
    // masks, the tray and the end).
    void titelsp(Schreiber& d, int nx, int ny, int nz) const;
    void katalogsp(Schreiber& d);
    // Every section of the whole plan, as allesspeichern writes them.
    void plansp(Schreiber& d);
    void endsp(Schreiber& datei) const;
    // The plan lets go of its file, when it is closed or the program ends:
    // its lock is removed.
    void dateifreigeben();
    // The open dialog, then laden.
    void ladenvon(platform::WindowId window);
    // Loads a whole plan file; name is the file's name without its folder.
    // Whether it loads or not, the editing state starts afresh (init): a
    // failed load leaves no plan. A file without a tray gets an empty one of
    // 20 places. 1 when the file held a whole plan; 0 when it could not be
    // read (the plan in memory stays) or was not complete (no plan is left).
    int laden(platform::WindowId window, const std::string& pfad, const std::string& name);
    // Before it loads, the file's lock is taken; when another program holds
    // it, the user may open the plan only for reading, or not at all (0).
    // laden while the main window is being created: without fensterneu.
    int ladenob(platform::WindowId window, const std::string& pfad, const std::string& name);
    // Reads the sections up to the end tag; summe adds up which were read,
    // ablagegelesen becomes 1 when the tray was. 1 when the file held a
    // whole plan whose titles fit its board.
    int ladenteil(Leser& datei, int& summe, int& ablagegelesen);
    // Reads the next section as ladenteil does, whatever it is; the record
    // it replaces is released first. 1 when read.
    int abschnittlesen(Leser& datei);
    // The change of the plan size: the titles and the cards of the first nx
    // columns, ny rows and nz sheets go to a file (0 when written, 1 after
    // the message), and are read back enlarged by dx, dy, dz (1 when the plan
    // is complete again; 0 leaves no plan, unless the file could not be
    // opened: then nothing changed). planerumbauen does the whole change to
    // x columns, y rows and z sheets through a temporary file; 1 when the
    // plan has the new size.
    int planerspeichern(platform::WindowId window, const std::string& pfad, int nx, int ny, int nz);
    int planerladen(platform::WindowId window, const std::string& pfad, int dx, int dy, int dz);
    int planerumbauen(platform::WindowId window, int x, int y, int z);

    // ---- Editing: marking, card operations, column, row and sheet operations

    // The menu state: the handles are found when the main window is made; the
    // plan-wide items follow whether a plan exists.
    void Menueposer(platform::WindowId hauptfenster) { Menuevor(hauptfenster); }
    void Menuegrund() { menu::Menuegrund(); }
    void Menuegrundaus() { menu::Menuegrundaus(); }

    // The mouse on the field (8892), the column strip (8890), the row strip
    // (8891) and the corner (8888): left button down (Ke) and double click
    // (Be), x and y in the window's client coordinates, keys the flags
    // platform::shiftKey and platform::controlKey. The button handlers
    // return 1 when a marking was started or extended, the result of a copy
    // when one ran, else 0.
    int MoPoKeFeld(platform::WindowId window, int keys, int x, int y);
    int MoPoKeX(platform::WindowId window, int keys, int x);
    int MoPoKeY(platform::WindowId window, int keys, int y);
    int MoPoKeZ(platform::WindowId window, int keys);
    // The double clicks open dialogs: they are defined on the dialogs floor
    // (dialogs/doppelklick.cpp).
    void MoPoBeFeld(platform::WindowId window, int x, int y);
    void MoPoBeX(platform::WindowId window, int x);
    void MoPoBeY(platform::WindowId window, int y);
    void MoPoBeZ(platform::WindowId window);

    // The marked field area (window: the field).
    void setzfeldbeg(platform::WindowId window);
    void setzfeldend(platform::WindowId window);   // to a line
    void setzfeldend2(platform::WindowId window);  // to a rectangle
    void loeschteilfeld(platform::WindowId window);
    void loeschfeld(platform::WindowId window);
    // Choosing the operation that the next click on a target carries out.
    void auswahlver();
    void auswahlkop();
    void auswahltau();
    void auswahlabb(platform::WindowId window);

    // The operations on the marked cards; the cursor cell of the current sheet
    // is the target of the begin cell. 1 when done, 0 when refused or undone.
    int feldok(platform::WindowId window);
    int duplizieren(platform::WindowId window);
    int feldokmaxkop(platform::WindowId window);
    void verschieben(platform::WindowId window);
    int feldokmaxver(platform::WindowId window);
    void tauschen(platform::WindowId window);
    int feldokmaxtau(platform::WindowId window);
    void uebertrage(platform::WindowId window);  // one mark of the begin card
    void intausch(platform::WindowId window);
    void zurueck(platform::WindowId window);  // the tray's selected card
    int feldokzurueck(platform::WindowId window);
    void auswahlent(platform::WindowId window);  // the marked cards into the tray

    // The marked columns, rows and sheet (window: the title window).
    void setzxbeg(platform::WindowId window);
    void setzybeg(platform::WindowId window);
    void setzzbeg(platform::WindowId window);
    void setzxend(platform::WindowId window);
    void setzyend(platform::WindowId window);
    void loeschx(platform::WindowId window);
    void loeschy(platform::WindowId window);
    void loeschz(platform::WindowId window);
    // Their operations, with the cursor column or row, or the current sheet,
    // as the target. 1 when done, 0 when refused.
    int xok(platform::WindowId window);
    int yok(platform::WindowId window);
    int xduplizieren(platform::WindowId window);
    int yduplizieren(platform::WindowId window);
    int zduplizieren(platform::WindowId window);
    int xverschieben(platform::WindowId window);
    int yverschieben(platform::WindowId window);
    int zverschieben(platform::WindowId window);
    int xtauschen(platform::WindowId window);
    int ytauschen(platform::WindowId window);
    int ztauschen(platform::WindowId window);
    int xokmaxkop(platform::WindowId window);
    int yokmaxkop(platform::WindowId window);
    int zokmaxkop(platform::WindowId window);
    int xokmaxver(platform::WindowId window);
    int yokmaxver(platform::WindowId window);
    int zokmaxver(platform::WindowId window);
    int xokmaxtau(platform::WindowId window);
    int yokmaxtau(platform::WindowId window);
    int zokmaxtau(platform::WindowId window);

    // Where a cell or title lies in its window: along the axis the sizes of
    // the visible ones before it, across the window.
    platform::Rect feldrahmen(int x, int y) const;
    platform::Rect xrahmen(platform::WindowId window, int x) const;
    platform::Rect yrahmen(platform::WindowId window, int y) const;
    // Repaints the cell in the field window when it is visible on the current
    // sheet, without erasing; the same for a column, row or sheet title.
    void feldneu(platform::WindowId window, int x, int y, int z) const;
    void xneu(int x) const;
    void yneu(int y) const;
    void zneu(int z) const;
    // The column under x and the row under y of the visible ones; -1 for none.
    int spalteunter(int x) const;
    int zeileunter(int y) const;
    // The hit test of a click on the field: the cursor cell follows each axis
    // that is hit; true when both are.
    bool feldtreffer(int x, int y);

    // ---- Commands: search and position, deleting all cards, help
    // (dialogs/, shell/hilfe.cpp)

    // The next card from one column behind zielpos on that matches the
    // pattern suchkarte, row by row, then sheet by sheet: 1 when found
    // (zielpos is its place, "Suchen &weiter" enabled), else 0 ("Suchen
    // &weiter" grayed, after "Keine Karte gefunden." unless the pattern is
    // empty).
    int suchen(platform::WindowId haupt);
    // The view moved to zielpos; a card that cannot come to the top left is
    // named in a message.
    void stellensu(platform::WindowId haupt);
    // The view moved to zielpos, as far as the scroll ranges allow.
    void stellen(platform::WindowId haupt);
    // The view shows column x, row y and sheet z from its top left, as far
    // as the scroll ranges allow; a new sheet has its usage recounted.
    void ansicht(platform::WindowId haupt, int x, int y, int z);
    // The remembered position: the view's, or the start of a field marking
    // ("M"); jumping to it ("S"); exchanging it with the view's ("W").
    void merk();
    void spring(platform::WindowId haupt);
    void merkundspring(platform::WindowId haupt);
    // Empties every cell after the user's Yes; the cards do not go to the tray.
    void allekartenloeschen(platform::WindowId haupt);
    // The dialogs, each 1 when it ended with 1: the position dialog moves the
    // view to the cell typed; the search dialog sets the pattern and shows
    // the first card from the cell typed on; the card content dialog chooses
    // the mark that the copy (wahl 6) or the swap (7) of the marked card's
    // content works on, which then waits for its target card; the plan data.
    int ReadDiaposition(platform::WindowId haupt);
    int ReadDiasuchen(platform::WindowId haupt);
    int ReadDiauebertragen(platform::WindowId haupt, int wahl);
    int ReadDiaplanerdaten(platform::WindowId haupt);

    // The help file "kw36.hlp" in programmpfad: its index, one of its help
    // contexts, and the end of the help window at shut-down.
    std::string hilfedatei() const;
    void helpindex(platform::WindowId haupt);
    void helpmenuever(platform::WindowId window, int kontext);
    void helpend(platform::WindowId haupt);

    // ---- Screen: layout, painting, scrolling, cursors
    // Layout of the main window's children (plan/fenster.cpp).
    void Fenstergroesse(platform::WindowId haupt);
    // After a plan was loaded or rebuilt: the children laid out and repainted.
    void fensterneu(platform::WindowId haupt);
    void eckeauf(platform::WindowId haupt);
    void auf(platform::WindowId haupt);

    // Painting (shell/malen.cpp): the title strips, which set xletzt and
    // randbreite, yletzt and randhoehe; the field; the sheet title and the
    // sheet label.
    void zeirandx(platform::WindowId streifen, platform::Canvas& c);
    void zeirandy(platform::WindowId streifen, platform::Canvas& c);
    void zeifeld(platform::WindowId feld, platform::Canvas& c);
    // One cell of sheet z in the box x0..x1, y0..y1 (plan/kartezeichnen.cpp).
    void rahmen(platform::Canvas& c, int i, int j, int z, int x0, int y0, int x1, int y1);
    // A card (plan/kartezeichnen.cpp): its five marks in r on a transparent
    // background, in the order card colour, triangles, squares, top text,
    // bottom text; the same on a white card with a black frame; the card of
    // the cursor cell or the search pattern with its top left corner at
    // (links, oben) in the size of its cell (of the first cell).
    void kartenzeichen(platform::Canvas& c, const platform::Rect& r, const karte& k) const;
    void karteausgeben(platform::Canvas& c, const platform::Rect& r, const karte& k) const;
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

    // ---- Commands that open the dialogs of the catalogues and the tray
    // (dialogs/farbdefinition.cpp, dialogs/ablage.cpp); the field shows what
    // changed. farbeeinst opens the palette of the card colours (1410), the
    // squares (1420) or the triangles (1430). ablageausw gives 1 when a card
    // of the tray waits for the click that puts it back.
    void farbinfeld(platform::WindowId window);
    void farbvier(platform::WindowId window);
    void farbdrei(platform::WindowId window);
    void farbeeinst(platform::WindowId window, int befehl);
    void vieroderzahl(platform::WindowId window);
    void dreioderzahl(platform::WindowId window);
    int ablageausw(platform::WindowId window);

    // ---- The lists of the texts (the field shows what changed) and the
    // masks, the default masks of the areas (dialogs/titelliste.cpp) and the
    // date titles (dialogs/datum.cpp). ReadDiatiteldatum gives 1 when it
    // ended with OK; wochauf computes the weeks of the sheet on show for the
    // date titles.
    void textoben(platform::WindowId window);
    void textunten(platform::WindowId window);
    void masken(platform::WindowId window);
    void maskeaus(platform::WindowId window);
    int ReadDiatiteldatum(platform::WindowId window);
    void wochauf();

    // The tray's deletion lock.
    int gibautoab() const { return ablage.gibauto(); }
    void setautoab() { ablage.loautoein(); }
    void unsetautoab() { ablage.loautoaus(); }

    // Views of the selection state.
    int beauswahl() const { return markierung.auswahl; }
    int feldan() const { return markierung.feldmarkiert; }
    int xan() const { return markierung.xmarkiert; }
    int yan() const { return markierung.ymarkiert; }
    int zan() const { return markierung.zmarkiert; }

    // Where the program lives and where the plan was last loaded or saved.
    std::string programmdatei;
    std::string programmpfad;  // with its trailing "/"
    std::string planpfad;
    std::string planname;
    // The plan file as the program holds it: the lock beside it, whether it
    // is open only for reading, and what it was like when last read or
    // written. Without sperren no lock is taken or heeded: kw36-tool reads
    // and writes plan files as files.
    struct Dateizustand {
        Sperre sperre;
        bool sperren = true;
        bool nurlesen = false;
        std::optional<Dateistand> stand;
    } dateizustand;

    int angelegt = 0;     // board and titles exist
    int kenangelegt = 0;  // catalogues and tray exist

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
    Ziehen ziehen{*this};                // a card dragged in the field

    // The steps that can be undone and redone (plan/verlauf.h); each change
    // records itself through an Aufzeichnung (plan/schritt.h). verlaufmenue
    // names the steps in the menu "Bearbeiten".
    Verlauf verlauf;
    void verlaufmenue();
    // Undo (zurueck) or redo of one step: the markings end first, and an
    // operation that waits for its target waits no more. The step taken, or
    // nullptr when there was none or memory was short.
    const Verlaufsschritt* schrittnehmen(bool zurueck);

    // What the windows show: the first visible column and row, the sheet on
    // show, the last visible ones, the scroll ranges, the strips' sizes.
    struct Sicht {
        int xerst = 0, yerst = 0, aktblatt = 0;
        int xletzt = 0, yletzt = 0;
        int xmax = 0, ymax = 0;
        int randbreite = 0, randhoehe = 0;
        int fensterhoehe = 0, fensterbreite = 0;
    } sicht;

    // The marking and the operation chosen for it.
    struct Markierung {
        int cursorx = 0, cursory = 0;  // the field cell last hit
        int feldmarkiert = 0, xmarkiert = 0, ymarkiert = 0, zmarkiert = 0;
        int begx = 0, begy = 0, begz = 0;  // the marked field area: its first cell
        int endx = 0, endy = 0;            // and its opposite corner
        int xvon = 0, xbis = 0;            // the marked columns
        int yvon = 0, ybis = 0;            // the marked rows
        int zblatt = 0;                    // the marked sheet
        int auswahl = 0;                   // the operation chosen for the marked area
        int mitkarten = 0;                 // an axis marking includes its cards
    } markierung;

    // The card search, the remembered position and the content transfer.
    struct Suche {
        std::array<int, 3> zielpos{};  // where the next search step starts
        std::array<int, 3> merkpos{};  // the remembered position
        karte suchkarte{};             // the pattern of the card search
        int uebertragart = 1;          // mark of the content transfer, 1 .. 5
        int uebertragwahl = 6;         // 6 copy or 7 swap of card content
    } suche;

    // The page setup, from kw36.ini.
    struct Seite {
        float randlinks = 0, randrechts = 0, randoben = 0, randunten = 0;
        std::string kopfzeile, fusszeile;
    } seite;

    // The block operations (copy, move and swap of a marked field area), the
    // content swap and the import of a card list count and check per mark
    // value; when a card breaks a maximum they go card by card to name the
    // first (the import: every one). 0 goes card by card from the start: the
    // result is the same, only slower.
    bool blockweise = true;

    // The mark catalogues in the order in which every count visits them:
    // top text, bottom text, card colour, triangle colour, square colour.
    std::array<Kennzeichen*, 5> kennzeichen() {
        return {&texteoben, &texteunten, &kartenfarben, &dreieckfarben, &viereckfarben};
    }

private:
    void neuzaehlen(int bereich, int x0, int x1, int y0, int y1, int z0, int z1);
};

extern Planer Plan;
