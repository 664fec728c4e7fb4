/*
 * Polls every 5 ms for the active modal dialog and queues the next step for one not met before.
 * This works while the code under test blocks in a dialog's own event loop, since timers still
 * fire there.
 */
#include "benutzer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

Benutzer::Benutzer(std::vector<Schritt> schritte) : schritte_(std::move(schritte)) {
    QObject::connect(&uhr_, &QTimer::timeout, [this] { schauen(); });
    uhr_.start(5);
}

Benutzer::~Benutzer() {
    EXPECT_EQ(naechster_, static_cast<int>(schritte_.size())) << "not every dialog came up";
}

void Benutzer::schauen() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || naechster_ >= static_cast<int>(schritte_.size())) return;
    // A QPointer turns null when its dialog is destroyed, so a later dialog at the same address
    // still counts as new.
    for (const QPointer<QWidget>& g : gesehen_)
        if (g == d) return;
    gesehen_.emplace_back(d);
    // Outside the timer's own call, so that a dialog the step opens is seen
    // in its turn.
    const int i = naechster_++;
    QTimer::singleShot(0, d, [this, i, d] { schritte_[i](*d); });
}

QWidget* Benutzer::fokus(QDialog& d) {
    return d.focusWidget() ? d.focusWidget() : &d;
}

void Benutzer::tippen(QDialog& d, const QString& text) {
    QTest::keyClicks(fokus(d), text);
}

void Benutzer::taste(QDialog& d, Qt::Key k) {
    QTest::keyClick(fokus(d), k);
}
