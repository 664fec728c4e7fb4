// A full repaint of a 1920 x 1080 field of the 400 x 300 x 12 board, every
// cell holding a card with all five marks, against filling the same cells as
// plain framed rectangles without marks. Both paint with the Qt canvas into
// an image; the third figure is the core's own share, on a canvas that draws
// nothing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "plan/markierung.h"
#include "plan/planer.h"
#include "plan/sicht.h"
#include "plan/ziehen.h"
#include "platform/qt/canvas.h"
#include "shell/malen.h"
#include "shell/menu.h"

#include "zeiten.h"

namespace {

constexpr int breite = 1920, hoehe = 1080;

class Nichts : public platform::Canvas {
public:
    void setPen(const platform::Pen&) override {}
    void setBrush(const platform::Brush&) override {}
    void setTextColour(platform::Colour) override {}
    void setTransparent(bool) override {}
    void rectangle(const platform::Rect&) override {}
    void ellipse(const platform::Rect&) override {}
    void polygon(std::span<const platform::Point>) override {}
    void line(platform::Point, platform::Point) override {}
    void text(const platform::Rect&, std::string_view, platform::Align) override {}
    void picture(std::string_view, platform::Point) override {}
};

// The board with its view, as the main window's field paints it.
struct Feldbank {
    Planer plan;
    menu menue;
    Sicht sicht{plan};
    Markierung markierung{plan, sicht, menue};
    Ziehen ziehen{markierung, sicht};
};

Feldbank& tafelbauen() {
    static Feldbank w;
    Planer& plan = w.plan;
    Sicht& sicht = w.sicht;
    if (plan.AbfrageAngelegt()) return w;
    plan.AnlegenSpeicher(400, 300, 12);
    plan.AnlegenSpeKen(20, 20, 10, 20);
    for (int i = 0; i < 20; ++i) {
        plan.texteoben.setztitel(i, "Montage");
        plan.texteunten.setztitel(i, "Auftrag");
    }
    for (int z = 0; z < 12; ++z)
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                karte& k = plan.tafel.gibkzelle(x, y, z);
                const int n = x + y + z;
                k.kartenfarbe = static_cast<std::uint8_t>(1 + n % 10);
                for (int e = 0; e < 5; ++e) {
                    k.dreieckfarbe[e] = static_cast<std::uint8_t>(1 + (n + e) % 10);
                    k.viereckfarbe[e] = static_cast<std::uint8_t>(1 + (n + 2 * e) % 10);
                }
                k.obentext = static_cast<std::int16_t>(1 + n % 20);
                k.untentext = static_cast<std::int16_t>(1 + (n + 7) % 20);
            }
    plan.gesamtsetzen();
    plan.blattsetzen(0);
    // The strips of a 1920 x 1080 field end with the columns and rows that
    // pass its edges.
    sicht.randbreite = breite;
    sicht.randhoehe = hoehe;
    sicht.xletzt = breite / 100;
    sicht.yletzt = hoehe / 55;
    return w;
}

void Feld(benchmark::State& state) {
    Feldbank& w = tafelbauen();
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&bild);
        platform::qt::QtCanvas c(p);
        zeifeld(w.sicht, w.markierung, w.ziehen, platform::feld, c);
    }
}
BENCHMARK(Feld)->Unit(benchmark::kMillisecond);

void RechteckeOhneKennzeichen(benchmark::State& state) {
    const Sicht& sicht = tafelbauen().sicht;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&bild);
        platform::qt::QtCanvas c(p);
        c.setPen(platform::Pen::solid(platform::black));
        c.setBrush(platform::Brush::solid(platform::white));
        for (int i = 0, x = 0; i <= sicht.xletzt; ++i, x += 100)
            for (int j = 0, y = 0; j <= sicht.yletzt; ++j, y += 55)
                c.rectangle({x + 1, y + 1, x + 99, y + 54});
    }
}
BENCHMARK(RechteckeOhneKennzeichen)->Unit(benchmark::kMillisecond);

void FeldOhneZeichnen(benchmark::State& state) {
    Feldbank& w = tafelbauen();
    Nichts c;
    for (auto _ : state) zeifeld(w.sicht, w.markierung, w.ziehen, platform::feld, c);
}
BENCHMARK(FeldOhneZeichnen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Zeiten& zeiten = laufen(argc, argv);
    zeiten.verhaeltnis("Feld", "RechteckeOhneKennzeichen", 5);
    zeiten.verhaeltnis("FeldOhneZeichnen", "RechteckeOhneKennzeichen");
    benchmark::Shutdown();
    return 0;
}
