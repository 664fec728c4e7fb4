/*
 * Plays dialogs in memory: Dialogs::run takes the next queued script, builds an OpenDialog, lets
 * the procedure initialise it and hands it to the script. User actions change the stored control
 * state first and then notify the procedure, which calls back into the same object to read texts,
 * set states or end the dialog. The program's requests on controls go through the same lookup,
 * control(), but send no notification. The clipboard string belongs to Dialogs and is shared by
 * reference, so text copied in one dialog can be pasted in a later one.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas.h"

namespace scripted {

using Kind = platform::Control::Kind;

namespace {

constexpr std::initializer_list<Kind> alle = {Kind::label, Kind::edit,  Kind::button, Kind::check,
                                              Kind::radio, Kind::group, Kind::list,   Kind::combo};
constexpr std::initializer_list<Kind> knoepfe = {Kind::button, Kind::check, Kind::radio};
constexpr std::initializer_list<Kind> listen = {Kind::list, Kind::combo};

}  // namespace

OpenDialog::OpenDialog(std::string name, const platform::DialogResource* beschrieben,
                       platform::WindowId window, platform::DialogProcedure& proc,
                       std::string& clipboard)
    : resource(std::move(name)),
      description(beschrieben),
      window_(window),
      proc_(proc),
      clipboard_(clipboard) {
    if (!description) return;
    caption = description->caption;
    for (const platform::Control& c : description->controls) {
        // Controls with ID -1 get no entry; they would share one key, and the last would overwrite
        // the others.
        if (c.id == -1) continue;
        Control& s = controls[c.id];
        s.text = c.text;
        // A limit of 0 or less in the resource is stored as -1, which setText() takes as no limit.
        s.limit = c.limit > 0 ? c.limit : -1;
        s.enabled = !c.has(platform::Control::disabled);
        s.visible = !c.has(platform::Control::hidden);
    }
}

// Only calls with byUser set are refused after the end or on a grayed or hidden control; the
// program may still read and change those. Callers must test for nullptr, since ADD_FAILURE
// records the failure and lets the code run on. The pointer aims into a std::map, so it stays
// valid when other entries are added.
OpenDialog::Control* OpenDialog::control(int id, const char* what, Kinds kinds, bool byUser) {
    if (byUser && ended) {
        ADD_FAILURE() << resource << ": " << what << " " << id << " after the dialog ended";
        return nullptr;
    }
    // The first use of an ID creates its state with the defaults of Control.
    if (!description) return &controls[id];
    const platform::Control* c = description->control(id);
    if (!c) {
        ADD_FAILURE() << resource << " has no control " << id << " to " << what;
        return nullptr;
    }
    if (std::find(kinds.begin(), kinds.end(), c->kind) == kinds.end()) {
        ADD_FAILURE() << resource << ": control " << id << " is of the wrong kind to " << what;
        return nullptr;
    }
    Control& s = controls[id];
    if (byUser && (!s.enabled || !s.visible)) {
        ADD_FAILURE() << resource << ": control " << id << " is grayed or hidden; cannot " << what;
        return nullptr;
    }
    return &s;
}

void OpenDialog::end(int r) {
    ended = true;
    result = r;
}

std::string OpenDialog::text(int id) {
    Control* c = control(id, "read", alle);
    return c ? c->text : std::string();
}

void OpenDialog::setText(int id, std::string_view text) {
    Control* c = control(id, "set the text of", alle);
    if (!c) return;
    c->text = std::string(text);
    // The size counts bytes: with a limit of 3, "abcde" is stored as "abc".
    if (c->limit >= 0 && static_cast<int>(c->text.size()) > c->limit) c->text.resize(c->limit);
}

void OpenDialog::limitText(int id, int n) {
    if (Control* c = control(id, "limit", {Kind::edit, Kind::combo})) c->limit = n;
}

void OpenDialog::show(int id, bool visible) {
    if (Control* c = control(id, "show", alle)) c->visible = visible;
}

void OpenDialog::enable(int id, bool enabled) {
    if (Control* c = control(id, "enable", alle)) c->enabled = enabled;
}

void OpenDialog::focus(int id) {
    if (control(id, "focus", alle)) focused = id;
}

void OpenDialog::check(int id, bool on) {
    if (Control* c = control(id, "check", {Kind::check, Kind::radio})) c->checked = on;
}

bool OpenDialog::checked(int id) {
    Control* c = control(id, "ask the check of", {Kind::check, Kind::radio});
    return c && c->checked;
}

void OpenDialog::type(int id, std::string_view text) {
    if (!control(id, "type into", {Kind::edit, Kind::combo}, true)) return;
    // setText() cuts typed text to the limit too, so the procedure, told last, reads the cut text.
    setText(id, text);
    proc_.command(*this, id, platform::Notify::changed);
}

void OpenDialog::press(int id) {
    Control* c = control(id, "press", knoepfe, true);
    if (!c) return;
    // The kind is known only from the resource; without a description a press leaves the checks
    // alone and just sends the click.
    const platform::Control* r = description ? description->control(id) : nullptr;
    if (r && r->kind == Kind::check) c->checked = !c->checked;
    if (r && r->kind == Kind::radio) {
        // With radio buttons 10, 11 and 12 in one group, pressing 11 sets 10 and 12 to false and
        // 11 to true; other groups keep their state.
        for (const platform::Control& andere : description->controls)
            if (andere.kind == Kind::radio && andere.radioGroup == r->radioGroup)
                controls[andere.id].checked = andere.id == id;
    }
    proc_.command(*this, id, platform::Notify::clicked);
}

void OpenDialog::choose(int id, int index) {
    if (!control(id, "choose in", listen, true)) return;
    EXPECT_LT(index, itemCount(id)) << resource << ": no item " << index << " in " << id;
    select(id, index);
    proc_.command(*this, id, platform::Notify::selectionChanged);
}

void OpenDialog::doubleClick(int id, int index) {
    choose(id, index);
    proc_.command(*this, id, platform::Notify::doubleClicked);
}

void OpenDialog::openMenu() {
    EXPECT_FALSE(ended) << resource << ": a menu of an ended dialog";
    EXPECT_FALSE(menu.empty()) << resource << " has no menu";
    proc_.menuOpening(*this);
}

void OpenDialog::chooseMenu(int id) {
    // The procedure gets its chance to gray or enable items in menuOpening(), so this must come
    // before the state is looked up.
    openMenu();
    auto i = menuEnabled.find(id);
    // An item that enableMenuItem() never named has no entry and counts as enabled.
    if (i != menuEnabled.end() && !i->second) {
        ADD_FAILURE() << resource << ": menu item " << id << " is grayed";
        return;
    }
    proc_.command(*this, id, platform::Notify::clicked);
}

void OpenDialog::paint(platform::Canvas& c) {
    proc_.paint(*this, c);
}

void OpenDialog::drawItem(int id, int index, platform::Canvas& c) {
    if (!control(id, "draw an item of", {Kind::list})) return;
    // The procedure's item height gives the rectangle: with height 16, item 2 gets {0, 32, 200,
    // 48}.
    const int hoehe = proc_.measureItem(*this, id);
    const platform::DrawItem item{id,
                                  index,
                                  platform::DrawItem::whole,
                                  controls[id].selected == index,
                                  {0, index * hoehe, 200, (index + 1) * hoehe},
                                  c};
    proc_.drawItem(*this, item);
}

void OpenDialog::clearItems(int id) {
    Control* c = control(id, "clear", listen);
    if (!c) return;
    c->items.clear();
    c->selected = -1;
}

void OpenDialog::addItem(int id, std::string_view text) {
    if (Control* c = control(id, "add an item to", listen)) c->items.emplace_back(text);
}

void OpenDialog::insertItem(int id, int index, std::string_view text) {
    Control* c = control(id, "insert an item into", listen);
    if (!c) return;
    auto& items = c->items;
    // The index is compared as unsigned, so -1 becomes the largest std::size_t and appends, as
    // does an index past the end.
    items.insert(items.begin() + std::min<std::size_t>(index, items.size()), std::string(text));
}

void OpenDialog::deleteItem(int id, int index) {
    Control* c = control(id, "delete an item of", listen);
    if (!c) return;
    auto& items = c->items;
    if (index >= 0 && index < static_cast<int>(items.size())) items.erase(items.begin() + index);
}

int OpenDialog::itemCount(int id) {
    Control* c = control(id, "count the items of", listen);
    return c ? static_cast<int>(c->items.size()) : 0;
}

int OpenDialog::selected(int id) {
    Control* c = control(id, "ask the selection of", listen);
    return c ? c->selected : -1;
}

// Stores the index as given and sends no selectionChanged; that is left to choose().
void OpenDialog::select(int id, int index) {
    if (Control* c = control(id, "select in", listen)) c->selected = index;
}

void OpenDialog::redrawItem(int id, int index) {
    if (control(id, "redraw", {Kind::list})) redrawn.push_back({id, index});
}

void OpenDialog::edit(int id, platform::Edit command) {
    Control* c = control(id, "edit", {Kind::edit});
    if (!c) return;
    switch (command) {
        case platform::Edit::copy:
            // Copying or cutting an empty text keeps what the clipboard held.
            if (!c->text.empty()) clipboard_ = c->text;
            break;
        case platform::Edit::cut:
            if (!c->text.empty()) clipboard_ = c->text;
            c->text.clear();
            break;
        case platform::Edit::paste:
            setText(id, clipboard_);
            break;
        case platform::Edit::clear:
            c->text.clear();
            break;
    }
}

bool Dialogs::chooseColour(platform::WindowId, platform::Colour& colour) {
    // Recorded before the queue is looked at, so a cancelled chooser leaves its start here too.
    colourStarts.push_back(colour);
    if (colours.empty()) return false;
    colour = colours.front();
    colours.pop_front();
    return true;
}

int Dialogs::run(platform::WindowId owner, std::string_view resource,
                 platform::DialogProcedure& procedure) {
    if (scripts.empty()) {
        ADD_FAILURE() << "unscripted dialog " << resource;
        return -1;
    }
    // Taken off the queue before it runs: a dialog opened inside the script calls run() again and
    // must find its own script at the front.
    auto [expected, script] = std::move(scripts.front());
    scripts.pop_front();
    EXPECT_EQ(expected, resource) << "dialogs opened in another order";
    // An empty function comes from unavailable(): the procedure is not initialised and the caller
    // gets -1.
    if (!script) {
        opened.push_back({owner, std::string(resource), {}});
        return -1;
    }
    OpenDialog d(std::string(resource), resources->dialog(resource), next_++, procedure, clipboard);
    procedure.init(d);
    script(d);
    EXPECT_TRUE(d.ended) << resource << ": the script left the dialog open";
    // Entered after the script returns, so a nested dialog stands in opened before the one that
    // opened it.
    opened.push_back({owner, std::string(resource), d.caption});
    return d.ended ? d.result : -1;
}

}  // namespace scripted
