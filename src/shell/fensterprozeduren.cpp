// The window procedures of the main window and its children: each routes its
// messages into the view, the selection, the drag and the commands, and shows
// what the operations report.
#include <filesystem>

#include "dialogs/doppelklick.h"
#include "plan/benennung.h"
#include "platform/cursors.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "shell/auskunft.h"
#include "shell/idm.h"
#include "shell/malen.h"
#include "shell/tafel.h"
#include "shell/zeiger.h"
#include "shell/zuletzt.h"

using platform::Message;
using platform::WindowId;

namespace {

// Switches the five windows around and including the field as one group, so that they are either
// all on screen or all hidden. Tafel::malen decides which, by whether a plan exists.
void kinderzeigen(bool sichtbar) {
    for (WindowId w :
         {platform::feld, platform::randx, platform::randy, platform::ecke2, platform::statuszeile})
        platform::windows().show(w, sichtbar);
}

// The right button over the corner, a strip or the field: the popup
// "Bearbeiten", the second of the menu bar, at the click point; its commands
// go to the main window.
void bearbeitenmenue(const menu& menue, WindowId w, platform::Point p) {
    platform::menus().track(platform::menus().popup(menue.hmenu, 1), w, p);
}

}  // namespace

// Returns 1 after setting a cursor and 0 when zeigerwahl names none. The window procedures pass
// this value on as their answer to setCursor, and taste uses the 0 to notice that a cursor left by
// a drag has not been replaced.
int Tafel::zeiger(WindowId w) {
    const char* name = zeigerwahl(markierung, ziehen, w);
    if (!name) return 0;
    platform::cursors().set(w, name);
    return 1;
}

void Tafel::malen(WindowId, platform::Canvas& c) {
    if (plan.AbfrageAngelegt()) {
        if (!gezeigt_) {
            // The flag is set before the windows are switched, so a paint that arrives during the
            // switch does not start it again. Later paints skip the call for the same reason.
            gezeigt_ = true;
            kinderzeigen(true);
        }
        menue.Menuegrund();
        sicht.eckeauf();
        sicht.auf();
    } else {
        menue.Menuegrundaus();
        if (!verborgen_) {
            verborgen_ = true;
            kinderzeigen(false);
        }
        c.picture("bitmap_2", {200, 200});
    }
}

// Without a plan, or with altdatei other than 0, the answer is no and no box appears. endeerlaubt
// takes that no as leave to go on, so these cases end without a question.
platform::Answer Tafel::sicherungsfrage(WindowId haupt) {
    if (!plan.AbfrageAngelegt() || plan.stand.altdatei != 0) return platform::Answer::no;
    return platform::messageBox(haupt, "soll der Plan gesichert werden",
                                "Planer: Abfrage sichern!!", platform::Buttons::yesNoCancel,
                                platform::Icon::stop);
}

int Tafel::WINPROC(WindowId haupt, const Message& m) {
    switch (m.kind) {
        case Message::create:
            // Both flags start out false, so the first paint switches the child windows once in
            // whichever direction the plan calls for.
            gezeigt_ = verborgen_ = false;
            nameholen();
            sicht.Fenstergroesse(haupt);
            menue.Menuevor(haupt);
            // The plan named on the command line: a shared plan's address,
            // or a plan file whose whole text is its path, the part after
            // the last "/" its name.
            if (gemeinsam::istadresse(befehlszeile)) {
                Ergebnis e;
                // gemeinsamoeffnen runs only if an address could be read. zeigen follows in both
                // cases and gets the result object that was handed to the reading of the address.
                if (const std::optional<gemeinsam::Adresse> a = gemeinsam::adresse(befehlszeile, e))
                    gemeinsamoeffnen(haupt, *a);
                zeigen(haupt, e);
            } else if (!befehlszeile.empty()) {
                Fensterfrage frage(haupt);
                const std::string name = std::filesystem::path(befehlszeile).filename().string();
                // The path enters the list of recent plans only if zeigen returns true for the
                // result of loading.
                if (zeigen(haupt, plan.laden(frage, befehlszeile, name)))
                    zuletzt::merken(befehlszeile);
            }
            return 1;
        case Message::size:
            sicht.Fenstergroesse(haupt);
            if (plan.AbfrageAngelegt()) {
                sicht.eckeauf();
                sicht.auf();
            }
            platform::windows().update(haupt);
            return 1;
        case Message::paint:
            malen(haupt, *m.canvas);
            return 1;
        case Message::queryEnd:
            // Here 0 is a refusal to end, not a sign that the message was left unhandled. Saving
            // may already happen inside this call, but the plan file is released only in
            // herunterfahren.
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
        case Message::toolTip:
            m.description->toolTip = knopftipp(m.id);
            return 1;
        case Message::close: {
            // Closing the window is turned into the menu command for ending, so both ways ask the
            // same question and release the same things. The answer is 1 even if the user cancels
            // and the window stays.
            Message befehl(Message::command);
            befehl.id = idm::beenden;
            return WINPROC(haupt, befehl);
        }
        default:
            return 0;
    }
}

