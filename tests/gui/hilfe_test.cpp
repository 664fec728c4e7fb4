/*
 * Tests the help window and the help file together, since the anchors, chapters and key names
 * looked for have to be in the file itself. A QtHilfe has no window until a call opens a help
 * file; later calls reuse that window and move its text to another anchor, until quit takes it
 * away. Scroll positions are read after events have been processed. Further tests cover where an
 * installed program finds its help and what is reported when there is none.
 */
#include "platform/qt/hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "benutzer.h"

namespace {

const std::string datei = KW36_HILFEDATEI;

TEST(Hilfe, TheHelpWindowShowsTheFileAtTheContextAsked) {
    platform::qt::QtHilfe hilfe;
    EXPECT_EQ(hilfe.fenster(), nullptr);
    hilfe.context(datei, 500);
    platform::qt::Hilfefenster* w = hilfe.fenster();
    ASSERT_NE(w, nullptr);
    QTextBrowser* f = &w->text();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "KW36 Hilfe");
    EXPECT_EQ(f->source().fragment(), "500");
    QApplication::processEvents();
    // Kept as the mark for the index check below: the index has to stand higher up in the same
    // text than the chapter on the keys.
    const int tastatur = f->verticalScrollBar()->value();
    EXPECT_GT(tastatur, 0) << "scrolled down to the keys";
    EXPECT_TRUE(f->toPlainText().contains("Tastatur"));

    hilfe.index(datei);
    QApplication::processEvents();
    EXPECT_EQ(hilfe.fenster(), w) << "one window";
    EXPECT_EQ(f->source().fragment(), "index");
    EXPECT_LT(f->verticalScrollBar()->value(), tastatur);

