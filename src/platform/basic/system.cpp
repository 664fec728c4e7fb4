/*
 * Supplies the platform services that need no window system and the table through which the
 * program reaches them. The first call of services() builds one object per service and enters its
 * address in the table; later calls return the same table, so an entry replaced there counts for
 * every caller from then on. Message boxes become lines on stderr with a fixed answer, and memory
 * is only counted against a budget, not allocated.
 */
#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "platform/basic/basic.h"
#include "platform/basic/codepage.h"

namespace platform {

SystemMemory::SystemMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGESIZE);
    // Half the physical memory: 4194304 pages of 4096 bytes give 8 GiB. sysconf gives -1 for a
    // value it cannot tell, and the budget is then 1 GiB.
    budget_ =
        pages > 0 && size > 0 ? static_cast<std::size_t>(pages) * size / 2 : std::size_t{1} << 30;
}

bool SystemMemory::obtain(std::size_t bytes) {
    // Compared with what is left, since live_ + bytes could wrap round for a huge request. This
    // needs live_ to stay within budget_, so release must get the same counts as obtain.
    if (bytes > budget_ - live_) return false;
    live_ += bytes;
    return true;
}

void SystemMemory::release(std::size_t bytes) {
    live_ -= bytes;
}

// Once ignored, a write past the file size limit fails with an error instead of ending the
// process.
void ignoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

std::tm SystemClock::now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

Answer StderrMessages::show(WindowId, std::string_view text, std::string_view caption,
                            Buttons buttons, Icon) {
    std::string line = codepage::toUtf8(caption) + ": " + codepage::toUtf8(text) + "\n";
    std::fputs(line.c_str(), stderr);
    // Nobody can answer here, so a question gets its No or Cancel and never counts as agreed to.
    switch (buttons) {
        case Buttons::ok:
            return Answer::ok;
        case Buttons::yesNo:
            return Answer::no;
        case Buttons::yesNoCancel:
            return Answer::cancel;
        case Buttons::okCancel:
        case Buttons::restoreLaterDiscard:
        case Buttons::editReadOnlyCancel:
            return Answer::cancel;
        case Buttons::yesReloadNo:
        case Buttons::yesNoDefaultNo:
            return Answer::no;
    }
    return Answer::ok;
}

// The services are never destroyed: objects with static storage, the plan
// among them, still give their blocks back to the memory when the program
// ends. Each stays reachable, also when another is installed in its place.
Services& services() {
    static SystemMemory& memory = *new SystemMemory;
    static StderrMessages& messages = *new StderrMessages;
    static SystemClock& clock = *new SystemClock;
    static IniProfile& profile = *new IniProfile;
    static NoWindows& windows = *new NoWindows;
    static NoDialogs& dialogs = *new NoDialogs;
    static NoMenus& menus = *new NoMenus;
    static NoCursors& cursors = *new NoCursors;
    static SystemFiles& files = *new SystemFiles;
    static NoHelp& help = *new NoHelp;
    static NoPrinter& printer = *new NoPrinter;
    static TimeLimit& longWork = *new TimeLimit;
    static Services& installed = *new Services{.memory = &memory,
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
                                               .longWork = &longWork};
    return installed;
}

Sockets& sockets() {
    static NoSockets& keine = *new NoSockets;
    // Looked up on each call, so sockets installed later are found; until then the entry is null.
    Sockets* s = services().sockets;
    return s ? *s : keine;
}

}  // namespace platform
