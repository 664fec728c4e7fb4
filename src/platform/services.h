#pragma once
// The services the program asks of the system around it. The core reaches them
// only through these interfaces; the Qt program, kw36-tool and the tests each
// install their own implementations.

namespace platform {

class Memory;
class MessageBoxes;
class Clock;
class Profile;
class Windows;
class Dialogs;
class Menus;
class Cursors;
class Files;
class Help;
class Printer;
class LongWork;
class Sockets;

struct Services {
    Memory* memory = nullptr;
    MessageBoxes* messageBoxes = nullptr;
    Clock* clock = nullptr;
    Profile* profile = nullptr;
    Windows* windows = nullptr;
    Dialogs* dialogs = nullptr;
    Menus* menus = nullptr;        // the main menu's items by ID
    Cursors* cursors = nullptr;    // the mouse cursor by name
    Files* files = nullptr;        // plan files, the file dialogs, temporary files
    Help* help = nullptr;          // the help window
    Printer* printer = nullptr;    // printing, the print and abort dialogs
    LongWork* longWork = nullptr;  // work the user may cancel
    Sockets* sockets = nullptr;    // sockets watched; none: never heard
};

// The installed set. It starts with the implementations of platform/basic,
// which need no window system (without windows, window requests do nothing).
Services& services();

// Installs a set for the lifetime of the object and puts the previous one back.
class ServicesScope {
public:
    explicit ServicesScope(const Services& s) : previous_(services()) { services() = s; }
    ~ServicesScope() { services() = previous_; }
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services previous_;
};

}  // namespace platform