bool Tafel::endeerlaubt(WindowId haupt) {
    switch (sicherungsfrage(haupt)) {
        case platform::Answer::cancel:
            return false;
        case platform::Answer::yes:
            // A save that was not carried out counts like a cancel: the program stays open and the
            // plan is not lost.
            return nurspeichern(haupt).erledigt();
        default:
            return true;
    }
}

// The order matters: the question comes first, so a refusal returns with nothing released. After a
// yes the plan is saved inside endeerlaubt, thus before its file is released, and the window goes
// last.
void Tafel::herunterfahren(WindowId haupt) {
    if (!endeerlaubt(haupt)) return;
    plan.dateifreigeben();
    platform::help().quit(hilfedatei());
    platform::windows().destroy(haupt);
}

int Tafel::WINPROCECKE(WindowId ecke, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            // eckeausgabe also invalidates ecke2 and updates it at once, so each painting of the
            // corner renews the sheet label too.
            if (plan.AbfrageAngelegt()) eckeausgabe(sicht, ecke, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(ecke);
        case Message::hScroll:
            // The sheet scroll bar stays on screen without a plan; it has no
            // sheets to change to then.
            if (plan.AbfrageAngelegt()) sicht.HScrollMsgEcke(m.code, m.position);
            return 1;
        case Message::leftDown:
            zeigen(ecke, markierung.MoPoKeZ(m.keys).ergebnis);
            return 1;
        case Message::leftDouble:
            MoPoBeZ(umfeld(), sicht, ecke);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(menue, ecke, m.point);
            return 1;
        case Message::wheel:
            // The message goes on with the field's window ID instead of the corner's, because
            // WINPROCFELD works on the window it is given.
            return WINPROCFELD(platform::feld, m);
        case Message::describe:
            if (plan.AbfrageAngelegt()) m.description->name = blattname(plan, sicht.aktblatt);
            return 1;
        default:
            return 0;
    }
}

int Tafel::WINPROCECKE2(WindowId ecke2, const Message& m) {
    // Without a plan only paint is answered, with nothing drawn; there is no sheet to name in a
    // tooltip.
    if (!plan.AbfrageAngelegt()) return m.kind == Message::paint ? 1 : 0;
    switch (m.kind) {
        case Message::paint:
            // No canvas is needed, as the label is set as the window's caption. It counts from
            // one: aktblatt 0 reads "Blatt: 1".
            eckeausgabe2(sicht, ecke2);
            return 1;
        case Message::toolTip:
            m.description->toolTip = etikettipp(sicht);
            return 1;
        default:
            return 0;
    }
}

int Tafel::WINPROCRANDX(WindowId randx, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            // Painting the strip also stores randbreite and xletzt, and zeifeld draws columns only
            // up to xletzt. With xerst 0, titles 100 wide and a strip of 250, the positions run
            // 100, 200, 300; 300 passes the end, so xletzt is 2, the partly visible third column.
            if (plan.AbfrageAngelegt()) zeirandx(sicht, randx, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(randx);
        case Message::leftDown:
            zeigen(randx, markierung.MoPoKeX(m.keys, m.point.x).ergebnis);
            return 1;
        case Message::leftDouble:
            MoPoBeX(umfeld(), sicht, randx, m.point.x);
            return 1;
        case Message::describe:
            if (plan.AbfrageAngelegt()) streifenauskunft(sicht, Achse::x, *m.description);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(menue, randx, m.point);
            return 1;
        case Message::wheel:
            return WINPROCFELD(platform::feld, m);
        default:
            return 0;
    }
}

int Tafel::WINPROCRANDY(WindowId randy, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            // Sets randhoehe and yletzt for zeifeld in the same way. If all titles fit, the count
            // runs one past the end and is taken back: three rows of 100 in a strip of 400 give
            // yletzt 2.
            if (plan.AbfrageAngelegt()) zeirandy(sicht, randy, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(randy);
        case Message::leftDown:
            zeigen(randy, markierung.MoPoKeY(m.keys, m.point.y).ergebnis);
            return 1;
        case Message::leftDouble:
            MoPoBeY(umfeld(), sicht, randy, m.point.y);
            return 1;
        case Message::describe:
            if (plan.AbfrageAngelegt()) streifenauskunft(sicht, Achse::y, *m.description);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(menue, randy, m.point);
            return 1;
        case Message::wheel:
            return WINPROCFELD(platform::feld, m);
        default:
            return 0;
    }
}

