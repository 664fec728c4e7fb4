// kw36-tool: the command-line companion of KW36. It shares the program's core
// and shows the program's messages on standard error as "caption: text".
#include <cstdio>
#include <cstring>

#include "tool/befehle.h"
#include "tool/describe.h"

namespace {

int aufruf(FILE* out) {
    std::fputs(
        "usage: kw36-tool COMMAND ARGUMENTS\n"
        "       kw36-tool --help | --version\n\n",
        out);
    for (int i = 0; i < befehlanzahl; ++i)
        std::fprintf(out, "  kw36-tool %s %s\n      %s\n", befehle[i].name, befehle[i].aufruf,
                     befehle[i].zweck);
    return 2;
}

}  // namespace

const Befehl befehle[] = {
    {"help", "", "shows this text", [](const Argumente&) { return aufruf(stdout), 0; }},
    {"info", "FILE", "shows the figures of a plan: sizes, catalogues, tray, cells, cards", info},
    {"dump", "FILE", "writes the whole plan as JSON (UTF-8) to standard output", dump},
    {"check", "FILE", "loads a plan file: \"ok\", or its message and exit code 1", check},
    {"resave", "IN OUT", "loads the plan file IN and saves it whole as OUT", resave},
    {"describe",
     "FILE --cell COLUMN,ROW,SHEET [--area Karte|Spalte|Zeile|Hinter|Blatt|Alles] [--mask N] "
     "[--time-limit SECONDS]",
     "prints the description that the card dialog shows for the card (UTF-8); an evaluation "
     "that runs longer than SECONDS (60) is cancelled",
     describe},
    {"print", "FILE --cell COLUMN,ROW,SHEET [--area NAME] [--mask N] --pdf OUT",
     "prints that description as the card dialog does, with the page setup of kw36.ini, into "
     "a PDF file",
     print},
    {"board", "FILE --sheet N (--pdf OUT | --png OUT)",
     "prints the sheet as Tafel drucken does, with the page setup of kw36.ini, into a PDF "
     "file, or saves its picture as Blatt als Bild speichern does",
     board},
    {"export-csv", "FILE [OUT]",
     "writes the cards of the plan as a card list for spreadsheets (CSV, UTF-8) to OUT or to "
     "standard output",
     exportcsv},
    {"import-csv", "PLAN CSV OUT",
     "adds the cards of the card list CSV to the plan and saves it as OUT, all or none; PLAN "
     "stays as it is",
     importcsv},
};
const int befehlanzahl = sizeof befehle / sizeof befehle[0];

int main(int argc, char** argv) {
    platform::ignoreFileSizeSignal();
    if (argc < 2) return aufruf(stderr);
    if (std::strcmp(argv[1], "--help") == 0) return aufruf(stdout), 0;
    if (std::strcmp(argv[1], "--version") == 0) return std::puts("kw36-tool " KW36_VERSION), 0;
    for (int i = 0; i < befehlanzahl; ++i)
        if (std::strcmp(argv[1], befehle[i].name) == 0)
            return befehle[i].ausfuehren(Argumente(argv + 2, argv + argc));
    std::fprintf(stderr, "kw36-tool: unknown command %s\n", argv[1]);
    return aufruf(stderr);
}
