#pragma once
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace platform::qt {

// A small shape filled without a pen, which the canvas keeps to draw it
// with those after it (canvas.cpp): a polygon, or a rectangle given by its
// top left corner and the corner outside it at the bottom right.
struct Kleinform {
    static constexpr std::size_t hoechstensecken = 8;
    std::array<Point, hoechstensecken> ecken{};
    std::uint8_t anzahl = 0;
    bool rechteck = false;
    Colour farbe = 0;
    friend bool operator==(const Kleinform&, const Kleinform&) = default;
};

// The canvas on a QPainter: no antialiasing, so that every shape covers
// exactly the pixels the canvas promises. While it lives it is the painter's
// only user: on pixels it keeps small shapes to draw them together, at the
// latest when it goes, and it remembers the pen and brush it gave.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& p);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;
    void setPen(const Pen& pen) override { pen_ = pen; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
    void setTextColour(Colour c) override { textColour_ = c; }
    void setTransparent(bool t) override { transparent_ = t; }
    void rectangle(const Rect& r) override;
    void ellipse(const Rect& box) override;
    void polygon(std::span<const Point> corners) override;
    void line(Point from, Point to) override;
    void text(const Rect& box, std::string_view text, Align align) override;
    void picture(std::string_view resource, Point topLeft) override;

    // The font of every text the program draws.
    static QFont schrift();

private:
    // Gives the painter the pen, and the brush or none; only what changed.
    void stifteinsetzen(bool fuellen);
    // Keeps a small shape filled without a pen (canvas.cpp) to be drawn with
    // those that follow it; false when it is to be drawn at once.
    bool sammeln(std::span<const Point> ecken, bool rechteck);
    // Draws the fill put off and the shapes kept.
    void zeichnen();
    // A fill of the box comes next: of the fill put off, only what it
    // leaves is drawn, when it covers that one's whole width.
    void verdecken(const QRect& box);
    // A box filled in one colour, which is plain until something is drawn
    // onto it; something drawn into a box, which is no longer plain there.
    void grundlegen(const QRect& box, Colour farbe);
    void bemalt(const QRect& box);
    // Whether the box lies on the plain part of the last fill.
    bool aufgrund(const QRect& box) const;
    // Whether the pixels of the box can be read back as the painter left
    // them: on the image, and not cut by a clip.
    bool lesbar(const QRect& box) const;
    // Whether the outermost pixels of the box all hold that pixel.
    bool rahmenunberuehrt(const QRect& box, QRgb grund) const;
    QPainter& p_;
    QFontMetrics masse_;
    Pen pen_;
    Brush brush_;
    Colour textColour_ = black;
    bool transparent_ = false;
    // What the painter holds; nothing before the first shape.
    std::optional<Pen> painterPen_;
    std::optional<Brush> painterBrush_;
    // The painter draws pixels at whole-pixel offsets (an image or a
    // window, not a page): shapes can be drawn as pictures of their pixels.
    bool pixelgenau_;
    // The outline drawn last, while nothing has been drawn since.
    std::optional<std::pair<Rect, Pen>> rahmen_;
    // The small shapes kept, and their box.
    std::vector<Kleinform> formen_;
    Rect sammelbox_;
    // The image the painter draws into at a whole-pixel offset, whose
    // pixels a text on a plain fill is taken from the first time, to be
    // drawn as that picture of them after (canvas.cpp); none on a page.
    const QImage* geraet_ = nullptr;
    QPoint versatz_;
    // The box last filled in one colour on that image, and what has been
    // drawn onto it since.
    struct Grund {
        static constexpr std::size_t hoechstens = 8;
        QRect box;
        Colour farbe = 0;
        std::array<QRect, hoechstens> darauf{};
        std::size_t anzahl = 0;
    };
    std::optional<Grund> grund_;
    // On that image the inside of a box filled last is drawn only with what
    // comes after it, and only what that leaves of it.
    std::optional<std::pair<QRect, Colour>> aufgeschoben_;
};

QColor qfarbe(Colour c);

}  // namespace platform::qt
