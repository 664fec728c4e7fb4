#include "umgebung.h"

#include <algorithm>

namespace fuzz {
namespace {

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

}  // namespace

std::unique_ptr<platform::InputFile> Speicherdateien::open(const std::string& path) {
    const auto f = inhalt.find(path);
    if (f == inhalt.end()) return nullptr;
    return std::make_unique<Alt>(f->second);
}

std::unique_ptr<platform::OutputFile> Speicherdateien::create(const std::string& path) {
    return std::make_unique<Neu>(inhalt[path]);
}

platform::CreateResult Speicherdateien::createExclusive(const std::string& path,
                                                        std::string_view text) {
    if (!inhalt.try_emplace(path, text.begin(), text.end()).second)
        return platform::CreateResult::exists;
    return platform::CreateResult::created;
}

std::optional<platform::FileStamp> Speicherdateien::stamp(const std::string& path) {
    const auto f = inhalt.find(path);
    if (f == inhalt.end()) return std::nullopt;
    return platform::FileStamp{f->second.size(), 0};
}

Stumm& stumm() {
    static Stumm s;
    return s;
}

Speicherdateien& installieren() {
    static platform::SystemMemory memory(std::size_t{512} << 20);
    static Speicherdateien files;
    platform::Services& s = platform::services();
    s.memory = &memory;
    s.messageBoxes = &stumm();
    s.files = &files;
    return files;
}

}  // namespace fuzz
