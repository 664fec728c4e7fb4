#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/ablage.h"
#include "board/kzelle.h"
#include "format/aenderungsstand.h"
#include "marks/farbdrei.h"
#include "marks/farbfeld.h"
#include "marks/farbvier.h"
#include "marks/kennzeichen.h"
#include "marks/zelltext.h"
#include "masks/zellmask.h"
#include "plan/beobachter.h"
#include "plan/dateistand.h"
#include "plan/schluesselwerte.h"
#include "plan/sperre.h"
#include "plan/verlauf.h"
#include "plan/wertezaehlung.h"
#include "platform/ergebnis.h"
#include "platform/files.h"
#include "titles/achsentitel.h"

class Leser;
class Mitplaner;
class Schreiber;

// The plan document: what a plan file holds (the board, the title lists, the
// five mark catalogues, the masks and the tray) with its usage counters, its
// changed state, its history and its file. Several can live side by side;
// each tells its observers (plan/beobachter.h) what changed in it.
class Planer {
public:
    Planer() = default;
    Planer(const Planer&) = delete;
    Planer& operator=(const Planer&) = delete;

    // ---- Creation and queries

    // No plan any more (angelegt and kenangelegt 0): the observers learn that
    // nothing of the plan before holds; the history ends.
    void init();
    // A new, empty board and title lists of x columns, y rows and z sheets
    // (it begins with init); then the catalogues, the masks and the tray.
    // Each gives the bytes obtained, 0 when memory is short.
    long AnlegenSpeicher(int x, int y, int z);
    long AnlegenSpeKen(int oben, int unten, int masken, int ablage);
    int AbfrageAngelegt() const { return angelegt && kenangelegt; }
    int AbfrageVorgaben(int& x, int& y, int& z) const;
    int AbfrageKenAng() const { return kenangelegt; }
    int AbfrageVorKen(int& oben, int& unten, int& masken, int& ablage) const;
    // The numbers of top texts (aento: "ändern Texte oben"), bottom texts
    // (aentu), masks (aenma) and tray places (aenab) changed to n, keeping
    // what there is; non-zero when done.
    int aento(int n) { return texteoben.graen(n); }
    int aentu(int n) { return texteunten.graen(n); }
    int aenma(int n) { return maskenkatalog.graen(n); }
    int aenab(int n) { return ablage.graen(n); }

    // ---- Usage counters: recounting one area, and following one card

    void gesamtsetzen();
    void blattsetzen(int z);
    void verdecktsetzen(int x, int y);
    void spaltesetzen(int z, int y);  // row y of sheet z (area Zeile)
    void zeilesetzen(int z, int x);   // column x of sheet z (area Spalte)
    // The sheet whose uses area 2 counts: the sheet on show. blattzaehlen
    // makes sheet z that sheet and counts it.
    int blatt() const { return blatt_; }
    void blattzaehlen(int z);
    // After a plan was made, loaded or rebuilt: areas 1 and 2 counted anew
    // for sheet 0, and the observers told that the plan is new.
    void Zaehlersetzen();
    // The plan is at another size: nothing that referred to its cells holds
    // any more, as the observers learn, and it is counted anew; its history
    // stays.
    void umgebaut();
    void setzsammler(const karte& k, int bereich);
    void senksammler(const karte& k, int bereich);
    void senkfeld(int x, int y, int z);
    // Done when the card now at (x, y, z) keeps every maximum; else refused
    // with the "Maximumfehler!" message. setzfeld recounts areas 3 to 5
    // around the cell first; maximumpruefen checks with the counters as they
    // are.
    Ergebnis setzfeld(int x, int y, int z);
    Ergebnis maximumpruefen(int x, int y, int z);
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

    // ---- The changed state

    // The plan differs from its file now.
    void geaendert() { stand.geaendert(); }
    // The file the plan was last loaded from or saved to ("" for none), and
    // its name without the folder.
    std::string planpfad;
    std::string planname;

    // ---- Plan files (planer_datei.cpp)
    // A save never harms the file it replaces: when it fails, the message
    // names the file, and the old file and the changed state stay as they
    // were.

