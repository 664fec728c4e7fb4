#pragma once
// The presets of a plan: its size ("dialog_1": columns, rows, sheets) and the
// sizes of its catalogues ("dialog_6": top texts, bottom texts, masks, tray
// places), each asked for a new plan and for a change of the open one; and
// the about box ("dialog_7"). Each procedure ends its dialog with 1 when it
// made or changed the plan, else with 0.
#include <array>

#include "plan/planer.h"
#include "platform/dialog.h"

// A new, empty board of the size entered; the main window's caption is
// renewed.
class diavorgaben : public platform::DialogProcedure {
public:
    explicit diavorgaben(Planer& plan) : plan_(plan) {}
    void init(platform::Dialog& d) override;
    void command(platform::Dialog& d, int id, platform::Notify) override;

private:
    Planer& plan_;
};

// The open plan rebuilt at the size entered: its kept part goes through a
// temporary file and comes back enlarged; what falls away goes after a
// warning, kept by the step of the history that undo takes back.
class diavorgabenaendern : public platform::DialogProcedure {
public:
    explicit diavorgabenaendern(Planer& plan) : plan_(plan) {}
    void init(platform::Dialog& d) override;
    void command(platform::Dialog& d, int id, platform::Notify) override;

private:
    Planer& plan_;
    std::array<int, 3> alt_{};  // the size when the dialog opened
};

// All catalogues made new and empty with the sizes entered.
class diavorken : public platform::DialogProcedure {
public:
    explicit diavorken(Planer& plan) : plan_(plan) {}
    void init(platform::Dialog& d) override;
    void command(platform::Dialog& d, int id, platform::Notify) override;

private:
    Planer& plan_;
};

// The catalogues enlarged to the sizes entered, keeping their entries; they
// cannot shrink.
class diavorkenaendern : public platform::DialogProcedure {
public:
    explicit diavorkenaendern(Planer& plan) : plan_(plan) {}
    void init(platform::Dialog& d) override;
    void command(platform::Dialog& d, int id, platform::Notify) override;

private:
    Planer& plan_;
    std::array<int, 4> alt_{};
};

// The about box: three centred lines drawn above its button "Schließen".
class diainfo : public platform::DialogProcedure {
public:
    void command(platform::Dialog& d, int id, platform::Notify) override;
    void paint(platform::Dialog& d, platform::Canvas& c) override;
};
