/*
 * Parses the line-based description of dialogs, menus and accelerator tables into lists that the
 * lookups then search by name. Each line is split into tokens, and a small state machine in the
 * constructor decides from the current block what the line may be. A line that does not fit is
 * recorded as a fault and reading goes on with the next. No method changes the lists after
 * construction, so the pointers handed out stay valid as long as the Resources object.
 */
#include "platform/resources.h"

#include <charconv>
#include <optional>

#include "platform/basic/codepage.h"

namespace platform {

// The text of resources/menues.txt and resources/dialoge.txt, built in.
extern const std::string_view builtinResources;

namespace {

// The flag keeps a quoted text "end" apart from the keyword end: number() and word() refuse quoted
// tokens.
struct Token {
    bool quoted = false;
    std::string text;
};

// The words and quoted texts of one line, up to a "#" outside quotes; false
// when a quote is not closed.
bool tokens(std::string_view line, std::vector<Token>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{true, {}};
            // A backslash takes the next character along, so \" does not close the text; \t and \n
            // become tab and line feed, and any other character stands for itself.
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    const char e = line[++i];
                    t.text += e == 't' ? '\t' : e == 'n' ? '\n' : e;
                } else {
                    t.text += line[i];
                }
            }
            if (i == line.size()) return false;
            ++i;
            // Converted as a whole, because one character may span several UTF-8 bytes.
            t.text = codepage::fromUtf8(t.text);
            out.push_back(std::move(t));
        } else {
            // The character at i is none of the stops below, so at least one is taken and the
            // outer loop advances. A quote also ends a word: a"b" gives two tokens.
            Token t;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#' && line[i] != '"')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return true;
}

// The whole token must be one int: 12 and -1 pass, while 12x, +5, an empty text and a value beyond
// int give nullopt.
std::optional<int> number(const Token& t) {
    if (t.quoted) return std::nullopt;
    int n = 0;
    const char* end = t.text.data() + t.text.size();
    auto [p, ec] = std::from_chars(t.text.data(), end, n);
    if (ec != std::errc() || p != end) return std::nullopt;
    return n;
}

bool word(const Token& t, std::string_view w) {
    return !t.quoted && t.text == w;
}

std::optional<Control::Kind> controlKind(const Token& t) {
    static constexpr std::pair<std::string_view, Control::Kind> kinds[] = {
        {"label", Control::label}, {"edit", Control::edit},   {"button", Control::button},
        {"check", Control::check}, {"radio", Control::radio}, {"group", Control::group},
        {"list", Control::list},   {"combo", Control::combo}};
    for (auto [name, kind] : kinds)
        if (word(t, name)) return kind;
    return std::nullopt;
}

bool option(const Token& t, Control& c) {
    static constexpr std::pair<std::string_view, Control::Option> options[] = {
        {"default", Control::defaultButton}, {"cancel", Control::cancelButton},
        {"multiline", Control::multiline},   {"readonly", Control::readOnly},
        {"ownerdraw", Control::ownerDraw},   {"editable", Control::editable},
        {"group", Control::groupStart},      {"disabled", Control::disabled},
        {"hidden", Control::hidden},         {"right", Control::right},
        {"centre", Control::centre}};
    for (auto [name, o] : options)
        if (word(t, name)) {
            c.options |= o;
            return true;
        }
    if (!t.quoted && t.text.starts_with("limit=")) {
        // From limit=20 the part after the first six characters, 20, is read; limit= and limit=-1
        // are refused.
        const auto n = number(Token{false, t.text.substr(6)});
        if (!n || *n < 0) return false;
        c.limit = *n;
        return true;
    }
    return false;
}

// KIND ID "Text" X Y WIDTH HEIGHT options...
std::optional<Control> control(const std::vector<Token>& t) {
    if (t.size() < 7 || !t[2].quoted) return std::nullopt;
    Control c;
    const auto kind = controlKind(t[0]);
    if (!kind) return std::nullopt;
    c.kind = *kind;
    // A "-" leaves the ID at -1, for a control that is not addressed.
    if (!word(t[1], "-")) {
        const auto id = number(t[1]);
        if (!id) return std::nullopt;
        c.id = *id;
    }
    c.text = t[2].text;
    int* box[] = {&c.x, &c.y, &c.width, &c.height};
    for (int k = 0; k < 4; ++k) {
        const auto n = number(t[3 + k]);
        if (!n) return std::nullopt;
        *box[k] = *n;
    }
    for (std::size_t k = 7; k < t.size(); ++k)
        if (!option(t[k], c)) return std::nullopt;
    return c;
}

}  // namespace

// Several controls may carry -1, so it is never found; with a duplicate ID the first control wins.
const Control* DialogResource::control(int id) const {
    for (const Control& c : controls)
        if (c.id == id && id != -1) return &c;
    return nullptr;
}

int DialogResource::cancelId() const {
    for (const Control& c : controls)
        if (c.has(Control::cancelButton)) return c.id;
    return 3;
}

