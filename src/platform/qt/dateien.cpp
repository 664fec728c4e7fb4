#include "platform/qt/dateien.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/text.h"

namespace platform::qt {
namespace {

// A type as the dialog lists it: its name, which names its pattern in
// parentheses as the program's names do, else followed by the pattern.
QString typ(const FileFilter& f) {
    const QString name = qtext(f.name);
    return name.endsWith(QLatin1Char(')')) ? name : name + " (" + qtext(f.pattern) + ")";
}

bool ersetzen(QWidget* eltern, const QString& pfad) {
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Speichern unter"),
                      QStringLiteral("%1 ist bereits vorhanden.\nSoll die Datei ersetzt werden?")
                          .arg(QFileInfo(pfad).fileName()),
                      QMessageBox::NoButton, eltern);
    QPushButton* ja = frage.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    frage.setDefaultButton(frage.addButton(QStringLiteral("Nein"), QMessageBox::NoRole));
    frage.exec();
    return frage.clickedButton() == ja;
}

}  // namespace

std::optional<ChosenFile> QtFiles::saveDialog(WindowId owner, std::span<const FileFilter> filters) {
    return waehlen(owner, filters, true);
}

std::optional<ChosenFile> QtFiles::openDialog(WindowId owner, std::span<const FileFilter> filters) {
    return waehlen(owner, filters, false);
}

std::optional<ChosenFile> QtFiles::waehlen(WindowId owner, std::span<const FileFilter> filters,
                                           bool speichern) {
    QFileDialog d(windows_.widget(owner));
    // Qt's own dialog, so that its texts are German everywhere.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setWindowTitle(speichern ? QStringLiteral("Speichern unter") : QStringLiteral("\u00d6ffnen"));
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    d.setLabelText(QFileDialog::Accept,
                   speichern ? QStringLiteral("Speichern") : QStringLiteral("\u00d6ffnen"));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    QStringList typen;
    for (const FileFilter& f : filters) typen << typ(f);
    d.setNameFilters(typen);
    while (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        const QString pfad = d.selectedFiles().first();
        if (speichern && QFileInfo::exists(pfad) && !ersetzen(&d, pfad)) continue;
        return ChosenFile{pfad.toStdString(), QFileInfo(pfad).fileName().toStdString()};
    }
    return std::nullopt;
}

}  // namespace platform::qt
