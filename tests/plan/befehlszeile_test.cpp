/*
 * Checks how a list of arguments, without the program name, is turned into an Aufruf: start the
 * planner with or without a plan, show the help, print a text or report an error. One table feeds
 * befehlszeile and compares kind, plan and text of each result; a second test looks through the
 * usage text itself.
 */
#include "plan/befehlszeile.h"

#include <gtest/gtest.h>

namespace {

using Art = Aufruf::Art;

// Ends every error text in the table, so errors are compared in full, down to the line break.
constexpr const char* versuch = "\nTry 'kw36 --help' for more information.\n";

TEST(Befehlszeile, EachArgumentListGivesItsCall) {
    struct Fall {
        std::vector<std::string> argumente;
        Art art;
        std::string plan;
        std::string text;  // the whole text of an error, or the first line of an output
    };
    // Arguments are taken from left to right and the first deciding one wins: "--help", "--x"
    // prints the usage, while "--x", "--help" is an error. After "--" even "--help" is a plan
    // name, and a single "-" is one too.
    const Fall faelle[] = {
        {{}, Art::planer, "", ""},
        {{"woche.pla"}, Art::planer, "woche.pla", ""},
        {{"/tmp/a b.pla"}, Art::planer, "/tmp/a b.pla", ""},
        {{"-"}, Art::planer, "-", ""},
        {{"--", "--help"}, Art::planer, "--help", ""},
        {{"--hilfe"}, Art::hilfe, "", ""},
        {{"--help"}, Art::ausgabe, "", "Usage: kw36 [OPTION] [PLAN]"},
        {{"woche.pla", "--help"}, Art::ausgabe, "", "Usage: kw36 [OPTION] [PLAN]"},
        {{"--version"}, Art::ausgabe, "", "kw36 1.0"},
        {{"--help", "--x"}, Art::ausgabe, "", "Usage: kw36 [OPTION] [PLAN]"},
        {{"--x"}, Art::fehler, "", std::string("kw36: unrecognized option '--x'") + versuch},
        {{"--x", "--help"},
         Art::fehler,
         "",
         std::string("kw36: unrecognized option '--x'") + versuch},
        {{"--help=1"},
         Art::fehler,
         "",
         std::string("kw36: unrecognized option '--help=1'") + versuch},
        {{"-x"}, Art::fehler, "", std::string("kw36: invalid option -- 'x'") + versuch},
        {{"-h"}, Art::fehler, "", std::string("kw36: invalid option -- 'h'") + versuch},
        {{"a.pla", "b.pla"}, Art::fehler, "", std::string("kw36: extra operand 'b.pla'") + versuch},
    };
    for (const Fall& f : faelle) {
        std::string liste;
        for (const std::string& a : f.argumente) liste += " " + a;
        SCOPED_TRACE("kw36" + liste);
        const Aufruf a = befehlszeile(f.argumente);
        EXPECT_EQ(a.art, f.art);
        EXPECT_EQ(a.plan, f.plan);
        // An output runs over several lines, of which the table holds only the first.
        if (f.art == Art::ausgabe)
            EXPECT_EQ(a.text.substr(0, a.text.find('\n')), f.text);
        else
            EXPECT_EQ(a.text, f.text);
    }
}

TEST(Befehlszeile, TheUsageNamesEveryOption) {
    const std::string text = befehlszeile({"--help"}).text;
    for (const char* option : {"--hilfe", "--help", "--version"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
