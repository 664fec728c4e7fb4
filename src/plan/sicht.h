#pragma once
// The view of a plan document in the main window's children: which part of
// the board is on show, where each cell and title lies, the layout of the
// children, scrolling, and the repaints of what changed. It observes its
// document, so that a change from anywhere is repainted where it shows.
#include "plan/beobachter.h"
#include "platform/message.h"
#include "platform/window.h"

class Planer;

class Sicht : public Planbeobachter {
public:
    explicit Sicht(Planer& plan);
    ~Sicht() override;
    Sicht(const Sicht&) = delete;
    Sicht& operator=(const Sicht&) = delete;

    Planer& plan() const { return plan_; }

    // The first visible column and row, the sheet on show, the last visible
    // ones (set as the strips are painted), the scroll ranges, the strips'
    // lengths and the main window's client size.
    int xerst = 0, yerst = 0, aktblatt = 0;
    int xletzt = 0, yletzt = 0;
    int xmax = 0, ymax = 0;
    int randbreite = 0, randhoehe = 0;
    int fensterhoehe = 0, fensterbreite = 0;

    // ---- Where a cell or title lies in its window: along the axis the
    // sizes of the visible ones before it, across the window.
    platform::Rect feldrahmen(int x, int y) const;
    platform::Rect xrahmen(platform::WindowId window, int x) const;
    platform::Rect yrahmen(platform::WindowId window, int y) const;
    // The column under x and the row under y of the visible ones; -1 for none.
    int spalteunter(int x) const;
    int zeileunter(int y) const;
    // Cell (x, y) of sheet z is on show.
    bool sichtbar(int x, int y, int z) const;

    // ---- Repaints: the cell in the field window when it is visible on the
    // sheet on show, without erasing; the same for a column, row or sheet
    // title.
    void feldneu(int x, int y, int z) const;
    void xneu(int x) const;
    void yneu(int y) const;
    void zneu(int z) const;

    // ---- Layout of the main window's children: the board, and the status
    // line along the bottom
    void Fenstergroesse(platform::WindowId haupt);
    void eckeauf();
    void auf();
    // The children laid out and everything painted anew.
    void fensterneu();

    // ---- Scrolling (plan/sicht_scrollen.cpp): the scroll ranges, the field
    // by columns and rows, the sheet on show; the keys and the mouse wheel.
    void VorgabeScroll();
    void HScrollMsg(platform::ScrollCode code, int position);
    void VScrollMsg(platform::ScrollCode code, int position);
    void HScrollMsgEcke(platform::ScrollCode code, int position);
    // The rows in view from the first one on that show whole, at least 1:
    // the page of Bild auf and Bild ab.
    int seite() const;
    // Cell (x, y) of the sheet on show comes into view, whole where it
    // fits, with the view moved as little as can be (the cursor cell after
    // a key). The strips follow at once, the field when the key comes up.
    void zeigen(int x, int y);
    // The keys that move the view itself: Bild auf and Bild ab a page of
    // rows, as the scroll bar's page steps, and with Strg the sheet before or
    // after it. False for every other key.
    bool TastenDownMsg(platform::Key taste, int tasten);
    // A key comes up: the field and the strips are painted anew when the
    // keys moved the view.
    void TastenUpMsg();
    // Wheel steps away from the user scroll up, with Shift to the left.
    void RadMsg(int schritte, int tasten);
    // The view shows column x, row y and sheet z from its top left, as far
    // as the scroll ranges allow; a new sheet has its usage counted.
    void ansicht(int x, int y, int z);

    // ---- What the document tells
    void leer() override;
    void neu() override;
    void zellen(const Quader& q) override;
    void titel(Achse a, int c) override;
    void satz(Satz s) override;

private:
    Planer& plan_;
    bool aufgestellt_ = false;  // the children have been laid out
    bool gerollt_ = false;      // keys moved the view; the field follows
};
