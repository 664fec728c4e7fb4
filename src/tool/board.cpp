// kw36-tool board FILE --sheet N (--pdf OUT | --png OUT)
// A sheet of the plan as "Tafel drucken" prints it, with the page setup of
// kw36.ini, into a PDF file, or as "Blatt als Bild speichern" saves it, into
// a PNG file. Qt draws on its offscreen platform: no display is needed.
#include <charconv>
#include <cstdio>

#include "plan/planer.h"
#include "platform/profile.h"
#include "print/tafeldruck.h"
#include "tool/befehle.h"
#include "tool/druckdienst.h"

namespace {

int aufruf(const std::string& fehler) {
    if (!fehler.empty()) std::fprintf(stderr, "kw36-tool board: %s\n", fehler.c_str());
    std::fputs("usage: kw36-tool board FILE --sheet N (--pdf OUT | --png OUT)\n", stderr);
    return 2;
}

}  // namespace

int board(const Argumente& a) {
    if (a.empty()) return aufruf("");
    std::string pdf, png, blatttext;
    for (std::size_t i = 1; i < a.size(); i += 2) {
        if (i + 1 == a.size()) return aufruf(a[i] + " needs a value");
        if (a[i] == "--sheet")
            blatttext = a[i + 1];
        else if (a[i] == "--pdf")
            pdf = a[i + 1];
        else if (a[i] == "--png")
            png = a[i + 1];
        else
            return aufruf("unknown option " + a[i]);
    }
    if (pdf.empty() == png.empty()) return aufruf("give one of --pdf OUT and --png OUT");
    int blatt = 0;
    const auto [ende, fehler] =
        std::from_chars(blatttext.data(), blatttext.data() + blatttext.size(), blatt);
    if (blatttext.empty() || fehler != std::errc() || ende != blatttext.data() + blatttext.size())
        return aufruf("--sheet N is missing or no number");
    Planer plan;
    if (!planladen(plan, a[0])) return 1;
    if (blatt < 1 || blatt > plan.tafel.gibanzz()) {
        std::fprintf(stderr, "kw36-tool board: the plan has sheets 1 to %d\n",
                     plan.tafel.gibanzz());
        return 1;
    }
    const Druckbezug bezug{randholen(platform::profile()), plan.planname};

    // Without --pdf the printer only makes the picture.
    return mitpdfdrucker(pdf, [&] {
        zeigen(platform::noWindow, png.empty() ? tafelvorschau(platform::noWindow, plan, bezug,
                                                               {blatt - 1, blatt - 1, false})
                                               : blattbildschreiben(plan, blatt - 1, png));
    });
}
