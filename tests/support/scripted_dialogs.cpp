#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace scripted {

void OpenDialog::setText(int id, std::string_view text) {
    Control& c = controls[id];
    c.text = std::string(text);
    if (c.limit >= 0 && static_cast<int>(c.text.size()) > c.limit) c.text.resize(c.limit);
}

void OpenDialog::type(int id, std::string_view text) {
    EXPECT_FALSE(ended) << resource << ": typing into an ended dialog";
    setText(id, text);
    proc_.command(*this, id, platform::Notify::changed);
}

void OpenDialog::press(int id) {
    EXPECT_FALSE(ended) << resource << ": pressing in an ended dialog";
    proc_.command(*this, id, platform::Notify::clicked);
}

void OpenDialog::choose(int id, int index) {
    EXPECT_LT(index, itemCount(id)) << resource << ": no item " << index << " in " << id;
    select(id, index);
    proc_.command(*this, id, platform::Notify::selectionChanged);
}

void OpenDialog::doubleClick(int id, int index) {
    choose(id, index);
    proc_.command(*this, id, platform::Notify::doubleClicked);
}

void OpenDialog::clearItems(int id) {
    controls[id].items.clear();
    controls[id].selected = -1;
}

void OpenDialog::addItem(int id, std::string_view text) {
    controls[id].items.emplace_back(text);
}

void OpenDialog::insertItem(int id, int index, std::string_view text) {
    auto& items = controls[id].items;
    items.insert(items.begin() + std::min<std::size_t>(index, items.size()), std::string(text));
}

void OpenDialog::deleteItem(int id, int index) {
    auto& items = controls[id].items;
    if (index >= 0 && index < static_cast<int>(items.size())) items.erase(items.begin() + index);
}

int Dialogs::run(platform::WindowId owner, std::string_view resource,
                 platform::DialogProcedure& procedure) {
    if (scripts.empty()) {
        ADD_FAILURE() << "unscripted dialog " << resource;
        return -1;
    }
    auto [expected, script] = std::move(scripts.front());
    scripts.pop_front();
    EXPECT_EQ(expected, resource) << "dialogs opened in another order";
    if (!script) {
        opened.push_back({owner, std::string(resource), {}});
        return -1;
    }
    OpenDialog d(std::string(resource), next_++, procedure);
    procedure.init(d);
    script(d);
    EXPECT_TRUE(d.ended) << resource << ": the script left the dialog open";
    opened.push_back({owner, std::string(resource), d.caption});
    return d.ended ? d.result : -1;
}

}  // namespace scripted
