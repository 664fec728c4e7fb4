/*
 * Shows the help file in a text browser at a chosen anchor. The public calls pick a file and an
 * anchor and pass them to zeigen, which creates the window at the first file it finds and reuses
 * it until quit deletes it.
 */
#include "platform/qt/hilfe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/qt/text.h"

namespace platform::qt {
namespace {

QString dateiname(std::string_view file) {
    return QString::fromUtf8(file.data(), file.size());
}

// The help file as it was asked for, or where an installation keeps it when
// the program lies in a bin folder: its share/kw36 beside it.
QString finden(const QString& datei) {
    if (QFileInfo::exists(datei)) return datei;
    const QFileInfo f(datei);
    // For /opt/bin/kw36.hlp this gives /opt/share/kw36/kw36.hlp once cleaned. An empty result
    // tells zeigen that neither file exists.
    const QString geteilt = f.dir().filePath(QStringLiteral("../share/kw36/") + f.fileName());
    return QFileInfo::exists(geteilt) ? QDir::cleanPath(geteilt) : QString();
}

}  // namespace

QString QtHilfe::eigenedatei() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kw36.hlp");
}

void QtHilfe::context(std::string_view file, int number) {
    zeigen(dateiname(file), QString::number(number));
}

void QtHilfe::index(std::string_view file) {
    zeigen(dateiname(file), QStringLiteral("index"));
}

void QtHilfe::helpOnHelp() {
    // An existing window keeps its present file; toLocalFile leaves out the anchor.
    const QString datei = fenster_ ? fenster_->source().toLocalFile() : eigenedatei();
    zeigen(datei, QStringLiteral("hilfe"));
}

void QtHilfe::quit(std::string_view) {
    fenster_.reset();
}

void QtHilfe::zeigen(const QString& datei, const QString& anker) {
    // The search comes first, so a failure leaves an existing window as it was. The warning names
    // the file asked for, not the second place tried.
    const QString gefunden = finden(datei);
    if (gefunden.isEmpty()) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("KW36 Hilfe"),
                             QStringLiteral("Die Hilfedatei %1 kann nicht ge\u00f6ffnet werden!")
                                 .arg(QDir::toNativeSeparators(datei)));
        return;
    }
    if (!fenster_) {
        fenster_ = std::make_unique<QTextBrowser>();
        fenster_->setWindowTitle(QStringLiteral("KW36 Hilfe"));
        fenster_->setOpenExternalLinks(true);
        fenster_->resize(760, 680);
    }
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
    QUrl ziel = QUrl::fromLocalFile(gefunden);
    ziel.setFragment(anker);
    // The type is given outright, so it does not depend on the file's ending.
    fenster_->setSource(ziel, QTextDocument::HtmlResource);
}

}  // namespace platform::qt
