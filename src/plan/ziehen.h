#pragma once
// Cards dragged with the mouse in the field. A card pressed with the left
// button and moved further than the desktop's drag distance follows the
// mouse; where the button is released, the card is moved there, or copied
// with Strg held, by the operations of the menu ("Verschieben",
// "Duplizieren"). A card of the marked field area takes the whole area along,
// placed so that the pressed card lands under the mouse. Escape, or a release
// outside the field or on the card's own cell, leaves everything as it was.
// A press that does not drag stays a click.
#include <vector>

#include "platform/canvas.h"
#include "platform/ergebnis.h"
#include "platform/window.h"

class Markierung;
class Planer;
class Sicht;

class Ziehen {
public:
    Ziehen(Markierung& markierung, Sicht& sicht);
    Ziehen(const Ziehen&) = delete;
    Ziehen& operator=(const Ziehen&) = delete;

    // The mouse on the field (window feld), p in its client coordinates,
    // keys the flags of platform/message.h.
    // The left button goes down: the click of the field (MoPoKeFeld), which
    // marks a card pressed; only on a card of the marked area the click
    // waits for the release, so that the area stays marked for a drag. The
    // outcome of an operation the click carried out.
    Ergebnis druecken(platform::WindowId feld, int keys, platform::Point p);
    // The mouse moves; keys has platform::leftButton while the button is held.
    void bewegen(platform::WindowId feld, int keys, platform::Point p);
    // The left button comes up: the drop, or the click that waited, with the
    // outcome of the operation carried out.
    Ergebnis loslassen(platform::WindowId feld, int keys, platform::Point p);
    // The field's timer while a card is dragged: with the mouse near an edge
    // of the field, or beyond it, the view scrolls one column or row on.
    void takt(platform::WindowId feld);
    // Escape, an undo or redo, or a new press: a drag, or a press that may
    // become one, ends without a drop.
    void abbrechen(platform::WindowId feld);

    // A card is dragged; it is copied when Strg is held. The cursor over the
    // field shows which (zeigerwahl).
    bool zieht() const { return stand_ == Stand::ziehen; }
    bool kopiert() const { return kopieren_; }
    // While a card is dragged: a drop of it on the visible cell (x, y) of the
    // sheet on show would be refused, as the operation finds it (a target
    // outside the plan or taken, a maximum broken).
    bool gesperrt(int x, int y);
    // Over the painted field while a card is dragged: the visible cells where
    // it would be refused shaded, and the cells it would cover outlined.
    void malen(platform::Canvas& c);

private:
    enum class Stand { frei, gedrueckt, ziehen };
    struct Zelle {
        int x = -1, y = -1;  // -1: none
        friend bool operator==(const Zelle&, const Zelle&) = default;
    };
    // The visible cell under p, none outside the field.
    Zelle unter(platform::WindowId feld, platform::Point p) const;
    // The cell under the mouse as target: the old and the new outline are
    // painted anew when it changes.
    void zielen(platform::WindowId feld);
    // The box of the visible cells that the dragged cards would cover with
    // the pressed card on the target; empty without a target.
    platform::Rect umriss() const;
    // The drag ends: its timer and its painting go.
    void beenden(platform::WindowId feld);
    // The shading of the cells in view, worked out again when the view or
    // the operation changed.
    void schattieren();

    Markierung& markierung_;
    Planer& plan_;
    Sicht& sicht_;
    Stand stand_ = Stand::frei;
    platform::Point druck_;  // where the button went down
    int drucktasten_ = 0;    // the keys then
    bool klick_ = false;     // the click of the press waits for the release
    Zelle karte_;            // the pressed card
    platform::Point maus_;   // where the mouse is
    Zelle ziel_;             // the cell under it
    bool kopieren_ = false;

    struct Schatten {
        bool gueltig = false;
        int xerst = 0, yerst = 0, xende = 0, yende = 0;  // the visible cells
        bool kopieren = false;
        std::vector<char> gesperrt;  // per visible cell, row by row
    } schatten_;
};
