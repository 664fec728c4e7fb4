#include "platform/qt/canvas.h"

#include <QPixmap>
#include <QPolygon>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/qt/text.h"

namespace platform::qt {

namespace {

// Texts laid out once: a plan shows the same few titles again and again.
struct Gesetzt {
    QStaticText text;
    int breite;
};

const Gesetzt& gesetzt(std::string_view text, const QFont& schrift) {
    static std::unordered_map<std::string, Gesetzt> fertig;
    auto i = fertig.find(std::string(text));
    if (i != fertig.end()) return i->second;
    if (fertig.size() > 4096) fertig.clear();
    QStaticText s(qtext(text));
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    s.prepare(QTransform(), schrift);
    const int breite = static_cast<int>(std::ceil(s.size().width()));
    return fertig.emplace(std::string(text), Gesetzt{s, breite}).first->second;
}

}  // namespace

QColor qfarbe(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QFont QtCanvas::schrift() {
    QFont f;
    f.setPixelSize(11);
    return f;
}

QtCanvas::QtCanvas(QPainter& p) : p_(p), masse_(schrift()) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setFont(schrift());
}

// Pen and brush as Qt draws outlines: a 1-pixel pen is cosmetic, so that a
// shape's outline lies on its outermost pixels.
void QtCanvas::stifteinsetzen(bool fuellen) {
    if (pen_.none) {
        p_.setPen(Qt::NoPen);
    } else {
        QPen q(qfarbe(pen_.colour));
        q.setWidth(pen_.width <= 1 ? 0 : pen_.width);
        q.setCapStyle(pen_.width <= 1 ? Qt::SquareCap : Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        p_.setPen(q);
    }
    if (fuellen && !brush_.none)
        p_.setBrush(qfarbe(brush_.colour));
    else
        p_.setBrush(Qt::NoBrush);
}

void QtCanvas::rectangle(const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    if (!brush_.none)
        p_.fillRect(QRect(r.left, r.top, r.width(), r.height()), qfarbe(brush_.colour));
    if (pen_.none) return;
    // The outline inside the box, as wide as the pen.
    const QColor c = qfarbe(pen_.colour);
    const int d = std::min({std::max(pen_.width, 1), r.width(), r.height()});
    p_.fillRect(QRect(r.left, r.top, r.width(), d), c);
    p_.fillRect(QRect(r.left, r.bottom - d, r.width(), d), c);
    p_.fillRect(QRect(r.left, r.top, d, r.height()), c);
    p_.fillRect(QRect(r.right - d, r.top, d, r.height()), c);
}

void QtCanvas::ellipse(const Rect& box) {
    if (box.width() <= 0 || box.height() <= 0) return;
    stifteinsetzen(true);
    // The outline runs through the centres of the box's outermost pixels.
    p_.drawEllipse(QRectF(box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1));
}

void QtCanvas::polygon(std::span<const Point> corners) {
    QPolygon q;
    for (const Point& c : corners) q << QPoint(c.x, c.y);
    stifteinsetzen(true);
    p_.drawPolygon(q);
}

void QtCanvas::line(Point from, Point to) {
    if (from == to || pen_.none) return;
    stifteinsetzen(false);
    if (pen_.width > 1) {
        p_.drawLine(from.x, from.y, to.x, to.y);
        return;
    }
    // The end point is not drawn: the line stops one pixel before it.
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int schritte = std::max(std::abs(dx), std::abs(dy));
    const double sx = double(dx) / schritte, sy = double(dy) / schritte;
    const int ex = from.x + static_cast<int>(std::lround(sx * (schritte - 1)));
    const int ey = from.y + static_cast<int>(std::lround(sy * (schritte - 1)));
    if (schritte == 1)
        p_.drawPoint(from.x, from.y);
    else
        p_.drawLine(from.x, from.y, ex, ey);
}

void QtCanvas::text(const Rect& box, std::string_view text, Align align) {
    if (text.empty() || box.width() <= 0 || box.height() <= 0) return;
    const Gesetzt& g = gesetzt(text, p_.font());
    const QRect kasten(box.left, box.top, box.width(), box.height());
    const int h = masse_.height();
    const QRect flaeche(box.left + (box.width() - g.breite) / 2,
                        align == Align::top ? box.top : box.top + (box.height() - h) / 2, g.breite,
                        h);
    // A text that does not fit is cut at its box.
    const bool schneiden = !kasten.contains(flaeche);
    if (schneiden) {
        p_.save();
        p_.setClipRect(kasten, Qt::IntersectClip);
    }
    if (!transparent_) p_.fillRect(flaeche.intersected(kasten), Qt::white);
    p_.setPen(qfarbe(textColour_));
    p_.drawStaticText(flaeche.topLeft(), g.text);
    if (schneiden) p_.restore();
}

void QtCanvas::picture(std::string_view resource, Point topLeft) {
    const QPixmap bild(QStringLiteral(":/bilder/") + qtext(resource) + QStringLiteral(".png"));
    // At most 200 x 200 pixels of it.
    p_.drawPixmap(QPoint(topLeft.x, topLeft.y), bild,
                  QRect(0, 0, std::min(bild.width(), 200), std::min(bild.height(), 200)));
}

}  // namespace platform::qt
