#pragma once
// Dialogs driven by a script of user actions. A test queues one script per
// dialog that the code under test will open, in the order they open; a script
// acts on the open dialog as the user would (types, chooses, presses). A
// dialog opened inside a script (a nested dialog) takes the next script.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace scripted {

class OpenDialog : public platform::Dialog {
public:
    OpenDialog(std::string resource, platform::WindowId window, platform::DialogProcedure& proc)
        : resource(std::move(resource)), window_(window), proc_(proc) {}

    // The user's actions.
    void type(int id, std::string_view text);
    void press(int id);
    void choose(int id, int index);
    void doubleClick(int id, int index);

    platform::WindowId window() const override { return window_; }
    void end(int r) override {
        ended = true;
        result = r;
    }
    void setCaption(std::string_view text) override { caption = std::string(text); }
    void setMenu(std::string_view resource) override { menu = std::string(resource); }
    void enableMenuItem(int id, bool enabled) override { menuEnabled[id] = enabled; }
    std::string text(int id) override { return controls[id].text; }
    void setText(int id, std::string_view text) override;
    void limitText(int id, int n) override { controls[id].limit = n; }
    void show(int id, bool visible) override { controls[id].visible = visible; }
    void enable(int id, bool enabled) override { controls[id].enabled = enabled; }
    void focus(int id) override { focused = id; }
    void check(int id, bool c) override { controls[id].checked = c; }
    bool checked(int id) override { return controls[id].checked; }
    void clearItems(int id) override;
    void addItem(int id, std::string_view text) override;
    void insertItem(int id, int index, std::string_view text) override;
    void deleteItem(int id, int index) override;
    int itemCount(int id) override { return static_cast<int>(controls[id].items.size()); }
    int selected(int id) override { return controls[id].selected; }
    void select(int id, int index) override { controls[id].selected = index; }
    void redrawItem(int id, int index) override { redrawn.push_back({id, index}); }
    void invalidate() override { ++invalidations; }

    struct Control {
        std::string text;
        int limit = -1;
        bool visible = true, enabled = true, checked = false;
        std::vector<std::string> items;
        int selected = -1;
    };

    std::string resource;
    std::string caption, menu;
    std::map<int, bool> menuEnabled;
    std::map<int, Control> controls;
    std::vector<std::pair<int, int>> redrawn;
    int focused = 0, invalidations = 0;
    bool ended = false;
    int result = 0;

private:
    platform::WindowId window_;
    platform::DialogProcedure& proc_;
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

    struct Opened {
        platform::WindowId owner;
        std::string resource;
        std::string caption;  // as the dialog left it
    };
    std::vector<Opened> opened;
    std::deque<std::pair<std::string, Script>> scripts;

private:
    platform::WindowId next_ = 100000;
};

}  // namespace scripted
