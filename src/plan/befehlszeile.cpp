/*
 * Sorts the arguments, from left to right, into one Aufruf. Help, version and a faulty option
 * return at once, so the first of them decides; --hilfe only sets the kind and lets the loop go
 * on. Plan names are counted after the loop, so "a b --help" still gives the help text.
 */
#include "plan/befehlszeile.h"

namespace {

constexpr const char* gebrauch =
    "Usage: kw36 [OPTION] [PLAN]\n"
    "The planning board KW36, with the plan file PLAN opened, or the plan\n"
    "shared on a database when PLAN is its address: postgresql://HOST/DB#NAME.\n"
    "\n"
    "  --hilfe      show only the help window, at its table of contents\n"
    "  --help       display this help and exit\n"
    "  --version    output version information and exit\n";

Aufruf fehler(const std::string& zeile) {
    return {
        Aufruf::Art::fehler, {}, "kw36: " + zeile + "\nTry 'kw36 --help' for more information.\n"};
}

}  // namespace

Aufruf befehlszeile(const std::vector<std::string>& argumente) {
    Aufruf aufruf;
    std::vector<std::string> plaene;
    bool optionen = true;
    for (const std::string& a : argumente) {
        // The test for an empty argument must come before a[0]. A lone "-" counts as a plan name,
        // and so does a second "--".
        if (!optionen || a == "-" || a.empty() || a[0] != '-') {
            plaene.push_back(a);
        } else if (a == "--") {
            optionen = false;
        } else if (a == "--help") {
            return {Aufruf::Art::ausgabe, {}, gebrauch};
        } else if (a == "--version") {
            return {Aufruf::Art::ausgabe,
                    {},
                    "kw36 " KW36_VERSION "\nKW36, an on-screen planning board.\n"};
        } else if (a == "--hilfe") {
            aufruf.art = Aufruf::Art::hilfe;
        } else if (a[1] == '-') {
            return fehler("unrecognized option '" + a + "'");
        } else {
            // a[1] exists here, since "-" alone went to the plan names. Only the first letter is
            // reported: "-xy" names 'x'.
            return fehler("invalid option -- '" + a.substr(1, 1) + "'");
        }
    }
    if (plaene.size() > 1) return fehler("extra operand '" + plaene[1] + "'");
    if (!plaene.empty()) aufruf.plan = plaene.front();
    return aufruf;
}
