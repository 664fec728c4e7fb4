// Printing through Qt into PDF files: the pages as pdftotext reads them, the
// print dialog and the abort dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include <QAction>
#include <QPrintPreviewWidget>

#include "app/start.h"
#include "benutzer.h"
#include "demoplan.h"
#include "plan/planer.h"
#include "platform/qt/drucker.h"
#include "print/drucken.h"
#include "print/tafeldruck.h"

namespace {

// Waits until the program has ended and returns only its standard output. One that cannot be
// started gives an empty text, which the callers treat as nothing found.
QString ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page.
QString seitentext(const QString& pdf, int seite) {
    // The same number as first and last page limits the output to one page, and the final "-"
    // sends it to standard output instead of a file.
    const QString n = QString::number(seite);
    return ausfuehren(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                       pdf, QStringLiteral("-")});
}

int seitenzahl(const QString& pdf) {
    // The label "Pages:" has six characters, hence mid(6); the blanks after it are trimmed before
    // the number is read.
    for (const QString& zeile : ausfuehren(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
        if (zeile.startsWith(QStringLiteral("Pages:"))) return zeile.mid(6).trimmed().toInt();
    // Not 0, so output without this line cannot be taken for a count of pages.
    return -1;
}

QString pdfinfo(const QString& pdf, const QString& feld) {
    // The colon belongs to the comparison, so a field whose name merely begins the same way does
    // not match. It is skipped together with the name.
    for (const QString& zeile : ausfuehren(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
        if (zeile.startsWith(feld + ':')) return zeile.mid(feld.size() + 1).trimmed();
    return {};
}

class Drucken : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without these tools
        // reports skipped tests and no failures.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
        ASSERT_TRUE(ordner.isValid());
    }
    // In the printed lines &S becomes the page number and &N the plan's name: page 2 is headed
    // "Kopf 2 WERKSTATT.PLA".
    static Seite seite() { return {2.0f, 2.0f, 2.0f, 2.0f, "Kopf &S &N", "Seite &S&R"}; }
    // The page setup and the plan's name of the program; its start reads its
    // own page setup.
    static void einrichten(Programm& p) {
        // Has to follow the construction of the program, which would otherwise overwrite these
        // values with its own.
        p.tafel.seite = seite();
        p.plan.planname = "WERKSTATT.PLA";
    }
    // What a printout shows besides its content, as the program's dialogs
    // hand it on; bezug without the program.
    static Druckbezug bezugvon(Programm& p) { return p.tafel.umfeld().druckbezug(); }
    // For the tests that hand a printer straight to the services and need no program.
    const Druckbezug bezug{seite(), "WERKSTATT.PLA"};
    // Lines "Zeile 1" ... "Zeile n", each with a TAB column.
    static std::string zeilen(int n) {
        std::string t;
        for (int i = 1; i <= n; ++i) t += "Zeile " + std::to_string(i) + "\tSpalte\r\n";
        return t;
    }
    QTemporaryDir ordner;
    // Initialised from ordner, so it must stay below it in the class.
    const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
};

// A printout that went as it should has nothing to say.
::testing::AssertionResult ohneMeldung(const Ergebnis& e) {
    // Only the first message is quoted when there are several; it is enough to name the cause in
    // the test's output.
    if (e.meldungen.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << e.meldungen[0].text;
}

// The pages of a PDF: each has its head and foot line with its number.
void kopfundfuss(const QString& pdf, int seiten) {
    // Counts the pages from 1 in step with the printed numbers, so it suits only files that begin
    // with page 1 and hold a single copy.
    for (int s = 1; s <= seiten; ++s) {
        const QString t = seitentext(pdf, s);
        EXPECT_TRUE(t.contains(QStringLiteral("Kopf %1 WERKSTATT.PLA").arg(s))) << s << "\n"
                                                                                << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Seite %1").arg(s))) << s << "\n" << t.toStdString();
    }
}

TEST_F(Drucken, ThePdfHasAPageForEachPageBreakWithItsHeadAndFootLines) {
    // With the file given in advance the printer asks nothing, so this test needs no Benutzer.
    platform::qt::QtDrucker drucker(pdf);
    platform::Services s = platform::services();
    s.printer = &drucker;
    // Declared after drucker and therefore gone before it, so the services do not keep pointing to
    // a printer that no longer exists.
    const platform::ServicesScope scope(s);
    // ".PAGE" on a line of its own starts a new page; two of them make three pages.
    EXPECT_TRUE(ohneMeldung(druckenvorlauf(platform::noWindow, bezug, true,
                                           "eins\r\n.PAGE\r\nzwei\r\n.PAGE\r\ndrei",
                                           Druckmodus::karte, "Karte")));
    EXPECT_EQ(seitenzahl(pdf), 3);
    // The plan's name goes into the document title of the PDF, not the name "Karte".
    EXPECT_EQ(pdfinfo(pdf, QStringLiteral("Title")), QStringLiteral("WERKSTATT.PLA"));
    kopfundfuss(pdf, 3);
    EXPECT_TRUE(seitentext(pdf, 2).contains(QStringLiteral("zwei")));
}

TEST_F(Drucken, ALongTextBreaksIntoPagesThatAllHaveTheirLines) {
    platform::qt::QtDrucker drucker(pdf);
    platform::Services s = platform::services();
    s.printer = &drucker;
    const platform::ServicesScope scope(s);
    EXPECT_TRUE(ohneMeldung(
        druckenvorlauf(platform::noWindow, bezug, true, zeilen(150), Druckmodus::karte, "Karte")));
    const int n = seitenzahl(pdf);
    // Only a lower limit, as the number of lines on a page depends on the fonts installed.
    ASSERT_GE(n, 3);
    kopfundfuss(pdf, n);
    // The last line must not be lost at the final page break.
    EXPECT_TRUE(seitentext(pdf, n).contains(QStringLiteral("Zeile 150")));
    // The page after the last one has no text, which confirms the count taken from pdfinfo.
    EXPECT_FALSE(seitentext(pdf, n + 1).contains(QStringLiteral("Seite")));
}

// The abort dialog while it is open.
QDialog* abbruchdialog() {
    // The abort dialog is found by its caption among all top-level windows, as the printing code
    // does not hand it out. Hidden ones are passed over, so null means that none is open at the
    // moment.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Druckausgabe"))
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

// The print dialog: the user chooses the PDF file, the pages when given,
// and prints; once the pages are being made, the step has its turn.
void indiedatei(QDialog& d, const QString& pdf, std::function<void()> waehrenddessen, int von = 0,
                int bis = 0, int exemplare = 1) {
    // "printers", "filename" and the other names belong to Qt's own print dialog. Each is checked,
    // so a dialog built differently fails here with a clear message.
    auto* drucker = d.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(drucker, nullptr);
    drucker->setCurrentIndex(drucker->count() - 1);  // "Print to File (PDF)" comes last
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    name->setText(pdf);
    // 0 for von leaves the choice at all pages.
    if (von) {
        auto* auswahl = d.findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* erste = d.findChild<QSpinBox*>(QStringLiteral("from"));
        auto* letzte = d.findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_NE(auswahl, nullptr);
        ASSERT_NE(erste, nullptr);
        ASSERT_NE(letzte, nullptr);
        // The range is chosen before its numbers are entered, in the order a user has to follow.
        auswahl->setChecked(true);
        erste->setValue(von);
        letzte->setValue(bis);
    }
    auto* anzahl = d.findChild<QSpinBox*>(QStringLiteral("copies"));
    ASSERT_NE(anzahl, nullptr);
    anzahl->setValue(exemplare);
    d.accept();
    // A timer of 0 fires the next time events are processed. By then the dialog has been accepted
    // and the job is running, so the step sees the program in the middle of printing. An empty
    // function is left out.
    if (waehrenddessen) QTimer::singleShot(0, waehrenddessen);
}

TEST_F(Drucken, ThePrintDialogChoosesThePdfFileAndTheWindowWaitsForTheJob) {
    Programm p("");
    einrichten(p);
    p.hauptfenster().show();
    bool gesperrt = false, abbruchbereit = false;
    Benutzer benutzer({[&](QDialog& d) {
        indiedatei(d, pdf, [&] {
            // Noted here and checked later, because the window is blocked only while the job runs.
            gesperrt = !p.hauptfenster().isEnabled();
            if (QDialog* a = abbruchdialog())
                for (auto* b : a->findChildren<QPushButton*>())
                    abbruchbereit = b->text() == QStringLiteral("Abbruch") && b->isEnabled();
        });
    }});
    EXPECT_TRUE(ohneMeldung(druckenvorlauf(platform::mainWindow, bezugvon(p), true, zeilen(150),
                                           Druckmodus::karte, "Karte")));
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(abbruchbereit);
    // The window must be released again, or the user could not go on working after a printout.
    EXPECT_TRUE(p.hauptfenster().isEnabled());
    EXPECT_EQ(abbruchdialog(), nullptr);
    EXPECT_GE(seitenzahl(pdf), 3);
    kopfundfuss(pdf, seitenzahl(pdf));
}

TEST_F(Drucken, ThePagesChosenInThePrintDialogAreTheOnesPrinted) {
    Programm p("");
    einrichten(p);
    // No step is needed during the job, so the function is null; 2 and 3 are the pages chosen from
    // four.
    Benutzer benutzer({[&](QDialog& d) { indiedatei(d, pdf, nullptr, 2, 3); }});
    EXPECT_TRUE(ohneMeldung(druckenvorlauf(
        platform::mainWindow, bezugvon(p), true,
        "eins\r\n.PAGE\r\nzwei\r\n.PAGE\r\ndrei\r\n.PAGE\r\nvier", Druckmodus::karte, "Karte")));
    ASSERT_EQ(seitenzahl(pdf), 2);
    // The first page in the file keeps the number 2. The numbers follow the whole document and do
    // not start afresh with the selection.
    EXPECT_TRUE(seitentext(pdf, 1).contains(QStringLiteral("Kopf 2 WERKSTATT.PLA")));
    EXPECT_TRUE(seitentext(pdf, 1).contains(QStringLiteral("zwei")));
    EXPECT_TRUE(seitentext(pdf, 2).contains(QStringLiteral("drei")));
    EXPECT_TRUE(seitentext(pdf, 2).contains(QStringLiteral("Seite 3")));
}

TEST_F(Drucken, EachCopyIsPrintedOnceFromPageOne) {
    Programm p("");
    einrichten(p);
    Benutzer benutzer({[&](QDialog& d) { indiedatei(d, pdf, nullptr, 0, 0, 2); }});
    EXPECT_TRUE(ohneMeldung(druckenvorlauf(platform::mainWindow, bezugvon(p), true,
                                           "eins\r\n.PAGE\r\nzwei", Druckmodus::karte, "Karte")));
    // Two pages in two copies make four.
    ASSERT_EQ(seitenzahl(pdf), 4);
    // Pages 1 and 3 each start a copy, so the order is 1, 2, 1, 2 and the numbering begins again
    // with each copy.
    for (int s : {1, 3}) {
        EXPECT_TRUE(seitentext(pdf, s).contains(QStringLiteral("Kopf 1 WERKSTATT.PLA"))) << s;
        EXPECT_TRUE(seitentext(pdf, s + 1).contains(QStringLiteral("Kopf 2 WERKSTATT.PLA"))) << s;
    }
}

TEST_F(Drucken, AbbruchEndsTheJobAtTheFirstPage) {
    Programm p("");
    einrichten(p);
    p.hauptfenster().show();
    Benutzer benutzer({[&](QDialog& d) {
        indiedatei(d, pdf, [] {
            QDialog* a = abbruchdialog();
            ASSERT_NE(a, nullptr);
            // The dialog's button is "Abbruch", as the test for the waiting window shows, so the
            // first one found will do.
            a->findChild<QPushButton*>()->click();
        });
    }});
    // Stopping on request is no error, so no message may come of it.
    EXPECT_TRUE(ohneMeldung(druckenvorlauf(platform::mainWindow, bezugvon(p), true, zeilen(150),
                                           Druckmodus::karte, "Karte")));
    EXPECT_TRUE(p.hauptfenster().isEnabled());
    EXPECT_EQ(abbruchdialog(), nullptr);
    // The page break in progress ended with the head line of page 2.
    EXPECT_EQ(seitenzahl(pdf), 2);
    EXPECT_TRUE(seitentext(pdf, 2).contains(QStringLiteral("Kopf 2")));
    // The second page has its head line but none of the 150 lines of text, so nothing more was
    // printed after the click.
    EXPECT_FALSE(seitentext(pdf, 2).contains(QStringLiteral("Zeile")));
}

}  // namespace

namespace {

// The print action of the print preview.
QAction* druckknopf(QDialog& d) {
    // The caption depends on whether Qt's texts are translated, so both forms are accepted.
    for (QAction* a : d.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Print") || a->text() == QStringLiteral("Drucken"))
            return a;
    return nullptr;
}

}  // namespace

// Two sheets of six columns of 100 pixels: 700 pixels, wider than A4
// within margins of 2 cm (17 cm, 627 pixels), so each is split into two
// pages; the preview shows them, and its print dialog prints two copies.
TEST_F(Drucken, TheBoardGoesThroughThePreviewIntoThePdf) {
    Programm p("");
    demoplanbauen(p.plan, 6, 6, 2);
    einrichten(p);
    int vorschau = 0;
    // Two steps for two dialogs. The second opens while the first is still inside trigger, so they
    // are nested and not one after the other.
    Benutzer benutzer({[&](QDialog& d) {
                           auto* seiten = d.findChild<QPrintPreviewWidget*>();
                           ASSERT_NE(seiten, nullptr);
                           vorschau = seiten->pageCount();
                           QAction* drucken = druckknopf(d);
                           ASSERT_NE(drucken, nullptr);
                           drucken->trigger();
                       },
                       [&](QDialog& d) { indiedatei(d, pdf, nullptr, 0, 0, 2); }});
    // Sheets 0 to 1, that is both of them. The last value, false, keeps the natural width; the
    // test for page width passes true.
    EXPECT_TRUE(
        ohneMeldung(tafelvorschau(platform::mainWindow, p.plan, bezugvon(p), {0, 1, false})));
    EXPECT_EQ(benutzer.gelaufen(), 2);
    // Two sheets of two pages each. The preview counts the pages of one copy only.
    EXPECT_EQ(vorschau, 4);
    // Two copies, each from page 1.
    ASSERT_EQ(seitenzahl(pdf), 8);
    // Page s and page s + 4 hold the same text when the second copy repeats the first as a whole,
    // with its numbers starting at 1 again.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(seitentext(pdf, s), seitentext(pdf, s + 4)) << s;
    kopfundfuss(pdf, 4);
}

// The preview's caption names the plan it shows, not the one printed before.
TEST_F(Drucken, ThePreviewsCaptionNamesThePlanItShows) {
    Programm p("");
    demoplanbauen(p.plan, 6, 6, 1);
    einrichten(p);
    QStringList titel;
    // The same step serves both previews. Rejecting closes the preview without printing, so no
    // print dialog follows.
    auto schliessen = [&](QDialog& d) {
        titel << d.windowTitle();
        d.reject();
    };
    Benutzer benutzer({schliessen, schliessen});
    tafelvorschau(platform::mainWindow, p.plan, bezugvon(p), {0, 0, false});
    // The name is changed between the two previews and bezugvon is asked again, so the second one
    // has to pick up the new name.
    p.plan.planname = "LAGER.PLA";
    tafelvorschau(platform::mainWindow, p.plan, bezugvon(p), {0, 0, false});
    // The size is asserted before the entries are read, as a missing preview would leave the list
    // too short.
    ASSERT_EQ(titel.size(), 2);
    EXPECT_TRUE(titel[0].contains(QStringLiteral("WERKSTATT.PLA"))) << titel[0].toStdString();
    EXPECT_TRUE(titel[1].contains(QStringLiteral("LAGER.PLA"))) << titel[1].toStdString();
    EXPECT_FALSE(titel[1].contains(QStringLiteral("WERKSTATT"))) << titel[1].toStdString();
}

TEST_F(Drucken, OnPageWidthEachSheetOfTheBoardIsOnePage) {
    Programm p("");
    demoplanbauen(p.plan, 6, 6, 2);
    einrichten(p);
    // Takes the place of the program's printer, so the board goes straight into the file without
    // preview or print dialog.
    platform::qt::QtDrucker drucker(pdf);
    platform::Services s = platform::services();
    s.printer = &drucker;
    const platform::ServicesScope scope(s);
    EXPECT_TRUE(ohneMeldung(tafelvorschau(platform::noWindow, p.plan, bezugvon(p), {0, 1, true})));
    // The same board gives four pages at its natural width. Fitted to the page, each sheet needs
    // only one.
    EXPECT_EQ(seitenzahl(pdf), 2);
}
