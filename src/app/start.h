#pragma once
#include <memory>
#include <string>

#include "platform/qt/plattform.h"

// The running program: the Qt platform, the plan reset, and the main window
// with its children created in their order. The message loop is the
// application's.
class Programm {
public:
    // befehlszeile: the plan file to open, or empty.
    explicit Programm(std::string befehlszeile);
    platform::qt::QtPlattform plattform;
    platform::qt::Hauptfenster& hauptfenster() { return *haupt_; }

private:
    std::unique_ptr<platform::qt::Hauptfenster> haupt_;
};
