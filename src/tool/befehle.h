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

// Loads the plan file into Plan. False after the program's message, or,
// when the program shows none (a file that ends early or lacks a section),
// after one of the tool's own.
bool planladen(const std::string& pfad);

int info(const Argumente& a);
int dump(const Argumente& a);
int check(const Argumente& a);
int resave(const Argumente& a);
