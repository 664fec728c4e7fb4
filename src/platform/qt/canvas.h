#pragma once
#include <QFontMetrics>
#include <QPainter>

#include "platform/canvas.h"

namespace platform::qt {

// The canvas on a QPainter: no antialiasing, so that every shape covers
// exactly the pixels the canvas promises.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& p);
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
    void stifteinsetzen(bool fuellen);
    QPainter& p_;
    QFontMetrics masse_;
    Pen pen_;
    Brush brush_;
    Colour textColour_ = black;
    bool transparent_ = false;
};

QColor qfarbe(Colour c);

}  // namespace platform::qt
