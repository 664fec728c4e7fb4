#pragma once
#include <string>

namespace install {

// Where the installer reads from and writes to.
struct Orte {
    std::string quelle;  // the installation set: the installer's own folder, ending in "/"
    std::string ziel;    // the folder "kw36" in the user's home folder
    std::string daten;   // $XDG_DATA_HOME: MIME types, desktop entries, menu directories
    std::string konfig;  // $XDG_CONFIG_HOME: default applications, merged menus
};

// The places for the set in `quellordner` (ending in "/"), from HOME, XDG_DATA_HOME
// and XDG_CONFIG_HOME; the XDG folders fall back to ~/.local/share and ~/.config when
// unset, empty or relative.
Orte orteAus(std::string quellordner);

// The folder of the running program (from /proc/self/exe), ending in "/"; empty when
// the system does not tell.
std::string eigenerOrdner();

}  // namespace install
