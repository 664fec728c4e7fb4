// Cards dragged in the field of the real window: the press, the moves with
// the button held, the release, Escape and the timer at the edge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/start.h"
#include "demofenster.h"
#include "demoplan.h"
#include "plan/planer.h"

namespace {

class Ziehfenster : public Demofenster {
protected:
    // The demo plan of 12 x 10 cells: more than the field shows. Its cells
    // (0, 0) and (1, 0) hold cards, (2, 0) is empty.
    Ziehfenster() : Demofenster(12, 10, 1) {}
    // The mouse as the window system reports it; moves in steps with the
    // left button held.
    void maus(QEvent::Type art, QPoint wo, Qt::KeyboardModifiers tasten = {}) {
        const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons gehalten =
            art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(art, wo, feld()->mapToGlobal(wo), knopf, gehalten, tasten);
        QApplication::sendEvent(feld(), &e);
    }
    void ziehen(QPoint von, QPoint nach, Qt::KeyboardModifiers tasten = {}) {
        maus(QEvent::MouseButtonPress, von);
        for (int s = 1; s <= 5; ++s) maus(QEvent::MouseMove, von + (nach - von) * s / 5, tasten);
    }
};

TEST_F(Ziehfenster, ACardDraggedIsMovedAndWithStrgCopied) {
    const karte k = plan.tafel.gibkzelle(0, 0, 0);
    ASSERT_TRUE(k.aktiv());
    ASSERT_TRUE(plan.tafel.kzelleaktiv(1, 0, 0));
    ASSERT_FALSE(plan.tafel.kzelleaktiv(2, 0, 0));
    ziehen(mitte(0, 0), mitte(2, 0));
    ASSERT_TRUE(tafel.ziehen.zieht());
    EXPECT_TRUE(feld()->testAttribute(Qt::WA_SetCursor)) << "the move cursor";
    // The taken cell (1, 0) is shaded: grey lines from its second pixel row on.
    EXPECT_EQ(pixel({150, 4}), qRgb(128, 128, 128));
    EXPECT_NE(pixel({250, 4}), qRgb(128, 128, 128)) << "the free target is not";
    maus(QEvent::MouseButtonRelease, mitte(2, 0));
    EXPECT_FALSE(tafel.ziehen.zieht());
    EXPECT_FALSE(feld()->testAttribute(Qt::WA_SetCursor));
    karte an = plan.tafel.gibkzelle(2, 0, 0);
    an.zustand = k.zustand;
    EXPECT_EQ(an, k);
    EXPECT_FALSE(plan.tafel.kzelleaktiv(0, 0, 0));

    ziehen(mitte(2, 0), mitte(0, 0), Qt::ControlModifier);
    maus(QEvent::MouseButtonRelease, mitte(0, 0), Qt::ControlModifier);
    EXPECT_TRUE(plan.tafel.kzelleaktiv(0, 0, 0));
    EXPECT_TRUE(plan.tafel.kzelleaktiv(2, 0, 0));
    EXPECT_EQ(plan.stand.altdatei, 0);
}

TEST_F(Ziehfenster, EscapeEndsTheDrag) {
    ziehen(mitte(0, 0), mitte(2, 0));
    ASSERT_TRUE(tafel.ziehen.zieht());
    QTest::keyClick(&haupt().flaeche(), Qt::Key_Escape);
    EXPECT_FALSE(tafel.ziehen.zieht());
    EXPECT_FALSE(feld()->testAttribute(Qt::WA_SetCursor));
    maus(QEvent::MouseButtonRelease, mitte(2, 0));
    EXPECT_TRUE(plan.tafel.kzelleaktiv(0, 0, 0));
    EXPECT_FALSE(plan.tafel.kzelleaktiv(2, 0, 0));
}

TEST_F(Ziehfenster, AtTheFieldsEdgeTheViewScrollsWhileTheMouseStaysThere) {
    ziehen(mitte(0, 0), {feld()->width() - 3, 100});
    for (int t = 0; t < 40 && sicht.xerst < 2; ++t) QTest::qWait(50);
    EXPECT_GE(sicht.xerst, 2);
    maus(QEvent::MouseButtonRelease, {-10, 100});
    const int erst = sicht.xerst;
    QTest::qWait(250);
    EXPECT_EQ(sicht.xerst, erst) << "the timer stops with the drag";
}

}  // namespace
