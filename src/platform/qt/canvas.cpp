#include "platform/qt/canvas.h"

#include <QPaintEngine>
#include <QPixmap>
#include <QPolygon>
#include <QRegion>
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

// A text as it was drawn onto a plain fill: the pixels it left there, taken
// from the image, by the colours of text and fill, whether its own box was
// filled white first, the image's format and whether a window's painter
// drew it (Qt may smooth glyphs there otherwise).
struct Textbild {
    Colour farbe, grund;
    bool deckend;
    QImage::Format format;
    bool fenster;
    QImage bild;
};

// Texts laid out once: a plan shows the same few titles again and again.
struct Gesetzt {
    QStaticText text;
    int breite;
    // The pixels its glyphs cover on an image of the format, from the top
    // left corner of its box.
    QImage::Format tinteformat = QImage::Format_Invalid;
    QRect tinte;
    std::vector<Textbild> bilder;
};

// Looked up by the text itself, without a copy.
struct TextStreuung {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// At most so many texts, and so many pictures of texts: each a few
// kilobytes.
constexpr std::size_t hoechstenstexte = 4096, hoechstensbilder = 1024;

std::unordered_map<std::string, Gesetzt, TextStreuung, std::equal_to<>>& gesetzte() {
    static std::unordered_map<std::string, Gesetzt, TextStreuung, std::equal_to<>> fertig;
    return fertig;
}

Gesetzt& gesetzt(std::string_view text, const QFont& schrift) {
    auto& fertig = gesetzte();
    auto i = fertig.find(text);
    if (i != fertig.end()) return i->second;
    if (fertig.size() > hoechstenstexte) fertig.clear();
    QStaticText s(qtext(text));
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    s.prepare(QTransform(), schrift);
    const int breite = static_cast<int>(std::ceil(s.size().width()));
    return fertig.emplace(std::string(text), Gesetzt{s, breite, QImage::Format_Invalid, {}, {}})
        .first->second;
}

// The text drawn black on white with a wide margin, on an image of the
// format: the box of the pixels it changed.
const QRect& tinte(Gesetzt& g, const QFont& schrift, QImage::Format format) {
    if (g.tinteformat == format) return g.tinte;
    const int rand = QFontMetrics(schrift).height() * 2;
    QImage bild(g.breite + 2 * rand, 3 * rand, format);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawStaticText(QPoint(rand, rand), g.text);
    }
    const QRgb weiss = bild.pixel(0, 0);
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != weiss) box |= QRect(x - rand, y - rand, 1, 1);
    g.tinteformat = format;
    g.tinte = box;
    return g.tinte;
}

const Textbild* bildvon(const Gesetzt& g, const Textbild& art) {
    for (const Textbild& b : g.bilder)
        if (b.farbe == art.farbe && b.grund == art.grund && b.deckend == art.deckend &&
            b.format == art.format && b.fenster == art.fenster)
            return &b;
    return nullptr;
}

void bildbehalten(Gesetzt& g, Textbild b) {
    static std::size_t anzahl = 0;
    if (anzahl >= hoechstensbilder) {
        for (auto& [text, h] : gesetzte()) h.bilder.clear();
        anzahl = 0;
    }
    g.bilder.push_back(std::move(b));
    ++anzahl;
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
    // A window's painter draws into the image of its backing store.
    QPaintDevice* ziel = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const QTransform t = p.deviceTransform();
    if (pixelgenau_ && ziel && ziel->devType() == QInternal::Image &&
        t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
        t.dy() == std::floor(t.dy())) {
        geraet_ = static_cast<const QImage*>(ziel);
        versatz_ = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    }
}

void QtCanvas::grundlegen(const QRect& box, Colour farbe) {
    if (!geraet_) return;
    grund_.emplace();
    grund_->box = box;
    grund_->farbe = farbe;
}

void QtCanvas::bemalt(const QRect& box) {
    if (!grund_ || !grund_->box.intersects(box)) return;
    if (grund_->anzahl == Grund::hoechstens)
        grund_.reset();
    else
        grund_->darauf[grund_->anzahl++] = box;
}

bool QtCanvas::aufgrund(const QRect& box) const {
    if (!grund_ || !grund_->box.contains(box)) return false;
    for (std::size_t i = 0; i < grund_->anzahl; ++i)
        if (grund_->darauf[i].intersects(box)) return false;
    return true;
}

bool QtCanvas::rahmenunberuehrt(const QRect& box, QRgb grund) const {
    const QRect r = box.translated(versatz_);
    for (int x = r.left(); x <= r.right(); ++x)
        if (geraet_->pixel(x, r.top()) != grund || geraet_->pixel(x, r.bottom()) != grund)
            return false;
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (geraet_->pixel(r.left(), y) != grund || geraet_->pixel(r.right(), y) != grund)
            return false;
    return true;
}

