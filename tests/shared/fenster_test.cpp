// Two kw36 windows on one shared plan, offscreen: each in a program of its
// own, as two planners have it open; the second one is this test program
// started again with "--planer".
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/start.h"
#include "dokument.h"
#include "server.h"

namespace {

QWidget* feld(Programm& p) {
    return p.plattform.windows.flaeche(platform::feld);
}

QPoint mitte(Programm& p, int x, int y) {
    const platform::Rect r = p.tafel.sicht.feldrahmen(x, y);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void zeigen(Programm& p) {
    p.hauptfenster().resize(760, 520);
    p.hauptfenster().show();
    for (int i = 0; i < 3; ++i) {
        p.hauptfenster().repaint();
        QApplication::processEvents();
    }
}

QRgb pixel(Programm& p, QPoint wo) {
    p.hauptfenster().repaint();
    QApplication::processEvents();
    return feld(p)->grab().toImage().pixel(wo);
}

void maus(Programm& p, QEvent::Type art, QPoint wo) {
    const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons gehalten =
        art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, wo, feld(p)->mapToGlobal(wo), knopf, gehalten, {});
    QApplication::sendEvent(feld(p), &e);
}

}  // namespace

// The second planner: the card at (0, 0) dragged onto (4, 3) of the first
// sheet. 0 when the move was written.
int zweiterplaner(const std::string& adresse) {
    Programm p(adresse);
    zeigen(p);
    if (!p.tafel.geteilt) return 3;
    const long long vorher = p.tafel.geteilt->stand();
    maus(p, QEvent::MouseButtonPress, mitte(p, 0, 0));
    for (int s = 1; s <= 5; ++s)
        maus(p, QEvent::MouseMove, mitte(p, 0, 0) + (mitte(p, 4, 3) - mitte(p, 0, 0)) * s / 5);
    maus(p, QEvent::MouseButtonRelease, mitte(p, 4, 3));
    return p.tafel.geteilt->stand() == vorher + 1 ? 0 : 4;
}

namespace {

TEST(ZweiFenster, AMoveInOneWindowIsPaintedInTheOther) {
    const std::string datenbank = geteilt::datenbankmitplan();
    const std::string adresse = pg::Server::der().uri(datenbank, "anna") + "#werkstatt";
    Programm erster(adresse);
    zeigen(erster);
    ASSERT_TRUE(erster.tafel.geteilt);
    const int xerst = erster.tafel.sicht.xerst;
    const QRgb leer = pixel(erster, mitte(erster, 4, 3));
    ASSERT_NE(leer, pixel(erster, mitte(erster, 0, 0)));

    const pid_t kind = ::fork();
    if (kind == 0) {
        const std::string programm = QCoreApplication::applicationFilePath().toStdString();
        ::execl(programm.c_str(), programm.c_str(), "--planer",
                (pg::Server::der().uri(datenbank, "bernd") + "#werkstatt").c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(kind, ::waitpid(kind, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(0, WEXITSTATUS(status));

    // The notification comes through the window's own event loop.
    for (int i = 0; i < 40 && pixel(erster, mitte(erster, 4, 3)) == leer; ++i) QTest::qWait(50);
    EXPECT_NE(leer, pixel(erster, mitte(erster, 4, 3)));
    EXPECT_EQ(leer, pixel(erster, mitte(erster, 0, 0)));
    EXPECT_EQ(1, erster.plan.tafel.gibkzelle(4, 3, 0).obentext);
    EXPECT_EQ(xerst, erster.tafel.sicht.xerst);
    EXPECT_TRUE(erster.plan.mitteilungen.empty());
    // Two planners had it open.
    EXPECT_NE(std::string::npos,
              erster.hauptfenster().windowTitle().toStdString().find("werkstatt"));
}

}  // namespace
