// The main window's children: where each stands for the main window's
// client size.
#include "plan/fenstermasse.h"
#include "plan/invalidieren.h"
#include "plan/planer.h"

namespace {

using platform::WindowId;

// The other fixed sizes of the layout, in pixels.
constexpr int knopfbreite = 17;  // the button column at the right of the top band
constexpr int knopfhoehe = 18;
constexpr int etikett = 17;          // height of the sheet label
constexpr int blattbalkenoben = 36;  // the sheet scroll bar inside the corner
constexpr int blattbalkenhoehe = 19;

void setzen(WindowId w, int x, int y, int breite, int hoehe) {
    platform::windows().move(w, {x, y, x + breite, y + hoehe});
}

}  // namespace

void Planer::Fenstergroesse(WindowId haupt) {
    const platform::Size s = platform::windows().clientSize(haupt);
    sicht.fensterhoehe = s.height;
    sicht.fensterbreite = s.width;
}

void Planer::eckeauf(WindowId) {
    setzen(platform::ecke, 0, 0, eckebreite, bandhoehe);
    setzen(platform::blattscroll, 0, blattbalkenoben, eckebreite, blattbalkenhoehe);
}

void Planer::auf(WindowId) {
    const int W = sicht.fensterbreite, H = sicht.fensterhoehe;
    setzen(platform::randx, eckebreite, 0, W - eckebreite - knopfbreite, bandhoehe);
    int y = 0;
    for (WindowId knopf : {platform::knopfW, platform::knopfS, platform::knopfM}) {
        setzen(knopf, W - knopfbreite, y, knopfbreite, knopfhoehe);
        platform::windows().show(knopf, true);
        y += knopfhoehe;
    }
    setzen(platform::randy, 0, bandhoehe, eckebreite, H - bandhoehe - etikett);
    setzen(platform::feld, eckebreite, bandhoehe, W - eckebreite, H - bandhoehe);
    setzen(platform::ecke2, 0, H - etikett, eckebreite, etikett);
}

void Planer::fensterneu(WindowId haupt) {
    eckeauf(haupt);
    auf(haupt);
    irxyfedi(haupt);
}
