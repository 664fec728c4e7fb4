#include "app/start.h"

#include <QGuiApplication>
#include <QSessionManager>

using platform::Message;
using platform::WindowId;
using platform::qt::Kindfenster;

namespace {

// A window procedure of the main window's behaviour; after each message
// but a paint, what the document has to say.
platform::WindowProcedure prozedur(Tafel& t, int (Tafel::*p)(WindowId, const Message&)) {
    return [&t, p](WindowId w, const Message& m) {
        const int antwort = (t.*p)(w, m);
        if (m.kind != Message::paint) t.mitteilen();
        return antwort;
    };
}

}  // namespace

Programm::Programm(std::string befehlszeile) : tafel(plan, std::move(befehlszeile)) {
    platform::qt::QtWindows& w = plattform.windows;
    haupt_.reset(&w.hauptfenster(" KW36 ", prozedur(tafel, &Tafel::WINPROC),
                                 plattform.menus.leiste("menu_1", platform::mainWindow)));
    haupt_->show();
    w.kind(platform::ecke, prozedur(tafel, &Tafel::WINPROCECKE), Kindfenster::rand);
    w.kind(platform::ecke2, prozedur(tafel, &Tafel::WINPROCECKE2), Kindfenster::titelband);
    w.kind(platform::randx, prozedur(tafel, &Tafel::WINPROCRANDX), Kindfenster::rand);
    w.kind(platform::randy, prozedur(tafel, &Tafel::WINPROCRANDY), Kindfenster::rand);
    w.kind(platform::feld, prozedur(tafel, &Tafel::WINPROCFELD),
           Kindfenster::rand | Kindfenster::rollbalken);
    w.balken(platform::blattscroll, platform::ecke);
    w.knopf(platform::knopfW, "W");
    w.knopf(platform::knopfS, "S");
    w.knopf(platform::knopfM, "M");
    plattform.menus.tasten("accelerators_1", platform::mainWindow);
    Fensterfrage frage(platform::mainWindow);
    zeigen(platform::mainWindow, rettung::anbieten(plan, frage, rettung::ordner()));
    rettung_ = std::make_unique<rettung::Rettung>(plattform.takt, plan, rettung::ordner());

    // The end of the session asks the main window whether it may come.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, haupt_.get(),
        [this](QSessionManager& sitzung) {
            if (!sitzung.allowsInteraction()) return;
            const int erlaubt =
                haupt_->flaeche().senden(platform::Message(platform::Message::queryEnd));
            sitzung.release();
            if (!erlaubt) sitzung.cancel();
        },
        Qt::DirectConnection);
}
