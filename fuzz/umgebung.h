#pragma once
// The system as the fuzz targets of the core see it: files held in memory,
// silent message boxes, a fixed machine and process. Nothing a target reads
// or writes reaches the disk, so one input leaves nothing behind for the next.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lauf.h"
#include "platform/basic/basic.h"

namespace fuzz {

class Speicherdateien : public platform::SystemFiles {
public:
    std::unique_ptr<platform::InputFile> open(const std::string& path) override;
    std::unique_ptr<platform::OutputFile> create(const std::string& path) override;
    void remove(const std::string& path) override { inhalt.erase(path); }
    // A lock of the system, held while the lock file's object lives; only
    // this process takes them.
    platform::LockAttempt lockFile(const std::string& path, std::string_view text) override;
    std::optional<platform::FileStamp> stamp(const std::string& path) override;
    platform::ProcessIdentity identity() override { return ich; }
    bool processAlive(long process) override { return laufend.contains(process); }

    std::map<std::string, std::vector<std::uint8_t>> inhalt;
    std::set<std::string> gesperrt;  // the lock files whose lock is held
    platform::ProcessIdentity ich{"fuzz", "pult", 4242};
    std::set<long> laufend{1, 4242};  // the processes of this machine that run
};

// Answers every message box with OK, and counts them.
class Stumm : public platform::MessageBoxes {
public:
    platform::Answer show(platform::WindowId, std::string_view, std::string_view, platform::Buttons,
                          platform::Icon) override {
        ++gezeigt;
        return platform::Answer::ok;
    }
    int gezeigt = 0;
};

// The files and message boxes of the target, installed as the program's
// with a memory budget; made once.
Speicherdateien& installieren();
Stumm& stumm();

}  // namespace fuzz