    // Back to where it was, as Alt+Left does it.
    QTest::keyClick(f, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(f->source().fragment(), "500");

    hilfe.helpOnHelp();
    EXPECT_EQ(f->source().fragment(), "hilfe");
    // helpOnHelp is given no file name, so it has to stay with the file that is already open.
    EXPECT_EQ(f->source().toLocalFile().toStdString(), datei);

    // The window is gone after this, so w and f must not be used any more.
    hilfe.quit(datei);
    EXPECT_EQ(hilfe.fenster(), nullptr);
}

// The window is worked without a mouse: its buttons by their access keys,
// the search field by Alt+S and Enter, Escape closes it.
TEST(Hilfe, ZurueckVorInhaltTheSearchAndEscape) {
    platform::qt::QtHilfe hilfe;
    hilfe.context(datei, 500);
    platform::qt::Hilfefenster& w = *hilfe.fenster();
    // Focus and access keys work in the active window, so the test cannot go on before the window
    // system has made this one active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTextBrowser& f = w.text();
    EXPECT_TRUE(f.hasFocus()) << "the text scrolls with the keys";
    EXPECT_FALSE(w.zurueck().isEnabled());
    EXPECT_FALSE(w.vor().isEnabled());
    for (QPushButton* b : {&w.zurueck(), &w.vor(), &w.inhalt()})
        EXPECT_EQ(b->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << b->text().toStdString();

    // An access key presses its button as a click does, a moment later.
    auto taste = [&](Qt::Key k, const char* dann) {
        // Waits up to two seconds for the anchor to change and gives false if it does not, so a
        // dead key fails the test instead of stopping it.
        QTest::keyClick(&w, k, Qt::AltModifier);
        return QTest::qWaitFor([&] { return f.source().fragment() == dann; }, 2000);
    };
    EXPECT_TRUE(taste(Qt::Key_I, "index"));
    EXPECT_TRUE(w.zurueck().isEnabled());
    // The history holds 500 and then index: Alt+Z goes back to 500, which makes the way forward
    // available, and Alt+V takes it to index again.
    EXPECT_TRUE(taste(Qt::Key_Z, "500"));
    EXPECT_TRUE(w.vor().isEnabled());
    EXPECT_TRUE(taste(Qt::Key_V, "index"));

    // The search finds the word from the place shown on, and again from the
    // top after the last one.
    hilfe.context(datei, 500);
    QApplication::processEvents();
    // The position in the text of what stands at the top left of the view. It counts characters
    // like the text cursor's position, so it can be compared with the place the search finds.
    const int tastatur = f.cursorForPosition(QPoint(0, 0)).position();
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(w.suche().hasFocus());
    QTest::keyClicks(&w.suche(), "Bild auf");
    QTest::keyClick(&w.suche(), Qt::Key_Return);
    const int erste = f.textCursor().position();
    // The words in the file may be joined by a no-break space, which is turned into a plain one
    // before comparing.
    EXPECT_EQ(f.textCursor().selectedText().replace(QChar::Nbsp, u' '), "Bild auf");
    EXPECT_GT(erste, tastatur) << "in the chapter shown, not the first in the file";
    QTest::keyClick(&w.suche(), Qt::Key_Return);
    EXPECT_NE(f.textCursor().position(), erste) << "the next place";
    // The limit of 50 makes a search that never comes round fail at the check below rather than
    // loop for ever.
    for (int i = 0; i < 50 && f.textCursor().position() != erste; ++i)
        QTest::keyClick(&w.suche(), Qt::Key_Return);
    EXPECT_EQ(f.textCursor().position(), erste) << "round again";
    // keyClicks adds to what is in the field, so the old word has to go first.
    w.suche().clear();
    QTest::keyClicks(&w.suche(), "xyzzy");
    QTest::keyClick(&w.suche(), Qt::Key_Return);
    const auto hinweise = w.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(hinweise.begin(), hinweise.end(),
                            [](QLabel* l) { return l->text() == "nicht gefunden"; }));

    QTest::keyClick(&w.suche(), Qt::Key_Escape);
    // Escape hides the window without destroying it, so w stays valid and the next call for help
    // shows the same window.
    EXPECT_FALSE(w.isVisible());
    hilfe.index(datei);
    EXPECT_TRUE(w.isVisible()) << "shown again";
}

// The table "Im Plan" of the chapter Tastatur names every key the field
// takes, each in a row of its own.
TEST(Hilfe, TheKeyboardTableListsEveryKeyOfTheField) {
    QFile f(QString::fromStdString(datei));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // The table is cut out between two anchors. indexOf gives -1 for a missing one, so both are
    // checked before mid uses them.
    const qsizetype von = html.indexOf("name=\"t-feld\""), bis = html.indexOf("name=\"t-maus\"");
    ASSERT_GT(von, 0);
    ASSERT_GT(bis, von);
    const QString tabelle = html.mid(von, bis - von);
    QStringList zeilen;
    // Splitting at the opening tag of the key cells leaves the text before the first cell as piece
    // 0, which mid(1) drops. From the other pieces the part up to the closing tag is kept.
    for (const QString& z : tabelle.split("<td class=\"k\">").mid(1))
        zeilen << z.left(z.indexOf("</td>"));
    for (const char* taste : {"Pfeil links",
                              "Pfeil rechts",
                              "Pfeil auf",
                              "Pfeil ab",
                              "Bild auf",
                              "Bild ab",
                              "Pos1",
                              "Ende",
                              "Strg+Pos1",
                              "Strg+Ende",
                              "Strg+Bild auf",
                              "Strg+Bild ab",
                              "Umschalt+Pfeiltasten",
                              "Leertaste",
                              "Return",
                              "F2",
                              "Entf",
                              "Escape",
                              "F3",
                              "Strg+Z",
                              "Strg+Y",
                              "Alt"}) {
        // A row counts if the key is one entry of its comma-separated list or begins the row and
        // is followed by a space. A row with just Strg+Pos1 therefore does not pass for Pos1, nor
        // Alt+Z for Alt.
        const bool da = std::any_of(zeilen.begin(), zeilen.end(), [&](const QString& z) {
            return z.split(", ").contains(QString::fromUtf8(taste)) ||
                   z.startsWith(QString::fromUtf8(taste) + " ");
        });
        EXPECT_TRUE(da) << taste;
    }
}

TEST(Hilfe, EveryContextOfTheMenuIsInTheFile) {
    platform::qt::QtHilfe hilfe;
    for (int kontext : {100, 200, 300, 400, 500}) {
        hilfe.context(datei, kontext);
        QApplication::processEvents();
        const QTextBrowser* f = &hilfe.fenster()->text();
        // The anchor is found: the view stands at a heading, not at the top.
        EXPECT_GT(f->verticalScrollBar()->value(), 0) << kontext;
    }
}

// An installed program lies in a bin folder and finds its help in share/kw36
// beside it, unless a help file lies beside the program itself.
TEST(Hilfe, AnInstalledProgramFindsTheHelpInItsShareFolder) {
    const QTemporaryDir wurzel;
    const QString daneben = wurzel.filePath("bin/kw36.hlp");
    const QString geteilt = wurzel.filePath("share/kw36/kw36.hlp");
    for (const QString& ordner : {QString("bin"), QString("share/kw36")})
        ASSERT_TRUE(QDir(wurzel.path()).mkpath(ordner));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(datei), geteilt));

    // A box saying that the file is missing would be closed and counted.
    int meldungen = 0;
    // A modal box runs an event loop of its own in which this timer goes on firing, so an
    // unexpected message cannot hold up the test.
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) ++meldungen, box->close();
    });
    waechter.start(10);
    platform::qt::QtHilfe hilfe;
    hilfe.index(daneben.toStdString());
    EXPECT_EQ(meldungen, 0);
    ASSERT_NE(hilfe.fenster(), nullptr);
    EXPECT_EQ(hilfe.fenster()->text().source().toLocalFile(), geteilt);

    // With both files there the one beside the program wins, and the same QtHilfe has to look
    // again instead of keeping to the file it found before.
    ASSERT_TRUE(QFile::copy(geteilt, daneben));
    hilfe.index(daneben.toStdString());
    EXPECT_EQ(hilfe.fenster()->text().source().toLocalFile(), daneben);
}

TEST(Hilfe, AMissingFileIsReported) {
    platform::qt::QtHilfe hilfe;
    QString text;
    // The answer has to be set up before the call, because index does not come back until the
    // message box is closed.
    Benutzer benutzer({[&](QDialog& d) {
        text = static_cast<QMessageBox&>(d).text();
        Benutzer::taste(d, Qt::Key_Return);
    }});
    hilfe.index("/nirgends/kw36.hlp");
    EXPECT_EQ(text,
              QString::fromUtf8("Die Hilfedatei /nirgends/kw36.hlp kann nicht geöffnet werden!"));
    EXPECT_EQ(hilfe.fenster(), nullptr);
}

}  // namespace
