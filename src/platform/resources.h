#pragma once
// The program's dialogs, menus and accelerator tables as data. They are
// described in the text files of resources/ (the format is explained at the
// top of each file), built into the program, and read here once; the window
// system builds its dialogs and menus from these descriptions, and the test
// platform checks what a procedure does against them.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MenuItem {
    enum Kind { command, popup, separator };
    Kind kind = command;
    int id = 0;        // of a command; 0 for a popup and a separator
    std::string text;  // code page 1252, with "&" and the key hint after "\t"
    bool grayed = false;
    bool checked = false;
    std::vector<MenuItem> items;  // of a popup
};

// A key that gives a command: the key as Qt names it ("F3", "Ctrl+X").
struct Accelerator {
    std::string key;
    int id = 0;
};

struct Control {
    enum Kind { label, edit, button, check, radio, group, list, combo };
    enum Option : unsigned {
        defaultButton = 1 << 0,  // pressed by Enter
        cancelButton = 1 << 1,   // pressed by Escape and the close box
        multiline = 1 << 2,
        readOnly = 1 << 3,
        ownerDraw = 1 << 4,
        editable = 1 << 5,    // a combo box with an edit field
        groupStart = 1 << 6,  // a radio button that begins a new group
        disabled = 1 << 7,
        hidden = 1 << 8,
        right = 1 << 9,
        centre = 1 << 10,
    };
    Kind kind = label;
    int id = -1;  // -1: the program does not address it
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    int limit = 0;                            // an edit's most characters; 0: no limit
    unsigned options = 0;
    // Radio buttons that follow one another form a group, numbered from 1,
    // in which one is checked; "group" begins a new one.
    int radioGroup = 0;
    bool has(Option o) const { return (options & o) != 0; }
};

struct DialogResource {
    std::string name;
    std::string caption;
    int width = 0, height = 0;  // dialog units
    std::vector<Control> controls;

    const Control* control(int id) const;
    // The button that Escape and the close box press: the one marked
    // cancel, else ID 3.
    int cancelId() const;
};

class Resources {
public:
    // Reads a description. A line that cannot be read is left out and named
    // in faults().
    explicit Resources(std::string_view text);

    // The resource of that name, or nullptr.
    const DialogResource* dialog(std::string_view name) const;
    const std::vector<MenuItem>* menu(std::string_view name) const;
    const std::vector<Accelerator>* accelerators(std::string_view name) const;
    const std::vector<DialogResource>& dialogs() const { return dialogs_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    struct Menu {
        std::string name;
        std::vector<MenuItem> items;
    };
    struct Table {
        std::string name;
        std::vector<Accelerator> keys;
    };
    std::vector<DialogResource> dialogs_;
    std::vector<Menu> menus_;
    std::vector<Table> tables_;
    std::vector<std::string> faults_;
};

// The program's own resources.
const Resources& resources();

}  // namespace platform
