#include "platform/qt/drucker.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <algorithm>

#include "platform/qt/canvas.h"
#include "platform/qt/dialoge.h"
#include "platform/qt/fenster.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

constexpr double einheitenjezoll = unitsPerCm * 2.54;

// 10 points in printer units.
constexpr int schriftgroesse = 42;

}  // namespace

QtDrucker::QtDrucker() : schrift_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    schrift_.setPixelSize(schriftgroesse);
    // The widths measured are the widths printed.
    schrift_.setHintingPreference(QFont::PreferNoHinting);
}

QtDrucker::QtDrucker(QtWindows& w, QtDialogs& d) : QtDrucker() {
    windows_ = &w;
    dialogs_ = &d;
}

QtDrucker::QtDrucker(const QString& pdf) : QtDrucker() {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdf);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    pdfraender();
}

QtDrucker::~QtDrucker() {
    closeAbort();
}

// A PDF page has no edge the printer cannot reach: the margins count from
// the paper's edge.
void QtDrucker::pdfraender() {
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

std::optional<PrintChoice> QtDrucker::choose(WindowId owner) {
    if (!dialogs_) return PrintChoice{};
    QPrintDialog dialog(&printer_, windows_->widget(owner));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, 9999);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    pdfraender();
    PrintChoice wahl = seitenwahl();
    // The copies are laid out one after the other; the printer makes one
    // of each.
    kopien_ = printer_.copyCount();
    wahl.copies = kopien_;
    printer_.setCopyCount(1);
    return wahl;
}

bool QtDrucker::openAbort(WindowId owner, DialogProcedure& procedure) {
    if (!dialogs_) return true;  // no one to abort
    besitzer_ = windows_->widget(owner);
    if (besitzer_) besitzer_->setEnabled(false);
    abbruch_ = dialogs_->modeless(owner, "dialog_24", procedure);
    if (abbruch_) return true;
    if (besitzer_) besitzer_->setEnabled(true);
    return false;
}

void QtDrucker::closeAbort() {
    if (abbruch_) {
        // The dialog's own button may be calling.
        abbruch_->hide();
        abbruch_->deleteLater();
        abbruch_ = nullptr;
    }
    if (besitzer_) besitzer_->setEnabled(true);
    besitzer_ = nullptr;
}

Size QtDrucker::pageSize() {
    const QRectF r = printer_.pageLayout().paintRect(QPageLayout::Inch);
    return {static_cast<int>(r.width() * einheitenjezoll),
            static_cast<int>(r.height() * einheitenjezoll)};
}

int QtDrucker::lineHeight() {
    return QFontMetrics(schrift_, &printer_).lineSpacing();
}

int QtDrucker::textWidth(std::string_view text) {
    return static_cast<int>(QFontMetricsF(schrift_, &printer_).horizontalAdvance(qtext(text)));
}

bool QtDrucker::start(std::string_view name) {
    printer_.setDocName(qtext(name));
    if (!painter_.begin(&printer_)) return false;
    grundzustand();
    ausgeworfen_ = seitefehlt_ = false;
    return true;
}

// Printer units, the printer's font and black text, after the canvas of a
// drawing has changed them.
void QtDrucker::grundzustand() {
    const double massstab = printer_.resolution() / einheitenjezoll;
    painter_.setClipping(false);
    painter_.setTransform(QTransform::fromScale(massstab, massstab));
    painter_.setFont(schrift_);
    painter_.setPen(Qt::black);
    painter_.setBrush(Qt::NoBrush);
}

void QtDrucker::draw(const Rect& box, float scale, const std::function<void(Canvas&)>& paint) {
    seitebeginnen();
    painter_.save();
    painter_.setClipRect(QRect(box.left, box.top, box.width(), box.height()));
    painter_.translate(box.left, box.top);
    painter_.scale(scale, scale);
    {
        QtCanvas leinwand(painter_);
        paint(leinwand);
    }
    painter_.restore();
    grundzustand();
}

