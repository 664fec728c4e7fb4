#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/basic/basic.h"

namespace platform {
namespace {

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes it now; false when the system reports an error (a write that
    // failed late).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// The permissions the new file gets: the old file's, else the usual ones.
mode_t permissions(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a folder that cannot be synced is no error.
void syncFolder(const std::filesystem::path& folder) {
    Descriptor d(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (d) ::fsync(d.get());
}

// The new file under a temporary name; commit renames it over the target.
class NewFile : public OutputFile {
public:
    NewFile(int fd, std::string temp, std::filesystem::path target)
        : fd_(fd), temp_(std::move(temp)), target_(std::move(target)) {}
    ~NewFile() override {
        if (!committed_) ::unlink(temp_.c_str());
    }
    bool write(std::span<const std::uint8_t> bytes) override {
        written_ = written_ && writeAll(fd_.get(), bytes);
        return written_;
    }
    FileResult commit() override {
        const bool synced = written_ && ::fsync(fd_.get()) == 0;
        if (!fd_.close() || !synced) return FileResult::notWritten;
        if (::rename(temp_.c_str(), target_.c_str()) != 0) return FileResult::notCreated;
        committed_ = true;
        syncFolder(target_.parent_path());
        return FileResult::ok;
    }

private:
    Descriptor fd_;
    std::string temp_;
    std::filesystem::path target_;
    bool written_ = true;
    bool committed_ = false;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> SystemFiles::read(const std::string& path) {
    Descriptor d(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!d || ::fstat(d.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > memory().freeSpace()) return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(d.get(), bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::unique_ptr<OutputFile> SystemFiles::create(const std::string& path) {
    std::filesystem::path target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        std::filesystem::path linked = std::filesystem::canonical(target, ec);
        if (!ec) target = linked;
    }
    if (std::filesystem::is_directory(target, ec)) return nullptr;
    std::string temp = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return nullptr;
    ::fchmod(fd, permissions(target));
    return std::make_unique<NewFile>(fd, std::move(temp), std::move(target));
}

std::string SystemFiles::temporary(std::string_view prefix) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) folder = "/tmp";
    std::string path = (folder / prefix).string() + "XXXXXX";
    Descriptor d(::mkstemp(path.data()));
    return d ? path : std::string();
}

void SystemFiles::remove(const std::string& path) {
    ::unlink(path.c_str());
}

std::string SystemFiles::programFile() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

}  // namespace platform
