// kw36-install: installs KW36 from the installation set it is started from.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "install/installfenster.h"

int main(int argc, char* argv[]) {
    // The answers to "--help" and "--version" need no display.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(
            "Usage: kw36-install [OPTION]\n"
            "Installs KW36 for the user from the installation set in the installer's own\n"
            "folder: the files of its load list kw36.ll into ~/kw36, kw36 as the program\n"
            "of plan files and the menu folder KW36.\n"
            "\n"
            "  --help       display this help and exit\n"
            "  --version    output version information and exit\n",
            stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("kw36-install " KW36_VERSION);
        return 0;
    }
    QApplication app(argc, argv);
    // The window ends the program; message boxes after it is hidden do not.
    app.setQuitOnLastWindowClosed(false);
    auto* fenster = new Installfenster(install::orteAus(install::eigenerOrdner()));
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(fenster, &QObject::destroyed, &app, &QCoreApplication::quit);
    fenster->show();
    return app.exec();
}
