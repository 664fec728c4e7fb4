#pragma once
// The file dialogs of Qt with German texts; reading and writing files and
// the temporary files are the system's (platform/basic).
#include "platform/basic/basic.h"
#include "platform/files.h"
#include "platform/qt/fenster.h"

namespace platform::qt {

class QtFiles : public SystemFiles {
public:
    explicit QtFiles(QtWindows& w) : windows_(w) {}
    std::optional<ChosenFile> saveDialog(WindowId owner, std::span<const FileFilter> filters,
                                         const std::string& folder) override;
    std::optional<ChosenFile> openDialog(WindowId owner, std::span<const FileFilter> filters,
                                         const std::string& folder) override;

private:
    std::optional<ChosenFile> waehlen(WindowId owner, std::span<const FileFilter> filters,
                                      const std::string& folder, bool speichern);
    QtWindows& windows_;
};

}  // namespace platform::qt
