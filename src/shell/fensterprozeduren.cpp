#include "shell/fensterprozeduren.h"

#include <filesystem>

#include "plan/idm.h"
#include "plan/planer.h"
#include "plan/zuletzt.h"
#include "platform/cursors.h"
#include "platform/menus.h"
#include "shell/befehle.h"

using platform::Message;
using platform::WindowId;

std::string lpcmd;

namespace {

// The children are shown once when a plan is there, and hidden once while
// none is.
int gezeigt = 0;
int verborgen = 0;

void kinderzeigen(bool sichtbar) {
    for (WindowId w : {platform::feld, platform::randx, platform::randy, platform::ecke2})
        platform::windows().show(w, sichtbar);
}

int zeiger(WindowId w) {
    const char* name = Plan.zeigerwahl(w);
    if (!name) return 0;
    platform::cursors().set(w, name);
    return 1;
}

// The plan file named on the command line: the whole text is its path, the
// part after the last "/" its name.
void befehlszeileladen(WindowId haupt) {
    if (lpcmd.empty()) return;
    if (Plan.ladenob(haupt, lpcmd, std::filesystem::path(lpcmd).filename().string()))
        zuletzt::merken(lpcmd);
}

// The right button over the corner, a strip or the field: the popup
// "Bearbeiten", the second of the menu bar, at the click point; its commands
// go to the main window.
void bearbeitenmenue(WindowId w, platform::Point p) {
    platform::menus().track(platform::menus().popup(Plan.hmenu, 1), w, p);
}

void malen(WindowId haupt, platform::Canvas& c) {
    if (Plan.AbfrageAngelegt()) {
        if (!gezeigt) {
            gezeigt = 1;
            kinderzeigen(true);
        }
        Plan.Menuegrund();
        Plan.eckeauf(haupt);
        Plan.auf(haupt);
    } else {
        Plan.Menuegrundaus();
        if (!verborgen) {
            verborgen = 1;
            kinderzeigen(false);
        }
        c.picture("bitmap_2", {200, 200});
    }
}

// Before the program or the session ends: an unsaved plan is saved first
// when the user wants it. True when the end may come: after No, or after Yes
// once the plan is saved; Cancel, or a save that fails, keeps it running.
bool endeerlaubt(WindowId haupt) {
    switch (sicherungsfrage(haupt)) {
        case platform::Answer::cancel:
            return false;
        case platform::Answer::yes:
            return Plan.nurspeichern(haupt) != 0;
        default:
            return true;
    }
}

void herunterfahren(WindowId haupt) {
    if (!endeerlaubt(haupt)) return;
    Plan.dateifreigeben();
    Plan.helpend(haupt);
    platform::windows().destroy(haupt);
}

}  // namespace

platform::Answer sicherungsfrage(WindowId haupt) {
    if (!Plan.AbfrageAngelegt() || altdatei != 0) return platform::Answer::no;
    return platform::messageBox(haupt, "soll der Plan gesichert werden",
                                "Planer: Abfrage sichern!!", platform::Buttons::yesNoCancel,
                                platform::Icon::stop);
}

int WINPROC(WindowId haupt, const Message& m) {
    switch (m.kind) {
        case Message::create:
            gezeigt = verborgen = 0;
            Plan.nameholen();
            Plan.Fenstergroesse(haupt);
            Plan.Menueposer(haupt);
            befehlszeileladen(haupt);
            return 1;
        case Message::size:
            Plan.Fenstergroesse(haupt);
            if (Plan.AbfrageAngelegt()) {
                Plan.eckeauf(haupt);
                Plan.auf(haupt);
            }
            platform::windows().update(haupt);
            return 1;
        case Message::paint:
            malen(haupt, *m.canvas);
            return 1;
        case Message::queryEnd:
            return endeerlaubt(haupt) ? 1 : 0;
        case Message::keyDown:
        case Message::keyUp:
        case Message::wheel:
            // The field takes the keys wherever the focus is, and the wheel
            // wherever the mouse is.
            return WINPROCFELD(platform::feld, m);
        case Message::command:
            if (m.id == idm::beenden)
                herunterfahren(haupt);
            else
                CommandMsg(haupt, m.id);
            return 1;
        case Message::close: {
            Message befehl(Message::command);
            befehl.id = idm::beenden;
            return WINPROC(haupt, befehl);
        }
        default:
            return 0;
    }
}

