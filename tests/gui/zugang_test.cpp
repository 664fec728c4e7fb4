// What the real windows tell assistive technology through Qt's accessibility
// interface, and their tool tips.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "demofenster.h"
#include "plan/benennung.h"
#include "platform/qt/text.h"

using platform::qt::qtext;

namespace {

class Zugang : public Demofenster {
protected:
    Zugang() : Demofenster(8, 8, 2) {}
    QAccessibleInterface* feldzugang() { return QAccessible::queryAccessibleInterface(feld()); }
    // The accessible children of the field that are its cells.
    std::vector<QAccessibleInterface*> zellen() {
        std::vector<QAccessibleInterface*> z;
        QAccessibleInterface* f = feldzugang();
        for (int i = 0; i < f->childCount(); ++i)
            if (f->child(i)->role() == QAccessible::Cell) z.push_back(f->child(i));
        return z;
    }
};

TEST_F(Zugang, TheFieldIsATableOfTheCellsInViewNamedAsTheBoardNamesThem) {
    QAccessibleInterface* f = feldzugang();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->role(), QAccessible::Table);
    EXPECT_EQ(f->text(QAccessible::Name), qtext("Tafel, " + blattname(plan, 0)));
    const std::vector<QAccessibleInterface*> z = zellen();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0]->text(QAccessible::Name), qtext(zellname(plan, 0, 0, 0)));
    EXPECT_EQ(z[0]->parent(), f);
    EXPECT_EQ(f->indexOfChild(z[1]), f->childCount() - static_cast<int>(z.size()) + 1);
    // Where a cell lies on the screen, and the cell found there.
    const QRect r = z[1]->rect();
    EXPECT_EQ(r.topLeft(), feld()->mapToGlobal(QPoint(100, 0)));
    EXPECT_EQ(r.size(), QSize(100, 55));
    EXPECT_EQ(f->childAt(r.center().x(), r.center().y()), z[1]);

    QAccessibleInterface* x = QAccessible::queryAccessibleInterface(fenster(platform::randx));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->text(QAccessible::Name), "Spaltentitel");
    ASSERT_GT(x->childCount(), 0);
    EXPECT_EQ(x->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(x->child(0)->text(QAccessible::Name), qtext(spaltenname(plan, 0, 0)));
}

// The cursor cell has the focus while the field has it. (That each move is
// told, Qt shows only to a bridge of assistive technology, which the
// offscreen platform lacks.)
TEST_F(Zugang, TheCursorCellIsTheFocusWhileTheFieldHasIt) {
    ASSERT_TRUE(feld()->hasFocus());
    QTest::keyClick(feld(), Qt::Key_Right);
    QTest::keyClick(feld(), Qt::Key_Down);
    QAccessibleInterface* fokus = feldzugang()->focusChild();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->text(QAccessible::Name), qtext(zellname(plan, 1, 1, 0)));
    EXPECT_TRUE(fokus->state().focused);
    EXPECT_FALSE(zellen()[0]->state().focused);

    // A marked cell is selected.
    QTest::keyClick(feld(), Qt::Key_Space);
    EXPECT_EQ(fokus->state().selected, plan.tafel.kzelleaktiv(1, 1, 0));

    // Without the keyboard focus no cell has it.
    programm.hauptfenster().flaeche().setFocus();
    EXPECT_FALSE(fokus->state().focused);
    EXPECT_NE(feldzugang()->focusChild(), fokus);
}

TEST_F(Zugang, TheButtonsTheSheetLabelAndTheCardsHaveToolTips) {
    auto tipp = [](QWidget* w, QPoint p) {
        QHelpEvent e(QEvent::ToolTip, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &e);
        return QToolTip::text();
    };
    QWidget* m = programm.plattform.windows.widget(platform::knopfM);
    EXPECT_TRUE(tipp(m, {5, 5}).startsWith("M: ")) << tipp(m, {5, 5}).toStdString();
    QWidget* etikett = programm.plattform.windows.widget(platform::ecke2);
    EXPECT_TRUE(tipp(etikett, {5, 5}).startsWith(qtext(blattname(plan, 0) + " von 2")));
    EXPECT_EQ(tipp(feld(), mitte(2, 1)), qtext(zelltipp(plan, 2, 1, 0)));
}

}  // namespace
