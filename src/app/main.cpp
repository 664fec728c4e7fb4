// kw36: the planning board.
//
//   kw36 [PLAN]     the planning board, with the plan file PLAN opened
//   kw36 --hilfe    only the help window, at the table of contents
#include <QApplication>
#include <cstring>

#include "app/start.h"
#include "platform/qt/hilfe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--hilfe") == 0) {
        platform::qt::QtHilfe hilfe;
        hilfe.index(platform::qt::QtHilfe::eigenedatei().toStdString());
        if (!hilfe.fenster()) return 1;
        return app.exec();
    }
    Programm programm(argc > 1 ? argv[1] : "");
    return app.exec();
}
