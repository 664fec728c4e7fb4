// kw36-install: installs KW36 from the installation set it is started from.
#include <QApplication>

#include "install/installfenster.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The window ends the program; message boxes after it is hidden do not.
    app.setQuitOnLastWindowClosed(false);
    auto* fenster = new Installfenster(install::orteAus(install::eigenerOrdner()));
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(fenster, &QObject::destroyed, &app, &QCoreApplication::quit);
    fenster->show();
    return app.exec();
}
