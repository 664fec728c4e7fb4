#include "platform/qt/hilfe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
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
    QTextBrowser* f = hilfe.fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "KW36 Hilfe");
    EXPECT_EQ(f->source().fragment(), "500");
    QApplication::processEvents();
    const int tastatur = f->verticalScrollBar()->value();
    EXPECT_GT(tastatur, 0) << "scrolled down to the keys";
    EXPECT_TRUE(f->toPlainText().contains("Tastatur"));

    hilfe.index(datei);
    QApplication::processEvents();
    EXPECT_EQ(hilfe.fenster(), f) << "one window";
    EXPECT_EQ(f->source().fragment(), "index");
    EXPECT_LT(f->verticalScrollBar()->value(), tastatur);

    // Back to where it was, as Alt+Left does it.
    QTest::keyClick(f, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(f->source().fragment(), "500");

    hilfe.helpOnHelp();
    EXPECT_EQ(f->source().fragment(), "hilfe");
    EXPECT_EQ(f->source().toLocalFile().toStdString(), datei);

    hilfe.quit(datei);
    EXPECT_EQ(hilfe.fenster(), nullptr);
}

TEST(Hilfe, EveryContextOfTheMenuIsInTheFile) {
    platform::qt::QtHilfe hilfe;
    for (int kontext : {100, 200, 300, 400, 500}) {
        hilfe.context(datei, kontext);
        QApplication::processEvents();
        const QTextBrowser* f = hilfe.fenster();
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
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) ++meldungen, box->close();
    });
    waechter.start(10);
    platform::qt::QtHilfe hilfe;
    hilfe.index(daneben.toStdString());
    EXPECT_EQ(meldungen, 0);
    ASSERT_NE(hilfe.fenster(), nullptr);
    EXPECT_EQ(hilfe.fenster()->source().toLocalFile(), geteilt);

    ASSERT_TRUE(QFile::copy(geteilt, daneben));
    hilfe.index(daneben.toStdString());
    EXPECT_EQ(hilfe.fenster()->source().toLocalFile(), daneben);
}

TEST(Hilfe, AMissingFileIsReported) {
    platform::qt::QtHilfe hilfe;
    QString text;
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
