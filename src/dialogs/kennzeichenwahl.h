#pragma once
// Choosing the marks of a card: a colour entry by walking down the groups of
// a colour catalogue ("dialog_12", one window per level), a text by number
// ("dialog_8"); in a search variant the same dialogs choose the mark a card
// search looks for, without counting and without the maxima. For every entry
// and text: the rating of its maxima against its uses ("dialog_15") and the
// setting of its maxima ("dialog_13"). Each Read... gives 1 when its dialog
// ended with 1, else 0, also when the dialog cannot be shown.
#include <string>

#include "board/kzelle.h"
#include "dialogs/umfeld.h"
#include "marks/fzelle.h"
#include "marks/zelltext.h"
#include "platform/dialog.h"
#include "platform/window.h"

// ---- Colour marks.

// The card's mark of this catalogue changed through the choice dialog: its
// old mark leaves all five counters, the new one enters them. 1 when the
// card was changed.
int ReadDiafarbeabfrage(const Umfeld& u, FZelle& f, platform::WindowId window, karte* k);
// The search pattern's mark of this catalogue through the search dialog.
int ReadDiafarbesuchen(FZelle& f, platform::WindowId window, karte* muster);
// The choice or search dialog of the level f.ebene, whose group is
// f.knoten[f.ebene]. It leaves the chosen path in f.mpos and f.gewaehlt 1,
// or f.gewaehlt 0 when the user cancelled; a choice marks the plan changed.
int ReadDiafarbeab(const Umfeld& u, FZelle& f, platform::WindowId window);
int ReadDiafarbesu(FZelle& f, platform::WindowId window);
// The rating and the maxima of the entry f.mpos[f.ebene] of the group
// f.knoten[f.ebene]; the maxima are checked against the plan's board.
int ReadDiawertung(FZelle& f, platform::WindowId window);
int ReadDiamax(const Umfeld& u, FZelle& f, platform::WindowId window);

// The list of a group's entries, in the choice as in the definition of a
// catalogue: its caption ("FARBE KARTE Gruppe 1" for the level 0), and the
// list filled with one owner-drawn item per entry, gruppenzeile pixels high,
// the first selected and focused.
std::string gruppentitel(const FZelle& f, int ebene);
void gruppenlistefuellen(platform::Dialog& d, int liste);
constexpr int gruppenzeile = 40;

// ---- Text marks.

// The card's text of this catalogue changed through the choice dialog
// ("Kein Text" takes it away), counted like a colour mark.
int ReadDiatextabfrage(ZellText& t, platform::WindowId window, karte* k);
// The search pattern's text through the search dialog.
int ReadDiatextsuchen(ZellText& t, platform::WindowId window, karte* muster);
// The rating and the maxima of the text t.gibpos(), the maxima checked
// against the plan's board.
int ReadDiawertung(ZellText& t, platform::WindowId window);
int ReadDiamax(const Umfeld& u, ZellText& t, platform::WindowId window);
