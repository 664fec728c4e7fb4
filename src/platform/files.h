#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/window.h"

namespace platform {

// One entry of a file dialog's type list: its name and its pattern.
struct FileFilter {
    std::string name;     // "Plandatei (*.pla)"
    std::string pattern;  // "*.pla"
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// The file the user chose: its full path, its name without the folder, and
// the type chosen (its place in the list of filters).
struct ChosenFile {
    std::string path;
    std::string title;
    std::size_t filter = 0;
    friend bool operator==(const ChosenFile&, const ChosenFile&) = default;
};

enum class FileResult {
    ok,
    notCreated,  // the new file could not be made (no such folder, no right to write)
    notWritten,  // it could not be written completely (the disk is full)
};

// A new file being written beside the one it is to replace. Going without
// commit, it is removed and the old file stays as it was.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    // Appends the bytes; false once a write failed (the disk is full).
    virtual bool write(std::span<const std::uint8_t> bytes) = 0;
    // Puts every byte on the disk and the new file in the old one's place.
    virtual FileResult commit() = 0;
};

// A file being read from its start.
class InputFile {
public:
    virtual ~InputFile() = default;
    // Its size when it was opened.
    virtual std::uint64_t size() const = 0;
    // The next bytes into buffer, as many as it holds; fewer only at the end
    // of the file or when reading failed.
    virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
};

// What a file is like on the disk: its size and the time it was last
// changed, in nanoseconds, which a program can set back; and the time its
// entry in the file system last changed, with the entry's number, which
// none can: each write, a new file in its place, a change of its rights
// moves that time on. 0 where the system gives none.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t entryChanged = 0;
    std::uint64_t device = 0, entry = 0;
};

// Whether the file has the size and time of change of the stamp.
inline bool sameSizeAndTime(const FileStamp& a, const FileStamp& b) {
    return a.size == b.size && a.modified == b.modified;
}
// Whether nothing at all was done to the file between the two stamps.
inline bool untouched(const FileStamp& a, const FileStamp& b) {
    return sameSizeAndTime(a, b) && a.entryChanged != 0 && a.entryChanged == b.entryChanged &&
           a.device == b.device && a.entry == b.entry;
}

// A lock file held with the system's lock on it (flock): no other program
// takes that lock while the object lives, and the system drops it when the
// process ends, however it ends.
class LockFile {
public:
    // Lets go of the system's lock; the file stays.
    virtual ~LockFile() = default;
    // Its text; nothing when it cannot be read or holds more than most bytes.
    virtual std::optional<std::string> read(std::size_t most) = 0;
    // Puts a new lock file with the text, readable by all, in the place of
    // this one, in one step; the lock goes with it. False when it cannot be.
    virtual bool replace(std::string_view text) = 0;
    // Removes the file while its name still names the file locked.
    virtual void remove() = 0;
};

// What the attempt to lock a lock file found.
struct LockAttempt {
    enum class Result {
        locked,      // the lock is this program's: file
        held,        // another program holds the system's lock on the file
        impossible,  // the folder takes no lock file (read-only medium, no right to write)
    } result = Result::impossible;
    std::unique_ptr<LockFile> file;
    bool created = false;  // there was none: the file is new, with the text
};

// The running program: its user, the machine it runs on, its process.
struct ProcessIdentity {
    std::string user;
    std::string host;
    long process = 0;
};

// Plan files, the file dialogs and temporary files. Paths and file names are
// in the encoding of the file system (UTF-8).
class Files {
public:
    virtual ~Files() = default;

    // The save dialog, owned by owner, showing folder (the dialog's own
    // choice when it is ""): the filters with the first one chosen, no file
    // name yet. The file is taken as the user names it, existing or not: the
    // caller completes the name and asks before a file is replaced. Nothing
    // when the user cancels.
    virtual std::optional<ChosenFile> saveDialog(WindowId owner,
                                                 std::span<const FileFilter> filters,
                                                 const std::string& folder) = 0;
    // The open dialog, likewise: the folder and the file must exist.
    virtual std::optional<ChosenFile> openDialog(WindowId owner,
                                                 std::span<const FileFilter> filters,
                                                 const std::string& folder) = 0;

    // Opens a regular file for reading; nothing when it cannot be opened or
    // is none (a folder, a device, a FIFO), without waiting for a device or
    // for the writer of a FIFO.
    virtual std::unique_ptr<InputFile> open(const std::string& path) = 0;
    // Starts the new contents of the file, which replace the old ones, all
    // or nothing, when they are committed. Nothing when the new file cannot
    // be made or the user may not write the old one (FileResult::notCreated).
    virtual std::unique_ptr<OutputFile> create(const std::string& path) = 0;

    // Creates a new empty file, readable only by this user, whose name
    // begins with prefix, in the folder for temporary files; its path, or ""
    // when none could be made.
    virtual std::string temporary(std::string_view prefix) = 0;
    virtual void remove(const std::string& path) = 0;

    // Locks the lock file of that name. When there is none, one is made
    // with the text, readable by all: it appears under the name with its text
    // and its lock at once, so that of two programs that try at once only one
    // has it, and none finds it empty.
    virtual LockAttempt lockFile(const std::string& path, std::string_view text) = 0;
    // The stamp of the file; nothing when there is none.
    virtual std::optional<FileStamp> stamp(const std::string& path) = 0;
    virtual ProcessIdentity identity() = 0;
    // Whether a process of this machine with that id still runs.
    virtual bool processAlive(long process) = 0;

    // The running program's own file, with its full path; "" when unknown.
    virtual std::string programFile() = 0;
};

inline Files& files() {
    return *services().files;
}

// Writes the whole file through files.create, all or nothing: true when
// every byte was written and the new file took the old one's place.
inline bool writeWhole(Files& files, const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<OutputFile> file = files.create(path);
    return file && file->write(bytes) && file->commit() == FileResult::ok;
}
inline bool writeWhole(Files& files, const std::string& path, std::string_view text) {
    return writeWhole(files, path,
                      {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace platform
