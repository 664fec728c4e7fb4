/*
 * Draws the installer's window and is itself the display that the installation reports to. The
 * Install button runs install::installieren directly in its click handler, passing the window as
 * the Anzeige. The event loop does not get control back until that returns, so the methods that
 * change the copy panel process pending events themselves, through sichtbar. Afterwards the window
 * closes.
 */
#include "install/installfenster.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "install/xdg.h"

namespace {

// The info text, one entry a line; an empty entry leaves a blank line.
const char* const infotext[] = {
    "Installationsprogramm für KW36",
    "Plantafel am Bildschirm",
    "Install-Version 1.02 vom 04.01.1995",
    "Install KW36 kopiert das Programm KW36 sowie alle dazu benötigten",
    "Dateien und Beispieldateien von einem Installationslaufwerk",
    "in das Verzeichnis ~/kw36 .",
    "Danach folgt die Eintragung in die Datei -mimeapps.list- :",
    "Im Abschnitt: [Default Applications]",
    "Die Eintragung für *.pla und *.tpl:",
    "application/x-kw36-plan=kw36.desktop;",
    "",
    "Im Anwendungsmenü wird ein Menüordner KW36",
    "angelegt mit KW36, seiner Hilfe und seiner Liesmich-Datei.",
};

// Bytes that are not valid UTF-8 appear as replacement characters; this affects only what is
// shown.
QString qt(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A push button that Enter presses as well as Space.
class Knopf : public QPushButton {
public:
    Knopf(const char* beschriftung, QWidget* eltern) : QPushButton(beschriftung, eltern) {}

protected:
    // A QPushButton answers Enter by itself only as a default or auto-default button, which it
    // becomes unasked only inside a dialog; this window is a plain QWidget. Return is the main
    // key, Enter the one on the keypad.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

// The copy panel: "Es wird die Datei" <source> "nach" <target> "übertragen.", on the
// window colour so that the info text does not shine through.
class Kopierpanel : public QFrame {
public:
    explicit Kopierpanel(QWidget* eltern) : QFrame(eltern) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        const auto zeile = [&](int y, const char* text) {
            p.drawText(QRect(10, y, 280, 20), Qt::AlignCenter, QString::fromUtf8(text));
        };
        // These rows leave y 70 to 90 and 110 to 130 free for the two path fields, which are
        // children of the panel.
        zeile(10, "Es wird die Datei");
        zeile(90, "nach");
        zeile(170, "übertragen.");
    }
};

// A field that shows a path; one too long for it loses its middle, so that the
// file name at its end stays in sight.
class Pfadfeld : public QLabel {
public:
    explicit Pfadfeld(QWidget* eltern) : QLabel(eltern) {}

protected:
    // Shortens the path anew at each paint, while text() keeps it whole. QLabel's own painting is
    // left out, since it would draw the uncut path as well.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect feld = contentsRect();
        p.drawText(feld, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideMiddle, feld.width()));
    }
};

}  // namespace

Installfenster::Installfenster(install::Orte orte_) : orte(std::move(orte_)) {
    setWindowTitle(QString::fromUtf8("Install KW36"));
    setFixedSize(500, 500);

    // The widgets belong to their parents, which delete them; the pointers kept here own nothing.
    panel = new Kopierpanel(this);
    panel->setObjectName("panel");
    panel->setGeometry(100, 150, 300, 200);
    // A child hidden explicitly stays hidden when its window is shown, until panelZeigen.
    panel->hide();
    quelle = new Pfadfeld(panel);
    quelle->setObjectName("quelle");
    quelle->setGeometry(20, 70, 260, 20);
    ziel = new Pfadfeld(panel);
    ziel->setObjectName("ziel");
    ziel->setGeometry(20, 110, 260, 20);

    installKnopf = new Knopf("Install", this);
    installKnopf->setGeometry(120, 430, 80, 30);
    abbrechenKnopf = new Knopf("Abbrechen", this);
    abbrechenKnopf->setGeometry(240, 430, 80, 30);
    installKnopf->setFocus();

    connect(installKnopf, &QPushButton::clicked, this, [this] { install(); });
    connect(abbrechenKnopf, &QPushButton::clicked, this, [this] { close(); });
}

void Installfenster::install() {
    // Before :: the compiler looks only for namespaces and types, so this finds the namespace and
    // not the method of the same name.
    install::installieren(*this, orte);
    close();
}

void Installfenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    int y = 10;
    for (const char* zeile : infotext) {
        p.drawText(QRect(10, y, 480, 20), Qt::AlignCenter, QString::fromUtf8(zeile));
        y += 20;
    }
}

void Installfenster::meldung(const std::string& text, const std::string& titel) {
    // Once the window is hidden the box gets no parent and stands on its own.
    QMessageBox box(QMessageBox::NoIcon, qt(titel), qt(text), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

void Installfenster::panelZeigen() {
    panel->show();
    sichtbar();
}

void Installfenster::quelleZeigen(const std::string& pfad) {
    quelle->setText(qt(pfad));
    sichtbar();
}

void Installfenster::zielZeigen(const std::string& pfad) {
    ziel->setText(qt(pfad));
    sichtbar();
}

void Installfenster::fensterVerbergen() {
    hide();
}

void Installfenster::sichtbar() {
    // Handles what is pending, repaints included. User input stays queued during this call, so a
    // click cannot start a second installation inside the running one or close the window midway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
