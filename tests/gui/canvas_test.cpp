/*
 * Draws through the canvas onto images in memory and checks the resulting pixels. The CanvasTest
 * cases pin down the edges of single shapes and texts on a small image of their own. The
 * CanvasPixel tests send random runs to a canvas and, step by step, the same drawing to a second
 * image, then compare the two images whole. Throughout, the canvas has to be destroyed before its
 * painter ends and before a pixel is read, since it may hold shapes back.
 */
#include "platform/qt/canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

using platform::Brush;
using platform::Pen;

namespace {

// QImage::pixel gives RGB32 pixels with full alpha, so these carry 0xFF on top; without it no
// comparison would match.
constexpr QRgb schwarz = 0xFF000000, weiss = 0xFFFFFFFF, rot = 0xFFFF0000;

class CanvasTest : public ::testing::Test {
protected:
    // A new QImage has undefined contents. The fill is what lets white stand for untouched.
    CanvasTest() : bild(40, 40, QImage::Format_RGB32) { bild.fill(Qt::white); }
    // Runs the drawing on a painter and canvas that live only for this call. They are destroyed in
    // reverse order, the canvas first, so the image is complete when the test reads it.
    template <class Zeichnen>
    void malen(Zeichnen z) {
        QPainter p(&bild);
        platform::qt::QtCanvas c(p);
        z(c);
    }
    QRgb px(int x, int y) const { return bild.pixel(x, y); }
    QImage bild;
};

TEST_F(CanvasTest, ARectangleLeavesOutItsRightAndBottomEdges) {
    malen([](platform::Canvas& c) {
        c.setPen(Pen::solid(platform::black));
        c.setBrush(Brush::solid(platform::rgb(255, 0, 0)));
        // The corners are left, top, right, bottom: pixels 10 to 19 each way, with the black frame
        // on 10 and 19 and red on 11 to 18.
        c.rectangle({10, 10, 20, 20});
    });
    EXPECT_EQ(px(10, 10), schwarz);
    EXPECT_EQ(px(19, 19), schwarz);
    EXPECT_EQ(px(19, 10), schwarz);
    EXPECT_EQ(px(15, 15), rot);
    EXPECT_EQ(px(11, 18), rot);
    EXPECT_EQ(px(20, 15), weiss);
    EXPECT_EQ(px(15, 20), weiss);
    EXPECT_EQ(px(9, 9), weiss);
}

TEST_F(CanvasTest, AFillWithoutPenCoversExactlyItsBox) {
    malen([](platform::Canvas& c) {
        c.setPen(Pen::empty());
        c.setBrush(Brush::solid(platform::black));
        c.rectangle({2, 3, 5, 7});
    });
    // Counting over the whole image also finds stray pixels outside the box. Columns 2 to 4 and
    // rows 3 to 6 make the 12 expected.
    int schwarze = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) schwarze += px(x, y) == schwarz;
    EXPECT_EQ(schwarze, 3 * 4);
    EXPECT_EQ(px(4, 6), schwarz);
}

TEST_F(CanvasTest, ALineStopsBeforeItsEndPoint) {
    malen([](platform::Canvas& c) {
        c.setPen(Pen::solid(platform::black));
        c.line({0, 0}, {10, 0});
        // The diagonal covers (0, 5) to (9, 14); its end point (10, 15) stays white like that of
        // the horizontal line.
        c.line({0, 5}, {10, 15});
    });
    EXPECT_EQ(px(0, 0), schwarz);
    EXPECT_EQ(px(9, 0), schwarz);
    EXPECT_EQ(px(10, 0), weiss);
    EXPECT_EQ(px(0, 5), schwarz);
    EXPECT_EQ(px(9, 14), schwarz);
    EXPECT_EQ(px(10, 15), weiss);
}

TEST_F(CanvasTest, AnEllipseStaysInsideItsBox) {
    malen([](platform::Canvas& c) {
        c.setPen(Pen::solid(platform::black));
        c.setBrush(Brush::empty());
        c.ellipse({10, 10, 30, 20});
    });

    // The outline is probed where it touches the sides of its box, columns 10 to 29 and rows 10 to
    // 19, and one pixel beyond on the right and below.
    EXPECT_EQ(px(20, 10), schwarz);
    EXPECT_EQ(px(20, 19), schwarz);
    EXPECT_EQ(px(20, 20), weiss);
    EXPECT_EQ(px(10, 15), schwarz);
    EXPECT_EQ(px(29, 15), schwarz);
    EXPECT_EQ(px(30, 15), weiss);
    EXPECT_EQ(px(20, 15), weiss) << "unfilled";
}

