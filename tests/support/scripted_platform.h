#pragma once
// The scripted implementation of the platform layer: every procedure of the
// program runs against it without a display. A test constructs one
// ScriptedPlatform; it installs itself and puts the previous services back
// when it goes.
#include <cstddef>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/basic/basic.h"
#include "platform/clock.h"
#include "platform/cursors.h"
#include "platform/help.h"
#include "platform/memory.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_longwork.h"
#include "support/scripted_menus.h"

namespace scripted {

struct Message {
    platform::WindowId owner;
    std::string text;
    std::string caption;
    platform::Buttons buttons;
    platform::Icon icon;
};

// Records every message box; questions are answered from a script. A
// question that the script does not answer fails the test.
class Messages : public platform::MessageBoxes {
public:
    platform::Answer show(platform::WindowId owner, std::string_view text, std::string_view caption,
                          platform::Buttons buttons, platform::Icon icon) override;
    void answer(platform::Answer a) { script.push_back(a); }

    std::vector<Message> shown;
    std::deque<platform::Answer> script;
};

// Grants every request except the N-th one counted from the last failAt, and
// counts the blocks and bytes that are live.
class Memory : public platform::Memory {
public:
    bool obtain(std::size_t bytes) override;
    void release(std::size_t bytes) override;
    std::size_t freeSpace() const override { return frei; }

    void failAt(long n) {
        failAt_ = n;
        requests = 0;
    }
    std::size_t frei = std::size_t{1} << 40;  // what freeSpace tells
    long requests = 0;
    long liveBlocks = 0;
    std::size_t liveBytes = 0;

private:
    long failAt_ = 0;
};

class Clock : public platform::Clock {
public:
    // Until it is set, at a moment that can be: 01.01.1900 00:00.
    Clock() { time.tm_mday = 1; }
    std::tm now() override { return time; }
    // The clock stands at the day (month 1 to 12, full year) and minute given.
    void stellen(int tag, int monat, int jahr, int stunde, int minute) {
        time.tm_mday = tag;
        time.tm_mon = monat - 1;
        time.tm_year = jahr - 1900;
        time.tm_hour = stunde;
        time.tm_min = minute;
    }
    std::tm time{};
};

// Profile files held in memory: file -> "SECTION/Key" -> value.
class Profile : public platform::Profile {
public:
    std::string read(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view fallback, std::size_t maxLength) override;
    bool write(std::string_view file, std::string_view section, std::string_view key,
               std::string_view value) override;
    std::map<std::string, std::map<std::string, std::string>> files;
};

// Windows that remember what was asked of them.
class Windows : public platform::Windows {
public:
    struct Invalidation {
        platform::WindowId window;
        bool whole;  // else rect
        platform::Rect rect;
        bool erase;
        friend bool operator==(const Invalidation&, const Invalidation&) = default;
    };
    struct Scroll {
        int min = 0, max = 0, pos = 0;
    };

    void invalidate(platform::WindowId w, bool erase) override {
        invalidations.push_back({w, true, {}, erase});
    }
    void invalidate(platform::WindowId w, const platform::Rect& r, bool erase) override {
        invalidations.push_back({w, false, r, erase});
    }
    void update(platform::WindowId w) override { updates.push_back(w); }
    void show(platform::WindowId w, bool visible) override { shown[w] = visible; }
    void move(platform::WindowId w, const platform::Rect& r) override { placed[w] = r; }
    void setCaption(platform::WindowId w, std::string_view text) override {
        captions[w] = std::string(text);
    }
    platform::Size clientSize(platform::WindowId w) override { return sizes[w]; }
    void setScrollRange(platform::WindowId w, platform::Bar bar, int min, int max, bool) override {
        scrolls[{w, bar}].min = min;
        scrolls[{w, bar}].max = max;
    }
    void setScrollPos(platform::WindowId w, platform::Bar bar, int pos, bool) override {
        scrolls[{w, bar}].pos = pos;
    }
    void destroy(platform::WindowId w) override { destroyed.push_back(w); }
    void startTimer(platform::WindowId w, std::chrono::milliseconds period) override {
        timers[w] = period;
    }
    void stopTimer(platform::WindowId w) override { timers.erase(w); }
    int dragDistance() override { return dragStart; }
    void focusMoved(platform::WindowId w) override { focusMoves.push_back(w); }

    // Was the whole window w invalidated?
    bool invalidated(platform::WindowId w) const;

