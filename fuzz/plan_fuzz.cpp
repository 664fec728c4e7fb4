// Loads arbitrary bytes as a plan file. When they load, the plan is saved,
// the saved file loaded and saved again: both saves must be the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plan/planer.h"
#include "platform/basic/basic.h"

namespace {

// Files held in memory.
class MemoryFiles : public platform::SystemFiles {
public:
    std::unique_ptr<platform::InputFile> open(const std::string& path) override {
        auto f = contents.find(path);
        if (f == contents.end()) return nullptr;
        return std::make_unique<Alt>(f->second);
    }
    std::unique_ptr<platform::OutputFile> create(const std::string& path) override {
        return std::make_unique<Neu>(contents[path]);
    }
    std::map<std::string, std::vector<std::uint8_t>> contents;

private:
    class Alt : public platform::InputFile {
    public:
        explicit Alt(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
        std::uint64_t size() const override { return bytes_.size(); }
        std::size_t read(std::span<std::uint8_t> buffer) override {
            const std::size_t n = std::min(buffer.size(), bytes_.size() - pos_);
            std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), n, buffer.begin());
            pos_ += n;
            return n;
        }

    private:
        const std::vector<std::uint8_t>& bytes_;
        std::size_t pos_ = 0;
    };
    class Neu : public platform::OutputFile {
    public:
        explicit Neu(std::vector<std::uint8_t>& ziel) : ziel_(ziel) {}
        bool write(std::span<const std::uint8_t> bytes) override {
            bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
            return true;
        }
        platform::FileResult commit() override {
            ziel_ = std::move(bytes_);
            return platform::FileResult::ok;
        }

    private:
        std::vector<std::uint8_t>& ziel_;
        std::vector<std::uint8_t> bytes_;
    };
};

class Silent : public platform::MessageBoxes {
public:
    platform::Answer show(platform::WindowId, std::string_view, std::string_view, platform::Buttons,
                          platform::Icon) override {
        return platform::Answer::ok;
    }
};

MemoryFiles& installieren() {
    static platform::SystemMemory memory(std::size_t{512} << 20);
    static Silent messages;
    static MemoryFiles files;
    platform::Services& s = platform::services();
    s.memory = &memory;
    s.messageBoxes = &messages;
    s.files = &files;
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFiles& files = installieren();
    files.contents.clear();
    files.contents["in.pla"].assign(data, data + size);

    Fensterfrage frage(platform::mainWindow);
    Planer plan;
    plan.laden(frage, "in.pla", "in.pla");
    if (!plan.AbfrageAngelegt()) return 0;
    if (!plan.allesspeichern(frage, "eins.pla")) std::abort();

    Planer zweiter;
    zweiter.laden(frage, "eins.pla", "eins.pla");
    if (!zweiter.AbfrageAngelegt()) std::abort();
    zweiter.allesspeichern(frage, "zwei.pla");
    if (files.contents["eins.pla"] != files.contents["zwei.pla"]) std::abort();
    return 0;
}
