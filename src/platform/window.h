#pragma once
#include <chrono>
#include <string_view>

#include "platform/services.h"

namespace platform {

// Windows are known by their identifiers: the main window, its children
// 8888 ... 8893, the sheet scroll bar 8020, the buttons 8030 ... 8032, and the
// dialogs while they are open.
using WindowId = int;

constexpr WindowId noWindow = 0;
constexpr WindowId mainWindow = 1;
constexpr WindowId ecke = 8888;         // corner: sheet title and sheet scroll bar
constexpr WindowId ecke2 = 8889;        // sheet label "Blatt: %d"
constexpr WindowId randx = 8890;        // column-title strip
constexpr WindowId randy = 8891;        // row-title strip
constexpr WindowId feld = 8892;         // field of cards, with both scroll bars
constexpr WindowId statuszeile = 8893;  // the status line under the board: its caption
constexpr WindowId blattscroll = 8020;  // sheet scroll bar inside the corner
constexpr WindowId knopfW = 8030;
constexpr WindowId knopfS = 8031;
constexpr WindowId knopfM = 8032;

// A rectangle in client coordinates; right and bottom lie just outside it.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Which scroll bar of a window: its own horizontal or vertical bar, or the
// window itself when it is a scroll-bar control (8020).
enum class Bar { horizontal, vertical, control };

class Windows {
public:
    virtual ~Windows() = default;
    // Marks the whole window, or a rectangle of it, for repainting; with erase
    // the background is cleared first.
    virtual void invalidate(WindowId w, bool erase) = 0;
    virtual void invalidate(WindowId w, const Rect& r, bool erase) = 0;
    // Paints what is invalid now instead of at the next turn of the loop.
    virtual void update(WindowId w) = 0;
    virtual void show(WindowId w, bool visible) = 0;
    // Places a child in its parent's client area.
    virtual void move(WindowId w, const Rect& r) = 0;
    virtual void setCaption(WindowId w, std::string_view text) = 0;
    virtual Size clientSize(WindowId w) = 0;
    virtual void setScrollRange(WindowId w, Bar bar, int min, int max, bool redraw) = 0;
    virtual void setScrollPos(WindowId w, Bar bar, int pos, bool redraw) = 0;
    // Destroying the main window ends the program's message loop with 0.
    virtual void destroy(WindowId w) = 0;
    // The window gets a timer message every period until its timer stops.
    virtual void startTimer(WindowId w, std::chrono::milliseconds period) = 0;
    virtual void stopTimer(WindowId w) = 0;
    // How far the mouse moves with the button held, in pixels, before it
    // drags: the desktop's setting.
    virtual int dragDistance() = 0;
    // The part of the window that has the focus, as its describe message
    // gives it, is another one now (the cursor cell of the field moved, or
    // the view under it): assistive technology is told.
    virtual void focusMoved(WindowId w) = 0;
};

inline Windows& windows() {
    return *services().windows;
}

}  // namespace platform
