#pragma once
// The commands of kw36-tool. Each gets the arguments after its name and
// returns the exit code.
#include <string>
#include <vector>

#include "platform/basic/basic.h"

using Argumente = std::vector<std::string>;

struct Befehl {
    const char* name;    // one word, or two: "shared init"
    const char* aufruf;  // the arguments, for the usage text
    const char* zweck;
    int (*ausfuehren)(const Argumente&);
};

// Every command of the tool, in the order of the usage text.
extern const Befehl befehle[];
extern const int befehlanzahl;

// The program's messages on standard error, counted.
class Meldungen : public platform::StderrMessages {
public:
    platform::Answer show(platform::WindowId owner, std::string_view text, std::string_view caption,
                          platform::Buttons buttons, platform::Icon icon) override {
        ++gezeigt;
        return StderrMessages::show(owner, text, caption, buttons, icon);
    }
    int gezeigt = 0;
};

class Planer;

// Loads the plan file into the plan. False after the program's message, or,
// when the program shows none (a file that ends early or lacks a section),
// after one of the tool's own.
bool planladen(Planer& plan, const std::string& pfad);
// Saves the plan whole into the file; false after the program's message.
bool plansichern(Planer& plan, const std::string& pfad);

int info(const Argumente& a);
int dump(const Argumente& a);
int check(const Argumente& a);
int resave(const Argumente& a);
int print(const Argumente& a);
int board(const Argumente& a);
int exportcsv(const Argumente& a);
int importcsv(const Argumente& a);
// kw36-tool shared ... (shared.cpp)
int sharedinit(const Argumente& a);
int sharedput(const Argumente& a);
int sharedget(const Argumente& a);
int sharedmove(const Argumente& a);
int sharedlog(const Argumente& a);
int sharedlist(const Argumente& a);
int sharedcheckpoint(const Argumente& a);
