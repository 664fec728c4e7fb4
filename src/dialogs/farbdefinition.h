#pragma once
// Defining a colour catalogue: the list of a group's ten entries
// ("dialog_4"), the editor of one entry ("dialog_10": title, description,
// sub-group, maxima), the palette ("dialog_4" again) and the choice between
// colours and numbers ("dialog_14"). The list and the editor nest down the
// levels: list (level 0), editor, list (level 1), editor ... f.ebene is the
// level of the innermost open list. Each gives 1 when its dialog ended with
// 1, else 0, also when it cannot be shown.
#include "board/kzelle.h"
#include "marks/fzelle.h"
#include "platform/window.h"

// The catalogue becomes the dialog target with the board for its maxima,
// and its root group's list opens.
int ReadDiafarbestart(FZelle& f, platform::WindowId window, KZelle& tafel);
// The list of the group f.knoten[f.ebene].
int ReadDiafarbe(FZelle& f, platform::WindowId window);
// The editor of the entry f.mpos[f.ebene] of that group.
int ReadDiatitel(FZelle& f, platform::WindowId window);
int ReadDiafarbeausw(FZelle& f, platform::WindowId window);
int ReadDiafarbeozahl(FZelle& f, platform::WindowId window);
