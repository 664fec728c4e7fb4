/*
 * Switches the main menu's items between enabled and grayed as the plan and the selection change.
 * Menuevor has to run first, since the other methods work on the handles and the position it
 * stores. The selection methods pass one flag per command to bearbeiten and mostly set the card
 * content items through inhalt. Four of them also record their state in menuetyp, from which
 * menuetypesetz can show it again after a passing state.
 */
#include "shell/menu.h"

#include <string_view>

#include "platform/messages.h"
#include "shell/zuletzt.h"

namespace {

// The items that exist only with a plan, in the order they are switched.
constexpr int mitplan[] = {
    idm::vorgabenaendern, idm::groesseaendern,   idm::speichern,        idm::speichernunter,
    idm::position,        idm::suchen,           idm::alleloeschen,     idm::kartenfarbe,
    idm::viereckfarbe,    idm::dreieckfarbe,     idm::textoben,         idm::textunten,
    idm::masken,          idm::maskeauswaehlen,  idm::ablage,           idm::planerdaten,
    idm::kennfarbekarte,  idm::kennfarbeviereck, idm::kennfarbedreieck, idm::vieroderzahl,
    idm::dreioderzahl,    idm::loeschsperre,     idm::tafeldrucken,     idm::blattbild,
    idm::kartenexport,    idm::kartenimport,     idm::freigeben};

// The position of the first item of m whose text is text, or -1.
int position(platform::MenuHandle m, std::string_view text) {
    platform::Menus& menus = platform::menus();
    const int n = menus.itemCount(m);
    for (int i = 0; i < n; ++i)
        if (menus.itemText(m, i) == text) return i;
    return -1;
}

}  // namespace

void menu::Menuevor(platform::WindowId hauptfenster) {
    platform::Menus& menus = platform::menus();
    hmenu = menus.windowMenu(hauptfenster);
    // Needs hmenu to be set if the list is to go into this menu, so it follows the lookup of the
    // handle.
    zuletzt::zeigen();
    // Reset before the search, so that an early return leaves no handle or position from a
    // previous call.
    hbearbeiten = platform::noMenu;
    posinhalt = -1;
    const int bearbeiten = position(hmenu, "Bearbeiten");
    if (bearbeiten < 0) {
        platform::messageBox(hauptfenster, "Text Bearbeiten nicht gefunden!",
                             "Men\xFC"
                             "eintrag stimmt nicht \xFC"
                             "berein!");
        return;
    }
    hbearbeiten = menus.popup(hmenu, bearbeiten);
    posinhalt = position(hbearbeiten, "Karteninhalt");
    if (posinhalt < 0)
        platform::messageBox(hauptfenster, "Text Karteninhalt nicht gefunden!",
                             "Men\xFC"
                             "eintrag stimmt nicht \xFC"
                             "berein!");
}

void menu::Menuegrund() {
    for (int id : mitplan) platform::menus().enable(hmenu, id, true);
}

// Also grays the continued search, which Menuegrund does not enable again; that is left to
// suchenweiter.
void menu::Menuegrundaus() {
    for (int id : mitplan) platform::menus().enable(hmenu, id, false);
    platform::menus().enable(hmenu, idm::suchenweiter, false);
}

void menu::bearbeiten(bool ver, bool dup, bool abb, bool tau, bool ent) {
    platform::Menus& menus = platform::menus();
    menus.enable(hmenu, idm::verschieben, ver);
    menus.enable(hmenu, idm::duplizieren, dup);
    menus.enable(hmenu, idm::abbrechen, abb);
    menus.enable(hmenu, idm::tauschen, tau);
    menus.enable(hmenu, idm::entfernen, ent);
}

// The entry "Karteninhalt" is addressed by its position in the popup, its two commands by their
// IDs.
void menu::inhalt(bool an) {
    platform::Menus& menus = platform::menus();
    menus.enableAt(hbearbeiten, posinhalt, an);
    menus.enable(hmenu, idm::inhaltduplizieren, an);
    menus.enable(hmenu, idm::inhalttauschen, an);
}

// The content items are enabled only for a single cell with flag set: from (3,2) to (3,2) they go
// on, from (3,2) to (4,2) they keep the state they had.
void menu::beafeldmenuevm(int flag, int startx, int starty, int endx, int endy) {
    menuetyp = 3;
    bearbeiten(true, true, false, true, true);
    if (flag != 0 && startx == endx && starty == endy) inhalt(true);
}

void menu::beafeldmenue() {
    menuetyp = 2;
    bearbeiten(true, true, false, true, true);
    inhalt(false);
}

void menu::beafeldmenue2() {
    menuetyp = 1;
    bearbeiten(false, true, false, false, true);
    inhalt(false);
}

// Duplicating is offered only when flag is 0; the content items are not touched here.
void menu::beaxmenue(int flag) {
    menuetyp = 4;
    bearbeiten(true, flag == 0, false, true, false);
}

// Leaves only the cancel command enabled. menuetyp stays as it was, so menuetypesetz can bring
// back the selection state shown before.
void menu::ausfeldmenue() {
    bearbeiten(false, false, true, false, false);
    inhalt(false);
}

void menu::endfeldmenue() {
    bearbeiten(false, false, false, false, false);
    inhalt(false);
}

// karten is passed on as the flag of beaxmenue, feld as that of beafeldmenuevm. With menuetyp 0
// nothing changes.
void menu::menuetypesetz(int feld, int startx, int starty, int endx, int endy, int karten) {
    switch (menuetyp) {
        case 1:
            beafeldmenue2();
            break;
        case 2:
            beafeldmenue();
            break;
        case 3:
            beafeldmenuevm(feld, startx, starty, endx, endy);
            break;
        case 4:
            beaxmenue(karten);
            break;
        default:
            break;
    }
}

void menu::schrittmenue(const std::string& zurueck, const std::string& vor) {
    platform::Menus& menus = platform::menus();
    // The name "Karten importieren" gives "Wieder&holen: Karten importieren" and the shortcut
    // after the tab; an empty name drops the colon too.
    const auto punkt = [&](int id, const char* wort, const std::string& name, const char* taste) {
        menus.setText(hmenu, id, std::string(wort) + (name.empty() ? "" : ": " + name) + taste);
        menus.enable(hmenu, id, !name.empty());
    };
    // The literal is split after \xFC because the following c would be read as another hex digit
    // of the escape.
    punkt(idm::rueckgaengig,
          "&R\xFC"
          "ckg\xE4ngig",
          zurueck, "\tStrg+Z");
    punkt(idm::wiederholen, "Wieder&holen", vor, "\tStrg+Y");
}

void menu::checkmenue(bool gesetzt) {
    platform::menus().check(hmenu, idm::loeschsperre, gesetzt);
}

void menu::suchenweiter(bool an) {
    platform::menus().enable(hmenu, idm::suchenweiter, an);
}
