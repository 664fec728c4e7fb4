#pragma once
// The dialogs of the title lists: the editor of a column, row or sheet title
// ("dialog_2": two title lines and a description), the editor of a text mark
// or a mask ("dialog_9": a title and a description, for a text mark also its
// maxima) and the numbered list of the texts or the masks ("dialog_3"). Each
// gives 1 when its dialog ended with 1, else 0, also when it cannot be shown;
// OK in an editor marks the plan changed, "Abbrechen" changes nothing.
#include "dialogs/dialogschritt.h"
#include "dialogs/umfeld.h"
#include "marks/zelltext.h"
#include "masks/zellmask.h"
#include "platform/window.h"
#include "titles/achsentitel.h"

// The two-line editor on the record t.gibpos(). With a step, OK ends it
// (dialogs/dialogschritt.h): a change that the other planners refused leaves
// the editor open on the record as they left it, with their message.
int ReadDiatitel(const Umfeld& u, TZelle& t, platform::WindowId window,
                 Dialogschritt* schritt = nullptr);
// The same on the title of a column, a row or a sheet.
int ReadDiatitelx(const Umfeld& u, TZelleX& t, platform::WindowId window, int spalte,
                  Dialogschritt* schritt = nullptr);
int ReadDiatitely(const Umfeld& u, TZelleY& t, platform::WindowId window, int zeile,
                  Dialogschritt* schritt = nullptr);
int ReadDiatitelz(const Umfeld& u, TZelleZ& t, platform::WindowId window, int blatt,
                  Dialogschritt* schritt = nullptr);
// The title and description editor on the record t.gibpos(). The mask list
// ("MASKE") gets the help on the mask functions and prints as a mask; a text
// list gets "Maximal", its maxima checked against the plan's board.
int ReadDiatitelt(const Umfeld& u, TZelle& t, platform::WindowId window);
// The list of the texts, and their editor.
int ReadDiaktext(const Umfeld& u, ZellText& t, platform::WindowId window);
// The list of the masks and their editor.
int ReadDiak2text(const Umfeld& u, ZellMask& m, platform::WindowId window);

// The mask editor on the default mask of an area slot, or on a mask by
// number ("dialog_9").
int bearpos(const Umfeld& u, ZellMask& m, platform::WindowId window, int bereich);
int beardipos(const Umfeld& u, ZellMask& m, platform::WindowId window, int maske);
// The default mask of each area ("dialog_11").
int ReadDiamask(const Umfeld& u, platform::WindowId window, ZellMask& m);

// The commands of the menus "Kennzeichen" and "Anzeigen": the lists of the
// top and bottom texts (the field shows the titles of the texts), of the
// masks, and the default masks of the areas.
void textoben(const Umfeld& u, platform::WindowId window);
void textunten(const Umfeld& u, platform::WindowId window);
void masken(const Umfeld& u, platform::WindowId window);
void maskeaus(const Umfeld& u, platform::WindowId window);
