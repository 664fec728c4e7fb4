// kw36: the planning board.
#include <QApplication>

#include "app/start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Programm programm(argc > 1 ? argv[1] : "");
    return app.exec();
}
