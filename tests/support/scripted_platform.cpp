/*
 * Implements the scripted services that need more than a line or two, and joins them in Platform.
 * Requests are recorded first and then answered from what the test has queued or set. File
 * dialogs, and questions in message boxes, fail the test when their queue is empty. Files does
 * real work in its own folder through SystemFiles, and puts refusals and short reads in front of
 * it where a test asks for them.
 */
#include "support/scripted_platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace scripted {

platform::Answer Messages::show(platform::WindowId owner, std::string_view text,
                                std::string_view caption, platform::Buttons buttons,
                                platform::Icon icon) {
    shown.push_back({owner, std::string(text), std::string(caption), buttons, icon});
    // A queued answer is used up by whichever box comes next, even one that has only an OK button,
    // so the queue must count those boxes too once it is filled.
    if (!script.empty()) {
        platform::Answer a = script.front();
        script.pop_front();
        return a;
    }
    if (buttons == platform::Buttons::ok) return platform::Answer::ok;
    ADD_FAILURE() << "unscripted question: " << caption << ": " << text;
    return platform::Answer::cancel;
}

bool Memory::obtain(std::size_t bytes) {
    // After failAt(3) the third request fails and the fourth is granted again. A refused request
    // adds nothing to the live counts, so it must not be released. With failAt_ at 0 no request
    // fails, as the count starts at 1.
    if (++requests == failAt_) return false;
    ++liveBlocks;
    liveBytes += bytes;
    return true;
}

// The caller must pass the size it obtained, or liveBytes no longer returns to 0 and may wrap,
// being unsigned.
void Memory::release(std::size_t bytes) {
    --liveBlocks;
    liveBytes -= bytes;
}

std::string Profile::read(std::string_view file, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxLength) {
    std::string value(fallback);
    auto f = files.find(std::string(file));
    if (f != files.end()) {
        auto v = f->second.find(std::string(section) + "/" + std::string(key));
        if (v != f->second.end()) value = v->second;
    }
    // The limit applies to the fallback as well as to a stored value.
    if (value.size() > maxLength) value.resize(maxLength);
    return value;
}

bool Profile::write(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view value) {
    files[std::string(file)][std::string(section) + "/" + std::string(key)] = value;
    return true;
}

// An invalidated rectangle does not count, even if it covers the whole window.
bool Windows::invalidated(platform::WindowId w) const {
    for (const Invalidation& i : invalidations)
        if (i.window == w && i.whole) return true;
    return false;
}

Files::Files() {
    static int count = 0;
    // The process ID separates test programs running at the same time, the counter several objects
    // within one program.
    folder = std::filesystem::temp_directory_path() /
             ("kw36-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(folder);
}

Files::~Files() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

namespace {

std::optional<platform::ChosenFile> nextAnswer(std::deque<std::optional<platform::ChosenFile>>& q,
                                               const char* dialog) {
    // A queued nullopt is a cancel that the test expects; an empty queue gives the caller the same
    // result but fails the test.
    if (q.empty()) {
        ADD_FAILURE() << "unscripted " << dialog << " dialog";
        return std::nullopt;
    }
    std::optional<platform::ChosenFile> a = q.front();
    q.pop_front();
    return a;
}

}  // namespace

std::optional<platform::ChosenFile> Files::saveDialog(platform::WindowId,
                                                      std::span<const platform::FileFilter> f,
                                                      const std::string& start) {
    // The filters are copied because the span only borrows them from the caller.
    filtersShown.emplace_back(f.begin(), f.end());
    foldersShown.push_back(start);
    return nextAnswer(saveAnswers, "save");
}

std::optional<platform::ChosenFile> Files::openDialog(platform::WindowId,
                                                      std::span<const platform::FileFilter> f,
                                                      const std::string& start) {
    filtersShown.emplace_back(f.begin(), f.end());
    foldersShown.push_back(start);
    return nextAnswer(openAnswers, "open");
}

namespace {

// A new file whose bytes never reach the disk.
class Refused : public platform::OutputFile {
public:
    // Both steps report the failure, so a caller that ignores the result of write still meets it
    // at commit.
    bool write(std::span<const std::uint8_t>) override { return false; }
    platform::FileResult commit() override { return platform::FileResult::notWritten; }
};

// A file that ends before its size says.
class Cut : public platform::InputFile {
public:
    Cut(std::unique_ptr<platform::InputFile> file, std::size_t limit)
        : file_(std::move(file)), left_(limit) {}
    std::uint64_t size() const override { return file_->size(); }
    std::size_t read(std::span<std::uint8_t> buffer) override {
        // With a limit of 10 and buffers of 8 bytes, the reads give at most 8, then 2, then 0,
        // while size still tells the full length.
        const std::size_t n = file_->read(buffer.first(std::min(buffer.size(), left_)));
        left_ -= n;
        return n;
    }

private:
    std::unique_ptr<platform::InputFile> file_;
    std::size_t left_;
};

}  // namespace

platform::LockAttempt Files::lockFile(const std::string& path, std::string_view text) {
    if (noLocks) return {platform::LockAttempt::Result::impossible, nullptr, false};
    return SystemFiles::lockFile(path, text);
}

std::unique_ptr<platform::InputFile> Files::open(const std::string& path) {
    std::unique_ptr<platform::InputFile> file = SystemFiles::open(path);
    // Only successful opens are counted. The limit is copied into the file here, so changing
    // readLimit later does not affect a file already open; a limit of 0 is a limit too and gives
    // no bytes.
    if (file) ++opened;
    if (!file || !readLimit) return file;
    return std::make_unique<Cut>(std::move(file), *readLimit);
}

std::unique_ptr<platform::OutputFile> Files::create(const std::string& path) {
    if (failWrite == platform::FileResult::notCreated) return nullptr;
    if (failWrite == platform::FileResult::notWritten) return std::make_unique<Refused>();
    return SystemFiles::create(path);
}

std::string Files::temporary(std::string_view prefix) {
    const std::string p = path(std::string(prefix) + "-temp" + std::to_string(++temporaries));
    // Creates the empty file at once, so the returned path exists before the caller writes to it.
    std::ofstream(p, std::ios::binary);
    return p;
}

std::string Files::put(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    const std::string p = path(name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return p;
}

std::string Files::copy(const std::string& from) {
    const std::filesystem::path quelle(from);
    const std::string p = path(quelle.filename().string());
    // A second copy under the same file name replaces the first; a source that does not exist
    // throws.
    std::filesystem::copy_file(quelle, p, std::filesystem::copy_options::overwrite_existing);
    return p;
}

// A missing file gives an empty vector, just as an empty file does.
std::vector<std::uint8_t> Files::get(std::string_view name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scope holds pointers to the other members. It is declared last, so they are constructed
// before it takes their addresses and are still alive when its destructor runs.
Platform::Platform()
    : scope_({.memory = &memory,
              .messageBoxes = &messages,
              .clock = &clock,
              .profile = &profile,
              .windows = &windows,
              .dialogs = &dialogs,
              .menus = &menus,
              .cursors = &cursors,
              .files = &files,
              .help = &help,
              .printer = &printer,
              .longWork = &longWork}) {}

}  // namespace scripted
