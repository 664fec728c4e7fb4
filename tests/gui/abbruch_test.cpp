// The window that lets the user cancel a long evaluation.
#include "platform/qt/abbruch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Nothing here but cancelled() is called while waiting, so the loops poll it instead of sleeping:
// the window and the queued input depend on those calls.
TEST(Abbruch, TheWindowComesAfterASecondAndCancels) {
    platform::qt::QtWindows windows;
    platform::qt::QtLongWork arbeit(windows);
    QWidget owner;
    owner.show();
    // begin() gets noWindow, yet the dialog's parent must turn out to be owner, so owner has to be
    // the active window first.
    QApplication::setActiveWindow(&owner);
    arbeit.begin(platform::noWindow, "Auswertung", "Die Maske wird ausgewertet.");
    QElapsedTimer t;
    // The clock starts after begin(), and the checks at 900 and 1100 ms leave 100 ms either side
    // of the second.
    t.start();
    while (t.elapsed() < 900) EXPECT_FALSE(arbeit.cancelled());
    EXPECT_EQ(arbeit.fenster(), nullptr);
    while (t.elapsed() < 1100) EXPECT_FALSE(arbeit.cancelled());
    QDialog* d = arbeit.fenster();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Auswertung");
    EXPECT_EQ(d->parentWidget(), &owner);
    EXPECT_TRUE(d->isModal() || d->windowModality() != Qt::NonModal);
    EXPECT_EQ(d->findChild<QLabel*>()->text(), "Die Maske wird ausgewertet.");
    QPushButton* k = d->findChild<QPushButton*>();
    EXPECT_EQ(k->text(), "Abbrechen");
    // A click on the owner is blocked
    EXPECT_TRUE(QApplication::activeModalWidget() == d);
    // Queued, so that the click lands while cancelled() is being polled; the 500 ms limit below
    // turns a lost click into a failure instead of a hang.
    QTimer::singleShot(0, k, [k] { k->click(); });
    bool c = false;
    QElapsedTimer t2;
    t2.start();
    while (!c && t2.elapsed() < 500) c = arbeit.cancelled();
    EXPECT_TRUE(c);
    arbeit.end();
    EXPECT_EQ(arbeit.fenster(), nullptr);
    // Escape cancels too
    arbeit.begin(platform::noWindow, "A", "B");
    // The second run on the same object has to wait its full second again.
    t.restart();
    while (t.elapsed() < 1050) arbeit.cancelled();
    ASSERT_NE(arbeit.fenster(), nullptr);
    QTimer::singleShot(0, arbeit.fenster(),
                       [&] { QTest::keyClick(arbeit.fenster(), Qt::Key_Escape); });
    c = false;
    t2.restart();
    while (!c && t2.elapsed() < 500) c = arbeit.cancelled();
    EXPECT_TRUE(c);
    arbeit.end();
}

}  // namespace
