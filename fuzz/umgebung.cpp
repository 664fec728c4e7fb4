/*
 * Keeps the files of a fuzz target in one map from path to bytes. A reader looks straight into its
 * map entry, a writer gathers bytes of its own and puts them into the entry at commit, and a lock
 * object marks its path as held for as long as it lives. The map and the set of held paths are
 * shared by all of these objects, and installieren hands out the same store on every call, so a
 * target empties inhalt itself before each input.
 */
#include "umgebung.h"

#include <algorithm>
#include <string>
#include <utility>

namespace fuzz {
namespace {

class Alt : public platform::InputFile {
public:
    explicit Alt(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::size_t read(std::span<std::uint8_t> buffer) override {
        // A short read marks the end: 10 bytes read through a buffer of 8 give 8, then 2, then 0.
        const std::size_t n = std::min(buffer.size(), bytes_.size() - pos_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), n, buffer.begin());
        pos_ += n;
        return n;
    }

private:
    // Refers to the map entry without a copy, so the entry must outlive the reader; adding other
    // paths does not move it.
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

class Sperrdatei : public platform::LockFile {
public:
    Sperrdatei(Speicherdateien& dateien, std::string pfad)
        : dateien_(dateien), pfad_(std::move(pfad)) {
        dateien_.gesperrt.insert(pfad_);
    }
    ~Sperrdatei() override { dateien_.gesperrt.erase(pfad_); }
    std::optional<std::string> read(std::size_t most) override {
        const auto f = dateien_.inhalt.find(pfad_);
        // Contents longer than most are refused whole, not cut, and look to the caller like a
        // missing file.
        if (f == dateien_.inhalt.end() || f->second.size() > most) return std::nullopt;
        return std::string(f->second.begin(), f->second.end());
    }
    bool replace(std::string_view text) override {
        dateien_.inhalt[pfad_].assign(text.begin(), text.end());
        return true;
    }
    void remove() override { dateien_.inhalt.erase(pfad_); }

private:
    Speicherdateien& dateien_;
    std::string pfad_;
};

}  // namespace

std::unique_ptr<platform::InputFile> Speicherdateien::open(const std::string& path) {
    const auto f = inhalt.find(path);
    if (f == inhalt.end()) return nullptr;
    return std::make_unique<Alt>(f->second);
}

std::unique_ptr<platform::OutputFile> Speicherdateien::create(const std::string& path) {
    // A new path gets an empty entry at once, before any commit; an existing one keeps its old
    // bytes until then.
    return std::make_unique<Neu>(inhalt[path]);
}

platform::LockAttempt Speicherdateien::lockFile(const std::string& path, std::string_view text) {
    platform::LockAttempt a;
    if (gesperrt.contains(path)) {
        a.result = platform::LockAttempt::Result::held;
        return a;
    }
    // try_emplace leaves existing bytes alone, so a lock file left by another holder can still be
    // read, and created is true only when text went in.
    a.created = inhalt.try_emplace(path, text.begin(), text.end()).second;
    a.result = platform::LockAttempt::Result::locked;
    a.file = std::make_unique<Sperrdatei>(*this, path);
    return a;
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
    // The services keep plain pointers to these objects, hence static. The budget is 512 << 20 =
    // 536870912.
    static platform::SystemMemory memory(std::size_t{512} << 20);
    static Speicherdateien files;
    platform::Services& s = platform::services();
    s.memory = &memory;
    s.messageBoxes = &stumm();
    s.files = &files;
    return files;
}

}  // namespace fuzz
