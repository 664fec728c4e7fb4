// The dialogs of the Qt platform, built from a description of every kind of
// control, driven by keys and the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "benutzer.h"
#include "dialogs/readdialog.h"
#include "platform/canvas.h"
#include "platform/qt/dialoge.h"
#include "platform/qt/plattform.h"

using platform::Dialog;
using platform::Notify;

namespace {

// The controls stand in the order in which Tab is to visit them. "Abbrechen" has the id 3, and
// Escape must lead to it. List 20 is owner drawn in "probe" but not in "liste", so the same
// control number covers both ways of painting. "innen" is the dialog that button 60 opens over
// "probe".
const platform::Resources probe(
    "dialog probe \"Probe\" 200 140\n"
    "  label  -  \"&Name:\"  4 6 30 9\n"
    "  edit   10 \"\"        40 4 60 12 limit=5\n"
    "  list   20 \"\"        4 20 60 50 ownerdraw\n"
    "  combo  30 \"\"        70 20 60 60\n"
    "  radio  40 \"eins\"    140 20 50 10\n"
    "  radio  41 \"zwei\"    140 32 50 10\n"
    "  check  50 \"an\"      140 50 50 10\n"
    "  button 60 \"Mehr\"    4 110 40 14\n"
    "  button 1  \"OK\"      100 110 40 14 default\n"
    "  button 3  \"Abbrechen\" 150 110 45 14\n"
    "end\n"
    "dialog liste \"Liste\" 100 80\n"
    "  button 3 \"Abbrechen\" 50 62 45 14\n"
    "  list   20 \"\"        4 4 92 54\n"
    "end\n"
    "dialog innen \"Innen\" 100 40\n"
    "  button 1 \"OK\" 4 20 40 14 default\n"
    "  button 3 \"Abbrechen\" 50 20 45 14\n"
    "end\n"
    "menu probemenue\n"
    "  popup \"Bearbeiten\"\n"
    "    item 2630 \"Einf\xC3\xBCgen\"\n"
    "  end\n"
    "end\n");

// Chosen by item number modulo 3, so the first row is red, the second green and the third blue.
// The picture test expects just these values.
constexpr platform::Colour farben[] = {platform::rgb(255, 0, 0), platform::rgb(0, 160, 0),
                                       platform::rgb(0, 0, 255)};

// Fills every control and records what the user does.
class Probe : public platform::DialogProcedure {
public:
    // Everything set here comes from the program and must not reach command(); the mouse test
    // compares the full list of events to make sure of it.
    void init(Dialog& d) override {
        d.limitText(10, 5);
        for (const char* t : {"a", "b", "c"}) d.addItem(20, t);
        for (int i = 0; i < mehr; ++i) d.addItem(20, "");
        d.addItem(30, "Januar");
        d.addItem(30, "Februar");
        // Index 1 is "Februar", which the keyboard test finds again because it never changes the
        // combo box.
        d.select(30, 1);
        d.check(41, true);
        d.setMenu("probemenue");
        // Ends the dialog before it has been shown. Any value from 0 up is passed on as the
        // result; -1 leaves the dialog open.
        if (endeimstart >= 0) d.end(endeimstart);
    }
    void command(Dialog& d, int id, Notify n) override {
        // Recorded before anything is done about it, so the button that ends the dialog is the
        // last entry.
        ereignisse.push_back({id, n});
        if (id == 60) {
            // The inner dialog gets a Probe of its own, which keeps its events apart from the
            // outer ones. Its init and command also address controls such as 10, 20 and 30 that
            // "innen" does not have, so Dialog has to put up with unknown ids.
            Probe innen;
            verschachtelt = ReadDialog(d.window(), "innen", innen);
        }
        if (id == 1 || id == 3) {
            // The controls are read before d.end, while the dialog is still there to answer.
            text = d.text(10);
            liste = d.selected(20);
            monat = d.text(30);
            zwei = d.checked(41);
            an = d.checked(50);
            d.end(id == 1 ? 1 : 0);
        }
    }
    // 20 pixels for the owner-drawn list; the height test expects exactly this number.
    int measureItem(Dialog&, int control) override { return control == 20 ? 20 : 0; }
    void drawItem(Dialog&, const platform::DrawItem& i) override {
        // Without a pen the rectangle has no outline, so pixels near the edge of a row have the
        // brush colour too.
        i.canvas.setPen(platform::Pen::empty());
        i.canvas.setBrush(platform::Brush::solid(farben[i.item % 3]));
        i.canvas.rectangle(i.rect);
        gezeichnet.push_back(i.item);
    }
    void menuOpening(Dialog& d) override {
        ++menueoeffnungen;
        // Runs each time the menu is about to open, so the item is grey however the test had set
        // it before.
        d.enableMenuItem(2630, false);
    }

