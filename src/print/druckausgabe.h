#pragma once
// The layout of one printed copy: words, lines and pages between the
// margins, at 118 units per cm.
#include <array>
#include <string>
#include <string_view>

#include "platform/ergebnis.h"
#include "platform/print.h"
#include "print/kfzeil.h"
#include "print/seite.h"

// A length on paper in whole printer units.
inline int einheiten(float cm) {
    return static_cast<int>(cm * platform::unitsPerCm);
}

// The page inside the margins of the page setup on a page of the size.
platform::Rect seitenrahmen(const Seite& einrichtung, platform::Size seite);
// What the margins must leave of a page, in cm: across for the lines and
// down for the text.
constexpr float mindestraum = 2;
// Refused, with a message that names the margins, when they leave less than
// that of a page of the size.
Ergebnis raumpruefen(const Seite& einrichtung, platform::Size seite);
// Where the page's own content ends above its foot line, for lines of the
// height: the head line stands at the frame's top, the content begins two
// lines below it, and the foot line follows one line below its end.
inline int inhaltoben(const platform::Rect& rahmen, int zeilenhoehe) {
    return rahmen.top + 2 * zeilenhoehe;
}
inline int inhaltunten(const platform::Rect& rahmen, int zeilenhoehe) {
    return (rahmen.bottom / zeilenhoehe - 2) * zeilenhoehe;
}
// What every printout shows besides its own content: the page setup and
// the plan's file name.
struct Druckbezug {
    Seite seite;
    std::string planname;
};

// Prints a head or foot line template expanded for the page across the
// frame, at the height y.
void kfdrucken(platform::Printer& drucker, const std::string& vorlage, Druckmodus modus,
               std::string_view titel, std::string_view planname, int seite,
               const platform::Rect& rahmen, int y, int zeilenhoehe);

struct Druckauftrag {
    Druckbezug bezug;
    bool punktbefehle = false;  // a "." at a line start begins a command line
    Druckmodus modus = Druckmodus::karte;
    std::string titel;
    platform::PrintChoice wahl;  // the pages drawn
    int zeilenhoehe = 1;
    platform::Rect rahmen;  // the page inside the margins
};

// One layout step.
enum class Schritt { anfang = 0, wort = 1, zeilenende = 2, ende = 3, punktbefehl = 4, tab = 5 };

class Druckausgabe {
public:
    // abbruch: true once the user ended the job; every step fails then.
    Druckausgabe(platform::Printer& drucker, const Druckauftrag& auftrag, const bool& abbruch)
        : drucker_(drucker), a_(auftrag), abbruch_(abbruch) {}
    // Lays out and prints the text from page 1: true when the copy is
    // complete, false when the job was ended or a page was not ejected.
    bool drucken(std::string_view text);
    // One step; wort is the word, or the command line.
    bool druckwort(Schritt art, std::string_view wort = {});

private:
    bool sichtbar() const;
    void zeile(const std::string& vorlage);
    void kopf();
    bool fuss();
    bool umbruch();
    bool wortsetzen(std::string_view wort);
    void tabstopps(std::string_view zahlen);
    void tab();

    platform::Printer& drucker_;
    const Druckauftrag& a_;
    const bool& abbruch_;
    int x_ = 0, y_ = 0;
    int seite_ = 1;
    int unten_ = 0;                  // the bottom limit of the text lines
    std::array<float, 5> stopps_{};  // cm from the left margin; negative: right-aligned
    int tabindex_ = -1;
    bool rechts_ = false;  // the next word ends at the TAB stop
    int tabx_ = 0;         // where the last TAB began
};
