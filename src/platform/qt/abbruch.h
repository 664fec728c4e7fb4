#pragma once
// Long work in the user interface thread. When it has run for about a
// second, a small window shows what it is, with "Abbrechen"; the window is
// modal to the owner, which takes no input meanwhile, and the work's polls
// let Qt handle what is pending so that the window answers. "Abbrechen",
// Escape and the close box cancel the work.
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/longwork.h"
#include "platform/qt/fenster.h"

namespace platform::qt {

class QtLongWork : public LongWork {
public:
    explicit QtLongWork(QtWindows& w) : windows_(w) {}
    void begin(WindowId owner, std::string_view caption, std::string_view text) override;
    bool cancelled() override;
    void end() override;

    // The window while it is shown, else nullptr.
    QDialog* fenster() const { return fenster_.get(); }

private:
    void zeigen();

    QtWindows& windows_;
    QPointer<QWidget> owner_;
    QString caption_, text_;
    QElapsedTimer uhr_;
    qint64 zuletzt_ = 0;  // when the pending events were last handled, in ms
    std::unique_ptr<QDialog> fenster_;
    bool abgebrochen_ = false;
};

}  // namespace platform::qt
