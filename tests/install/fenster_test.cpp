// The installer's window, offscreen: its layout, its keys and a whole installation.
#include "install/installfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "welt.h"

namespace {

using namespace testwelt;

// Answers every message box with OK and notes it, with what the copy panel showed.
class Meldungen {
public:
    // One message box, together with the state of the copy panel and its two path labels while the
    // box was open.
    struct Meldung {
        std::string titel;
        std::string text;
        bool panel;
        std::string quelle;
        std::string ziel;
    };
    std::vector<Meldung> liste;

    // A message box runs its own event loop and holds up the caller, so it is answered from a
    // timer that fires inside that loop. Create the object before the action that may open a box,
    // and keep the window alive as long as it.
    explicit Meldungen(QWidget& fenster) {
        uhr.setInterval(10);
        QObject::connect(&uhr, &QTimer::timeout, [this, &fenster] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Most ticks find no box; a box not yet visible is left for a later tick.
            if (box == nullptr || !box->isVisible()) return;
            auto* panel = fenster.findChild<QWidget*>("panel");
            // Noted before the click, because closing the box lets the installer go on and change
            // the labels.
            liste.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                             panel->isVisible(),
                             fenster.findChild<QLabel*>("quelle")->text().toStdString(),
                             fenster.findChild<QLabel*>("ziel")->text().toStdString()});
            box->button(QMessageBox::Ok)->click();
        });
        uhr.start();
    }

private:
    // Destroyed with the object, which ends the ticks, so the captured this is not used
    // afterwards.
    QTimer uhr;
};

// Compares the whole label and returns null when no button carries it.
QPushButton* knopf(QWidget& fenster, const char* text) {
    for (auto* k : fenster.findChildren<QPushButton*>())
        if (k->text() == QString::fromUtf8(text)) return k;
    return nullptr;
}

// Sends press and release straight to the widget, without the window system, and returns when both
// have been handled.
void taste(QWidget* ziel, int key) {
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}

void klick(QWidget* ziel) {
    const QPointF mitte = QRectF(ziel->rect()).center();
    const QPointF global = ziel->mapToGlobal(mitte);
    // The press already counts the left button as held, while the release below no longer does; a
    // push button reports its click on the release.
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}

class Fenster : public ::testing::Test {
protected:
    // Must come before fenster, which is built from welt.orte(); in reverse order the window is
    // also destroyed before its folders.
    Welt welt;
    Installfenster fenster{welt.orte()};

    void SetUp() override {
        fenster.show();
        fenster.activateWindow();
        QApplication::processEvents();
    }
};

TEST_F(Fenster, LooksAsStated) {
    EXPECT_EQ(fenster.windowTitle(), "Install KW36");
    EXPECT_EQ(fenster.size(), QSize(500, 500));
    QPushButton* install = knopf(fenster, "Install");
    QPushButton* abbrechen = knopf(fenster, "Abbrechen");
    ASSERT_NE(install, nullptr);
    ASSERT_NE(abbrechen, nullptr);
    EXPECT_EQ(install->geometry(), QRect(120, 430, 80, 30));
    EXPECT_EQ(abbrechen->geometry(), QRect(240, 430, 80, 30));
    auto* panel = fenster.findChild<QWidget*>("panel");
    EXPECT_EQ(panel->geometry(), QRect(100, 150, 300, 200));
    // The panel exists from the start but stays hidden until files are copied.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(fenster.findChild<QLabel*>("quelle")->geometry(), QRect(20, 70, 260, 20));
    EXPECT_EQ(fenster.findChild<QLabel*>("ziel")->geometry(), QRect(20, 110, 260, 20));
    EXPECT_EQ(fenster.focusWidget(), install);
}

TEST_F(Fenster, TabMovesTheFocusAndEnterPressesAbbrechen) {
    QPushButton* install = knopf(fenster, "Install");
    QPushButton* abbrechen = knopf(fenster, "Abbrechen");
    taste(fenster.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fenster.focusWidget(), abbrechen);
    taste(fenster.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fenster.focusWidget(), install);
    // Two buttons make up the round, so this third Tab leads back to Abbrechen, and Return below
    // must not start an installation.
    taste(fenster.focusWidget(), Qt::Key_Tab);

    // Here it proves that cancelling opens no box, and it would close one that did appear instead
    // of letting the test hang.
    Meldungen meldungen(fenster);
    taste(fenster.focusWidget(), Qt::Key_Return);

    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_FALSE(gibt(welt.ziel));
    EXPECT_FALSE(gibt(welt.daten));
}

TEST_F(Fenster, InstallCopiesTheSetAndSaysItIsDone) {
    schreibe(welt.set + "kw36", "#!/bin/sh\necho KW36\n", 0755);
    schreibe(welt.set + "readme.txt", "Liesmich");
    // The missing file stands in the middle, so the test shows that the files after it are still
    // copied.
    welt.ladeliste("kw36\nfehlt.pla\nreadme.txt\n");
    Meldungen meldungen(fenster);

    klick(knopf(fenster, "Install"));

    // The click returns only after both boxes were answered. Fatal, since the entries are read by
    // index.
    ASSERT_EQ(meldungen.liste.size(), 2u);
    const auto& fehlt = meldungen.liste[0];
    EXPECT_EQ(fehlt.titel, "Install");
    EXPECT_EQ(fehlt.text, "Die Datei \n" + welt.set + "fehlt.pla \nkann nicht geöffnet werden!");
    EXPECT_TRUE(fehlt.panel);
    EXPECT_EQ(fehlt.quelle, welt.set + "fehlt.pla");
    // The source label already names the missing file, but the target label still shows the file
    // before it: the failure comes before a new target is shown.
    EXPECT_EQ(fehlt.ziel, welt.ziel + "/kw36");
    EXPECT_EQ(meldungen.liste[1].titel, "Installmeldung");
    EXPECT_EQ(meldungen.liste[1].text, "Die Installation ist fertig!");

    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(lies(welt.ziel + "/kw36"), "#!/bin/sh\necho KW36\n");
    // The set's file was written with 0755, so the copy must keep the execute bits.
    EXPECT_EQ(modus(welt.ziel + "/kw36"), 0755u);
    EXPECT_EQ(lies(welt.ziel + "/readme.txt"), "Liesmich");
    EXPECT_TRUE(gibt(welt.daten + "/mime/packages/kw36.xml"));
    EXPECT_TRUE(gibt(welt.daten + "/applications/kw36.desktop"));
    EXPECT_TRUE(gibt(welt.konfig + "/menus/applications-merged/kw36.menu"));
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
