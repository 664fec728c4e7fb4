#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/window.h"

namespace platform {

// Modifier keys held with a mouse, wheel or key message, and the left button held
// while the mouse moves (bit flags, with the values that the button messages
// of the program have always carried).
constexpr int leftButton = 1;
constexpr int shiftKey = 4;
constexpr int controlKey = 8;

// The keys the program tells apart; every other key is `other`. Return and
// the Enter key of the number block are both `enter`; `home` is Pos1, `end`
// Ende, `del` Entf.
enum class Key {
    other,
    left,
    right,
    up,
    down,
    pageUp,
    pageDown,
    home,
    end,
    enter,
    f2,
    space,
    del,
    escape,
};

// What the user did to a scroll bar. The numbers are those of the scroll
// tables: line and page steps, the thumb released (position) or dragged
// (track), the ends, and the end of a scroll action after any of them.
enum class ScrollCode {
    lineUp = 0,
    lineDown = 1,
    pageUp = 2,
    pageDown = 3,
    thumbPosition = 4,
    thumbTrack = 5,
    top = 6,
    bottom = 7,
    endScroll = 8,
};

// One part of a window as assistive technology sees it (a cell of the field,
// a title of a strip): where it lies in the client area, its name in code
// page 1252, and whether it is marked.
struct Part {
    Rect rect;
    std::string name;
    bool selected = false;
};

// What a window tells about itself when it is asked: the tool tip at a point
// (toolTip; empty for none), or its name, its parts and the index of the one
// with the focus, -1 for none (describe).
struct Description {
    std::string toolTip;
    std::string name;
    std::vector<Part> parts;
    int focus = -1;
};

// One message to a window procedure. Only the fields of its kind are set.
struct Message {
    enum Kind {
        create,      // the window exists, before it is shown
        size,        // its client area changed size
        paint,       // canvas: paint the client area
        setCursor,   // the mouse is over the window: choose its cursor
        leftDown,    // point, keys
        leftUp,      // point, keys
        leftDouble,  // point
        mouseMove,   // point, keys (with leftButton while it is held)
        rightDown,   // point
        keyDown,     // key, keys
        keyUp,       // key, keys
        hScroll,     // code, position; from the window's own bar or a bar control in it
        vScroll,     // code, position
        wheel,       // steps (positive: away from the user), keys
        command,     // id: a menu item, an accelerator or a push button
        timer,       // the window's timer is due
        close,       // the close box
        queryEnd,    // the session ends
        toolTip,     // point, description: the tip there; for a button its id
        describe,    // description: the window and its parts
    };
    explicit Message(Kind k) : kind(k) {}
    Kind kind;
    Canvas* canvas = nullptr;
    Point point;
    int keys = 0;
    Key key = Key::other;
    ScrollCode code = ScrollCode::endScroll;
    int position = 0;
    int steps = 0;
    int id = 0;
    Description* description = nullptr;  // filled in by the procedure
};

// A window procedure of the core. The result is 1 when the message was
// handled (a cursor was set, a key or wheel step was used) and 0 when the
// platform's default applies (the class cursor; the parent gets the key or
// wheel step). For queryEnd, 0 refuses the end of the session.
using WindowProcedure = std::function<int(WindowId, const Message&)>;

}  // namespace platform
