#pragma once
#include <memory>
#include <string>

#include "plan/planer.h"
#include "plan/rettung.h"
#include "platform/qt/plattform.h"
#include "shell/tafel.h"

// The running program: the Qt platform, the program's plan document and its
// main window with the children created in their order, and the recovery
// copies: those of programs gone are offered, then the plan's own is kept.
// The message loop is the application's.
class Programm {
public:
    // befehlszeile: the plan file to open, or empty.
    explicit Programm(std::string befehlszeile);
    platform::qt::QtPlattform plattform;
    Planer plan;
    Tafel tafel;
    platform::qt::Hauptfenster& hauptfenster() { return *haupt_; }

private:
    std::unique_ptr<platform::qt::Hauptfenster> haupt_;
    std::unique_ptr<rettung::Rettung> rettung_;
};