bool QtCanvas::lesbar(const QRect& box) const {
    const QRect aufbild = box.translated(versatz_);
    if (!geraet_->rect().contains(aufbild)) return false;
    if (p_.hasClipping() && !QRegion(box).subtracted(p_.clipRegion()).isEmpty()) return false;
    const QRegion system = p_.paintEngine()->systemClip();
    return system.isEmpty() || QRegion(aufbild).subtracted(system).isEmpty();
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
    const QRect box(r.left, r.top, r.width(), r.height());
    if (!brush_.none) verdecken(box);
    zeichnen();
    const bool umriss =
        !pen_.none && !(pixelgenau_ && !brush_.none && brush_.colour == pen_.colour);
    const int d = std::min({std::max(pen_.width, 1), r.width(), r.height()});
    if (brush_.none) {
        bemalt(box);
    } else {
        // The outline and the inside cover the box, each pixel once.
        const QRect innen = umriss ? box.adjusted(d, d, -d, -d) : box;
        if (geraet_ && !innen.isEmpty())
            aufgeschoben_ = {innen, brush_.colour};
        else
            p_.fillRect(box, qfarbe(brush_.colour));
        grundlegen(innen, brush_.colour);
    }
    if (!umriss) return;
    if (pixelgenau_) rahmen_ = {r, pen_};
    // The outline inside the box, as wide as the pen.
    const QColor c = qfarbe(pen_.colour);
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
    bemalt(QRect(box.left, box.top, box.width(), box.height()));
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

void QtCanvas::verdecken(const QRect& box) {
    if (!aufgeschoben_ || !formen_.empty()) return;
    const QRect f = aufgeschoben_->first;
    if (box.left() > f.left() || box.right() < f.right() || !box.intersects(f)) return;
    const QColor c = qfarbe(aufgeschoben_->second);
    if (box.top() > f.top())
        p_.fillRect(QRect(f.left(), f.top(), f.width(), box.top() - f.top()), c);
    if (box.bottom() < f.bottom())
        p_.fillRect(QRect(f.left(), box.bottom() + 1, f.width(), f.bottom() - box.bottom()), c);
    aufgeschoben_.reset();
}

void QtCanvas::zeichnen() {
    if (aufgeschoben_) {
        p_.fillRect(aufgeschoben_->first, qfarbe(aufgeschoben_->second));
        aufgeschoben_.reset();
    }
    if (formen_.empty()) return;
    for (Form& f : formen_)
        for (std::size_t e = 0; e < f.anzahl; ++e)
            f.ecken[e] = {f.ecken[e].x - sammelbox_.left, f.ecken[e].y - sammelbox_.top};
    const QRect box(sammelbox_.left, sammelbox_.top, sammelbox_.width(), sammelbox_.height());
    p_.drawImage(box.topLeft(), formenbild(formen_, box.size()));
    bemalt(box);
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
    const int w = pen_.none ? 1 : std::max(pen_.width, 1);
    bemalt(q.boundingRect().adjusted(-w, -w, w, w));
}

void QtCanvas::line(Point from, Point to) {
    if (from == to || pen_.none) return;
    rahmen_.reset();
    zeichnen();
    stifteinsetzen(false);
    const int w = std::max(pen_.width, 1);
    bemalt(QRect(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)),
                 QPoint(std::max(from.x, to.x), std::max(from.y, to.y)))
               .adjusted(-w, -w, w, w));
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
    Gesetzt& g = gesetzt(text, p_.font());
    const QRect kasten(box.left, box.top, box.width(), box.height());
    const int h = masse_.height();
    const QRect flaeche(box.left + (box.width() - g.breite) / 2,
                        align == Align::top ? box.top : box.top + (box.height() - h) / 2, g.breite,
                        h);
    // A text that does not fit is cut at its box.
    const bool schneiden = !kasten.contains(flaeche);
    // On the plain part of a fill a text leaves the same pixels wherever it
    // stands: they are taken from the image once, with a frame of the fill
    // around them that it left as it was, and then drawn as a picture.
    QRect bedeckt;
    if (geraet_ && grund_ && !schneiden) {
        bedeckt = tinte(g, p_.font(), geraet_->format()).translated(flaeche.topLeft());
        if (!transparent_) bedeckt |= flaeche;
    }
    const QRect umher = bedeckt.isEmpty() ? QRect() : bedeckt.adjusted(-1, -1, 1, 1);
    const bool eben = !bedeckt.isEmpty() && aufgrund(umher);
    const Textbild art{textColour_,
                       eben ? grund_->farbe : 0,
                       !transparent_,
                       eben ? geraet_->format() : QImage::Format_Invalid,
                       p_.device()->devType() == QInternal::Widget,
                       {}};
    if (const Textbild* b = eben ? bildvon(g, art) : nullptr) {
        p_.drawImage(bedeckt.topLeft(), b->bild);
        bemalt(bedeckt);
        return;
    }
    const bool nehmen = eben && lesbar(umher);
    const QRgb grund = nehmen ? geraet_->pixel(umher.topLeft() + versatz_) : 0;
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
    if (nehmen && rahmenunberuehrt(umher, grund)) {
        Textbild b = art;
        b.bild = geraet_->copy(bedeckt.translated(versatz_));
        bildbehalten(g, std::move(b));
    }
    // Glyphs may reach a little past the text's box.
    bemalt(schneiden ? kasten : flaeche.adjusted(-h, -h, h, h) | umher);
}

void QtCanvas::picture(std::string_view resource, Point topLeft) {
    rahmen_.reset();
    zeichnen();
    const QPixmap bild(QStringLiteral(":/bilder/") + qtext(resource) + QStringLiteral(".png"));
    // At most 200 x 200 pixels of it.
    const QRect teil(0, 0, std::min(bild.width(), 200), std::min(bild.height(), 200));
    p_.drawPixmap(QPoint(topLeft.x, topLeft.y), bild, teil);
    bemalt(teil.translated(topLeft.x, topLeft.y));
}

}  // namespace platform::qt