    std::vector<Invalidation> invalidations;
    std::vector<platform::WindowId> updates;
    std::map<platform::WindowId, bool> shown;
    std::map<platform::WindowId, platform::Rect> placed;
    std::map<platform::WindowId, std::string> captions;
    std::map<platform::WindowId, platform::Size> sizes;
    std::map<std::pair<platform::WindowId, platform::Bar>, Scroll> scrolls;
    std::vector<platform::WindowId> destroyed;
    std::map<platform::WindowId, std::chrono::milliseconds> timers;  // running, with their periods
    int dragStart = 10;  // the drag distance, Qt's default
    std::vector<platform::WindowId> focusMoves;
};

// The cursor last set over each window ("" = the window's own), and how deep
// the wait cursor is.
class Cursors : public platform::Cursors {
public:
    void set(platform::WindowId w, std::string_view name) override { over[w] = std::string(name); }
    void beginWait() override { ++waiting; }
    void endWait() override { --waiting; }
    std::map<platform::WindowId, std::string> over;
    int waiting = 0;
};

// The help requests in their order: "index FILE", "context FILE NUMBER",
// "hilfe" (the help on using help) and "quit FILE".
class Help : public platform::Help {
public:
    void context(std::string_view file, int number) override {
        calls.push_back("context " + std::string(file) + " " + std::to_string(number));
    }
    void index(std::string_view file) override { calls.push_back("index " + std::string(file)); }
    void helpOnHelp() override { calls.push_back("hilfe"); }
    void quit(std::string_view file) override { calls.push_back("quit " + std::string(file)); }
    std::vector<std::string> calls;
};

// Files on disk, in a folder of the test's own that goes with the object;
// temporary files are made there too. The file dialogs answer from a script
// (a dialog the script does not answer fails the test), and writing can be
// made to fail without touching the disk.
class Files : public platform::SystemFiles {
public:
    Files();
    ~Files() override;
    std::optional<platform::ChosenFile> saveDialog(platform::WindowId owner,
                                                   std::span<const platform::FileFilter> filters,
                                                   const std::string& start) override;
    std::optional<platform::ChosenFile> openDialog(platform::WindowId owner,
                                                   std::span<const platform::FileFilter> filters,
                                                   const std::string& start) override;
    std::unique_ptr<platform::InputFile> open(const std::string& path) override;
    std::unique_ptr<platform::OutputFile> create(const std::string& path) override;
    std::string temporary(std::string_view prefix) override;
    std::string programFile() override { return program; }
    platform::LockAttempt lockFile(const std::string& path, std::string_view text) override;
    platform::ProcessIdentity identity() override { return self ? *self : SystemFiles::identity(); }
    bool processAlive(long process) override {
        return !gone.contains(process) && SystemFiles::processAlive(process);
    }

    // A file of the folder: its path, and putting bytes into it or reading them.
    std::string path(std::string_view name) const { return (folder / name).string(); }
    std::string put(std::string_view name, const std::vector<std::uint8_t>& bytes);
    // A copy of a file from elsewhere (the example plan of the sources) in
    // the folder, so that opening it locks nothing outside the test.
    std::string copy(const std::string& from);
    std::vector<std::uint8_t> get(std::string_view name) const;

    std::filesystem::path folder;
    // The answers of the save and open dialogs, in order; nullopt = cancel.
    std::deque<std::optional<platform::ChosenFile>> saveAnswers, openAnswers;
    // The type lists and the folders the dialogs were shown with.
    std::vector<std::vector<platform::FileFilter>> filtersShown;
    std::vector<std::string> foldersShown;
    // When set, every new file fails this way (notCreated: at once,
    // notWritten: while its bytes are written) and the disk stays as it is.
    std::optional<platform::FileResult> failWrite;
    // When set, a file being read ends after this many bytes, as one that
    // became shorter while it was read; its size stays the one it had.
    std::optional<std::size_t> readLimit;
    // The files opened for reading so far.
    int opened = 0;
    int temporaries = 0;
    // When true, the folder takes no lock file, as on a read-only medium.
    bool noLocks = false;
    // Who the program under test is (the system's answer while unset), and
    // the processes that are gone.
    std::optional<platform::ProcessIdentity> self;
    std::set<long> gone;
    // Where the program under test claims to lie.
    std::string program = "/opt/kw36/kw36";
};

class Platform {
public:
    Platform();
    Messages messages;
    Memory memory;
    Clock clock;
    Profile profile;
    Windows windows;
    Dialogs dialogs;
    Menus menus;
    Cursors cursors;
    Files files;
    Help help;
    Printer printer;
    LongWork longWork;

private:
    platform::ServicesScope scope_;
};

}  // namespace scripted