TEST_F(CanvasTest, TextIsCutAtItsBoxAndItsBackgroundFollowsTheMode) {
    // On red, a white background drawn by the text can be told from untouched image.
    bild.fill(Qt::red);
    malen([](platform::Canvas& c) {
        c.text({0, 0, 40, 20}, "WWWWWWWWWW", platform::Align::centre);
        c.setTransparent(true);
        c.text({0, 20, 40, 40}, "WWWWWWWWWW", platform::Align::centre);
    });
    int weisse = 0, schwarzeunten = 0;
    for (int x = 0; x < 40; ++x) {
        weisse += px(x, 10) == weiss;
        // Red and white both have a red channel of 255, so a value under 128 can only come from
        // the dark text, blended edges included.
        for (int y = 20; y < 40; ++y) schwarzeunten += qRed(px(x, y)) < 128;
    }
    EXPECT_GT(weisse, 0) << "an opaque text fills behind itself";
    EXPECT_GT(schwarzeunten, 0);
    for (int y = 20; y < 40; ++y) EXPECT_NE(px(0, y), weiss) << "no fill when transparent";
}

// On an image the canvas keeps small shapes filled without a pen and draws
// them together as a picture made once, skips an outline drawn again, draws
// of a fill only what the next fill leaves of it, and sets the painter's
// pen and brush only when they change. On random runs
// of shapes, outlines and texts the pixels must be those of drawing each
// call at once with the painter.
TEST(CanvasPixel, ShapesDrawnTogetherGiveThePixelsOfEachDrawnAtOnce) {
    // The fixed seed repeats the same numbers on each run, so a failing round can be reproduced.
    // zahl(n) gives 0 to n - 1.
    std::mt19937 zufall(7);
    auto zahl = [&](int n) { return static_cast<int>(zufall() % unsigned(n)); };
    for (int runde = 0; runde < 200; ++runde) {
        QImage mitcanvas(120, 90, QImage::Format_RGB32), einzeln(120, 90, QImage::Format_RGB32);
        mitcanvas.fill(Qt::white);
        einzeln.fill(Qt::white);
        QPainter p(&mitcanvas), q(&einzeln);
        q.setRenderHint(QPainter::Antialiasing, false);
        {
            platform::qt::QtCanvas c(p);
            // Gives the first shape a predecessor to take its column and width from.
            QRect vorher(0, 0, 1, 1);
            for (int n = zahl(12); n >= 0; --n) {
                // Nine possible colours, so neighbours often share one. Both images use this one
                // value.
                const platform::Colour farbe = platform::rgb(zahl(3) * 120, zahl(3) * 120, 90);
                const QColor qf(platform::redOf(farbe), platform::greenOf(farbe),
                                platform::blueOf(farbe));
                // Shapes may overrun the image: y + h reaches 139 on 90 rows.
                const int y = zahl(70), h = 1 + zahl(70);
                // As wide as the shape before it, or anywhere.
                const bool breitwie = zahl(3) == 0;
                const int x = breitwie ? vorher.x() : zahl(100);
                const int w = breitwie ? vorher.width() : 1 + zahl(80);
                vorher = QRect(x, y, w, h);
                c.setBrush(Brush::solid(farbe));
                switch (zahl(4)) {
                    case 0: {  // a triangle as a card's
                        c.setPen(Pen::empty());
                        const platform::Point e[] = {{x, y}, {x + w, y}, {x + w, y + h}};
                        c.polygon(e);
                        const QPoint f[] = {{x, y}, {x + w, y}, {x + w, y + h}};
                        // An earlier line leaves its pen on q, which would outline the triangle.
                        q.setPen(Qt::NoPen);
                        q.setBrush(qf);
                        q.drawPolygon(f, 3);
                        break;
                    }
                    case 1:  // a square
                        c.setPen(Pen::empty());
                        c.rectangle({x, y, x + w, y + h});
                        q.fillRect(QRect(x, y, w, h), qf);
                        break;
                    case 2:  // a framed box, its frame drawn again or not
                        c.setPen(Pen::solid(platform::black));
                        c.rectangle({x, y, x + w, y + h});
                        c.setBrush(Brush::empty());
                        // Repeating the frame puts black on black, so the reference needs no
                        // matching step.
                        if (zahl(2)) c.rectangle({x, y, x + w, y + h});
                        q.fillRect(QRect(x, y, w, h), qf);
                        // The frame lies inside the box, as four strips one pixel wide. At a width
                        // or height of 1 they cover it entirely.
                        q.fillRect(QRect(x, y, w, 1), Qt::black);
                        q.fillRect(QRect(x, y + h - 1, w, 1), Qt::black);
                        q.fillRect(QRect(x, y, 1, h), Qt::black);
                        q.fillRect(QRect(x + w - 1, y, 1, h), Qt::black);
                        break;
                    default:  // a line between them
                        c.setPen(Pen::solid(platform::black, 3));
                        c.line({x, y}, {x + w, y + h});
                        QPen stift(Qt::black);
                        stift.setWidth(3);
                        // QPen starts with a square cap, which would carry the line beyond its
                        // ends.
                        stift.setCapStyle(Qt::FlatCap);
                        stift.setJoinStyle(Qt::MiterJoin);
                        q.setPen(stift);
                        q.drawLine(x, y, x + w, y + h);
                        break;
                }
            }
        }
        p.end();
        q.end();
        ASSERT_EQ(mitcanvas, einzeln) << runde;
    }
}

