#pragma once
#include <string>
#include <vector>

// What the command line of kw36 asks for. The options are GNU's: "--help"
// and "--version" answer on standard output, an unknown option or a second
// plan name is an error (exit status 2); "--" ends the options.
struct Aufruf {
    enum class Art {
        planer,   // the planning board, with the plan file `plan` when it is not empty
        hilfe,    // only the help window
        ausgabe,  // `text` to standard output, exit status 0
        fehler,   // `text` to standard error, exit status 2
    };
    Art art = Art::planer;
    std::string plan;
    std::string text;
};

// The arguments after the program's name.
Aufruf befehlszeile(const std::vector<std::string>& argumente);
