/*
 * Registers an installed KW36 with the user's desktop: its MIME type, its place as default
 * application, and a menu folder with desktop entries. installieren starts with dakop and goes on
 * only when that returns 1; damakop and pakop then follow, and a failure in damakop does not keep
 * pakop from running. Both build their texts in memory, put them in place with schreibeText and
 * afterwards call the desktop's refresh tools. Values pass through two layers of escaping:
 * execArgument quotes for the Exec key, then desktopWert escapes for the file format.
 * mitStandardanwendung edits the text of an existing mimeapps.list without touching the disk.
 */
#include "install/xdg.h"

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "install/kopieren.h"
#include "install/neudatei.h"
#include "install/vorlagen.h"

namespace install {
namespace {

// Serves both as the file name of the program's entry and as the value in mimeapps.list, so the
// default application and the written entry cannot drift apart. The menu text repeats the name and
// has to follow a change here.
constexpr std::string_view programmId = "kw36.desktop";
// The version of the desktop entry format the entries keep to (as in packaging/);
// they use no key of a later one.
constexpr const char* version = "1.0";

using Schluessel = std::pair<std::string_view, std::string>;

// A desktop entry file of the given keys; the values are escaped here.
std::string eintrag(std::initializer_list<Schluessel> schluessel) {
    // Escaping happens here, once for each value, so callers hand over raw values; one that is
    // already escaped would get its backslashes doubled again.
    std::string text = "[Desktop Entry]\n";
    for (const auto& [name, wert] : schluessel)
        text.append(name).append("=").append(desktopWert(wert)).append("\n");
    return text;
}

// The search goes on behind the inserted value, so a value that itself contains the placeholder is
// not replaced again and the loop ends.
void ersetze(std::string& text, std::string_view platz, std::string_view wert) {
    for (std::size_t i = text.find(platz); i != std::string::npos;
         i = text.find(platz, i + wert.size()))
        text.replace(i, platz.size(), wert);
}

// The template is filled in as finished text and does not pass through eintrag, so the values are
// escaped here. The icon is a plain path and gets no Exec quoting.
std::string programmEintrag(const Orte& orte) {
    std::string text(vorlagen::programmEintrag);
    ersetze(text, "@KW36_EXEC@", desktopWert(execArgument(orte.ziel + "/kw36")));
    ersetze(text, "@KW36_ICON@", desktopWert(orte.ziel + "/kw36.svg"));
    return text;
}

// An item that opens one of the installed files with the desktop's opener.
std::string dateiEintrag(std::string_view name, std::string_view kommentar,
                         const std::string& datei, std::string_view symbol) {
    // TryExec lets the desktop leave the item out where xdg-open is not installed.
    return eintrag({{"Type", "Application"},
                    {"Version", version},
                    {"Name", std::string(name)},
                    {"Comment", std::string(kommentar)},
                    {"Exec", "xdg-open " + execArgument(datei)},
                    {"TryExec", "xdg-open"},
                    {"Icon", std::string(symbol)},
                    {"Terminal", "false"}});
}

// The help: kw36 shows its help file in its own help window.
std::string hilfeEintrag(const Orte& orte) {
    // The same path is needed in two forms: quoted as an argument in Exec, and bare in TryExec,
    // which takes a file name and no command line.
    const std::string programm = orte.ziel + "/kw36";
    return eintrag({{"Type", "Application"},
                    {"Version", version},
                    {"Name", "KW36 Hilfe"},
                    {"Comment", "Die Hilfe zu KW36"},
                    {"Exec", execArgument(programm) + " --hilfe"},
                    {"TryExec", programm},
                    {"Icon", "help-browser"},
                    {"Terminal", "false"}});
}

// The file names listed here must match those that pakop writes, the .directory file below
// desktop-directories and the three entries below applications; a name without its file gives no
// item.
constexpr std::string_view menue =
    "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
    "<Menu>\n"
    "  <Name>Applications</Name>\n"
    "  <Menu>\n"
    "    <Name>KW36</Name>\n"
    "    <Directory>kw36.directory</Directory>\n"
    "    <Include>\n"
    "      <Filename>kw36.desktop</Filename>\n"
    "      <Filename>kw36-hilfe.desktop</Filename>\n"
    "      <Filename>kw36-liesmich.desktop</Filename>\n"
    "    </Include>\n"
    "  </Menu>\n"
    "</Menu>\n";

// Strips blanks and tabs at both ends. A line of nothing else gives an empty view, which the
// caller takes as a blank line.
std::string_view ohneRand(std::string_view s) {
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
}

}  // namespace

// The backslash is doubled so that it cannot be read as the start of an escape; a line feed in a
// value would otherwise end the line and begin a new key.
std::string desktopWert(std::string_view wert) {
    std::string text;
    for (const char c : wert) {
        switch (c) {
            case '\\':
                text += "\\\\";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\t':
                text += "\\t";
                break;
            case '\r':
                text += "\\r";
                break;
            default:
                text += c;
        }
    }
    return text;
}

// A percent sign starts a field code in Exec and is therefore doubled, while the other four
// characters get a backslash. For example 5%$ becomes "5%%\$" with its quotes, and desktopWert
// then turns the backslash into two.
std::string execArgument(std::string_view argument) {
    std::string text = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') text += '\\';
        if (c == '%') text += '%';
        text += c;
    }
    return text + "\"";
}

