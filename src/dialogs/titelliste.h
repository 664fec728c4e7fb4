#pragma once
// The dialogs of the title lists: the editor of a column, row or sheet title
// ("dialog_2": two title lines and a description), the editor of a text mark
// or a mask ("dialog_9": a title and a description, for a text mark also its
// maxima) and the numbered list of the texts or the masks ("dialog_3"). The
// list becomes TZelle::zielzelle. Each gives 1 when its dialog ended with 1,
// else 0, also when it cannot be shown; OK in an editor marks the plan
// changed, "Abbrechen" changes nothing.
#include "board/kzelle.h"
#include "marks/zelltext.h"
#include "masks/zellmask.h"
#include "platform/window.h"
#include "titles/achsentitel.h"

// The two-line editor on the record t.gibpos().
int ReadDiatitel(TZelle& t, platform::WindowId window);
// The same on the title of a column, a row or a sheet.
int ReadDiatitelx(TZelleX& t, platform::WindowId window, int spalte);
int ReadDiatitely(TZelleY& t, platform::WindowId window, int zeile);
int ReadDiatitelz(TZelleZ& t, platform::WindowId window, int blatt);
// The title and description editor on the record t.gibpos(). The mask list
// ("MASKE") gets the help on the mask functions and prints as a mask; a text
// list gets "Maximal", its maxima checked against the board.
int ReadDiatitelt(TZelle& t, platform::WindowId window, const KZelle* tafel = nullptr);
// The list of the texts, their editor with the board for the maxima.
int ReadDiaktext(ZellText& t, platform::WindowId window, const KZelle& tafel);
// The list of the masks and their editor.
int ReadDiak2text(ZellMask& m, platform::WindowId window);

// The mask editor on the default mask of an area slot, or on a mask by
// number ("dialog_9").
int bearpos(ZellMask& m, platform::WindowId window, int bereich);
int beardipos(ZellMask& m, platform::WindowId window, int maske);
// The default mask of each area ("dialog_11").
int ReadDiamask(platform::WindowId window, ZellMask& m);
