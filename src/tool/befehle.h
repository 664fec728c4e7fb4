#pragma once
// The commands of kw36-tool. Each gets the arguments after its name and
// returns the exit code.
#include <string>
#include <vector>

using Argumente = std::vector<std::string>;

struct Befehl {
    const char* name;
    const char* aufruf;  // the arguments, for the usage text
    const char* zweck;
    int (*ausfuehren)(const Argumente&);
};

// Every command of the tool, in the order of the usage text.
extern const Befehl befehle[];
extern const int befehlanzahl;
