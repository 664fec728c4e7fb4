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

struct Services {
    Memory* memory;
    MessageBoxes* messageBoxes;
    Clock* clock;
    Profile* profile;
    Windows* windows;
    Dialogs* dialogs;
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
