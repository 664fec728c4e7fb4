/*
 * Brings the program up in one constructor, where each step builds on the one before. The plan is
 * initialised and given its file name, then the windows and their procedures are created, and only
 * then are recovery copies dealt with. After that the object mainly keeps things alive: it owns
 * the main window and the running recovery, and relays the session's end to that window.
 */
#include "app/start.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "plan/planer.h"
#include "shell/fensterprozeduren.h"

using platform::qt::Kindfenster;

Programm::Programm(std::string befehlszeile) {
    Plan.init();
    lpcmd = std::move(befehlszeile);
    platform::qt::QtWindows& w = plattform.windows;
    haupt_.reset(
        &w.hauptfenster(" KW36 ", WINPROC, plattform.menus.leiste("menu_1", platform::mainWindow)));
    haupt_->show();
    w.kind(platform::ecke, WINPROCECKE, Kindfenster::rand);
    w.kind(platform::ecke2, WINPROCECKE2, Kindfenster::titelband);
    w.kind(platform::randx, WINPROCRANDX, Kindfenster::rand);
    w.kind(platform::randy, WINPROCRANDY, Kindfenster::rand);
    w.kind(platform::feld, WINPROCFELD, Kindfenster::rand | Kindfenster::rollbalken);
    w.balken(platform::blattscroll, platform::ecke);
    w.knopf(platform::knopfW, "W");
    w.knopf(platform::knopfS, "S");
    w.knopf(platform::knopfM, "M");
    plattform.menus.tasten("accelerators_1", platform::mainWindow);
    Plan.randholen();
    rettung::anbieten(Plan, platform::mainWindow, rettung::ordner());
    rettung_ = std::make_unique<rettung::Rettung>(plattform.takt, Plan, rettung::ordner());

    // The end of the session asks the main window whether it may come.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, haupt_.get(),
        [this](QSessionManager& sitzung) {
            // Without permission to interact no question can be put to the user, so the session's
            // end is left to take its course.
            if (!sitzung.allowsInteraction()) return;
            const int erlaubt =
                haupt_->flaeche().senden(platform::Message(platform::Message::queryEnd));
            // Permission to interact is handed back once the answer is known; a zero answer then
            // stops the session from ending.
            sitzung.release();
            if (!erlaubt) sitzung.cancel();
        },
        Qt::DirectConnection);
}
