// kw36: the planning board.
//
//   kw36 [PLAN]     the planning board, with the plan file PLAN opened
//   kw36 --hilfe    only the help window, at the table of contents
//   kw36 --help     the usage; kw36 --version: the version
#include <QApplication>
#include <cstdio>

#include "app/start.h"
#include "plan/befehlszeile.h"
#include "platform/basic/basic.h"
#include "platform/qt/hilfe.h"

// The command line is read before Qt starts, so that the answers to
// "--help", "--version" and a wrong option need no display. Qt's own options
// are not taken: its platform is chosen with QT_QPA_PLATFORM.
int main(int argc, char** argv) {
    platform::ignoreFileSizeSignal();
    const Aufruf a = befehlszeile(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (a.art == Aufruf::Art::ausgabe) {
        std::fputs(a.text.c_str(), stdout);
        return 0;
    }
    if (a.art == Aufruf::Art::fehler) {
        std::fputs(a.text.c_str(), stderr);
        return 2;
    }
    QApplication app(argc, argv);
    if (a.art == Aufruf::Art::hilfe) {
        platform::qt::QtHilfe hilfe;
        hilfe.index(platform::qt::QtHilfe::eigenedatei().toStdString());
        if (!hilfe.fenster()) return 1;
        return app.exec();
    }
    Programm programm(a.plan);
    return app.exec();
}