    int endeimstart = -1;
    int mehr = 0;  // items beyond the three
    std::vector<std::pair<int, Notify>> ereignisse;
    std::vector<int> gezeichnet;
    std::string text, monat;
    // -2 means that no button has read the list yet, as -1 is a real answer: nothing selected. In
    // the same way -1 in verschachtelt means that no inner dialog was opened.
    int liste = -2, verschachtelt = -1, menueoeffnungen = 0;
    bool zwei = false, an = false;
};

class Dialoge : public ::testing::Test {
protected:
    // The dialogs use the window table of plattform, which is why plattform is declared before
    // them.
    Dialoge() : dialoge(plattform.windows, probe) {
        // Starts from a copy of the current services and exchanges only the dialogs, so everything
        // else keeps working as before.
        platform::Services s = platform::services();
        s.dialogs = &dialoge;
        // The scope is optional because the services must be put together first. Being the last
        // member it is destroyed first, while dialoge still exists.
        scope.emplace(s);
    }
    int zeigen(Probe& p) { return ReadDialog(platform::noWindow, "probe", p); }
    platform::qt::QtPlattform plattform;
    platform::qt::QtDialogs dialoge;
    std::optional<platform::ServicesScope> scope;
};

TEST_F(Dialoge, AResourceThatIsNotThereCannotBeShown) {
    Probe p;
    // run tells a missing resource (-1) from a cancelled dialog (0). ReadDialog gives 0 for both,
    // so its callers simply see "not OK".
    EXPECT_EQ(dialoge.run(platform::noWindow, "fehlt", p), -1);
    EXPECT_EQ(ReadDialog(platform::noWindow, "fehlt", p), 0);
}

TEST_F(Dialoge, ADialogEndedWhileItOpensIsNotShown) {
    Probe p;
    p.endeimstart = 1;
    EXPECT_EQ(zeigen(p), 1);
    // A value other than 0 and 1 shows the difference: run hands the 7 through unchanged,
    // ReadDialog turns it into 0.
    p.endeimstart = 7;
    EXPECT_EQ(dialoge.run(platform::noWindow, "probe", p), 7);
    EXPECT_EQ(ReadDialog(platform::noWindow, "probe", p), 0) << "only 1 counts";
}

TEST_F(Dialoge, KeysFillTheControlsInTheirOrderAndEnterPressesTheDefault) {
    Probe p;
    std::vector<QString> fokusse;
    Benutzer benutzer({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Probe");
        Benutzer::tippen(d, "abcdefgh");  // at most five
        // Starting from the edit field, six Tabs reach the list, the combo box, the radio group,
        // the check box, "Mehr" and "OK". The two radio buttons count as one stop, so Return then
        // meets "OK".
        for (int i = 0; i < 6; ++i) {
            Benutzer::taste(d, Qt::Key_Tab);
            fokusse.push_back(Benutzer::fokus(d)->metaObject()->className());
        }
        Benutzer::taste(d, Qt::Key_Return);
    }});
    EXPECT_EQ(zeigen(p), 1);
    EXPECT_EQ(p.text, "abcde");
    EXPECT_EQ(fokusse, (std::vector<QString>{"QListWidget", "QComboBox", "QRadioButton",
                                             "QCheckBox", "QPushButton", "QPushButton"}));
    EXPECT_EQ(p.monat, "Februar");
    EXPECT_TRUE(p.zwei);
    ASSERT_FALSE(p.ereignisse.empty());
    // The first event comes from typing, which also shows that filling the controls in init was
    // not reported.
    EXPECT_EQ(p.ereignisse.front(), (std::pair{10, Notify::changed}));
    EXPECT_EQ(p.ereignisse.back(), (std::pair{1, Notify::clicked}));
}

TEST_F(Dialoge, EscapePressesAbbrechen) {
    Probe p;
    Benutzer benutzer({[](QDialog& d) { Benutzer::taste(d, Qt::Key_Escape); }});
    EXPECT_EQ(zeigen(p), 0);
    // Escape has to arrive as an ordinary click on button 3, so the procedure needs no separate
    // path for it.
    EXPECT_EQ(p.ereignisse.back(), (std::pair{3, Notify::clicked}));
}

