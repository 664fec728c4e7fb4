/*
 * Builds the main window, then the child windows around it, each bound to a window procedure of
 * tafel, and last the controls and the accelerator keys. With the windows in place it offers
 * recovery copies, starts the recovery for the running plan and ties the end of the session to the
 * main window's consent.
 */
#include "app/start.h"

#include <QGuiApplication>
#include <QSessionManager>

using platform::qt::Kindfenster;

Programm::Programm(std::string befehlszeile) : tafel(plan, std::move(befehlszeile)) {
    platform::qt::QtWindows& w = plattform.windows;
    haupt_.reset(&w.hauptfenster(" KW36 ", tafel.prozedur(&Tafel::WINPROC),
                                 plattform.menus.leiste("menu_1", platform::mainWindow)));
    haupt_->show();
    w.kind(platform::ecke, tafel.prozedur(&Tafel::WINPROCECKE), Kindfenster::rand);
    w.kind(platform::ecke2, tafel.prozedur(&Tafel::WINPROCECKE2), Kindfenster::titelband);
    w.kind(platform::randx, tafel.prozedur(&Tafel::WINPROCRANDX), Kindfenster::rand);
    w.kind(platform::randy, tafel.prozedur(&Tafel::WINPROCRANDY), Kindfenster::rand);
    w.kind(platform::feld, tafel.prozedur(&Tafel::WINPROCFELD),
           Kindfenster::rand | Kindfenster::rollbalken | Kindfenster::tastatur);
    w.balken(platform::blattscroll, platform::ecke);
    w.knopf(platform::knopfW, "W");
    w.knopf(platform::knopfS, "S");
    w.knopf(platform::knopfM, "M");
    w.zeile(platform::statuszeile);
    plattform.menus.tasten("accelerators_1", platform::mainWindow);
    Fensterfrage frage(platform::mainWindow);
    // The offer comes before rettung_ is made, which works on the same plan and folder.
    zeigen(platform::mainWindow, rettung::anbieten(plan, frage, rettung::ordner()));
    rettung_ = std::make_unique<rettung::Rettung>(plattform.takt, plan, rettung::ordner());

    // The end of the session asks the main window whether it may come.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, haupt_.get(),
        [this](QSessionManager& sitzung) {
            // Without leave to interact nobody is asked and the session's end is not held up.
            if (!sitzung.allowsInteraction()) return;
            const int erlaubt =
                haupt_->flaeche().senden(platform::Message(platform::Message::queryEnd));
            // Gives back the leave to interact, so that the session manager can go on; an answer
            // of 0 then cancels the session's end.
            sitzung.release();
            if (!erlaubt) sitzung.cancel();
        },
        Qt::DirectConnection);
}
