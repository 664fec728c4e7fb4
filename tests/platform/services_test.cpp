// A test that forgot to construct its scripted::Platform stops at the first
// service it uses, naming it, instead of writing the real profile or having
// its questions answered with No.
#include <gtest/gtest.h>

#include <functional>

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
#include "platform/window.h"
#include "support/scripted_platform.h"

namespace {

using platform::mainWindow;

// Calls one function of each listed service while no scripted::Platform exists and expects the
// process to die with that service's name in the message. The table pairs the name with the call,
// and one loop runs them all. After that a platform lives for one block, to show that the same
// call works with it and dies again once it is gone.
struct Dienst {
    const char* name;  // as the message names it
    std::function<void()> aufruf;
};

TEST(ServicesDeathTest, EachServiceStopsATestWithoutItsScriptedPlatform) {
    // Static, so that the lambda below can name it without a capture; it stays empty.
    static platform::DialogProcedure nichts;
    const Dienst dienste[] = {
        {"a message box", [] { platform::messageBox(mainWindow, "Text", "Titel"); }},
        {"Profile::read", [] { platform::profile().read("kw36.ini", "A", "B", "", 10); }},
        {"Profile::write", [] { platform::profile().write("kw36.ini", "A", "B", "C"); }},
        {"the open dialog", [] { platform::files().openDialog(mainWindow, {}, ""); }},
        {"Files::create", [] { platform::files().create("plan.pla"); }},
        {"a dialog", [] { platform::dialogs().run(mainWindow, "dialog_7", nichts); }},
        {"Clock::now", [] { platform::now(); }},
        {"Memory::obtain", [] { platform::memory().obtain(1); }},
        {"Windows::clientSize", [] { platform::windows().clientSize(mainWindow); }},
        {"Menus::windowMenu", [] { platform::menus().windowMenu(mainWindow); }},
        {"Cursors::beginWait", [] { platform::cursors().beginWait(); }},
        {"Help::index", [] { platform::help().index("kw36.hlp"); }},
        {"the print dialog", [] { platform::printer().choose(mainWindow); }},
        {"LongWork::begin", [] { platform::LongWorkScope arbeit(mainWindow, "A", "B"); }},
    };
    for (const Dienst& dienst : dienste) {
        SCOPED_TRACE(dienst.name);
        // The call runs in a child process, so the loop goes on after each death. The text is a
        // pattern searched for in the child's error output.
        EXPECT_DEATH(dienst.aufruf(), std::string(dienst.name) + " called without a scripted");
    }
    {
        // This call runs in the test process itself: it must return, or the whole program would
        // stop here.
        scripted::Platform p;
        platform::now();
    }
    EXPECT_DEATH(platform::now(), "Clock::now") << "once the platform is gone";
}

}  // namespace
