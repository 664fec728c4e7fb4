#pragma once
// What the windows tell assistive technology, through Qt's accessibility
// interface: a client area (Flaeche) is named, and has the parts, as its
// window procedure describes them (the cells of the field, the titles of a
// strip), the one with the focus among them.
#include <QAccessibleWidget>

namespace platform::qt {

class Flaeche;

// Makes the interfaces of the client areas; installed while it lives.
class Zugang {
public:
    Zugang();
    ~Zugang();
    Zugang(const Zugang&) = delete;
    Zugang& operator=(const Zugang&) = delete;

    // A client area that has just been made: its interface is this one's,
    // also when assistive technology asked for one while it was being made.
    static void angemeldet(Flaeche& f);
    // The part of the client area f with the focus is another one: told, while
    // f has the keyboard focus and assistive technology listens.
    static void fokusgewandert(Flaeche& f);
};

}  // namespace platform::qt