TEST_F(Dialoge, TheMouseOnListComboRadioAndCheck) {
    Probe p;
    Benutzer benutzer({[&](QDialog& d) {
        auto* liste = d.findChild<QListWidget*>();
        // The rectangle of an item is given in coordinates of the viewport, so the click must go
        // to the viewport and not to the list itself.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(2)).center());
        auto* kombi = d.findChild<QComboBox*>();
        kombi->setCurrentIndex(0);
        // setCurrentIndex does not send activated, which Qt keeps for choices of the user, so the
        // test sends it by hand.
        emit kombi->activated(0);  // as the user's choice in the list does
        for (QRadioButton* r : d.findChildren<QRadioButton*>())
            if (r->text() == "eins") r->click();
        d.findChild<QCheckBox*>()->click();
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "OK") b->click();
    }});
    EXPECT_EQ(zeigen(p), 1);
    EXPECT_EQ(p.liste, 2);
    EXPECT_EQ(p.monat, "Januar");
    EXPECT_FALSE(p.zwei) << "one radio button of a group";
    EXPECT_TRUE(p.an);
    // One entry for each action in its order. Choosing "eins" also switches "zwei" off, but only
    // the button that was clicked is reported.
    const std::vector<std::pair<int, Notify>> soll = {{20, Notify::selectionChanged},
                                                      {30, Notify::selectionChanged},
                                                      {40, Notify::clicked},
                                                      {50, Notify::clicked},
                                                      {1, Notify::clicked}};
    EXPECT_EQ(p.ereignisse, soll) << "the program's own changes are not reported";
}

TEST_F(Dialoge, OwnerDrawnItemsHaveTheirMeasuredHeightAndTheProceduresPicture) {
    Probe p;
    QImage bild;
    int hoehe = 0;
    QRect zweites;
    Benutzer benutzer({[&](QDialog& d) {
        auto* liste = d.findChild<QListWidget*>();
        hoehe = liste->visualItemRect(liste->item(0)).height();
        zweites = liste->visualItemRect(liste->item(1));

        // Converted so that each pixel is a plain opaque value that can be compared with qRgb.
        bild = liste->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Benutzer::taste(d, Qt::Key_Escape);
    }});
    zeigen(p);
    EXPECT_EQ(hoehe, 20);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.pixel(zweites.center()), qRgb(0, 160, 0));
    // Going up 20 pixels from 2 below the top of the second row lands 2 below the top of the
    // first, which is red. A row of another height would put the point elsewhere.
    EXPECT_EQ(bild.pixel(zweites.left() + 2, zweites.top() + 2 - 20), qRgb(255, 0, 0));
    EXPECT_FALSE(p.gezeichnet.empty());
}

TEST_F(Dialoge, OwnerDrawnItemsAreAsWideAsTheListShowsAndNeverScrollSideways) {
    Probe p;
    // Together with the three from init these are 23 rows of 20 pixels, 460 in all, far more than
    // the list can show. The vertical scroll bar then takes some of the width, and the rows must
    // be measured without it.
    p.mehr = 20;  // the list scrolls up and down
    int breite = 0, sichtbar = 0;
    // Starts as true, so the test also fails if the step never ran.
    bool seitwaerts = true;
    Benutzer benutzer({[&](QDialog& d) {
        auto* liste = d.findChild<QListWidget*>();
        breite = liste->visualItemRect(liste->item(1)).width();
        sichtbar = liste->viewport()->width();
        seitwaerts = liste->horizontalScrollBar()->isVisible();
        Benutzer::taste(d, Qt::Key_Escape);
    }});
    zeigen(p);
    EXPECT_EQ(breite, sichtbar);
    EXPECT_FALSE(seitwaerts);
}

TEST_F(Dialoge, AListWithOnlyTheFocusOnAnItemHasChosenNone) {
    Probe p;
    Benutzer benutzer({[](QDialog& d) {
        auto* liste = d.findChild<QListWidget*>();
        liste->setFocus();
        // NoUpdate moves the current row without selecting it, which is the state a list has when
        // it merely receives the focus.
        liste->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "OK") b->click();
    }});
    EXPECT_EQ(zeigen(p), 1);
    // -1 shows that the procedure asks for the selection and not for the current row.
    EXPECT_EQ(p.liste, -1);
    for (auto [id, n] : p.ereignisse) EXPECT_NE(id, 20) << "nothing chosen, nothing reported";
}

