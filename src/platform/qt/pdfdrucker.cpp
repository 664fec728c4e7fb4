/*
 * Lends a job a Qt application and a PDF printer for the length of one call.
 */
#include "platform/qt/pdfdrucker.h"

#include <QGuiApplication>

#include "platform/qt/drucker.h"

namespace platform::qt {

void mitpdfdrucker(const std::string& pdf, const std::function<void()>& arbeit) {
    int argc = 3;
    char programm[] = "kw36-tool", schalter[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {programm, schalter, offscreen, nullptr};
    // Must stand before the printer and the scope: locals die in reverse order, so the previous
    // services return first and Qt goes last.
    const QGuiApplication qt(argc, argv);
    QtDrucker drucker(QString::fromLocal8Bit(pdf.c_str()));
    Services s = services();
    s.printer = &drucker;
    const ServicesScope scope(s);
    arbeit();
}

}  // namespace platform::qt