// Besides the field's own messages this gets keys and wheel from WINPROC, and the wheel from the
// corner and both strips.
int Tafel::WINPROCFELD(WindowId feld, const Message& m) {
    switch (m.kind) {
        case Message::paint:
            // The rows and columns come from the last painting of the strips, cut to the board:
            // xletzt 9 on a board of six columns ends at 5. The cursor frame is drawn over the
            // cells and the dragged card over both.
            if (plan.AbfrageAngelegt()) zeifeld(sicht, markierung, ziehen, feld, *m.canvas);
            return 1;
        case Message::setCursor:
            return zeiger(feld);
        case Message::keyDown:
            return taste(feld, m.key, m.keys);
        case Message::keyUp:
            sicht.TastenUpMsg();
            return 1;
        case Message::wheel:
            sicht.RadMsg(m.steps, m.keys);
            return 1;
        case Message::hScroll:
            sicht.HScrollMsg(m.code, m.position);
            return 1;
        case Message::vScroll:
            sicht.VScrollMsg(m.code, m.position);
            return 1;
        case Message::leftDown:
            // A drag runs from druecken through bewegen and takt to loslassen. Only the press and
            // the release yield a result to show.
            zeigen(feld, ziehen.druecken(feld, m.keys, m.point));
            return 1;
        case Message::mouseMove:
            ziehen.bewegen(feld, m.keys, m.point);
            return 1;
        case Message::leftUp:
            zeigen(feld, ziehen.loslassen(feld, m.keys, m.point));
            return 1;
        case Message::timer:
            ziehen.takt(feld);
            return 1;
        case Message::leftDouble:
            MoPoBeFeld(umfeld(), markierung, feld, m.point.x, m.point.y);
            return 1;
        case Message::toolTip:
            if (plan.AbfrageAngelegt()) m.description->toolTip = feldtipp(sicht, m.point);
            return 1;
        case Message::describe:
            if (plan.AbfrageAngelegt()) feldauskunft(sicht, markierung, *m.description);
            return 1;
        case Message::rightDown:
            bearbeitenmenue(menue, feld, m.point);
            return 1;
        default:
            return 0;
    }
}

// Returns 0 for a key nobody used. The keys named in the switch return 1 even when they had
// nothing to do, such as Escape with no drag and no waiting operation.
int Tafel::taste(WindowId feld, platform::Key k, int keys) {
    using platform::Key;
    if (!plan.AbfrageAngelegt()) return 0;
    // A key that acts on the cursor cell brings it into view first, painted
    // at once: a dialog it opens may take the key's release.
    auto vorzeigen = [this] {
        sicht.zeigen(markierung.cursorx, markierung.cursory);
        sicht.TastenUpMsg();
    };
    switch (k) {
        case Key::escape:
            // A drag ends, and its cursor goes at once, not at the next move;
            // else the operation that waits for its target.
            if (ziehen.zieht()) {
                ziehen.abbrechen(feld);
                // This must follow abbrechen, because zeigerwahl looks at the drag to choose. If
                // it names no cursor, zeiger changes nothing, and the drag's cursor would remain
                // without this call.
                if (!zeiger(feld)) platform::cursors().set(feld, "");
            } else if (markierung.beauswahl() > 0) {
                markierung.auswahlabb();
            }
            return 1;
        case Key::space:
            vorzeigen();
            zeigen(feld, markierung.tastenklick(keys).ergebnis);
            return 1;
        case Key::enter:
            vorzeigen();
            // While an operation waits for its target, Enter supplies the cursor cell as a click
            // would; otherwise it opens the card like F2.
            if (markierung.beauswahl() > 0) {
                zeigen(feld, markierung.tastenklick(keys).ergebnis);
                return 1;
            }
            karteoeffnen(feld);
            return 1;
        case Key::f2:
            vorzeigen();
            karteoeffnen(feld);
            return 1;
        case Key::del:
            if (markierung.feldan() && markierung.beauswahl() == 0)
                CommandMsg(platform::mainWindow, idm::entfernen);
            return 1;
        default:
            break;
    }
    // Called on its own line so that the cursor sees every key that gets here. As the second
    // operand of the && below it would be skipped whenever the view had already taken the key.
    const bool zelle = markierung.cursortaste(k, keys);
    if (!sicht.TastenDownMsg(k, keys) && !zelle) return 0;
    sicht.zeigen(markierung.cursorx, markierung.cursory);
    return 1;
}

// The card dialog of the cursor cell; the card it leaves there is marked
// as a click on it marks it, unless it is marked already or an operation
// waits for its target.
void Tafel::karteoeffnen(WindowId feld) {
    kartedialog(umfeld(), markierung, feld);
    // Position and sheet are read after the dialog has closed, so the checks apply to the cell
    // that is current then. With beauswahl above 0 the click would be taken as the target of the
    // waiting operation.
    const int x = markierung.cursorx, y = markierung.cursory, z = sicht.aktblatt;
    if (markierung.beauswahl() == 0 && plan.tafel.kzelleaktiv(x, y, z) &&
        !plan.tafel.setzenok(x, y, z))
        zeigen(feld, markierung.tastenklick(0).ergebnis);
}