    // Writes every section of the plan to the file; the plan is unchanged
    // then. Over the plan's own file only when it is not open only for
    // reading, and after the user's Yes to the question when another program
    // has changed the file since; there "Neu laden" opens the file as it is
    // now instead (neuladen; nothing is saved, the outcome is cancelled). With
    // speichernals the plan takes the file as its own: it holds the file's
    // lock instead (a file another program holds is refused), and planpfad
    // and planname name it.
    Ergebnis allesspeichern(Rueckfrage& frage, const std::string& pfad);
    Ergebnis speichernals(Rueckfrage& frage, const std::string& pfad, const std::string& name);
    // The plan's own file loaded as it is now, in place of the plan; a file
    // that does not load is refused and leaves the plan as it was.
    Ergebnis neuladen(Rueckfrage& frage);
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
    // Loads a whole plan file; name is the file's name without its folder.
    // Before it loads, the file's lock is taken; when another program holds
    // it, the user is asked whether to open the plan only for reading, or
    // not at all (cancelled). Whether it loads or not, the plan starts
    // afresh: a failed load leaves no plan. A file without a tray gets an
    // empty one of 20 places. Done when the file held a whole plan.
    Ergebnis laden(Rueckfrage& frage, const std::string& pfad, const std::string& name);
    // Reads a whole plan in the form of a plan file, in place of the plan
    // held (the history ends); a plan without a tray gets an empty one of 20
    // places. Done when d held a whole plan; else there is none. The counts
    // are not made yet (Zaehlersetzen).
    Ergebnis planlesen(Leser& d);
    // Reads the sections up to the end tag; summe adds up which were read,
    // ablagegelesen becomes 1 when the tray was. 1 when the file held a
    // whole plan whose titles fit its board.
    int ladenteil(Leser& datei, int& summe, int& ablagegelesen);
    // Reads the next section as ladenteil does, whatever it is; the record
    // it replaces is released first. 1 when read.
    int abschnittlesen(Leser& datei);
    // The change of the plan size: the titles and the cards of the first nx
    // columns, ny rows and nz sheets go to a file, and are read back enlarged
    // by dx, dy, dz (done when the plan is complete again; a failure leaves
    // no plan and ends the history, unless the file could not be opened: then
    // nothing changed). planerumbauen does the whole change to x columns, y
    // rows and z sheets through a temporary file, as one step of the history
    // that keeps what the change drops; a change whose step would not fit
    // into the history's memory asks first, and ends the history after OK.
    // Done when the plan has the new size.
    Ergebnis planerspeichern(const std::string& pfad, int nx, int ny, int nz);
    Ergebnis planerladen(const std::string& pfad, int dx, int dy, int dz);
    Ergebnis planerumbauen(Rueckfrage& frage, int x, int y, int z);

    // The plan file as the document holds it: the lock beside it, whether it
    // is open only for reading, and what it was like when last read or
    // written. Without sperren no lock is taken or heeded: kw36-tool reads
    // and writes plan files as files.
    struct Dateizustand {
        Sperre sperre;
        bool sperren = true;
        bool nurlesen = false;
        std::optional<Dateistand> stand;
    } dateizustand;

    // ---- The observers (plan/beobachter.h)

    void beobachten(Planbeobachter& b);
    void vergessen(Planbeobachter& b);
    // Each tells every observer what changed.
    void meldeneu();
    void meldezellen(const Quader& q);
    void meldezelle(int x, int y, int z) { meldezellen({x, x, y, y, z, z}); }
    void meldetitel(Achse a, int c);
    void meldesatz(Satz s);
    void meldeverlauf();
    void meldedatei();

    // The tray's deletion lock.
    int gibautoab() const { return ablage.gibauto(); }
    void setautoab() { ablage.loautoein(); }
    void unsetautoab() { ablage.loautoaus(); }

    // The mark catalogues in the order in which every count visits them:
    // top text, bottom text, card colour, triangle colour, square colour.
    std::array<Kennzeichen*, 5> kennzeichen() {
        return {&texteoben, &texteunten, &kartenfarben, &dreieckfarben, &viereckfarben};
    }

    // Whether the plan in memory equals its file.
    Aenderungsstand stand;

    int angelegt = 0;     // board and titles exist
    int kenangelegt = 0;  // catalogues and tray exist

    // What the plan consists of.
    KZelle tafel{stand};
    TZelleX spalten{stand};
    TZelleY zeilen{stand};
    TZelleZ blaetter{stand};
    ZellTexto texteoben;
    ZellTextu texteunten;
    FarbFeld kartenfarben;
    FarbDrei dreieckfarben;
    FarbVier viereckfarben;
    ZellMask maskenkatalog;
    ABZelle ablage{stand};

    // The steps that can be undone and redone (plan/verlauf.h); each change
    // records itself through an Aufzeichnung (plan/schritt.h).
    Verlauf verlauf{stand};

    // The other planners while the plan is shared (plan/mitplaner.h), or
    // nullptr; they are not the document's own.
    Mitplaner* mitplaner = nullptr;
    // What the document has to say that no operation gave back: a change
    // refused by the other planners, a connection lost. The window shows
    // them after the message it handles, and empties the list.
    std::vector<Meldung> mitteilungen;

    // The block operations (copy, move and swap of a marked field area), the
    // content swap and the import of a card list count and check per mark
    // value; when a card breaks a maximum they go card by card to name the
    // first (the import: every one). false goes card by card from the start:
    // the result is the same, only slower.
    bool blockweise = true;

    // The tables of the counting of many cards at once (plan/wertezaehlung.h,
    // plan/schluesselwerte.h), kept from one count to the next, so that a
    // large catalogue costs nothing: those of a recount (of up to two areas,
    // one per thread), of the block operations, and the number of each value
    // that an import checks.
    struct Zaehltabellen {
        using Neuzaehlung = std::array<std::array<Wertezaehlung, 4>, 2>;
        Neuzaehlung neuzaehlung;
        std::array<Schluesselwerte, 4> block;
        Schluesselwerte nummern;
    } zaehltabellen;

private:
    // allesspeichern, and where neu is given, the state of the file written
    // into it, from the bytes as they were written.
    Ergebnis speichernnach(Rueckfrage& frage, const std::string& pfad,
                           std::optional<Dateistand>* neu);

    void neuzaehlen(int bereich, int x0, int x1, int y0, int y1, int z0, int z1);

    int blatt_ = 0;
    std::vector<Planbeobachter*> beobachter_;
};

// The types of the file dialogs for plan files: plans and partial plans.
std::vector<platform::FileFilter> plandateifilter();