TEST_F(Dialoge, TheDialogsMenuAsksBeforeItOpensAndGivesItsCommands) {
    Probe p;
    bool grau = false;
    Benutzer benutzer({[&](QDialog& d) {
        auto* bar = d.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QMenu* bearbeiten = bar->actions()[0]->menu();
        EXPECT_EQ(bearbeiten->title(), "Bearbeiten");
        // Enabled first, so that grey afterwards can only come from menuOpening.
        bearbeiten->actions()[0]->setEnabled(true);
        // popup announces the opening before it shows the menu and returns at once, so the state
        // can be read on the next line. exec would wait for a choice.
        bearbeiten->popup(d.mapToGlobal(QPoint(0, 0)));
        grau = !bearbeiten->actions()[0]->isEnabled();
        bearbeiten->hide();
        // Enabled again because Qt ignores trigger on a disabled action.
        bearbeiten->actions()[0]->setEnabled(true);
        bearbeiten->actions()[0]->trigger();
        Benutzer::taste(d, Qt::Key_Escape);
    }});
    zeigen(p);
    // Triggering the item directly does not open the menu, so only popup is counted.
    EXPECT_EQ(p.menueoeffnungen, 1);
    EXPECT_TRUE(grau);
    EXPECT_EQ(p.ereignisse.front(), (std::pair{2630, Notify::clicked}));
}

TEST_F(Dialoge, ADialogOpensAnotherOverItself) {
    Probe p;
    QWidget* aussen = nullptr;
    QWidget* eltern = nullptr;
    Benutzer benutzer({
        [&](QDialog& d) {
            aussen = &d;
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == "Mehr") b->click();
            // click returns only after the inner dialog has closed, so this Return goes to the
            // outer one and presses its default button.
            Benutzer::taste(d, Qt::Key_Return);
        },
        [&](QDialog& d) {
            eltern = d.parentWidget();
            EXPECT_EQ(d.windowTitle(), "Innen");
            Benutzer::taste(d, Qt::Key_Return);
        },
    });
    EXPECT_EQ(zeigen(p), 1);
    // The result of "innen", whose "OK" was pressed with Return in the second step.
    EXPECT_EQ(p.verschachtelt, 1);
    // Only the addresses are compared, as both dialogs are closed by now.
    EXPECT_EQ(eltern, aussen);
}

// The first line of an image that is not all of the colour of its top right
// corner; the height when there is none.
int ersteTintenzeile(const QImage& bild) {
    // The text starts at the left, so the top right corner shows the background even where the
    // first line holds ink.
    const QRgb grund = bild.pixel(bild.width() - 1, 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != grund) return y;
    return bild.height();
}

// The rows of a list that Qt draws hold the dots of capital umlauts, which
// reach above the ascent the font reports: "\xD6l" does not read "Ol", and
// its dots stand clear of the row's top edge.
TEST_F(Dialoge, ListRowsShowTheDotsOfCapitalUmlauts) {
    struct Zwei : platform::DialogProcedure {
        void init(Dialog& d) override {
            d.addItem(20, "\xD6l");
            d.addItem(20, "Ol");
        }
        // Only "Abbrechen" ends this dialog, as "liste" has no other button.
        void command(Dialog& d, int id, Notify) override {
            if (id == 3) d.end(0);
        }
    } zwei;
    QImage oel, ol;
    Benutzer benutzer({[&](QDialog& d) {
        auto* liste = d.findChild<QListWidget*>();
        const QImage bild = liste->viewport()->grab().toImage();
        // Both rows are cut from one picture of the viewport, so their line numbers count from the
        // top of each row and can be compared.
        oel = bild.copy(liste->visualItemRect(liste->item(0)));
        ol = bild.copy(liste->visualItemRect(liste->item(1)));
        Benutzer::taste(d, Qt::Key_Escape);
    }});
    ReadDialog(platform::noWindow, "liste", zwei);
    ASSERT_FALSE(oel.isNull());
    // A value of 0 would mean that the dots touch the upper edge and may be cut off.
    EXPECT_GT(ersteTintenzeile(oel), 0);
    // The dots must begin higher than the bare letter. If they were missing, both rows would start
    // on the same line.
    EXPECT_LT(ersteTintenzeile(oel), ersteTintenzeile(ol));
}

}  // namespace