std::string mitStandardanwendung(std::string_view mimeapps, std::string_view typ,
                                 std::string_view anwendung) {
    // The file's line end, that of its first line, for the lines written here.
    const std::string_view ende =
        mimeapps.substr(0, mimeapps.find('\n')).ends_with('\r') ? "\r\n" : "\n";
    const std::string zeile =
        std::string(typ).append("=").append(anwendung).append(";").append(ende);
    // The lines are copied one by one into text, and the new line is inserted at stelle once the
    // end of the group is known. With a group of x=y; followed by a blank line and another group,
    // it lands directly after x=y; and before the blank line.
    std::string text;
    bool inGruppe = false;
    bool gesetzt = false;
    std::size_t stelle = 0;  // after the last line of the group that is not blank
    const auto setzen = [&] {
        text.insert(stelle, zeile);
        gesetzt = true;
    };
    while (!mimeapps.empty()) {
        // The line and its own end; a last line without one ends as the
        // file's lines do, or with the line feed after its carriage return.
        const std::size_t lf = mimeapps.find('\n');
        std::string_view z = mimeapps.substr(0, lf);
        mimeapps.remove_prefix(lf == std::string_view::npos ? mimeapps.size() : lf + 1);
        const bool cr = z.ends_with('\r');
        if (cr) z.remove_suffix(1);
        const std::string_view zende = cr ? "\r\n" : lf == std::string_view::npos ? ende : "\n";
        const std::string_view kern = ohneRand(z);
        if (kern.starts_with('[')) {
            if (inGruppe) setzen();
            // Once the line is set, a later group of the same name counts as an ordinary one and
            // is copied unchanged.
            inGruppe = !gesetzt && kern == "[Default Applications]";
        } else if (inGruppe) {
            const std::size_t gleich = kern.find('=');
            if (gleich != std::string_view::npos && ohneRand(kern.substr(0, gleich)) == typ)
                continue;  // the old default of the type
        }
        text.append(z).append(zende);
        // The group's header counts as well, so a group without entries gets the new line directly
        // below its header.
        if (inGruppe && !kern.empty()) stelle = text.size();
    }
    // The group was the last in the file, so no following header has triggered the insertion.
    if (inGruppe) setzen();
    if (!gesetzt) {
        // A new group is set off by a blank line, unless the text is empty or already ends with
        // one.
        if (!text.empty() && !text.ends_with(std::string(ende).append(ende))) text += ende;
        text.append("[Default Applications]").append(ende).append(zeile);
    }
    return text;
}

void damakop(Anzeige& anzeige, const Orte& orte) {
    const std::string paket = orte.daten + "/mime/packages/kw36.xml";
    if (!schreibeText(paket, vorlagen::mimeXml)) {
        anzeige.meldung("Die Datei \n" + paket + nichtAngelegt, titel);
        return;
    }
    // The tool is given the mime folder, the one above packages, and has to run after the package
    // file is in place.
    auffrischen("update-mime-database", orte.daten + "/mime");
    const std::string liste = orte.konfig + "/mimeapps.list";
    std::string alt;
    std::error_code fehler;
    // A missing list counts as empty, but one that exists and cannot be read ends the step:
    // writing it anew would lose the user's other defaults.
    if (std::filesystem::exists(liste, fehler) && !leseText(liste, alt)) {
        anzeige.meldung("Die Datei \n" + liste + nichtGeoeffnet, titel);
        return;
    }
    if (!schreibeText(liste, mitStandardanwendung(alt, mimeTyp, programmId)))
        anzeige.meldung("Die Datei \n" + liste + nichtAngelegt, titel);
}

void pakop(Anzeige& anzeige, const Orte& orte) {
    const std::string symbol = orte.ziel + "/kw36.svg";
    const std::string ordner = eintrag({{"Type", "Directory"},
                                        {"Version", version},
                                        {"Name", "KW36"},
                                        {"Comment", "Plantafel am Bildschirm"},
                                        {"Icon", symbol}});
    // The folder's two files come first; if either fails, no entries are written, since the menu
    // that shows them would be incomplete.
    if (!schreibeText(orte.daten + "/desktop-directories/kw36.directory", ordner) ||
        !schreibeText(orte.konfig + "/menus/applications-merged/kw36.menu", menue)) {
        anzeige.meldung("Kein KW36-Fenster möglich!", titel);
    } else {
        const std::string anwendungen = orte.daten + "/applications/";
        const std::pair<std::string_view, std::string> eintraege[] = {
            {programmId, programmEintrag(orte)},
            {"kw36-hilfe.desktop", hilfeEintrag(orte)},
            {"kw36-liesmich.desktop", dateiEintrag("KW36 Liesmich", "Hinweise zu KW36",
                                                   orte.ziel + "/readme.txt", "text-x-generic")},
        };
        // Each entry stands alone: one that fails is reported and the next is still tried.
        for (const auto& [name, text] : eintraege)
            if (!schreibeText(anwendungen + std::string(name), text))
                anzeige.meldung("Symbol anlegen nicht möglich!", titel);
        auffrischen("update-desktop-database", orte.daten + "/applications");
    }
    anzeige.meldung("Die Installation ist fertig!", "Installmeldung");
}

void installieren(Anzeige& anzeige, const Orte& orte) {
    if (dakop(anzeige, orte) == 1) {
        damakop(anzeige, orte);
        pakop(anzeige, orte);
    }
}

}  // namespace install
