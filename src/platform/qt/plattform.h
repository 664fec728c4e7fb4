#pragma once
// The Qt platform: windows with what they tell assistive technology, menus,
// dialogs, file dialogs, message boxes, cursors, the printer, the help window
// and the window that cancels long work of Qt, the other services from
// platform/basic, and Qt's own texts in German where Qt has them. It is
// installed while it lives.
#include <QCursor>
#include <QTranslator>
#include <map>
#include <string>

#include "platform/cursors.h"
#include "platform/messages.h"
#include "platform/qt/abbruch.h"
#include "platform/qt/dateien.h"
#include "platform/qt/dialoge.h"
#include "platform/qt/drucker.h"
#include "platform/qt/fenster.h"
#include "platform/qt/hilfe.h"
#include "platform/qt/horchen.h"
#include "platform/qt/menues.h"
#include "platform/qt/takt.h"
#include "platform/qt/zugang.h"

namespace platform::qt {

// Message boxes with German buttons; questions with the stop icon.
class QtMessages : public MessageBoxes {
public:
    explicit QtMessages(QtWindows& w) : windows_(w) {}
    Answer show(WindowId owner, std::string_view text, std::string_view caption, Buttons buttons,
                Icon icon) override;

private:
    QtWindows& windows_;
};

// The cursor pictures of the resources, hot spot at the top left.
class QtCursors : public Cursors {
public:
    explicit QtCursors(QtWindows& w) : windows_(w) {}
    void set(WindowId w, std::string_view name) override;
    void beginWait() override;
    void endWait() override;

private:
    QtWindows& windows_;
    std::map<std::string, QCursor, std::less<>> bilder_;
};

class QtPlattform {
public:
    QtPlattform();
    Zugang zugang;  // before the windows it tells about
    QtWindows windows;
    QtMessages messages{windows};
    QtCursors cursors{windows};
    QtMenus menus{windows};
    QtDialogs dialogs{windows};
    QtHilfe hilfe;
    QtFiles files{windows};
    QtDrucker drucker{windows, dialogs};
    QtLongWork langearbeit{windows};
    QtTimer takt;
    QtSockets sockets;

private:
    QTranslator qttexte_;
    ServicesScope scope_;
};

}  // namespace platform::qt
