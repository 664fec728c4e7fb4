#include "shell/zuletzt.h"

#include <algorithm>
#include <filesystem>

#include "platform/basic/codepage.h"
#include "platform/dateiwahl.h"
#include "platform/menus.h"
#include "platform/profile.h"
#include "shell/idm.h"

namespace zuletzt {
namespace {

constexpr const char* ini = "kw36.ini";
constexpr const char* abschnitt = "RECENT";

std::string schluessel(int i) {
    return "File" + std::to_string(i + 1);
}

void schreiben(const std::vector<std::string>& plaene) {
    platform::Profile& p = platform::profile();
    for (int i = 0; i < hoechstens; ++i)
        p.write(ini, abschnitt, schluessel(i),
                i < static_cast<int>(plaene.size()) ? plaene[i] : "");
    zeigen();
}

// A shared plan's address ("postgresql://host/db#name") rather than a file.
bool adresse(const std::string& pfad) {
    return pfad.find("://") != std::string::npos;
}

// The item of the i-th plan: its number as access key, then the file's name,
// or the name of a shared plan; an "&" of the name is shown as itself.
std::string menuetext(int i, const std::string& pfad) {
    std::string text = "&" + std::to_string(i + 1) + " ";
    const std::string name = adresse(pfad) ? pfad.substr(pfad.find('#') + 1)
                                           : std::filesystem::path(pfad).filename().string();
    for (char c : codepage::fromUtf8(name)) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

bool listenpunkt(const std::string& text) {
    return text.size() > 2 && text[0] == '&' && text[1] >= '1' && text[1] < '1' + hoechstens &&
           text[2] == ' ';
}

}  // namespace

std::vector<std::string> liste() {
    std::vector<std::string> plaene;
    for (int i = 0; i < hoechstens; ++i) {
        std::string pfad = platform::profile().read(ini, abschnitt, schluessel(i), "", 4096);
        if (!pfad.empty() && std::find(plaene.begin(), plaene.end(), pfad) == plaene.end())
            plaene.push_back(std::move(pfad));
    }
    return plaene;
}

void merken(const std::string& pfad) {
    if (pfad.empty() || pfad.find_first_of("\r\n") != std::string::npos) return;
    // The path stays valid from another working folder.
    const std::string eintrag = adresse(pfad) ? pfad : ganzerpfad(pfad);
    std::vector<std::string> plaene = liste();
    std::erase(plaene, eintrag);
    plaene.insert(plaene.begin(), eintrag);
    if (plaene.size() > hoechstens) plaene.resize(hoechstens);
    schreiben(plaene);
}

void vergessen(const std::string& pfad) {
    std::vector<std::string> plaene = liste();
    std::erase(plaene, pfad);
    schreiben(plaene);
}

// The menu: ... separator, the plans, a separator of their own, "Beenden".
void zeigen() {
    platform::Menus& m = platform::menus();
    const platform::MenuHandle datei = m.popup(m.windowMenu(platform::mainWindow), 0);
    if (datei == platform::noMenu) return;
    const int beenden = m.itemCount(datei) - 1;
    int alt = 0;
    while (beenden - 2 - alt >= 0 && listenpunkt(m.itemText(datei, beenden - 2 - alt))) ++alt;
    if (alt > 0)
        for (int i = 0; i <= alt; ++i) m.remove(datei, beenden - 1 - alt);
    const std::vector<std::string> plaene = liste();
    if (plaene.empty()) return;
    int position = beenden - (alt > 0 ? alt + 1 : 0);
    for (int i = 0; i < static_cast<int>(plaene.size()); ++i)
        m.insert(datei, position++, idm::zuletzt1 + i, menuetext(i, plaene[i]));
    m.insert(datei, position, 0, "");
}

}  // namespace zuletzt
