#pragma once
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/window.h"

namespace platform {

class Canvas;
class Dialog;

// What the user did to a control.
enum class Notify {
    clicked,           // a button pressed, a menu item of the dialog chosen
    selectionChanged,  // the current item of a list or combo box changed
    doubleClicked,     // an item of a list box double-clicked
    changed,           // the text of an edit changed
};

// The editing commands of an edit control, through the system's clipboard:
// on the selected text (cut, copy, clear) or at the cursor (paste).
enum class Edit { cut, copy, paste, clear };

// One item of an owner-drawn list to be drawn.
struct DrawItem {
    int control;
    int item;
    enum Action { whole, selection, focus } action;
    bool selected;
    Rect rect;
    Canvas& canvas;
};

// The behaviour of one dialog, written in the core; the platform calls it
// while the dialog is open. Button 1 (OK) and 3 (Abbrechen) arrive as commands
// like any other control, also from Enter and Escape.
class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    // Before the dialog is shown: fill the controls.
    virtual void init(Dialog&) {}
    virtual void command(Dialog&, int /*id*/, Notify) {}
    // Height of the items of an owner-drawn list.
    virtual int measureItem(Dialog&, int /*control*/) { return 0; }
    virtual void drawItem(Dialog&, const DrawItem&) {}
    // The dialog's own client area needs painting (after its controls).
    virtual void paint(Dialog&, Canvas&) {}
    // The dialog's menu bar is about to open.
    virtual void menuOpening(Dialog&) {}
};

// An open dialog; its controls are addressed by their IDs. Texts are code
// page 1252. List and combo items are numbered from 0; -1 means none.
class Dialog {
public:
    virtual ~Dialog() = default;
    virtual WindowId window() const = 0;
    virtual void end(int result) = 0;
    virtual void setCaption(std::string_view text) = 0;
    virtual void setMenu(std::string_view resource) = 0;
    virtual void enableMenuItem(int id, bool enabled) = 0;

    virtual std::string text(int id) = 0;
    virtual void setText(int id, std::string_view text) = 0;
    virtual void limitText(int id, int characters) = 0;
    virtual void show(int id, bool visible) = 0;
    virtual void enable(int id, bool enabled) = 0;
    virtual void focus(int id) = 0;
    virtual void check(int id, bool checked) = 0;
    virtual bool checked(int id) = 0;

    virtual void clearItems(int id) = 0;
    virtual void addItem(int id, std::string_view text) = 0;
    virtual void insertItem(int id, int index, std::string_view text) = 0;
    virtual void deleteItem(int id, int index) = 0;
    virtual int itemCount(int id) = 0;
    virtual int selected(int id) = 0;
    virtual void select(int id, int index) = 0;
    // Repaints an item of an owner-drawn list, or the dialog's client area.
    virtual void redrawItem(int id, int index) = 0;
    virtual void invalidate() = 0;
    virtual void edit(int id, Edit command) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the named dialog resource modally with the procedure and returns
    // the result it ended with, or -1 when the dialog cannot be shown.
    virtual int run(WindowId owner, std::string_view resource, DialogProcedure& procedure) = 0;
    // The system's colour chooser owned by the window, starting from colour,
    // with white in all its custom colours; true, and colour the one chosen,
    // when the user confirmed one.
    virtual bool chooseColour(WindowId owner, Colour& colour) = 0;
    // The clipboard holds text that an edit could paste.
    virtual bool clipboardHasText() = 0;
};

inline Dialogs& dialogs() {
    return *services().dialogs;
}

}  // namespace platform
