// Draws the program's pictures into a folder as PNG files: the eleven
// cursors "cursor_1" ... "cursor_11" (32 x 32, hot spot at the top left,
// black on white with a transparent surround), the planning board
// "bitmap_2" (128 x 160) and the icon "icon_1" (the same picture as
// icon_1.svg). The build runs it and embeds the files.
//
//   kw36_bilder <folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <map>

namespace {

// ---- a 3 x 5 pixel font for the few letters the cursors carry

const std::map<char, const char*> buchstaben = {
    {'Z',
     "###"
     "..#"
     ".#."
     "#.."
     "###"},
    {'E',
     "###"
     "#.."
     "##."
     "#.."
     "###"},
    {'I',
     "###"
     ".#."
     ".#."
     ".#."
     "###"},
    {'L',
     "#.."
     "#.."
     "#.."
     "#.."
     "###"},
    {'1',
     ".#."
     "##."
     ".#."
     ".#."
     "###"},
    {'2',
     "##."
     "..#"
     ".#."
     "#.."
     "###"},
    {'n',
     "..."
     "##."
     "#.#"
     "#.#"
     "#.#"},
    {' ',
     "..."
     "..."
     "..."
     "..."
     "..."},
};

void schreiben(QImage& bild, int x, int y, const char* text) {
    for (; *text; ++text, x += 4) {
        const char* muster = buchstaben.at(*text);
        for (int i = 0; i < 15; ++i)
            if (muster[i] == '#') bild.setPixel(x + i % 3, y + i / 3, qRgb(0, 0, 0));
    }
}

QImage leer(int w, int h) {
    QImage bild(w, h, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    return bild;
}

// A white box with a black outline covering x .. x + w - 1, y .. y + h - 1.
void kasten(QPainter& p, int x, int y, int w, int h, QColor fuellung = Qt::white) {
    p.fillRect(x, y, w, h, Qt::black);
    p.fillRect(x + 1, y + 1, w - 2, h - 2, fuellung);
}

// A black stroke with a white edge, so that it shows on any background.
void strich(QPainter& p, QPoint a, QPoint b) {
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
}

// An arrow head at the tip, pointing along dx, dy (one of them 0).
void spitze(QPainter& p, QPoint tip, int dx, int dy) {
    const QPoint quer(dy, dx);
    const QPoint zurueck(-dx * 4, -dy * 4);
    const QPolygon kopf({tip, tip + zurueck + quer * 4, tip + zurueck - quer * 4});
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(kopf);
}

void pfeil(QPainter& p, QPoint von, QPoint bis) {
    strich(p, von, bis);
    const int dx = (bis.x() > von.x()) - (bis.x() < von.x());
    const int dy = (bis.y() > von.y()) - (bis.y() < von.y());
    spitze(p, bis, dx, dy);
}

void doppelstrich(QPainter& p, int x0, int x1, int y) {
    strich(p, {x0, y - 2}, {x1, y - 2});
    strich(p, {x0, y + 2}, {x1, y + 2});
}

// A row of three small boxes; the dark one (0..2, or -1) filled black.
void reihe(QPainter& p, int x, int y, int dunkel = -1) {
    for (int i = 0; i < 3; ++i) kasten(p, x + i * 7, y, 8, 8, i == dunkel ? Qt::black : Qt::white);
}

using Zeichner = void (*)(QImage&, QPainter&);

const std::map<int, Zeichner> zeiger = {
    {1,  // nested square corners: the marking
     [](QImage&, QPainter& p) {
         for (int d = 0; d <= 12; d += 6) {
             strich(p, {d, d}, {d + 16, d});
             strich(p, {d, d}, {d, d + 16});
         }
     }},
    {2,  // a small title box with two lines of text
     [](QImage& b, QPainter& p) {
         kasten(p, 0, 0, 32, 17);
         p.end();
         schreiben(b, 3, 2, "ZEILE 1");
         schreiben(b, 3, 9, "ZEILE 2");
     }},
    {3,  // a box, an arrow, a second box: move
     [](QImage&, QPainter& p) {
         kasten(p, 0, 0, 10, 12);
         pfeil(p, {11, 6}, {21, 6});
         kasten(p, 22, 0, 10, 12);
     }},
    {4,  // two boxes joined by a double-headed arrow: swap
     [](QImage&, QPainter& p) {
         kasten(p, 0, 0, 9, 12);
         kasten(p, 23, 0, 9, 12);
         strich(p, {10, 6}, {22, 6});
         spitze(p, {10, 6}, -1, 0);
         spitze(p, {22, 6}, 1, 0);
     }},
    {5,  // a box, a double stroke, a second box: copy
     [](QImage&, QPainter& p) {
         kasten(p, 0, 0, 10, 12);
         doppelstrich(p, 12, 20, 6);
         kasten(p, 22, 0, 10, 12);
     }},
    {6,  // a large arrow coming out of a card list
     [](QImage&, QPainter& p) {
         for (int i = 2; i >= 0; --i) kasten(p, 12 + i * 4, 16 + i * 4, 12, 8);
         p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::SquareCap));
         p.drawLine(14, 14, 3, 3);
         p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap));
         p.drawLine(14, 14, 3, 3);
         p.setPen(QPen(Qt::white, 1));
         p.setBrush(Qt::black);
         p.drawPolygon(QPolygon({{0, 0}, {11, 0}, {0, 11}}));
     }},
    {7,  // two boxes marked In with a double stroke between them
     [](QImage& b, QPainter& p) {
         kasten(p, 0, 0, 11, 12);
         doppelstrich(p, 13, 19, 6);
         kasten(p, 21, 0, 11, 12);
         p.end();
         schreiben(b, 2, 4, "In");
         schreiben(b, 23, 4, "In");
     }},
    {8,  // a row of boxes, an arrow, a second row: move of a title range
     [](QImage&, QPainter& p) {
         reihe(p, 0, 0);
         pfeil(p, {11, 9}, {11, 20});
         reihe(p, 0, 22);
     }},
    {9,  // two rows whose dark boxes are exchanged: swap of a title range
     [](QImage&, QPainter& p) {
         reihe(p, 0, 0, 0);
         strich(p, {11, 10}, {11, 19});
         spitze(p, {11, 9}, 0, -1);
         spitze(p, {11, 20}, 0, 1);
         reihe(p, 0, 22, 2);
     }},
    {10,  // two rows with a double stroke between them: copy of a title range
     [](QImage&, QPainter& p) {
         reihe(p, 0, 0);
         strich(p, {9, 10}, {9, 19});
         strich(p, {13, 10}, {13, 19});
         reihe(p, 0, 22);
     }},
    {11,  // two circles marked In joined by a curved arrow
     [](QImage& b, QPainter& p) {
         for (int x : {0, 19}) {
             p.setPen(QPen(Qt::black, 1));
             p.setBrush(Qt::white);
             p.drawEllipse(x, 16, 12, 12);
         }
         QPainterPath bogen({6, 15});
         bogen.cubicTo(6, 2, 25, 2, 25, 12);
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(Qt::white, 3));
         p.drawPath(bogen);
         p.setPen(QPen(Qt::black, 1));
         p.drawPath(bogen);
         spitze(p, {25, 15}, 0, 1);
         p.end();
         schreiben(b, 3, 20, "In");
         schreiben(b, 22, 20, "In");
     }},
};

