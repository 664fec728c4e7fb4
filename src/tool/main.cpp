// kw36-tool: the command-line companion of KW36. It shares the program's core
// and shows the program's messages on standard error as "caption: text".
#include <cstdio>
#include <cstring>
#include <string>

#include "tool/befehle.h"
#include "tool/describe.h"

namespace {

// Returns 2, the exit code for wrong usage, so that a caller can end with it directly. Where the
// text was asked for, the caller drops that value with the comma operator and ends with 0.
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

// Both the usage text and the dispatch in main run over this table, so a command exists once it
// has a row here. A name may hold one space at most: main splits it at the first one and compares
// the two halves with two arguments.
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
    {"shared init", "URI",
     "makes the tables of shared plans in the PostgreSQL database of the URI and tells which "
     "rights a role needs that plans, and one that only reads",
     sharedinit},
    {"shared put", "FILE URI#NAME [--replace]",
     "puts the plan file into the database as the shared plan NAME; one of that name is "
     "replaced only with --replace (whoever has it open reads it anew)",
     sharedput},
    {"shared get", "URI#NAME OUT", "saves the shared plan as it is now as the plan file OUT",
     sharedget},
    {"shared move", "URI#NAME --from COLUMN,ROW,SHEET --to COLUMN,ROW,SHEET",
     "moves the card as Verschieben moves it, as a change of the shared plan with the same "
     "refusals; a refusal's message and exit code 1",
     sharedmove},
    {"shared log", "URI#NAME",
     "lists the changes of the shared plan that the database keeps, oldest first: number, "
     "time, planner, step, cells or records",
     sharedlog},
    {"shared list", "URI", "lists the shared plans of the database", sharedlist},
    {"shared checkpoint", "URI#NAME",
     "writes a new base of the shared plan now; changes before it that are older than the "
     "plan keeps them go",
     sharedcheckpoint},
};
// Derived from the table, so a new row needs no second edit.
const int befehlanzahl = sizeof befehle / sizeof befehle[0];

int main(int argc, char** argv) {
    // Stands before the dispatch, so it is in force before a command writes its file.
    platform::ignoreFileSizeSignal();
    if (argc < 2) return aufruf(stderr);
    if (std::strcmp(argv[1], "--help") == 0) return aufruf(stdout), 0;
    if (std::strcmp(argv[1], "--version") == 0) return std::puts("kw36-tool " KW36_VERSION), 0;
    for (int i = 0; i < befehlanzahl; ++i) {
        // A command of two words takes them both.
        const std::string name = befehle[i].name;
        // For "shared put" leer is 6: substr(0, 6) gives "shared" and substr(7) gives "put". For
        // "info" leer is npos, and substr(0, npos) is the whole name.
        const std::size_t leer = name.find(' ');
        const int woerter = leer == std::string::npos ? 1 : 2;
        // The count is tested first, which keeps argv[2] from being read when it is not there. A
        // bare "shared" has argc 2, less than the 3 needed, so it matches no row and ends as an
        // unknown command.
        if (argc < 1 + woerter || name.substr(0, leer) != argv[1] ||
            (woerter == 2 && name.substr(leer + 1) != argv[2]))
            continue;
        // The arguments begin behind the command's own words, so a[0] is the first operand for one
        // word and for two: in "shared get X OUT" it is X. The command checks their number itself,
        // and its result becomes the exit code.
        return befehle[i].ausfuehren(Argumente(argv + 1 + woerter, argv + argc));
    }
    // Only the first word is named, even if it was the second that matched no row.
    std::fprintf(stderr, "kw36-tool: unknown command %s\n", argv[1]);
    return aufruf(stderr);
}
