// The main of the test programs. The tests run with services that stop the
// program when they are used: a test that forgot to construct its
// scripted::Platform would otherwise use the services of a program without
// windows, write the real profile and have its questions answered with No.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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
#include "platform/services.h"
#include "platform/window.h"

namespace {

using namespace platform;

// Ends the whole test program, not just the running test, so the tests after it do not run either.
// Being noreturn, it lets the overrides below that have a result do without a return statement:
// bool, Size or std::optional alike, no value is ever made up for the caller.
[[noreturn]] void ohnePlattform(const char* dienst) {
    // Null while no test is running, for example when an object with static storage calls a
    // service. The two name parts and the dot are then left empty and the line starts with the
    // colon.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Within a test the line reads like "Zuletzt.SomeName: Clock::now called without a
    // scripted::Platform installed", which gives the test to mend and the call that led here.
    std::fprintf(stderr, "%s%s%s: %s called without a scripted::Platform installed\n",
                 test ? test->test_suite_name() : "", test ? "." : "", test ? test->name() : "",
                 dienst);
    std::abort();
}

// One object stands for eleven services, so main can pass the same address for each of them.
// Functions of the same name from different interfaces live side by side as overloads, as long as
// their parameters differ. Because of override, a signature changed in an interface fails to
// compile here instead of leaving a function that nobody calls.
class Ungeskriptet final : public Memory,
                           public MessageBoxes,
                           public Clock,
                           public Profile,
                           public Windows,
                           public Dialogs,
                           public Menus,
                           public Cursors,
                           public Files,
                           public Help,
                           public LongWork {
public:
    bool obtain(std::size_t) override { ohnePlattform("Memory::obtain"); }
    void release(std::size_t) override { ohnePlattform("Memory::release"); }
    std::size_t freeSpace() const override { ohnePlattform("Memory::freeSpace"); }

    // Told apart from the show of Windows below by its parameters. No Answer comes back, so a
    // question cannot be taken as answered.
    Answer show(WindowId, std::string_view, std::string_view, Buttons, Icon) override {
        ohnePlattform("a message box");
    }

    std::tm now() override { ohnePlattform("Clock::now"); }

    // Does not fall back to a default value: a test that reads settings without a platform would
    // otherwise pass or fail by what the reader happens to supply.
    std::string read(std::string_view, std::string_view, std::string_view, std::string_view,
                     std::size_t) override {
        ohnePlattform("Profile::read");
    }
    bool write(std::string_view, std::string_view, std::string_view, std::string_view) override {
        ohnePlattform("Profile::write");
    }

    // Both overloads report the same name; the message does not say whether a rectangle was given.
    void invalidate(WindowId, bool) override { ohnePlattform("Windows::invalidate"); }
    void invalidate(WindowId, const Rect&, bool) override { ohnePlattform("Windows::invalidate"); }
    void update(WindowId) override { ohnePlattform("Windows::update"); }
    void show(WindowId, bool) override { ohnePlattform("Windows::show"); }
    void move(WindowId, const Rect&) override { ohnePlattform("Windows::move"); }
    void setCaption(WindowId, std::string_view) override { ohnePlattform("Windows::setCaption"); }
    Size clientSize(WindowId) override { ohnePlattform("Windows::clientSize"); }
    void setScrollRange(WindowId, Bar, int, int, bool) override {
        ohnePlattform("Windows::setScrollRange");
    }
    void setScrollPos(WindowId, Bar, int, bool) override { ohnePlattform("Windows::setScrollPos"); }
    void destroy(WindowId) override { ohnePlattform("Windows::destroy"); }
    void startTimer(WindowId, std::chrono::milliseconds) override {
        ohnePlattform("Windows::startTimer");
    }
    void stopTimer(WindowId) override { ohnePlattform("Windows::stopTimer"); }
    int dragDistance() override { ohnePlattform("Windows::dragDistance"); }
    void focusMoved(WindowId) override { ohnePlattform("Windows::focusMoved"); }

    // The procedure passed in is not called, so no dialog code runs before the stop.
    int run(WindowId, std::string_view, DialogProcedure&) override { ohnePlattform("a dialog"); }
    bool chooseColour(WindowId, Colour&) override { ohnePlattform("the colour dialog"); }
    bool clipboardHasText() override { ohnePlattform("the clipboard"); }

    MenuHandle windowMenu(WindowId) override { ohnePlattform("Menus::windowMenu"); }
    int itemCount(MenuHandle) override { ohnePlattform("Menus::itemCount"); }
    std::string itemText(MenuHandle, int) override { ohnePlattform("Menus::itemText"); }
    MenuHandle popup(MenuHandle, int) override { ohnePlattform("Menus::popup"); }
    void enable(MenuHandle, int, bool) override { ohnePlattform("Menus::enable"); }
    void enableAt(MenuHandle, int, bool) override { ohnePlattform("Menus::enableAt"); }
    void check(MenuHandle, int, bool) override { ohnePlattform("Menus::check"); }
    void setText(MenuHandle, int, const std::string&) override { ohnePlattform("Menus::setText"); }
    void insert(MenuHandle, int, int, const std::string&) override {
        ohnePlattform("Menus::insert");
    }
    // Takes a menu handle and a number, the remove of Files further down a path; the prefix in the
    // message keeps the two apart.
    void remove(MenuHandle, int) override { ohnePlattform("Menus::remove"); }
    void track(MenuHandle, WindowId, Point) override { ohnePlattform("Menus::track"); }

    void set(WindowId, std::string_view) override { ohnePlattform("Cursors::set"); }
    void beginWait() override { ohnePlattform("Cursors::beginWait"); }
    void endWait() override { ohnePlattform("Cursors::endWait"); }

    // An empty optional would be a result the caller could carry on with, hiding the forgotten
    // platform. The same holds for openDialog and stamp.
    std::optional<ChosenFile> saveDialog(WindowId, std::span<const FileFilter>,
                                         const std::string&) override {
        ohnePlattform("the save dialog");
    }
    std::optional<ChosenFile> openDialog(WindowId, std::span<const FileFilter>,
                                         const std::string&) override {
        ohnePlattform("the open dialog");
    }
    // Stops before a file is touched and returns no null pointer, which a caller might handle as a
    // file that cannot be opened.
    std::unique_ptr<InputFile> open(const std::string&) override { ohnePlattform("Files::open"); }
    std::unique_ptr<OutputFile> create(const std::string&) override {
        ohnePlattform("Files::create");
    }
    std::string temporary(std::string_view) override { ohnePlattform("Files::temporary"); }
    // Nothing is deleted: the program ends before any path is looked at.
    void remove(const std::string&) override { ohnePlattform("Files::remove"); }
    CreateResult createExclusive(const std::string&, std::string_view) override {
        ohnePlattform("Files::createExclusive");
    }
    std::optional<FileStamp> stamp(const std::string&) override { ohnePlattform("Files::stamp"); }
    ProcessIdentity identity() override { ohnePlattform("Files::identity"); }
    bool processAlive(long) override { ohnePlattform("Files::processAlive"); }
    std::string programFile() override { ohnePlattform("Files::programFile"); }

    void context(std::string_view, int) override { ohnePlattform("Help::context"); }
    void index(std::string_view) override { ohnePlattform("Help::index"); }
    void helpOnHelp() override { ohnePlattform("Help::helpOnHelp"); }
    void quit(std::string_view) override { ohnePlattform("Help::quit"); }

    void begin(WindowId, std::string_view, std::string_view) override {
        ohnePlattform("LongWork::begin");
    }
    // A loop that asks this between its steps stops at the first question, whether or not begin
    // was called before.
    bool cancelled() override { ohnePlattform("LongWork::cancelled"); }
    void end() override { ohnePlattform("LongWork::end"); }
};

// The printer apart: its names meet those of the long work.
class KeinDrucker final : public Printer {
public:
    std::optional<PrintChoice> choose(WindowId) override { ohnePlattform("the print dialog"); }
    bool openAbort(WindowId, DialogProcedure&) override { ohnePlattform("Printer::openAbort"); }
    void closeAbort() override { ohnePlattform("Printer::closeAbort"); }
    Size pageSize() override { ohnePlattform("Printer::pageSize"); }
    int lineHeight() override { ohnePlattform("Printer::lineHeight"); }
    int textWidth(std::string_view) override { ohnePlattform("Printer::textWidth"); }
    bool start(std::string_view) override { ohnePlattform("Printer::start"); }
    void text(Point, std::string_view) override { ohnePlattform("Printer::text"); }
    void text(const Rect&, std::string_view, LineAlign) override { ohnePlattform("Printer::text"); }
    bool ejectPage() override { ohnePlattform("Printer::ejectPage"); }
    // Has the same signature as the end of LongWork. In a single class one override would serve
    // both interfaces, and the message could not say which of them was used.
    void end() override { ohnePlattform("Printer::end"); }
    // The drawing function is not called, so no Canvas has to exist here. The same goes for the
    // functions handed to preview and picture.
    void draw(const Rect&, float, const std::function<void(Canvas&)>&) override {
        ohnePlattform("Printer::draw");
    }
    bool preview(WindowId, std::string_view,
                 const std::function<void(const PrintChoice&)>&) override {
        ohnePlattform("the print preview");
    }
    bool picture(Size, const std::function<void(Canvas&, const Rect&)>&,
                 const std::function<bool(std::span<const std::uint8_t>)>&) override {
        ohnePlattform("Printer::picture");
    }
};

}  // namespace

// Sets up the stopping services around the run of the tests. InitGoogleMock also initialises
// GoogleTest and takes the flags it knows out of argv, so it has to come before RUN_ALL_TESTS.
int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // Both objects are declared before the scope, which holds only their addresses. Locals are
    // destroyed in reverse order, so the scope ends first and the installed pointers do not
    // outlive what they point to.
    Ungeskriptet u;
    KeinDrucker drucker;
    // The services of the start come back before the objects with static
    // storage give back what they hold.
    const ServicesScope scope({.memory = &u,
                               .messageBoxes = &u,
                               .clock = &u,
                               .profile = &u,
                               .windows = &u,
                               .dialogs = &u,
                               .menus = &u,
                               .cursors = &u,
                               .files = &u,
                               .help = &u,
                               .printer = &drucker,
                               .longWork = &u});
    // Nonzero when a test failed; returned as the exit code so that whatever started the program
    // can see it.
    return RUN_ALL_TESTS();
}
