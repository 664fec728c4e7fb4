#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>
#include <vector>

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
    int release() { return std::exchange(fd_, -1); }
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

bool writeAllAt(int fd, std::span<const std::uint8_t> bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// What the file from holds, written over the file to, which ends there; true
// when all of it is on the disk.
bool copyAll(int from, int to) {
    std::vector<std::uint8_t> buffer(1 << 16);
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        if (!writeAllAt(to, {buffer.data(), static_cast<std::size_t>(n)}, at)) return false;
        at += n;
    }
    return ::ftruncate(to, at) == 0 && ::fsync(to) == 0;
}

// The permissions the new file gets: the old file's, else the usual ones.
mode_t permissions(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A rename replaces a file whatever its mode: the user may replace only a
// file that he could open for writing (root any), or make a new one.
bool mayReplace(const std::filesystem::path& target) {
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

// The names of the new files of target begin with this: hidden, and plain
// to see whose they are.
std::string newFilePrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".kw36-";
}

// Removes the new files of target that a save which was killed left behind:
// regular files named by the prefix and the six characters of mkstemp.
void removeLeftovers(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const std::string prefix = newFilePrefix(target);
    const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code ec;
    for (fs::directory_iterator i(folder, ec), end; !ec && i != end; i.increment(ec)) {
        const std::string name = i->path().filename().string();
        const bool leftover = name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
                              std::all_of(name.begin() + prefix.size(), name.end(),
                                          [](unsigned char c) { return std::isalnum(c); }) &&
                              i->symlink_status(ec).type() == fs::file_type::regular;
        if (leftover) ::unlink(i->path().c_str());
    }
}

// Makes the rename itself durable; a folder that cannot be synced is no error.
void syncFolder(const std::filesystem::path& folder) {
    Descriptor d(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (d) ::fsync(d.get());
}

// Takes the system's lock on the open file; true when another program holds
// it. A file system without locks takes none: the file's text decides.
bool heldByAnother(int fd) {
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return r != 0 && errno == EWOULDBLOCK;
}

// The file open is the one that the name names now.
bool sameFile(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A new lock file with the text and its lock, under a temporary name
// beside path, which names it; -1 when none can be made.
int newLockFile(const std::string& path, std::string_view text, std::string& name) {
    const std::filesystem::path p(path);
    name = (p.parent_path() / (p.filename().string() + "-XXXXXX")).string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (::fchmod(fd, 0644) == 0 && !heldByAnother(fd) && writeAll(fd, {bytes, text.size()}))
        return fd;
    ::close(fd);
    ::unlink(name.c_str());
    return -1;
}

// A lock file with the system's lock on it, which goes when the descriptor
// is closed.
class HeldLock : public LockFile {
public:
    HeldLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~HeldLock() override { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    std::optional<std::string> read(std::size_t most) override {
        std::string text(most + 1, '\0');
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::pread(fd_, text.data() + done, text.size() - done, off_t(done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (done > most) return std::nullopt;
        text.resize(done);
        return text;
    }

    // A program that waits for the old file's lock finds the name naming
    // another file once it has it, and looks again.
    bool replace(std::string_view text) override {
        std::string name;
        const int fresh = newLockFile(path_, text, name);
        if (fresh < 0) return false;
        if (::rename(name.c_str(), path_.c_str()) != 0) {
            ::close(fresh);
            ::unlink(name.c_str());
            return false;
        }
        ::close(std::exchange(fd_, fresh));
        return true;
    }

    void remove() override {
        if (sameFile(fd_, path_)) ::unlink(path_.c_str());
    }

private:
    int fd_;
    std::string path_;
};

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

// The file written in place, for one whose owner or group a new file cannot
// be given: a copy of its old bytes, made beside it first, puts them back
// when the new ones cannot all be written, and goes once they are on the
// disk. A copy that cannot be put back stays, with the old bytes in it.
class InPlaceFile : public OutputFile {
public:
    InPlaceFile(int fd, int copy, std::string copyName)
        : fd_(fd), copy_(copy), copyName_(std::move(copyName)) {}
    ~InPlaceFile() override {
        if (!done_) restore();
    }
    bool write(std::span<const std::uint8_t> bytes) override {
        written_ = written_ && writeAllAt(fd_.get(), bytes, at_);
        at_ += static_cast<off_t>(bytes.size());
        return written_;
    }
    FileResult commit() override {
        done_ = true;
        if (written_ && ::ftruncate(fd_.get(), at_) == 0 && ::fsync(fd_.get()) == 0) {
            ::unlink(copyName_.c_str());
            return FileResult::ok;
        }
        restore();
        return FileResult::notWritten;
    }

private:
    void restore() {
        if (copyAll(copy_.get(), fd_.get())) ::unlink(copyName_.c_str());
    }

    Descriptor fd_, copy_;
    std::string copyName_;
    off_t at_ = 0;
    bool written_ = true;
    bool done_ = false;
};

// The target opened to be written in place, after the copy of its bytes.
std::unique_ptr<OutputFile> inPlace(const std::filesystem::path& target) {
    Descriptor d(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    std::string name = (target.parent_path() / (newFilePrefix(target) + "alt-XXXXXX")).string();
    if (!d) return nullptr;
    Descriptor copy(::mkostemp(name.data(), O_CLOEXEC));
    if (!copy) return nullptr;
    if (!copyAll(d.get(), copy.get())) {
        ::unlink(name.c_str());
        return nullptr;
    }
    return std::make_unique<InPlaceFile>(d.release(), copy.release(), std::move(name));
}

// A regular file opened for reading.
class OpenFile : public InputFile {
public:
    OpenFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    std::uint64_t size() const override { return size_; }
    std::size_t read(std::span<std::uint8_t> buffer) override {
        std::size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t n = ::read(fd_.get(), buffer.data() + done, buffer.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

private:
    Descriptor fd_;
    std::uint64_t size_;
};

}  // namespace

std::unique_ptr<InputFile> SystemFiles::open(const std::string& path) {
    // A device or a FIFO is refused before an open could wait for it; should
    // the name have been given to one in between, the open does not wait
    // (O_NONBLOCK, which means nothing for a regular file) and fstat refuses it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    Descriptor d(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!d || ::fstat(d.get(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    return std::make_unique<OpenFile>(d.release(), static_cast<std::uint64_t>(st.st_size));
}

std::unique_ptr<OutputFile> SystemFiles::create(const std::string& path) {
    std::filesystem::path target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        std::filesystem::path linked = std::filesystem::canonical(target, ec);
        if (!ec) target = linked;
    }
    if (std::filesystem::is_directory(target, ec) || !mayReplace(target)) return nullptr;
    removeLeftovers(target);
    std::string temp = (target.parent_path() / (newFilePrefix(target) + "XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return nullptr;
    // The new file takes the old one's owner and group; where the system
    // does not let it, the old one is written in place.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return inPlace(target);
    }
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

LockAttempt SystemFiles::lockFile(const std::string& path, std::string_view text) {
    using Result = LockAttempt::Result;
    // Once more when the file went, or came, or was replaced between the
    // steps.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0) {
            Descriptor d(fd);
            if (heldByAnother(d.get())) return {Result::held, nullptr, false};
            if (!sameFile(d.get(), path)) continue;
            return {Result::locked, std::make_unique<HeldLock>(d.release(), path), false};
        }
        // One that this user may not read is someone's all the same.
        if (errno == EACCES) return {Result::held, nullptr, false};
        if (errno != ENOENT) return {Result::impossible, nullptr, false};
        // None there: a new one takes the name, unless another took it first.
        std::string name;
        const int fresh = newLockFile(path, text, name);
        if (fresh < 0) return {Result::impossible, nullptr, false};
        const bool linked = ::link(name.c_str(), path.c_str()) == 0;
        const int error = errno;
        ::unlink(name.c_str());
        if (linked) return {Result::locked, std::make_unique<HeldLock>(fresh, path), true};
        ::close(fresh);
        if (error == EEXIST) continue;
        // A file system without hard links (FAT): the name is taken by
        // making it, and the text follows.
        Descriptor d(
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (!d) {
            if (errno == EEXIST) continue;
            return {Result::impossible, nullptr, false};
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        if (heldByAnother(d.get()) || ::fchmod(d.get(), 0644) != 0 ||
            !writeAll(d.get(), {bytes, text.size()})) {
            ::unlink(path.c_str());
            return {Result::impossible, nullptr, false};
        }
        return {Result::locked, std::make_unique<HeldLock>(d.release(), path), true};
    }
    return {Result::held, nullptr, false};
}

std::optional<FileStamp> SystemFiles::stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    const auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return FileStamp{static_cast<std::uint64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim),
                     static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

ProcessIdentity SystemFiles::identity() {
    ProcessIdentity ich;
    ich.process = static_cast<long>(::getpid());
    char puffer[4096];
    passwd eintrag{};
    passwd* gefunden = nullptr;
    if (::getpwuid_r(::geteuid(), &eintrag, puffer, sizeof puffer, &gefunden) == 0 && gefunden)
        ich.user = gefunden->pw_name;
    else
        ich.user = std::to_string(::geteuid());
    char rechner[256] = {};
    if (::gethostname(rechner, sizeof rechner - 1) == 0) ich.host = rechner;
    return ich;
}

bool SystemFiles::processAlive(long process) {
    // A process of another user answers EPERM: it runs all the same.
    return process > 0 && (::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH);
}

std::string SystemFiles::programFile() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

}  // namespace platform
