#include "tool/druckdienst.h"

#include <QGuiApplication>

#include "platform/qt/drucker.h"
#include "tool/befehle.h"

int mitpdfdrucker(const std::string& pdf, const std::function<void()>& arbeit) {
    int argc = 3;
    char programm[] = "kw36-tool", schalter[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {programm, schalter, offscreen, nullptr};
    const QGuiApplication qt(argc, argv);
    platform::qt::QtDrucker drucker(QString::fromLocal8Bit(pdf.c_str()));
    Meldungen meldungen;
    platform::Services s = platform::services();
    s.printer = &drucker;
    s.messageBoxes = &meldungen;
    const platform::ServicesScope scope(s);
    arbeit();
    return meldungen.gezeigt ? 1 : 0;
}
