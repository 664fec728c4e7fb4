#pragma once
// Printing through Qt: the print dialog with the system's printers and the
// PDF file, laid out at 118 units per cm whatever the printer's resolution,
// in the system's fixed-width font at 10 points; a board is drawn through
// the screen's canvas, scaled.
#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <memory>

#include "platform/print.h"

class QDialog;

namespace platform::qt {

class QtDialogs;
class QtWindows;

class QtDrucker : public Printer {
public:
    // The program's printer: the print dialog and the abort dialog belong
    // to the program's windows; the choice of printer stays from one job to
    // the next.
    QtDrucker(QtWindows& w, QtDialogs& d);
    // Into a PDF file on A4 without any dialog: every page, one copy.
    explicit QtDrucker(const QString& pdf);
    ~QtDrucker() override;

    std::optional<PrintChoice> choose(WindowId owner) override;
    bool openAbort(WindowId owner, DialogProcedure& procedure) override;
    void closeAbort() override;
    Size pageSize() override;
    int lineHeight() override;
    int textWidth(std::string_view text) override;
    bool start(std::string_view name) override;
    void text(Point at, std::string_view text) override;
    void text(const Rect& box, std::string_view text, LineAlign align) override;
    bool ejectPage() override;
    void end() override;
    void draw(const Rect& box, float scale, const std::function<void(Canvas&)>& paint) override;
    bool preview(WindowId owner, std::string_view name,
                 const std::function<void(const PrintChoice&)>& job) override;
    bool picture(Size size, const std::function<void(Canvas&, const Rect&)>& paint,
                 const std::function<bool(std::span<const std::uint8_t>)>& rows) override;

private:
    QtDrucker();
    void seitebeginnen();
    void pdfraender();
    void grundzustand();
    PrintChoice seitenwahl() const;

    QtWindows* windows_ = nullptr;
    QtDialogs* dialogs_ = nullptr;
    QPrinter printer_{QPrinter::HighResolution};
    QPainter painter_;
    QFont schrift_;
    int kopien_ = 1;              // the copies the dialog shows
    bool ausgeworfen_ = false;    // the page is done; the next begins at its first drawing
    bool seitefehlt_ = false;     // a page could not be begun
    QPointer<QDialog> abbruch_;   // the abort dialog while it is open
    QPointer<QWidget> besitzer_;  // its owner, disabled meanwhile
};

}  // namespace platform::qt
