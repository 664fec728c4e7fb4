/*
 * Shows a cancel window for work that blocks the interface thread. begin resets the state and
 * starts the clock; cancelled, polled by the work, opens the window after the delay and handles
 * pending events; end destroys it. Clicks are noticed only during those polls.
 */
#include "platform/qt/abbruch.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/text.h"

namespace platform::qt {
namespace {

constexpr qint64 verzug = 1000;  // ms before the window shows
constexpr qint64 takt = 25;      // ms between two rounds of pending events

}  // namespace

void QtLongWork::begin(WindowId owner, std::string_view caption, std::string_view text) {
    owner_ = windows_.widget(owner);
    if (!owner_) owner_ = QApplication::activeWindow();
    caption_ = qtext(caption);
    text_ = qtext(text);
    fenster_.reset();
    abgebrochen_ = false;
    zuletzt_ = 0;
    uhr_.start();
}

bool QtLongWork::cancelled() {
    const qint64 jetzt = uhr_.elapsed();
    if (!fenster_) {
        if (jetzt < verzug) return false;
        zeigen();
    }
    // zuletzt_ is still 0 when the window has just opened, so 1000 - 0 >= 25 handles events in
    // that same poll.
    if (jetzt - zuletzt_ >= takt) {
        QCoreApplication::processEvents();
        zuletzt_ = uhr_.elapsed();
    }
    return abgebrochen_;
}

void QtLongWork::end() {
    fenster_.reset();
    owner_.clear();
}

void QtLongWork::zeigen() {
    fenster_ = std::make_unique<QDialog>(owner_);
    QDialog& d = *fenster_;
    d.setWindowTitle(caption_);
    d.setWindowModality(owner_ ? Qt::WindowModal : Qt::ApplicationModal);
    auto* spalte = new QVBoxLayout(&d);
    spalte->addWidget(new QLabel(text_, &d));
    auto* knopf = new QPushButton(QStringLiteral("Abbrechen"), &d);
    knopf->setDefault(true);
    spalte->addWidget(knopf, 0, Qt::AlignHCenter);
    QObject::connect(knopf, &QPushButton::clicked, &d, &QDialog::reject);
    // Rejecting only hides the dialog; fenster_ stays set, so later polls don't open it again.
    QObject::connect(&d, &QDialog::rejected, &d, [this] { abgebrochen_ = true; });
    d.show();
}

}  // namespace platform::qt
