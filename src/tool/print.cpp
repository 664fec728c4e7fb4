// kw36-tool print FILE --cell COLUMN,ROW,SHEET [--area NAME] [--mask N] --pdf OUT
// The description that describe gives, printed as the card dialog prints
// it, with the page setup of kw36.ini, into a PDF file. Qt lays the pages
// out on its offscreen platform: no display is needed.
#include <cstdio>

#include "plan/planer.h"
#include "platform/profile.h"
#include "print/drucken.h"
#include "tool/befehle.h"
#include "tool/describe.h"
#include "tool/druckdienst.h"

namespace {

int aufruf(const std::string& fehler) {
    if (!fehler.empty()) std::fprintf(stderr, "kw36-tool print: %s\n", fehler.c_str());
    std::fputs(
        "usage: kw36-tool print FILE --cell COLUMN,ROW,SHEET "
        "[--area Karte|Spalte|Zeile|Hinter|Blatt|Alles] [--mask N] --pdf OUT\n",
        stderr);
    return 2;
}

}  // namespace

int print(const Argumente& a) {
    if (a.empty()) return aufruf("");
    std::string pdf, fehler;
    Argumente optionen;
    for (std::size_t i = 1; i < a.size(); i += 2) {
        if (a[i] == "--pdf" && i + 1 < a.size()) {
            pdf = a[i + 1];
            continue;
        }
        optionen.push_back(a[i]);
        if (i + 1 < a.size()) optionen.push_back(a[i + 1]);
    }
    Beschreibung b;
    if (!describeOptionen(optionen, b, fehler)) return aufruf(fehler);
    if (pdf.empty()) return aufruf("--pdf OUT is missing");
    Planer plan;
    if (!planladen(plan, a[0])) return 1;

    std::string text, titel;
    if (auswerten(plan, b, text, titel, fehler) != 0) {
        if (!fehler.empty()) std::fprintf(stderr, "kw36-tool print: %s\n", fehler.c_str());
        return 1;
    }
    const Druckbezug bezug{randholen(platform::profile()), plan.planname};
    return mitpdfdrucker(pdf, [&] {
        zeigen(platform::noWindow,
               druckenvorlauf(platform::noWindow, bezug, true, text, Druckmodus::karte, titel));
    });
}