// The colours of the cards on the board and in the icon (16-colour palette).
const QColor kartenfarben[] = {
    {255, 0, 0},   {0, 128, 0},   {0, 0, 255}, {255, 255, 0},
    {255, 0, 255}, {0, 128, 128}, {128, 0, 0}, {0, 255, 255},
};

// A wall planning board: a wooden frame, a header of column titles, a column
// of row titles and coloured cards pinned into the grid.
QImage planungstafel() {
    QImage bild(128, 160, QImage::Format_ARGB32);
    bild.fill(QColor(192, 192, 192));
    QPainter p(&bild);
    p.fillRect(4, 4, 120, 140, QColor(128, 64, 0));  // frame
    p.fillRect(8, 8, 112, 132, Qt::white);           // board
    p.fillRect(8, 8, 112, 12, QColor(0, 0, 128));    // title band
    for (int x = 28; x < 120; x += 23) p.fillRect(x + 2, 11, 18, 6, Qt::white);
    for (int y = 24; y < 136; y += 19) p.fillRect(10, y + 3, 14, 5, QColor(128, 128, 128));
    p.setPen(QColor(128, 128, 128));
    for (int x = 26; x <= 118; x += 23) p.drawLine(x, 20, x, 139);
    for (int y = 22; y <= 136; y += 19) p.drawLine(8, y, 119, y);
    int n = 0;
    for (int spalte = 0; spalte < 4; ++spalte)
        for (int zeile = 0; zeile < 6; ++zeile) {
            if ((spalte * 7 + zeile * 3) % 5 == 4) continue;  // a few empty cells
            const int x = 28 + spalte * 23, y = 24 + zeile * 19;
            p.fillRect(x, y, 19, 15, Qt::black);
            p.fillRect(x + 1, y + 1, 17, 13, Qt::white);
            p.fillRect(x + 1, y + 6, 17, 8, kartenfarben[n++ % 8]);
            p.fillRect(x + 11, y + 2, 3, 3, kartenfarben[(n + 3) % 8]);
            p.fillRect(x + 3, y + 2, 3, 3, kartenfarben[(n + 5) % 8]);
        }
    p.fillRect(50, 146, 28, 10, QColor(128, 64, 0));  // the stand
    return bild;
}

// The icon: a board with four cards, as icon_1.svg draws it.
QImage symbol() {
    QImage bild(32, 32, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.fillRect(1, 1, 30, 30, QColor(128, 64, 0));
    p.fillRect(3, 3, 26, 26, Qt::white);
    p.fillRect(3, 3, 26, 5, QColor(0, 0, 128));
    const QColor farben[] = {{255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {255, 200, 0}};
    for (int i = 0; i < 4; ++i) {
        const int x = 5 + (i % 2) * 12, y = 10 + (i / 2) * 10;
        p.fillRect(x, y, 10, 8, Qt::black);
        p.fillRect(x + 1, y + 1, 8, 6, Qt::white);
        p.fillRect(x + 1, y + 3, 8, 4, farben[i]);
    }
    return bild;
}

bool sichern(const QImage& bild, const QDir& ordner, const QString& name) {
    const bool ok = bild.save(ordner.filePath(name + QStringLiteral(".png")));
    if (!ok) std::fprintf(stderr, "kw36_bilder: %s cannot be written\n", qPrintable(name));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kw36_bilder <folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.mkpath(QStringLiteral("."))) return 1;
    bool ok = true;
    for (const auto& [nummer, zeichnen] : zeiger) {
        QImage bild = leer(32, 32);
        {
            QPainter p(&bild);
            zeichnen(bild, p);
        }
        ok &= sichern(bild, ordner, QStringLiteral("cursor_%1").arg(nummer));
    }
    ok &= sichern(planungstafel(), ordner, QStringLiteral("bitmap_2"));
    ok &= sichern(symbol(), ordner, QStringLiteral("icon_1"));
    return ok ? 0 : 1;
}
