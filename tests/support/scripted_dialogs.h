#pragma once
// Dialogs driven by a script of user actions. A test queues one script per
// dialog that the code under test will open, in the order they open; a script
// acts on the open dialog as the user would (types, chooses, presses). A
// dialog opened inside a script (a nested dialog) takes the next script.
//
// A dialog whose resource is described knows its controls from there: they
// start with the resource's texts and states, and an action of the user or a
// request of the program on a control that the resource does not have, or
// of the wrong kind, fails the test, as does a user action on a grayed or
// hidden control. A dialog whose resource is not described yet takes any ID.
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/resources.h"

namespace scripted {

class OpenDialog : public platform::Dialog {
public:
    OpenDialog(std::string resource, const platform::DialogResource* description,
               platform::WindowId window, platform::DialogProcedure& proc, std::string& clipboard);

    // The user's actions. A press on a check box changes its check, on a
    // radio button checks it and clears the others of its group, before the
    // procedure hears of it.
    void type(int id, std::string_view text);
    void press(int id);
    void choose(int id, int index);
    void doubleClick(int id, int index);
    void openMenu();          // the dialog's menu bar, to look at its items
    void chooseMenu(int id);  // an item of the dialog's menu
    // The window system asks the procedure to paint the dialog or to draw
    // one item of an owner-drawn list.
    void paint(platform::Canvas& c);
    void drawItem(int id, int index, platform::Canvas& c);

    platform::WindowId window() const override { return window_; }
    void end(int r) override;
    void setCaption(std::string_view text) override { caption = std::string(text); }
    void setMenu(std::string_view name) override { menu = std::string(name); }
    void enableMenuItem(int id, bool enabled) override { menuEnabled[id] = enabled; }
    std::string text(int id) override;
    void setText(int id, std::string_view text) override;
    void limitText(int id, int n) override;
    void show(int id, bool visible) override;
    void enable(int id, bool enabled) override;
    void focus(int id) override;
    void check(int id, bool c) override;
    bool checked(int id) override;
    void clearItems(int id) override;
    void addItem(int id, std::string_view text) override;
    void insertItem(int id, int index, std::string_view text) override;
    void deleteItem(int id, int index) override;
    int itemCount(int id) override;
    int selected(int id) override;
    void select(int id, int index) override;
    void redrawItem(int id, int index) override;
    void invalidate() override { ++invalidations; }
    // The whole text of the edit stands for its selection, and a paste
    // replaces it.
    void edit(int id, platform::Edit command) override;

    struct Control {
        std::string text;
        int limit = -1;
        bool visible = true, enabled = true, checked = false;
        std::vector<std::string> items;
        int selected = -1;
    };

    std::string resource;
    const platform::DialogResource* description;  // nullptr: not described yet
    std::string caption, menu;
    std::map<int, bool> menuEnabled;
    std::map<int, Control> controls;
    std::vector<std::pair<int, int>> redrawn;
    int focused = 0, invalidations = 0;
    bool ended = false;
    int result = 0;

private:
    using Kinds = std::initializer_list<platform::Control::Kind>;
    // The state of control id, or nullptr (the test has failed) when the
    // description has no such control of one of the kinds; a user action
    // also needs it enabled and visible.
    Control* control(int id, const char* what, Kinds kinds, bool byUser = false);
    platform::WindowId window_;
    platform::DialogProcedure& proc_;
    std::string& clipboard_;
};

class Dialogs : public platform::Dialogs {
public:
    using Script = std::function<void(OpenDialog&)>;

    // The next dialog to open must be this resource; the script plays the user.
    void expect(std::string resource, Script script) {
        scripts.push_back({std::move(resource), std::move(script)});
    }
    // The next dialog to open is this resource and cannot be shown.
    void unavailable(std::string resource) { scripts.push_back({std::move(resource), nullptr}); }

    int run(platform::WindowId owner, std::string_view resource,
            platform::DialogProcedure& procedure) override;
    // The colour chooser takes the next of the colours queued, or is
    // cancelled when none is; it records where it started.
    bool chooseColour(platform::WindowId owner, platform::Colour& colour) override;
    bool clipboardHasText() override { return !clipboard.empty(); }

    std::deque<platform::Colour> colours;
    std::vector<platform::Colour> colourStarts;
    std::string clipboard;

    struct Opened {
        platform::WindowId owner;
        std::string resource;
        std::string caption;  // as the dialog left it
    };
    std::vector<Opened> opened;
    std::deque<std::pair<std::string, Script>> scripts;
    // Where the descriptions come from: the program's own resources.
    const platform::Resources* resources = &platform::resources();

private:
    platform::WindowId next_ = 100000;
};

}  // namespace scripted