PrintChoice QtDrucker::seitenwahl() const {
    PrintChoice wahl;
    if (printer_.printRange() == QPrinter::PageRange)
        for (const QPageRanges::Range& r : printer_.pageRanges().toRangeList())
            wahl.pages.push_back({r.from, r.to});
    return wahl;
}

// The preview and the print both ask the same printer for the pages. The
// preview shows one copy; the copies chosen in its print dialog are laid
// out one after the other, as those of a text. The preview takes its caption
// from the document's name as it opens.
bool QtDrucker::preview(WindowId owner, std::string_view name,
                        const std::function<void(const PrintChoice&)>& job) {
    if (!dialogs_) {
        job(PrintChoice{});
        return true;
    }
    printer_.setDocName(qtext(name));
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setCopyCount(1);
    QPrintPreviewDialog dialog(&printer_, windows_->widget(owner));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter*) {
        pdfraender();
        PrintChoice wahl = seitenwahl();
        wahl.copies = std::max(1, printer_.copyCount());
        printer_.setCopyCount(1);
        job(wahl);
    });
    return dialog.exec() == QDialog::Accepted;
}

// Each band is an image of at most bandpunkte pixels, some 64 MB, and of
// one row at least.
bool QtDrucker::picture(Size size, const std::function<void(Canvas&, const Rect&)>& paint,
                        const std::function<bool(std::span<const std::uint8_t>)>& rows) {
    constexpr long long bandpunkte = 1 << 24;
    if (size.width <= 0 || size.height <= 0) return false;
    const int hoehe =
        static_cast<int>(std::clamp<long long>(bandpunkte / size.width, 1, size.height));
    QImage bild(size.width, hoehe, QImage::Format_RGB32);
    if (bild.isNull()) return false;
    std::vector<std::uint8_t> zeile(std::size_t(size.width) * 3);
    for (int oben = 0; oben < size.height; oben += hoehe) {
        const Rect band{0, oben, size.width, std::min(oben + hoehe, size.height)};
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            p.translate(0, -oben);
            p.setClipRect(QRect(0, oben, size.width, band.height()));
            QtCanvas leinwand(p);
            paint(leinwand, band);
        }
        for (int y = 0; y < band.height(); ++y) {
            const auto* punkte = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
            for (int x = 0; x < size.width; ++x) {
                zeile[3 * std::size_t(x)] = static_cast<std::uint8_t>(qRed(punkte[x]));
                zeile[3 * std::size_t(x) + 1] = static_cast<std::uint8_t>(qGreen(punkte[x]));
                zeile[3 * std::size_t(x) + 2] = static_cast<std::uint8_t>(qBlue(punkte[x]));
            }
            if (!rows(zeile)) return false;
        }
    }
    return true;
}

void QtDrucker::seitebeginnen() {
    if (!ausgeworfen_) return;
    ausgeworfen_ = false;
    if (!printer_.newPage()) seitefehlt_ = true;
}

void QtDrucker::text(Point at, std::string_view text) {
    seitebeginnen();
    painter_.drawText(QPointF(at.x, at.y + QFontMetricsF(schrift_, &printer_).ascent()),
                      qtext(text));
}

void QtDrucker::text(const Rect& box, std::string_view text, LineAlign align) {
    seitebeginnen();
    const Qt::Alignment quer = align == LineAlign::right    ? Qt::AlignRight
                               : align == LineAlign::centre ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
    painter_.drawText(QRectF(box.left, box.top, box.width(), box.height()),
                      quer | Qt::AlignTop | Qt::TextSingleLine, qtext(text));
}

bool QtDrucker::ejectPage() {
    seitebeginnen();  // a page with nothing on it is a page too
    ausgeworfen_ = true;
    // The abort dialog has its turn while the page goes to the printer.
    QCoreApplication::processEvents();
    const bool gut = !seitefehlt_;
    seitefehlt_ = false;
    return gut;
}

void QtDrucker::end() {
    painter_.end();
    printer_.setCopyCount(kopien_);
}

}  // namespace platform::qt
