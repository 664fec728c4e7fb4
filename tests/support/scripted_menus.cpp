#include "support/scripted_menus.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace scripted {
namespace {

constexpr platform::MenuHandle leiste = 1;

struct Punkt {
    int id;
    const char* text;
    bool grau;
    std::initializer_list<Punkt> unter = {};
};

// The main menu: ID 0 and text nullptr is a separator, a text without ID a popup.
const std::initializer_list<Punkt> hauptmenue = {
    {0, "Datei", false, {
        {1110, "&Neuer Planer...", false},
        {1120, "&\xD6" "ffne Planer...", false},
        {0, nullptr, false},
        {1125, "&Planer Gr\xF6\xDF" "e \xE4ndern...", true},
        {1126, "Planer &Vorgaben \xE4ndern...", true},
        {0, nullptr, false},
        {1130, "Speichern &unter...", true},
        {1140, "&Speichern", true},
        {0, nullptr, false},
        {1155, "Blatt&rand einstellen ...", false},
        {0, nullptr, false},
        {1190, "&Beenden", false},
    }},
    {0, "Bearbeiten", false, {
        {1210, "&Verschieben", true},
        {1230, "&Tauschen", true},
        {1220, "&Duplizieren", true},
        {1225, "&Arbeitsgang abbrechen", true},
        {1240, "&Entfernen", true},
        {0, "Karteninhalt", true, {
            {1247, "&Tauschen...", true},
            {1245, "&Duplizieren...", true},
        }},
        {0, nullptr, false},
        {1270, "&Position...", true},
        {1250, "&Suchen", true},
        {1255, "Suchen &weiter\tF3", true},
    }},
    {0, "Kennzeichen", false, {
        {1310, "&Kartenfarbe...", true},
        {1320, "&Viereckfarbe...", true},
        {1330, "&Dreieckfarbe...", true},
        {0, nullptr, false},
        {1340, "Text &oben...", true},
        {1350, "Text &unten...", true},
        {0, nullptr, false},
        {1352, "&Titelzeilen Datum...", false},
        {0, nullptr, false},
        {1280, "&L\xF6sche alle Karten...", true},
    }},
    {0, "Anzeigen", false, {
        {1360, "&Masken...", true},
        {1370, "Maske a&usw\xE4hlen... ", true},
        {0, nullptr, false},
        {1380, "&Ablage...", true},
        {0, nullptr, false},
        {1390, "&Planer Daten...", true},
    }},
    {0, "Optionen", false, {
        {0, "&Kennfarben", false, {
            {1410, "&Kartenfarbe...", true},
            {1420, "&Viereckfarbe...", true},
            {1430, "&Dreieckfarbe...", true},
        }},
        {0, nullptr, false},
        {1450, "&Vier oder Zahl...", true},
        {1460, "&Drei oder Zahl...", true},
        {0, nullptr, false},
        {1470, "&L\xF6schsperre", true},
    }},
    {0, "Hilfe", false, {
        {1910, "Inde&x", false},
        {1920, "&Hilfe verwenden", false},
        {1930, "&Grundlagen", false},
        {1940, "&Planer", false},
        {1960, "&Men\xFCs verwenden", false},
        {1970, "&Funktionen", false},
        {1980, "&Tastatur", false},
        {0, nullptr, false},
        {1990, "&Info \xFC" "ber Planer", false},
    }},
};

void aufbauen(std::map<platform::MenuHandle, std::vector<Menus::Item>>& menus,
              platform::MenuHandle m, std::initializer_list<Punkt> punkte) {
    for (const Punkt& p : punkte) {
        Menus::Item item{p.id, p.text ? p.text : "", !p.grau, false, platform::noMenu};
        if (p.unter.size() > 0) {
            item.popup = static_cast<platform::MenuHandle>(menus.size()) + 1;
            menus[item.popup];
            aufbauen(menus, item.popup, p.unter);
        }
        menus[m].push_back(item);
    }
}

}  // namespace

Menus::Menus() {
    menus[leiste];
    aufbauen(menus, leiste, hauptmenue);
    windows[platform::mainWindow] = leiste;
}

platform::MenuHandle Menus::windowMenu(platform::WindowId w) {
    auto i = windows.find(w);
    return i == windows.end() ? platform::noMenu : i->second;
}

int Menus::itemCount(platform::MenuHandle m) {
    auto i = menus.find(m);
    return i == menus.end() ? 0 : static_cast<int>(i->second.size());
}

std::string Menus::itemText(platform::MenuHandle m, int position) {
    Item* i = at(m, position);
    return i ? i->text.substr(0, 255) : std::string();
}

platform::MenuHandle Menus::popup(platform::MenuHandle m, int position) {
    Item* i = at(m, position);
    return i ? i->popup : platform::noMenu;
}

void Menus::enable(platform::MenuHandle m, int id, bool enabled) {
    if (Item* i = find(m, id)) i->enabled = enabled;
}

void Menus::enableAt(platform::MenuHandle m, int position, bool enabled) {
    if (Item* i = at(m, position)) i->enabled = enabled;
}

void Menus::check(platform::MenuHandle m, int id, bool checked) {
    if (Item* i = find(m, id)) i->checked = checked;
}

Menus::Item* Menus::find(platform::MenuHandle m, int id) {
    auto menu = menus.find(m);
    if (menu == menus.end() || id == 0) return nullptr;
    for (Item& i : menu->second) {
        if (i.id == id) return &i;
        if (i.popup != platform::noMenu)
            if (Item* unten = find(i.popup, id)) return unten;
    }
    return nullptr;
}

Menus::Item* Menus::at(platform::MenuHandle m, int position) {
    auto menu = menus.find(m);
    if (menu == menus.end() || position < 0 ||
        position >= static_cast<int>(menu->second.size()))
        return nullptr;
    return &menu->second[position];
}

const Menus::Item& Menus::item(int id) const {
    for (const auto& [handle, items] : menus)
        for (const Item& i : items)
            if (i.id == id) return i;
    ADD_FAILURE() << "no menu item " << id;
    static const Item keines;
    return keines;
}

const Menus::Item& Menus::item(std::string_view text) const {
    for (const auto& [handle, items] : menus)
        for (const Item& i : items)
            if (i.id == 0 && i.text == text) return i;
    ADD_FAILURE() << "no popup " << text;
    static const Item keines;
    return keines;
}

std::string Menus::bearbeiten() const {
    std::string s;
    for (auto [id, buchstabe] : {std::pair{1210, 'V'}, {1220, 'D'}, {1225, 'A'}, {1230, 'T'},
                                 {1240, 'E'}})
        s += enabled(id) ? buchstabe : '-';
    const bool k = item("Karteninhalt").enabled;
    if (enabled(1245) != k || enabled(1247) != k)
        s += '?';
    else
        s += k ? 'K' : '-';
    return s;
}

}  // namespace scripted
