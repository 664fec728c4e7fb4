// Test fixture: kw36's window on a plan built through the model, for
// looking at the screen (under xvfb-run with a screenshot). Not installed.
//
//   kw36_gui_demo [marked]    with "marked", a block of cells is marked
#include <QApplication>
#include <cstring>

#include "app/start.h"
#include "demoplan.h"
#include "plan/planer.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Programm programm("");
    Planer& plan = programm.plan;
    demoplanbauen(plan, 40, 30, 12);
    if (argc > 1 && std::strcmp(argv[1], "marked") == 0) {
        plan.tafel.gibkzelle(2, 2, 0) = karte{};
        plan.tafel.gibkzelle(1, 3, 0) = karte{};
        for (int x = 1; x <= 2; ++x)
            for (int y = 1; y <= 3; ++y) plan.tafel.setzen(x, y, 0);
        plan.tafel.setzenanfang(1, 1, 0);
        plan.spalten.setzen(3);
        programm.tafel.markierung.feldmarkiert = 1;
        programm.tafel.markierung.auswahl = 1;
    }
    programm.hauptfenster().update();
    return app.exec();
}
