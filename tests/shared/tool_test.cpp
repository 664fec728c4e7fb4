// kw36-tool shared ..., run as its own program against the private server.
#include <gtest/gtest.h>

#include "dokument.h"
#include "server.h"
#include "support/programm.h"

namespace geteilt {
namespace {

using scripted::Lauf;

class Werkzeug : public GeteilterPlan {
protected:
    // The program's own path goes in front as the first argument. Output and errors land in two
    // files of the test's folder.
    Lauf tool(std::vector<std::string> args) {
        args.insert(args.begin(), KW36_TOOL);
        return scripted::ausfuehren(std::move(args), p.files.path("stdout"),
                                    p.files.path("stderr"));
    }
    // The address as the tool takes it: the role's URI, a # and the plan's name.
    std::string plan(const char* rolle = "anna", const char* name = "werkstatt") {
        return adresse(rolle, name).uri + "#" + name;
    }
};

TEST_F(Werkzeug, InitMakesTheTablesAndNamesTheRights) {
    const std::string leer = pg::Server::der().uri(pg::Server::der().neuedatenbank(true));
    // Without the tables even a list fails, with code 1; after init the same call succeeds and
    // prints nothing, as no plan is there yet.
    const Lauf ohne = tool({"shared", "list", leer});
    EXPECT_EQ(1, ohne.code);
    EXPECT_NE(std::string::npos, ohne.err.find("kw36-tool shared init")) << ohne.err;
    const Lauf init = tool({"shared", "init", leer});
    EXPECT_EQ(0, init.code) << init.err;
    EXPECT_NE(std::string::npos, init.out.find("GRANT INSERT (plan, nr, form, schritt, daten) "
                                               "ON kw36_log TO planer;"));
    EXPECT_NE(std::string::npos, init.out.find("GRANT SELECT ON kw36_plaene, kw36_log TO leser;"));
    // Again: the tables are there.
    EXPECT_EQ(0, tool({"shared", "init", leer}).code);
    const Lauf liste = tool({"shared", "list", leer});
    EXPECT_EQ(0, liste.code);
    EXPECT_EQ("", liste.out);
}

// The steps build on each other: the refused moves need the card that the first move put down, and
// the log and the checkpoint count that one change.
TEST_F(Werkzeug, PutGetMoveAndLog) {
    const std::string datei = p.files.put("plan.pla", [] {
        Planer neu;
        testplan(neu);
        return planbytes(neu);
    }());
    const Lauf doppelt = tool({"shared", "put", datei, plan()});
    EXPECT_EQ(1, doppelt.code);
    EXPECT_NE(std::string::npos, doppelt.err.find("gibt es in der Datenbank schon")) << doppelt.err;
    EXPECT_NE(std::string::npos, doppelt.err.find("--replace")) << doppelt.err;
    EXPECT_EQ(0, tool({"shared", "put", datei, plan("anna", "lager")}).code);
    EXPECT_EQ("lager\nwerkstatt\n", tool({"shared", "list", adresse().uri}).out);

    // The tool counts from 1 in the order column, row, sheet: 1,1,1 is cell (0, 0, 0) and 4,4,2 is
    // (3, 3, 1), which the log below gives as Blatt 2 Zeile 4 Spalte 4.
    const Lauf zug = tool({"shared", "move", plan(), "--from", "1,1,1", "--to", "4,4,2"});
    EXPECT_EQ(0, zug.code) << zug.err;
    // The card of column 2 onto the occupied cell: the program's refusal.
    const Lauf besetzt =
        tool({"shared", "move", plan("bernd"), "--from", "2,1,1", "--to", "4,4,2"});
    EXPECT_EQ(1, besetzt.code);
    EXPECT_NE(std::string::npos, besetzt.err.find("Verschiebefehler!")) << besetzt.err;
    // A role that may only read is refused as well.
    const Lauf leser = tool({"shared", "move", plan("leser"), "--from", "2,1,1", "--to", "5,4,2"});
    EXPECT_EQ(1, leser.code);
    EXPECT_NE(std::string::npos, leser.err.find("nur lesen")) << leser.err;
    // Column 9 is not on the board of six. Arguments that cannot be right give code 2, while a
    // refusal by the program or the database gives 1.
    EXPECT_EQ(2, tool({"shared", "move", plan(), "--from", "9,1,1", "--to", "1,1,1"}).code);

    const Lauf log = tool({"shared", "log", plan()});
    EXPECT_EQ(0, log.code) << log.err;
    EXPECT_NE(
        std::string::npos,
        log.out.find("\tanna\tVerschieben\tBlatt 1 Zeile 1 Spalte 1; Blatt 2 Zeile 4 Spalte 4\n"))
        << log.out;
    // The output must begin with number 1. The log lists the newest change first, so a row left by
    // one of the refused moves would stand here with a higher number.
    EXPECT_EQ(0u, log.out.find("1\t")) << log.out;

    const Lauf holen = tool({"shared", "get", plan(), p.files.path("jetzt.pla")});
    EXPECT_EQ(0, holen.code) << holen.err;
    Dokument d(adresse("leser"));
    // The file fetched holds the base with the move applied, byte for byte what a document that
    // opens the plan has.
    EXPECT_EQ(planbytes(d.plan), p.files.get("jetzt.pla"));
    EXPECT_EQ(0, tool({"shared", "checkpoint", plan()}).code);
    // The base now takes in change 1; before it stood at an earlier number.
    EXPECT_EQ("1", sql("SELECT basisnr FROM kw36_plaene WHERE name = 'werkstatt'")[0][0]);

    // --replace puts the file in the plan's place.
    EXPECT_EQ(0, tool({"shared", "put", datei, plan(), "--replace"}).code);
    EXPECT_EQ(0, tool({"shared", "get", plan(), p.files.path("wieder.pla")}).code);
    // Replacing drops the move as well: what comes back is the file that was put.
    EXPECT_EQ(p.files.get("plan.pla"), p.files.get("wieder.pla"));
}

TEST_F(Werkzeug, BadAddressesGiveTheProgramsMessage) {
    const Lauf ohnename = tool({"shared", "log", adresse().uri});
    EXPECT_EQ(1, ohnename.code);
    EXPECT_NE(std::string::npos, ohnename.err.find("Der Name des Plans fehlt")) << ohnename.err;
    const Lauf fehlt = tool({"shared", "get", plan("anna", "nix"), p.files.path("x.pla")});
    EXPECT_EQ(1, fehlt.code);
    EXPECT_NE(std::string::npos, fehlt.err.find("Es gibt: werkstatt")) << fehlt.err;
    const Lauf stumm = tool({"shared", "list", "postgresql:///x?host=/nirgends"});
    EXPECT_EQ(1, stumm.code);
    // libpq builds the socket's path from the host folder and the port, 5432 when none is given,
    // so this text is its own.
    EXPECT_NE(std::string::npos, stumm.err.find("/nirgends/.s.PGSQL.5432")) << stumm.err;
    EXPECT_EQ(2, tool({"shared", "put", "eins"}).code);
}

}  // namespace
}  // namespace geteilt
