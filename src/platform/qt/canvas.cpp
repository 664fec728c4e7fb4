#include "platform/qt/canvas.h"

#include <QPaintEngine>
#include <QPixmap>
#include <QPolygon>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/qt/text.h"

namespace platform::qt {

namespace {

// Texts laid out once: a plan shows the same few titles again and again.
struct Gesetzt {
    QStaticText text;
    int breite;
};

// Looked up by the text itself, without a copy.
struct TextStreuung {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const Gesetzt& gesetzt(std::string_view text, const QFont& schrift) {
    static std::unordered_map<std::string, Gesetzt, TextStreuung, std::equal_to<>> fertig;
    auto i = fertig.find(text);
    if (i != fertig.end()) return i->second;
    if (fertig.size() > 4096) fertig.clear();
    QStaticText s(qtext(text));
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    s.prepare(QTransform(), schrift);
    const int breite = static_cast<int>(std::ceil(s.size().width()));
    return fertig.emplace(std::string(text), Gesetzt{s, breite}).first->second;
}

// Small shapes filled without a pen, which the canvas gathers while they
// come one after the other (the triangles and squares of a card) and draws
// as one picture of their box, made once: a board repeats the same few
// shapes in the same few colours. Drawn at a whole-pixel offset a shape
// covers the same pixels, and the picture's pixels are either a shape's
// colour or clear, so that drawing the picture gives exactly the shapes.
constexpr int kleineform = 64;                       // the largest side of a shape
constexpr int sammelbreite = 256, sammelhoehe = 64;  // of the box of those gathered
constexpr std::size_t hoechstensformen = 16;
using Form = Kleinform;

struct FormenStreuung {
    std::size_t operator()(const std::vector<Form>& formen) const {
        std::size_t h = formen.size();
        for (const Form& f : formen) {
            h = h * 1000003u ^ f.farbe ^ std::size_t(f.rechteck) << 31;
            for (std::size_t i = 0; i < f.anzahl; ++i)
                h = h * 1000003u ^ std::size_t(f.ecken[i].x) * 31u ^ std::size_t(f.ecken[i].y);
        }
        return h;
    }
};

const QImage& formenbild(const std::vector<Form>& formen, const QSize& groesse) {
    static std::unordered_map<std::vector<Form>, QImage, FormenStreuung> fertig;
    auto i = fertig.find(formen);
    if (i != fertig.end()) return i->second;
    if (fertig.size() > 1024) fertig.clear();
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        for (const Form& f : formen) {
            const Point a = f.ecken[0], b = f.ecken[1];
            if (f.rechteck) {
                p.fillRect(QRect(a.x, a.y, b.x - a.x, b.y - a.y), qfarbe(f.farbe));
                continue;
            }
            QPolygon q;
            for (std::size_t e = 0; e < f.anzahl; ++e) q << QPoint(f.ecken[e].x, f.ecken[e].y);
            p.setBrush(qfarbe(f.farbe));
            p.drawPolygon(q);
        }
    }
    return fertig.emplace(formen, std::move(bild)).first->second;
}

// The pen of the texts (Qt's pen of a colour), which no shape has.
Pen textpen(Colour c) {
    return {false, c, -1};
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

QtCanvas::~QtCanvas() {
    zeichnen();
}

QtCanvas::QtCanvas(QPainter& p)
    : p_(p),
      masse_(schrift()),
      pixelgenau_(p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
                  p.transform().type() <= QTransform::TxTranslate &&
                  p.transform().dx() == std::floor(p.transform().dx()) &&
                  p.transform().dy() == std::floor(p.transform().dy())) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setFont(schrift());
}

// Pen and brush as Qt draws outlines: a 1-pixel pen is cosmetic, so that a
// shape's outline lies on its outermost pixels.
void QtCanvas::stifteinsetzen(bool fuellen) {
    if (!pixelgenau_) painterPen_.reset(), painterBrush_.reset();
    if (painterPen_ != pen_) {
        if (pen_.none) {
            p_.setPen(Qt::NoPen);
        } else {
            QPen q(qfarbe(pen_.colour));
            q.setWidth(pen_.width <= 1 ? 0 : pen_.width);
            q.setCapStyle(pen_.width <= 1 ? Qt::SquareCap : Qt::FlatCap);
            q.setJoinStyle(Qt::MiterJoin);
            p_.setPen(q);
        }
        painterPen_ = pen_;
    }
    const Brush b = fuellen ? brush_ : Brush::empty();
    if (painterBrush_ != b) {
        if (b.none)
            p_.setBrush(Qt::NoBrush);
        else
            p_.setBrush(qfarbe(b.colour));
        painterBrush_ = b;
    }
}

void QtCanvas::rectangle(const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    // On pixels, the outline just drawn, drawn again without a fill, and an
    // outline in the colour of the fill change nothing.
    if (brush_.none && rahmen_ && rahmen_->first == r && rahmen_->second == pen_) return;
    rahmen_.reset();
    const Point ecken[] = {{r.left, r.top}, {r.right, r.bottom}};
    if (sammeln(ecken, true)) return;
    zeichnen();
    if (!brush_.none)
        p_.fillRect(QRect(r.left, r.top, r.width(), r.height()), qfarbe(brush_.colour));
    if (pen_.none || (pixelgenau_ && !brush_.none && brush_.colour == pen_.colour)) return;
    if (pixelgenau_) rahmen_ = {r, pen_};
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
    rahmen_.reset();
    zeichnen();
    stifteinsetzen(true);
    // The outline runs through the centres of the box's outermost pixels.
    p_.drawEllipse(QRectF(box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1));
}

bool QtCanvas::sammeln(std::span<const Point> ecken, bool rechteck) {
    if (!pixelgenau_ || !pen_.none || brush_.none || ecken.size() > Form::hoechstensecken)
        return false;
    Rect box{ecken[0].x, ecken[0].y, ecken[0].x, ecken[0].y};
    for (const Point& e : ecken) {
        box.left = std::min(box.left, e.x), box.right = std::max(box.right, e.x + 1);
        box.top = std::min(box.top, e.y), box.bottom = std::max(box.bottom, e.y + 1);
    }
    if (box.width() > kleineform || box.height() > kleineform) return false;
    if (!formen_.empty()) {
        const Rect alle{std::min(box.left, sammelbox_.left), std::min(box.top, sammelbox_.top),
                        std::max(box.right, sammelbox_.right),
                        std::max(box.bottom, sammelbox_.bottom)};
        if (alle.width() > sammelbreite || alle.height() > sammelhoehe ||
            formen_.size() == hoechstensformen)
            zeichnen();
        else
            box = alle;
    }
    sammelbox_ = box;
    Form f;
    f.rechteck = rechteck;
    f.farbe = brush_.colour;
    for (const Point& e : ecken) f.ecken[f.anzahl++] = e;
    formen_.push_back(f);
    return true;
}

void QtCanvas::zeichnen() {
    if (formen_.empty()) return;
    for (Form& f : formen_)
        for (std::size_t e = 0; e < f.anzahl; ++e)
            f.ecken[e] = {f.ecken[e].x - sammelbox_.left, f.ecken[e].y - sammelbox_.top};
    p_.drawImage(QPoint(sammelbox_.left, sammelbox_.top),
                 formenbild(formen_, QSize(sammelbox_.width(), sammelbox_.height())));
    formen_.clear();
}

void QtCanvas::polygon(std::span<const Point> corners) {
    if (corners.empty()) return;
    rahmen_.reset();
    if (sammeln(corners, false)) return;
    zeichnen();
    QPolygon q;
    for (const Point& c : corners) q << QPoint(c.x, c.y);
    stifteinsetzen(true);
    p_.drawPolygon(q);
}

void QtCanvas::line(Point from, Point to) {
    if (from == to || pen_.none) return;
    rahmen_.reset();
    zeichnen();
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
    rahmen_.reset();
    zeichnen();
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
    if (!pixelgenau_ || painterPen_ != textpen(textColour_)) {
        p_.setPen(qfarbe(textColour_));
        painterPen_ = textpen(textColour_);
    }
    p_.drawStaticText(flaeche.topLeft(), g.text);
    if (schneiden) {
        p_.restore();
        painterPen_.reset();
    }
}

void QtCanvas::picture(std::string_view resource, Point topLeft) {
    rahmen_.reset();
    zeichnen();
    const QPixmap bild(QStringLiteral(":/bilder/") + qtext(resource) + QStringLiteral(".png"));
    // At most 200 x 200 pixels of it.
    p_.drawPixmap(QPoint(topLeft.x, topLeft.y), bild,
                  QRect(0, 0, std::min(bild.width(), 200), std::min(bild.height(), 200)));
}

}  // namespace platform::qt
