#pragma once
#include <memory>
#include <string>

#include "app/signale.h"
#include "plan/planer.h"
#include "plan/rettung.h"
#include "platform/qt/plattform.h"
#include "shell/tafel.h"

// The running program: the Qt platform, the program's plan document and its
// main window with the children created in their order, and the recovery
// copies: those of programs gone are offered, then the plan's own is kept.
// The message loop is the application's. A signal that ends the program, and
// an end of the session that allows no question, end it as notende does.
class Programm {
public:
    // befehlszeile: the plan file to open, or empty.
    explicit Programm(std::string befehlszeile);
    platform::qt::QtPlattform plattform;
    Planer plan;
    Tafel tafel;
    platform::qt::Hauptfenster& hauptfenster() { return *haupt_; }
    // The program ends from outside, without a question: the plan's unsaved
    // changes go into its recovery copy, which stays for the next start, and
    // its lock goes.
    void notende();

private:
    std::unique_ptr<platform::qt::Hauptfenster> haupt_;
    std::unique_ptr<rettung::Rettung> rettung_;
    Signalwache signale_{[this] { notende(); }};
};
