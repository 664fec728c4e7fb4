#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/window.h"

namespace platform {

// A colour as the catalogues keep it: 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
           static_cast<Colour>(blue & 0xFF) << 16;
}
constexpr int redOf(Colour c) {
    return c & 0xFF;
}
constexpr int greenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The pen outlines shapes and draws lines; a solid pen of a width, or none.
struct Pen {
    bool none = false;
    Colour colour = black;
    int width = 1;
    static constexpr Pen solid(Colour c, int width = 1) { return {false, c, width}; }
    static constexpr Pen empty() { return {true, black, 0}; }
    friend bool operator==(const Pen&, const Pen&) = default;
};

// The brush fills shapes: a solid colour, or none (the shape stays hollow).
struct Brush {
    bool none = false;
    Colour colour = white;
    static constexpr Brush solid(Colour c) { return {false, c}; }
    static constexpr Brush empty() { return {true, white}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Where a text stands in its box: always centred horizontally, and centred
// vertically or at the top.
enum class Align { centre, top };

// Drawing into a window, a dialog or an image, in its client coordinates. A
// shape's box covers left .. right - 1 and top .. bottom - 1: the right and
// bottom edges are not drawn. A 1-pixel pen outlines a box on its outermost
// pixels, inside it; a line covers its start point but not its end point.
// A new canvas has a black 1-pixel pen, a white brush, black text and an
// opaque (white) text background.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setPen(const Pen& pen) = 0;
    virtual void setBrush(const Brush& brush) = 0;
    virtual void setTextColour(Colour c) = 0;
    // With a transparent background a text leaves what lies under it;
    // otherwise its box is filled white first.
    virtual void setTransparent(bool transparent) = 0;

    // Filled with the brush, outlined with the pen.
    virtual void rectangle(const Rect& r) = 0;
    virtual void ellipse(const Rect& box) = 0;
    virtual void polygon(std::span<const Point> corners) = 0;
    virtual void line(Point from, Point to) = 0;
    // One line of code page 1252 text, cut at the box's edges.
    virtual void text(const Rect& box, std::string_view text, Align align) = 0;
    // A picture resource ("bitmap_2") with its top-left corner at the point.
    virtual void picture(std::string_view resource, Point topLeft) = 0;
};

}  // namespace platform
