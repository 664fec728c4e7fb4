#pragma once
#include <string>

namespace install {

// The caption of the installer's messages and the ends of its messages about files.
inline constexpr const char* titel = "Install";
inline constexpr const char* nichtGeoeffnet = " \nkann nicht geöffnet werden!";
inline constexpr const char* nichtAngelegt = " \nkann nicht angelegt werden!";

// What the installer shows while it works: its window, or a script in the tests.
class Anzeige {
public:
    virtual ~Anzeige() = default;
    // A message box with the text, the caption and an OK button; returns when it is closed.
    virtual void meldung(const std::string& text, const std::string& titel) = 0;
    // The copy panel appears: "Es wird die Datei", source, "nach", target, "übertragen.".
    virtual void panelZeigen() = 0;
    virtual void quelleZeigen(const std::string& pfad) = 0;  // field 105 of the panel
    virtual void zielZeigen(const std::string& pfad) = 0;    // field 106 of the panel
    // The copying is done: the main window goes out of sight.
    virtual void fensterVerbergen() = 0;
};

}  // namespace install