// On an image a text on the plain part of a fill is drawn, from its second
// time on, as the picture of the pixels it left there the first time. On
// random runs of fills, squares and texts, on a painter moved and clipped
// or not, the pixels must be those of the same texts drawn onto the same
// colours where the canvas knows nothing of what lies under them.
TEST(CanvasPixel, TextsOnAFillGiveThePixelsOfTextsDrawnAtOnce) {
    const char* const texte[] = {
        "Montage", "Auftrag", "Wg", "j\xC4", "\xD6lwechsel", "WWWWWWWWWWWWWWWWWW", " ", "1"};
    std::mt19937 zufall(11);
    auto zahl = [&](int n) { return static_cast<int>(zufall() % unsigned(n)); };
    for (int runde = 0; runde < 300; ++runde) {
        QImage mitcanvas(160, 90, QImage::Format_RGB32), einzeln(160, 90, QImage::Format_RGB32);
        mitcanvas.fill(Qt::white);
        einzeln.fill(Qt::white);
        QPainter p(&mitcanvas), q(&einzeln);
        // The clip is set before the shift, so it stays in image coordinates, and both painters
        // get the same.
        if (zahl(2)) {
            const QRect clip(zahl(40), zahl(40), 40 + zahl(120), 20 + zahl(70));
            p.setClipRect(clip);
            q.setClipRect(clip);
        }
        if (zahl(2)) {
            const int dx = zahl(21) - 10, dy = zahl(21) - 10;
            p.translate(dx, dy);
            q.translate(dx, dy);
        }
        {
            // Texts go through both canvases, but the fills for the second image go straight to q,
            // so d never learns of them and cannot reuse a text's picture.
            platform::qt::QtCanvas c(p), d(q);
            for (int n = zahl(6); n >= 0; --n) {
                const auto farbe = [&] { return platform::rgb(zahl(2) * 200, zahl(2) * 150, 90); };
                const auto qfarbe = [](platform::Colour f) {
                    return QColor(platform::redOf(f), platform::greenOf(f), platform::blueOf(f));
                };
                const int x = zahl(100), y = zahl(60), w = 10 + zahl(90), h = 10 + zahl(40);
                const platform::Colour grund = farbe();
                c.setPen(Pen::empty());
                c.setBrush(Brush::solid(grund));
                c.rectangle({x, y, x + w, y + h});
                q.fillRect(QRect(x, y, w, h), qfarbe(grund));
                for (int t = zahl(3); t >= 0; --t) {
                    // The square starts inside the fill but may stick out by up to 4 pixels. It
                    // breaks up the plain ground under later texts.
                    if (zahl(4) == 0) {  // a square on it
                        const platform::Colour f = farbe();
                        const int sx = x + zahl(w), sy = y + zahl(h);
                        c.setBrush(Brush::solid(f));
                        c.rectangle({sx, sy, sx + 5, sy + 5});
                        q.fillRect(QRect(sx, sy, 5, 5), qfarbe(f));
                    }
                    // Boxes start up to 5 pixels left of or above the fill, so some texts lie only
                    // partly on it.
                    const int tx = x - 5 + zahl(w), ty = y - 5 + zahl(h);
                    const platform::Rect box{tx, ty, tx + 20 + zahl(80), ty + 10 + zahl(20)};
                    const char* text = texte[zahl(std::size(texte))];
                    const auto ausrichtung =
                        zahl(2) ? platform::Align::top : platform::Align::centre;
                    const platform::Colour schrift = zahl(2) ? platform::black : platform::white;
                    const bool durchsichtig = zahl(3) != 0;
                    // All random values are drawn before this loop, so both canvases receive
                    // identical calls.
                    for (platform::Canvas* e :
                         {static_cast<platform::Canvas*>(&c), static_cast<platform::Canvas*>(&d)}) {
                        e->setTextColour(schrift);
                        e->setTransparent(durchsichtig);
                        e->text(box, text, ausrichtung);
                    }
                }
            }
        }
        p.end();
        q.end();
        // Stops at the first round that differs and names it.
        ASSERT_EQ(mitcanvas, einzeln) << runde;
    }
}

}  // namespace