int WINPROCECKE(WindowId ecke, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            if (Plan.AbfrageAngelegt()) Plan.eckeausgabe(ecke, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(ecke);
        case Message::hScroll:
            // The sheet scroll bar stays on screen without a plan; it has no
            // sheets to change to then.
            if (Plan.AbfrageAngelegt()) Plan.HScrollMsgEcke(ecke, m.code, m.position);
            return 1;
        case Message::leftDown:
            Plan.MoPoKeZ(ecke, m.keys);
            return 1;
        case Message::leftDouble:
            Plan.MoPoBeZ(ecke);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(ecke, m.point);
            return 1;
        case Message::wheel:
            return WINPROCFELD(platform::feld, m);
        default:
            return 0;
    }
}

int WINPROCECKE2(WindowId ecke2, const Message& m) {
    if (m.kind != Message::paint) return 0;
    if (Plan.AbfrageAngelegt()) Plan.eckeausgabe2(ecke2);
    return 1;
}

int WINPROCRANDX(WindowId randx, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            if (Plan.AbfrageAngelegt()) Plan.zeirandx(randx, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(randx);
        case Message::leftDown:
            Plan.MoPoKeX(randx, m.keys, m.point.x);
            return 1;
        case Message::leftDouble:
            Plan.MoPoBeX(randx, m.point.x);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(randx, m.point);
            return 1;
        case Message::wheel:
            return WINPROCFELD(platform::feld, m);
        default:
            return 0;
    }
}

int WINPROCRANDY(WindowId randy, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            if (Plan.AbfrageAngelegt()) Plan.zeirandy(randy, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(randy);
        case Message::leftDown:
            Plan.MoPoKeY(randy, m.keys, m.point.y);
            return 1;
        case Message::leftDouble:
            Plan.MoPoBeY(randy, m.point.y);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(randy, m.point);
            return 1;
        case Message::wheel:
            return WINPROCFELD(platform::feld, m);
        default:
            return 0;
    }
}

int WINPROCFELD(WindowId feld, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            if (Plan.AbfrageAngelegt()) Plan.zeifeld(feld, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(feld);
        case Message::keyDown:
            if (m.key != platform::Key::escape) {
                Plan.TastenDownMsg(feld, m.key);
                return 1;
            }
            // A drag ends, and its cursor goes at once, not at the next move.
            if (Plan.ziehen.zieht()) {
                Plan.ziehen.abbrechen(feld);
                if (!zeiger(feld)) platform::cursors().set(feld, "");
            }
            return 1;
        case Message::keyUp:
            Plan.TastenUpMsg(feld, m.key);
            return 1;
        case Message::wheel:
            Plan.RadMsg(feld, m.steps, m.keys);
            return 1;
        case Message::hScroll:
            Plan.HScrollMsg(feld, m.code, m.position);
            return 1;
        case Message::vScroll:
            Plan.VScrollMsg(feld, m.code, m.position);
            return 1;
        case Message::leftDown:
            Plan.ziehen.druecken(feld, m.keys, m.point);
            return 1;
        case Message::mouseMove:
            Plan.ziehen.bewegen(feld, m.keys, m.point);
            return 1;
        case Message::leftUp:
            Plan.ziehen.loslassen(feld, m.keys, m.point);
            return 1;
        case Message::timer:
            Plan.ziehen.takt(feld);
            return 1;
        case Message::leftDouble:
            Plan.MoPoBeFeld(feld, m.point.x, m.point.y);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(feld, m.point);
            return 1;
        default:
            return 0;
    }
}
