#pragma once
// Implementations of the platform services that need no window system. They
// are installed from the start; the Qt program replaces the message boxes.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/cursors.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/longwork.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/print.h"
#include "platform/profile.h"
#include "platform/sockets.h"
#include "platform/window.h"

namespace platform {

// Grants blocks while the plan's storage stays below a budget, half of the
// machine's physical memory by default, so a plan that cannot fit is refused
// before the machine starts to swap or the process is killed.
class SystemMemory : public Memory {
public:
    SystemMemory();
    explicit SystemMemory(std::size_t budget) : budget_(budget) {}
    bool obtain(std::size_t bytes) override;
    void release(std::size_t bytes) override;
    std::size_t freeSpace() const override { return budget_ - live_; }

private:
    std::size_t budget_;
    std::size_t live_ = 0;
};

class SystemClock : public Clock {
public:
    std::tm now() override;
};

// Profile files in the user's configuration folder:
// $XDG_CONFIG_HOME/kw36/, by default ~/.config/kw36/. A write replaces the
// file as a save replaces a plan file (SystemFiles::create).
class IniProfile : public Profile {
public:
    std::string read(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view fallback, std::size_t maxLength) override;
    bool write(std::string_view file, std::string_view section, std::string_view key,
               std::string_view value) override;
    static std::filesystem::path folder();
};

// Message boxes of a program without windows: "caption: text" on standard
// error. Questions are answered with their safe choice (No, Cancel).
class StderrMessages : public MessageBoxes {
public:
    Answer show(WindowId owner, std::string_view text, std::string_view caption, Buttons buttons,
                Icon icon) override;
};

// No windows: requests to windows do nothing; their size is 0, and there is
// no mouse to drag with.
class NoWindows : public Windows {
public:
    void invalidate(WindowId, bool) override {}
    void invalidate(WindowId, const Rect&, bool) override {}
    void update(WindowId) override {}
    void show(WindowId, bool) override {}
    void move(WindowId, const Rect&) override {}
    void setCaption(WindowId, std::string_view) override {}
    Size clientSize(WindowId) override { return {}; }
    void setScrollRange(WindowId, Bar, int, int, bool) override {}
    void setScrollPos(WindowId, Bar, int, bool) override {}
    void destroy(WindowId) override {}
    void startTimer(WindowId, std::chrono::milliseconds) override {}
    void stopTimer(WindowId) override {}
    int dragDistance() override { return 0; }
    void focusMoved(WindowId) override {}
};

// No mouse, no cursors.
class NoCursors : public Cursors {
public:
    void set(WindowId, std::string_view) override {}
    void beginWait() override {}
    void endWait() override {}
};

// No dialogs can be shown.
class NoDialogs : public Dialogs {
public:
    int run(WindowId, std::string_view, DialogProcedure&) override { return -1; }
    bool chooseColour(WindowId, Colour&) override { return false; }
    bool clipboardHasText() override { return false; }
};

// No menus: a program without windows has none to switch.
class NoMenus : public Menus {
public:
    MenuHandle windowMenu(WindowId) override { return noMenu; }
    int itemCount(MenuHandle) override { return 0; }
    std::string itemText(MenuHandle, int) override { return {}; }
    MenuHandle popup(MenuHandle, int) override { return noMenu; }
    void enable(MenuHandle, int, bool) override {}
    void enableAt(MenuHandle, int, bool) override {}
    void check(MenuHandle, int, bool) override {}
    void setText(MenuHandle, int, const std::string&) override {}
    void insert(MenuHandle, int, int, const std::string&) override {}
    void remove(MenuHandle, int) override {}
    void track(MenuHandle, WindowId, Point) override {}
};

// No event loop: a socket is never heard.
class NoSockets : public Sockets {
public:
    std::unique_ptr<Watch> watch(std::chrono::milliseconds, std::function<void()>) override {
        struct Nie : Watch {
            void socket(int) override {}
        };
        return std::make_unique<Nie>();
    }
};

// No help window.
class NoHelp : public Help {
public:
    void context(std::string_view, int) override {}
    void index(std::string_view) override {}
    void helpOnHelp() override {}
    void quit(std::string_view) override {}
};

// No printer: the print dialog cannot be shown, as if the user cancelled.
class NoPrinter : public Printer {
public:
    std::optional<PrintChoice> choose(WindowId) override { return std::nullopt; }
    bool openAbort(WindowId, DialogProcedure&) override { return false; }
    void closeAbort() override {}
    Size pageSize() override { return {}; }
    int lineHeight() override { return 0; }
    int textWidth(std::string_view) override { return 0; }
    bool start(std::string_view) override { return false; }
    void text(Point, std::string_view) override {}
    void text(const Rect&, std::string_view, LineAlign) override {}
    bool ejectPage() override { return false; }
    void end() override {}
    void draw(const Rect&, float, const std::function<void(Canvas&)>&) override {}
    bool preview(WindowId, std::string_view,
                 const std::function<void(const PrintChoice&)>&) override {
        return false;
    }
    bool picture(Size, const std::function<void(Canvas&, const Rect&)>&,
                 const std::function<bool(std::span<const std::uint8_t>)>&) override {
        return false;
    }
};

// Long work without windows: it is cancelled once it has run for the time
// limit; by default it runs to its end.
class TimeLimit : public LongWork {
public:
    TimeLimit() = default;
    explicit TimeLimit(std::chrono::steady_clock::duration limit) : limit_(limit) {}
    void begin(WindowId, std::string_view, std::string_view) override;
    bool cancelled() override;
    void end() override {}

private:
    std::chrono::steady_clock::duration limit_ = std::chrono::steady_clock::duration::max();
    std::chrono::steady_clock::time_point start_;
};

// Files on the local file system. Without windows the file dialogs cannot
// be shown: they report that the user cancelled. Temporary files go to
// $TMPDIR, else /tmp.
class SystemFiles : public Files {
public:
    std::optional<ChosenFile> saveDialog(WindowId, std::span<const FileFilter>,
                                         const std::string&) override {
        return std::nullopt;
    }
    std::optional<ChosenFile> openDialog(WindowId, std::span<const FileFilter>,
                                         const std::string&) override {
        return std::nullopt;
    }
    std::unique_ptr<InputFile> open(const std::string& path) override;
    // A link is followed: the file it names is replaced and the link stays.
    // The new file is written beside it as ".NAME.kw36-XXXXXX" and keeps the
    // old one's owner, group and permissions; what a save that was killed
    // left there under such a name goes. Where the new file cannot be given
    // the owner or the group (another user's file in a shared folder), the
    // old file is written in place, after a copy of its bytes beside it as
    // ".NAME.kw36-alt-XXXXXX", which puts them back when the write fails and
    // goes when it succeeds.
    std::unique_ptr<OutputFile> create(const std::string& path) override;
    std::string temporary(std::string_view prefix) override;
    void remove(const std::string& path) override;
    // The system's lock is flock on the file; on a file system that has
    // none, the file's text alone decides, as it does for older programs.
    LockAttempt lockFile(const std::string& path, std::string_view text) override;
    std::optional<FileStamp> stamp(const std::string& path) override;
    ProcessIdentity identity() override;
    bool processAlive(long process) override;
    std::string programFile() override;
};

// A write beyond the file size limit of the process (ulimit -f) fails with
// EFBIG, which the writers report as the write error it is, instead of the
// signal SIGXFSZ ending the program. Each program calls it at its start.
void ignoreFileSizeSignal();

}  // namespace platform
