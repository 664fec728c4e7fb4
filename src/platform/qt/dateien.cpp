#include "platform/qt/dateien.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "platform/qt/text.h"

namespace platform::qt {
namespace {

// A type as the dialog lists it: its name, which names its pattern in
// parentheses as the program's names do, else followed by the pattern.
QString typ(const FileFilter& f) {
    const QString name = qtext(f.name);
    return name.endsWith(QLatin1Char(')')) ? name : name + " (" + qtext(f.pattern) + ")";
}

}  // namespace

std::optional<ChosenFile> QtFiles::saveDialog(WindowId owner, std::span<const FileFilter> filters,
                                              const std::string& folder) {
    return waehlen(owner, filters, folder, true);
}

std::optional<ChosenFile> QtFiles::openDialog(WindowId owner, std::span<const FileFilter> filters,
                                              const std::string& folder) {
    return waehlen(owner, filters, folder, false);
}

std::optional<ChosenFile> QtFiles::waehlen(WindowId owner, std::span<const FileFilter> filters,
                                           const std::string& folder, bool speichern) {
    QFileDialog d(windows_.widget(owner));
    if (!folder.empty()) d.setDirectory(QString::fromStdString(folder));
    // Qt's own dialog, so that its texts are German everywhere.
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The program asks itself before a file is replaced, once it has
    // completed the name.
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
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString pfad = d.selectedFiles().first();
    const auto typ =
        static_cast<std::size_t>(std::max<qsizetype>(0, typen.indexOf(d.selectedNameFilter())));
    return ChosenFile{pfad.toStdString(), QFileInfo(pfad).fileName().toStdString(), typ};
}

}  // namespace platform::qt
