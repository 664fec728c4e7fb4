/*
 * Draws through QtCanvas into a small image and checks single pixels, which pins down the edges
 * that belong to a shape. Each test hands malen() a lambda and reads the image with px()
 * afterwards. Colours are mostly compared exactly, so a blended edge pixel would fail.
 */
#include "platform/qt/canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using platform::Brush;
using platform::Pen;

namespace {

// pixel() reports an RGB32 image as opaque, so the constants need alpha 0xFF to match.
constexpr QRgb schwarz = 0xFF000000, weiss = 0xFFFFFFFF, rot = 0xFFFF0000;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : bild(40, 40, QImage::Format_RGB32) { bild.fill(Qt::white); }
    template <class Zeichnen>
    void malen(Zeichnen z) {
        // The painter ends with this scope, before a test reads the image.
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
        // Left, top, right, bottom: the last column and row drawn are 19, not 20.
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
    int schwarze = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) schwarze += px(x, y) == schwarz;
    // Columns 2 to 4 and rows 3 to 6 make 12 pixels.
    EXPECT_EQ(schwarze, 3 * 4);
    EXPECT_EQ(px(4, 6), schwarz);
}

TEST_F(CanvasTest, ALineStopsBeforeItsEndPoint) {
    malen([](platform::Canvas& c) {
        c.setPen(Pen::solid(platform::black));
        c.line({0, 0}, {10, 0});
        // The diagonal leaves out its end too: its last pixel is (9, 14).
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
        // The outline touches columns 10 and 29 and rows 10 and 19.
        c.ellipse({10, 10, 30, 20});
    });

    EXPECT_EQ(px(20, 10), schwarz);
    EXPECT_EQ(px(20, 19), schwarz);
    EXPECT_EQ(px(20, 20), weiss);
    EXPECT_EQ(px(10, 15), schwarz);
    EXPECT_EQ(px(29, 15), schwarz);
    EXPECT_EQ(px(30, 15), weiss);
    EXPECT_EQ(px(20, 15), weiss) << "unfilled";
}

TEST_F(CanvasTest, TextIsCutAtItsBoxAndItsBackgroundFollowsTheMode) {
    // On red, a white pixel can only come from the text's background.
    bild.fill(Qt::red);
    malen([](platform::Canvas& c) {
        c.text({0, 0, 40, 20}, "WWWWWWWWWW", platform::Align::centre);
        c.setTransparent(true);
        c.text({0, 20, 40, 40}, "WWWWWWWWWW", platform::Align::centre);
    });
    int weisse = 0, schwarzeunten = 0;
    for (int x = 0; x < 40; ++x) {
        weisse += px(x, 10) == weiss;
        // Red and white both have a red channel of 255, so only dark glyph pixels count, including
        // smoothed ones.
        for (int y = 20; y < 40; ++y) schwarzeunten += qRed(px(x, y)) < 128;
    }
    EXPECT_GT(weisse, 0) << "an opaque text fills behind itself";
    EXPECT_GT(schwarzeunten, 0);
    for (int y = 20; y < 40; ++y) EXPECT_NE(px(0, y), weiss) << "no fill when transparent";
}

}  // namespace
