#pragma once
// Defining a colour catalogue: the list of a group's ten entries
// ("dialog_4"), the editor of one entry ("dialog_10": title, description,
// sub-group, maxima), the palette ("dialog_4" again) and the choice between
// colours and numbers ("dialog_14"). The list and the editor nest down the
// levels: list (level 0), editor, list (level 1), editor ... f.ebene is the
// level of the innermost open list. Each gives 1 when its dialog ended with
// 1, else 0, also when it cannot be shown.
#include "dialogs/umfeld.h"
#include "marks/fzelle.h"
#include "platform/window.h"

// The list of the catalogue's root group.
int ReadDiafarbestart(const Umfeld& u, FZelle& f, platform::WindowId window);
// The list of the group f.knoten[f.ebene].
int ReadDiafarbe(const Umfeld& u, FZelle& f, platform::WindowId window);
// The editor of the entry f.mpos[f.ebene] of that group.
int ReadDiatitel(const Umfeld& u, FZelle& f, platform::WindowId window);
int ReadDiafarbeausw(const Umfeld& u, FZelle& f, platform::WindowId window);
int ReadDiafarbeozahl(const Umfeld& u, FZelle& f, platform::WindowId window);

// The commands of the menus "Kennzeichen" and "Optionen" on a catalogue;
// the field shows what changed. farbeeinst opens the palette of the card
// colours (1410), the squares (1420) or the triangles (1430).
void farbinfeld(const Umfeld& u, platform::WindowId window);
void farbvier(const Umfeld& u, platform::WindowId window);
void farbdrei(const Umfeld& u, platform::WindowId window);
void farbeeinst(const Umfeld& u, platform::WindowId window, int befehl);
void vieroderzahl(const Umfeld& u, platform::WindowId window);
void dreioderzahl(const Umfeld& u, platform::WindowId window);
