/*
 * Shows the help file in a text browser window and jumps to the anchor a request asks for.
 * Requests for a context, the index or help on help all end in zeigen, which finds the file, makes
 * the window on first use and sets the browser's source. After that the window works on its own:
 * buttons, shortcuts and the search act on the browser, whose history switches the back and
 * forward buttons.
 */
#include "platform/qt/hilfe.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>

#include "platform/qt/text.h"

namespace platform::qt {
namespace {

QString dateiname(std::string_view file) {
    return QString::fromUtf8(file.data(), file.size());
}

// The help file as it was asked for, or where an installation keeps it when
// the program lies in a bin folder: its share/kw36 beside it.
QString finden(const QString& datei) {
    // With the program in /opt/kw/bin, a request for /opt/kw/bin/kw36.hlp gives
    // /opt/kw/share/kw36/kw36.hlp when only that one exists. An empty string means that neither
    // does.
    if (QFileInfo::exists(datei)) return datei;
    const QFileInfo f(datei);
    const QString geteilt = f.dir().filePath(QStringLiteral("../share/kw36/") + f.fileName());
    return QFileInfo::exists(geteilt) ? QDir::cleanPath(geteilt) : QString();
}

// The same file at another anchor.
QUrl stelle(const QUrl& quelle, const QString& name) {
    QUrl ziel = quelle;
    // Replaces an anchor the address already has: kw36.hlp#12 becomes kw36.hlp#index.
    ziel.setFragment(name);
    return ziel;
}

}  // namespace

Hilfefenster::Hilfefenster()
    : text_(new QTextBrowser(this)),
      zurueck_(new QPushButton(QString::fromUtf8("&Zurück"), this)),
      vor_(new QPushButton(QStringLiteral("&Vor"), this)),
      inhalt_(new QPushButton(QStringLiteral("&Inhalt"), this)),
      suche_(new QLineEdit(this)),
      ergebnis_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("KW36 Hilfe"));
    text_->setOpenExternalLinks(true);
    auto* suchen = new QLabel(QStringLiteral("&Suchen:"), this);
    suchen->setBuddy(suche_);
    suche_->setClearButtonEnabled(true);
    auto* leiste = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{zurueck_, vor_, inhalt_})
        leiste->addWidget(w);
    leiste->addSpacing(16);
    leiste->addWidget(suchen);
    leiste->addWidget(suche_, 1);
    leiste->addWidget(ergebnis_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(text_, 1);

    // The history is empty at first; from here on the browser's signals switch both buttons.
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);
    connect(text_, &QTextBrowser::backwardAvailable, zurueck_, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, vor_, &QWidget::setEnabled);
    connect(zurueck_, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(vor_, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(inhalt_, &QPushButton::clicked, this, [this] {
        // The file is taken from the page shown, so the contents are those of the help file that
        // is open.
        text_->setSource(stelle(text_->source(), QStringLiteral("index")),
                         QTextDocument::HtmlResource);
    });
    connect(suche_, &QLineEdit::returnPressed, this, &Hilfefenster::weitersuchen);
    // A message about the previous word no longer holds once the word changes.
    connect(suche_, &QLineEdit::textChanged, ergebnis_, &QLabel::clear);
    // Alt+Left and Alt+Right as in a browser, wherever the focus is.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, text_,
            &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, text_,
            &QTextBrowser::forward);
    // Closing only hides the window: the object, its page and its history stay until quit.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    setFocusProxy(text_);
}

void Hilfefenster::weitersuchen() {
    const QString wort = suche_->text();
    if (wort.isEmpty()) return;
    // From the top of the place shown, unless a place found is in view.
    if (!text_->viewport()->rect().contains(text_->cursorRect().center()))
        text_->setTextCursor(text_->cursorForPosition(QPoint(0, 0)));
    // A match is selected and the next find goes on behind it, so pressing Return again steps
    // through the text. When nothing follows, the cursor goes to the start for a second try; a
    // word that occurs once is therefore found again each time, and the message appears only when
    // both tries fail.
    const bool gefunden = text_->find(wort) || [&] {
        text_->moveCursor(QTextCursor::Start);
        return text_->find(wort);
    }();
    ergebnis_->setText(gefunden ? QString() : QStringLiteral("nicht gefunden"));
}

QString QtHilfe::eigenedatei() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kw36.hlp");
}

void QtHilfe::context(std::string_view file, int number) {
    // The number in decimal is the anchor's name: context 120 opens the anchor "120".
    zeigen(dateiname(file), QString::number(number));
}

void QtHilfe::index(std::string_view file) {
    zeigen(dateiname(file), QStringLiteral("index"));
}

void QtHilfe::helpOnHelp() {
    // A window that exists, even hidden, decides the file; toLocalFile drops the anchor of its
    // page. Without one the file beside the program is used.
    const QString datei = fenster_ ? fenster_->text().source().toLocalFile() : eigenedatei();
    zeigen(datei, QStringLiteral("hilfe"));
}

void QtHilfe::quit(std::string_view) {
    fenster_.reset();
}

void QtHilfe::zeigen(const QString& datei, const QString& anker) {
    // The file is looked up before the window is touched, so a page already open stays as it is
    // when the file is missing.
    const QString gefunden = finden(datei);
    if (gefunden.isEmpty()) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("KW36 Hilfe"),
                             QStringLiteral("Die Hilfedatei %1 kann nicht ge\u00f6ffnet werden!")
                                 .arg(QDir::toNativeSeparators(datei)));
        return;
    }
    if (!fenster_) {
        fenster_ = std::make_unique<Hilfefenster>();
        fenster_->resize(760, 680);
    }
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
    fenster_->text().setSource(stelle(QUrl::fromLocalFile(gefunden), anker),
                               QTextDocument::HtmlResource);
}

}  // namespace platform::qt
