#pragma once
// The main window of a plan document: its view, its selection, its menus,
// a card dragged in its field, and the window procedures that route the
// messages of the main window and its children into them. The program makes
// one for its document; a test makes one for its own.
#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/umfeld.h"
#include "plan/markierung.h"
#include "plan/planer.h"
#include "plan/sicht.h"
#include "plan/ziehen.h"
#include "platform/message.h"
#include "platform/messages.h"
#include "platform/sockets.h"
#include "print/seite.h"
#include "shared/gemeinsamerplan.h"
#include "shell/menu.h"
#include "shell/statuszeile.h"

class Tafel : public Planbeobachter {
public:
    // befehlszeile: the path of a plan file, or the address of a shared
    // plan ("postgresql://host/db#name"), to open when the main window is
    // made, or empty. The page setup comes from kw36.ini.
    Tafel(Planer& plan, std::string befehlszeile);
    ~Tafel() override;
    Tafel(const Tafel&) = delete;
    Tafel& operator=(const Tafel&) = delete;

    // The window procedure that the platform calls for the main window or a
    // child: one of those below, after which the windows show what the
    // message left: the caption whether the plan is saved, the status line
    // the operation that waits for its target, the field its cursor cell.
    platform::WindowProcedure prozedur(int (Tafel::*p)(platform::WindowId,
                                                       const platform::Message&));

    // The window procedures of the main window and its children
    // (shell/fensterprozeduren.cpp).
    int WINPROC(platform::WindowId haupt, const platform::Message& m);
    int WINPROCECKE(platform::WindowId ecke, const platform::Message& m);
    int WINPROCECKE2(platform::WindowId ecke2, const platform::Message& m);
    int WINPROCRANDX(platform::WindowId randx, const platform::Message& m);
    int WINPROCRANDY(platform::WindowId randy, const platform::Message& m);
    int WINPROCFELD(platform::WindowId feld, const platform::Message& m);

    // A menu command, an accelerator or a push button of the main window
    // (shell/menuebefehle.cpp).
    void CommandMsg(platform::WindowId haupt, int id);

    // "soll der Plan gesichert werden", asked while an unsaved plan exists;
    // without one the answer is No.
    platform::Answer sicherungsfrage(platform::WindowId haupt);
    // "Speichern unter": the save dialog, then the plan saved into the file
    // chosen, which becomes its own; nurspeichern saves under the plan's own
    // file, or as speichernunter while it has none. Each shows what went
    // wrong; done when saved.
    Ergebnis speichernunter(platform::WindowId haupt);
    Ergebnis nurspeichern(platform::WindowId haupt);

    // Where the program lives (programmpfad with its trailing "/"), found when
    // the main window is made, and the help file "kw36.hlp" there.
    void nameholen();
    std::string hilfedatei() const;
    // What the dialogs reach beyond what they show.
    Umfeld umfeld() { return {plan, seite, hilfedatei()}; }
    // The main window's caption: " KW36   Datei: " and the plan's file, and
    // " *" at its end while the plan has changes that are not saved; for a
    // shared plan its name, database and planners, or that the connection
    // is lost.
    void ausgabename(platform::WindowId haupt);

    // ---- The plan shared with other planners (shell/tafel_gemeinsam.cpp)
    // The shared plan of the address in place of the plan held, which the
    // caller may save first; it joins the plans last used. Each shows what
    // went wrong; true when opened.
    bool gemeinsamoeffnen(platform::WindowId haupt, const gemeinsam::Adresse& a);
    // The plan held put into a database ("Plan freigeben..."), and opened
    // there.
    void freigeben(platform::WindowId haupt);
    // The plan stops being shared, before another takes its place.
    void gemeinsamende();
    // The others' changes taken in; then what the document has to say.
    void horchen();
    // Shows what the document has to say (Planer::mitteilungen) in message
    // boxes owned by the main window: after each message the windows
    // handle, and after the server was heard.
    void mitteilen();
    std::unique_ptr<gemeinsam::GemeinsamerPlan> geteilt;

    Planer& plan;
    Sicht sicht{plan};
    menu menue;
    Markierung markierung{plan, sicht, menue};
    Ziehen ziehen{markierung, sicht};
    Seite seite;
    std::string programmdatei;
    std::string programmpfad;
    std::string befehlszeile;

    // ---- What the document tells
    void neu() override;
    void verlauf() override;
    void datei() override;

private:
    // The cursor of the window for the operation that waits, or of a drag;
    // 1 when one was set.
    int zeiger(platform::WindowId w);
    // A key goes down on the field: 1 when it was used. Escape ends a drag
    // or the operation that waits; Leertaste clicks on the cursor cell, and
    // Return does so while an operation waits for its target; else Return
    // and F2 open the card dialog of the cursor cell (these three bring the
    // cursor cell into view first); Entf removes the marked cards; the
    // other keys move the cursor cell or the view.
    int taste(platform::WindowId feld, platform::Key k, int keys);
    void karteoeffnen(platform::WindowId feld);
    // The children are shown once when a plan is there, and hidden once
    // while none is.
    void malen(platform::WindowId haupt, platform::Canvas& c);
    // Before the program or the session ends: an unsaved plan is saved first
    // when the user wants it. True when the end may come: after No, or after
    // Yes once the plan is saved; Cancel, or a save that fails, keeps it
    // running.
    bool endeerlaubt(platform::WindowId haupt);
    void herunterfahren(platform::WindowId haupt);
    bool gezeigt_ = false;
    bool verborgen_ = false;
    std::unique_ptr<platform::Watch> wache_;
    bool teiltmit_ = false;  // mitteilen is showing its message boxes

    // ---- What the windows show of the state (shell/tafel.cpp)
    // A plan with changes that are not saved.
    bool ungesichert() const;
    // What the windows show of the state: the operation that waits, the
    // cursor cell and the view.
    struct Stand {
        Warten warten;
        std::uint32_t aenderungen = 0;  // the plan's changes so far
        int cursorx = 0, cursory = 0, xerst = 0, yerst = 0, aktblatt = 0;
    };
    Stand jetzt() const;
    // After message m, which began at vorher.
    void nachfuehren(const platform::Message& m, const Stand& vorher);
    bool sternchen_ = false;  // the caption ends with " *"
    Stand angezeigt_;         // the state as the windows show it
    std::string status_;      // the status line's text
};
