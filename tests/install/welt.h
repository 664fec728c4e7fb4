#pragma once
#include <sys/types.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "install/anzeige.h"
#include "install/orte.h"

namespace testwelt {

// A temporary world for one installation: an installation set, a home folder and the
// XDG folders, with HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and PATH pointed into it
// (PATH holds stand-ins of the refresh tools that log their calls). Everything is
// restored and removed afterwards.
class Welt {
public:
    explicit Welt(const std::string& homeName = "home");
    ~Welt();
    Welt(const Welt&) = delete;
    Welt& operator=(const Welt&) = delete;

    std::string wurzel;  // the temporary folder
    std::string set;     // the installation set, ending in "/"
    std::string home;    // $HOME
    std::string daten;   // $XDG_DATA_HOME
    std::string konfig;  // $XDG_CONFIG_HOME
    std::string ziel;    // $HOME/kw36

    install::Orte orte() const { return install::orteAus(set); }
    // The calls of the stand-in refresh tools, one line each: the tool and its argument.
    std::string werkzeugaufrufe() const;
    // PATH without any tool, or the PATH the tests were started with.
    void ohneWerkzeuge() const;
    void echteWerkzeuge() const;
    // The file of the set named by the load list.
    void ladeliste(const std::string& text) const;

private:
    std::vector<std::pair<std::string, std::string>> gesichert;  // variable, old value
    bool hatteWert[4] = {};
};

// Writes a file (creating its folders) with the given permission bits.
void schreibe(const std::string& pfad, const std::string& inhalt, mode_t modus = 0644);
std::string lies(const std::string& pfad);
bool gibt(const std::string& pfad);
mode_t modus(const std::string& pfad);
// The names in a folder, sorted.
std::vector<std::string> namen(const std::string& ordner);
// A program found in the PATH the tests were started with, or "".
std::string finde(const std::string& programm);
// Runs a program with its arguments, without a shell: its exit status (-1 when it
// could not run or did not exit) and what it wrote to stdout and stderr.
std::pair<int, std::string> ausfuehren(const std::vector<std::string>& argumente);

// A scripted display: records what the installer shows.
struct Protokoll : install::Anzeige {
    using Meldung = std::pair<std::string, std::string>;  // text, caption
    std::vector<Meldung> meldungen;
    std::vector<std::string> quellen;
    std::vector<std::string> ziele;
    bool panel = false;
    bool verborgen = false;

    void meldung(const std::string& text, const std::string& titel) override {
        meldungen.emplace_back(text, titel);
    }
    void panelZeigen() override { panel = true; }
    void quelleZeigen(const std::string& pfad) override { quellen.push_back(pfad); }
    void zielZeigen(const std::string& pfad) override { ziele.push_back(pfad); }
    void fensterVerbergen() override { verborgen = true; }
};

// A desktop entry read back: the keys of its [Desktop Entry] group with the string
// escapes undone.
std::map<std::string, std::string> leseEintrag(const std::string& pfad);
// The arguments of an Exec value, quoting undone and "%%" made "%".
std::vector<std::string> execArgumente(const std::string& exec);
// The groups of a mimeapps.list: group -> key -> value.
std::map<std::string, std::map<std::string, std::string>> leseMimeapps(const std::string& pfad);

}  // namespace testwelt