Resources::Resources(std::string_view text) {
    enum { top, inDialog, inMenu, inTable } where = top;
    std::vector<std::vector<MenuItem>*> popups;  // the menu being read, innermost last
    std::vector<Token> t;
    int lineNumber = 0;
    int radioGroups = 0;  // in the dialog being read
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const bool readable = tokens(line, t);
        // Blank and comment lines leave no tokens. An unreadable line may leave none either, but
        // must go on to be recorded as a fault.
        if (readable && t.empty()) continue;

        bool ok = readable;
        if (!ok) {
        } else if (where == top) {
            if (word(t[0], "dialog") && t.size() == 5 && !t[1].quoted && t[2].quoted &&
                number(t[3]) && number(t[4])) {
                dialogs_.push_back({t[1].text, t[2].text, *number(t[3]), *number(t[4]), {}});
                // Radio groups are numbered anew from 1 in each dialog.
                radioGroups = 0;
                where = inDialog;
            } else if (word(t[0], "menu") && t.size() == 2 && !t[1].quoted) {
                menus_.push_back({t[1].text, {}});
                // Points into the newest menu. menus_ grows only outside a menu block, when these
                // pointers are no longer used.
                popups = {&menus_.back().items};
                where = inMenu;
            } else if (word(t[0], "accelerators") && t.size() == 2 && !t[1].quoted) {
                tables_.push_back({t[1].text, {}});
                where = inTable;
            } else {
                ok = false;
            }
        } else if (word(t[0], "end") && t.size() == 1) {
            // With a popup open, "end" returns to the list around it; only the outermost one
            // closes the menu.
            if (where == inMenu && popups.size() > 1)
                popups.pop_back();
            else
                where = top;
        } else if (where == inDialog) {
            auto c = control(t);
            ok = c.has_value();
            if (ok) {
                auto& controls = dialogs_.back().controls;
                if (c->kind == Control::radio) {
                    // A radio button takes the group number of the one directly before it, unless
                    // it is marked "group". Radio, radio, radio with "group", label, radio get 1,
                    // 1, 2, 0, 3: the label breaks the run.
                    const bool follows =
                        !controls.empty() && controls.back().kind == Control::radio;
                    c->radioGroup = follows && !c->has(Control::groupStart)
                                        ? controls.back().radioGroup
                                        : ++radioGroups;
                }
                controls.push_back(*c);
            }
        } else if (where == inTable) {
            ok = t.size() == 2 && !t[0].quoted && number(t[1]).has_value();
            if (ok) tables_.back().keys.push_back({t[0].text, *number(t[1])});
        } else if (word(t[0], "separator") && t.size() == 1) {
            popups.back()->push_back({MenuItem::separator, 0, {}, false, false, {}});
        } else if (word(t[0], "item") || word(t[0], "popup")) {
            const bool popup = word(t[0], "popup");
            // A popup has no ID, so its text is token 1; in item 12 "Open" grayed the text is
            // token 2 and the options start at token 3.
            const std::size_t textAt = popup ? 1 : 2;
            MenuItem item{popup ? MenuItem::popup : MenuItem::command, 0, {}, false, false, {}};
            if (!popup) {
                const auto id = t.size() > 1 ? number(t[1]) : std::nullopt;
                ok = id.has_value();
                item.id = id.value_or(0);
            }
            ok = ok && t.size() > textAt && t[textAt].quoted;
            for (std::size_t k = textAt + 1; ok && k < t.size(); ++k) {
                if (word(t[k], "grayed"))
                    item.grayed = true;
                else if (word(t[k], "checked") && !popup)
                    item.checked = true;
                else
                    ok = false;
            }
            if (ok) {
                item.text = t[textAt].text;
                popups.back()->push_back(std::move(item));
                // Taken after the move into the list, so that it points at the stored item. While
                // the popup is open only the innermost list grows, so the pointers to the outer
                // lists stay valid.
                if (popup) popups.push_back(&popups.back()->back().items);
            }
        } else {
            ok = false;
        }
        if (!ok) faults_.push_back("line " + std::to_string(lineNumber) + ": " + std::string(line));
    }
    // What the open block has gathered so far is kept.
    if (where != top) faults_.push_back("the last block has no end");
}

// Here, as in the two lookups below, the first entry wins when a name occurs twice.
const DialogResource* Resources::dialog(std::string_view name) const {
    for (const DialogResource& d : dialogs_)
        if (d.name == name) return &d;
    return nullptr;
}

const std::vector<MenuItem>* Resources::menu(std::string_view name) const {
    for (const Menu& m : menus_)
        if (m.name == name) return &m.items;
    return nullptr;
}

const std::vector<Accelerator>* Resources::accelerators(std::string_view name) const {
    for (const Table& a : tables_)
        if (a.name == name) return &a.keys;
    return nullptr;
}

const Resources& resources() {
    // Parsed on the first call and kept until the program ends, so callers may hold on to what
    // they look up.
    static const Resources own(builtinResources);
    return own;
}

}  // namespace platform
