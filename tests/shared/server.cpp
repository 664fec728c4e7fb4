/*
 * Runs a private PostgreSQL server through a script and gives tests databases and SQL on it
 * through libpq. The first call of der() makes the folder, starts the server and registers the
 * handler that stops it and removes the folder at exit. Server::sql opens a connection for each
 * call and throws on failure, whereas Sitzung keeps one connection for its lifetime, so a
 * transaction and its locks last between calls, and it reports failure as false.
 */
#include "server.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/ergebnis.h"
#include "shared/schema.h"

namespace pg {
namespace {

// The script on the folder; a server started is stopped once this program
// is gone, however it ended.
void skript(const char* aktion, const std::filesystem::path& ordner) {
    const std::string befehl = std::string(KW36_PGSERVER) + " " + aktion + " '" + ordner.string() +
                               "' " + std::to_string(::getpid());
    if (std::system(befehl.c_str()) != 0)
        throw std::runtime_error("scripts/pgserver.sh " + std::string(aktion) + " failed");
}

Server* laufend = nullptr;
pid_t eigner = 0;

void aufhoeren() {
    // Only the test program itself stops it, never a child that ends.
    if (!laufend || ::getpid() != eigner) return;
    // The server goes first, since its socket lies in the folder that is removed next.
    skript("stop", laufend->ordner);
    std::filesystem::remove_all(laufend->ordner);
}

}  // namespace

Sitzung::Sitzung(const std::string& uri) : c_(PQconnectdb(uri.c_str())) {}

Sitzung::~Sitzung() {
    PQfinish(c_);
}

bool Sitzung::sql(const std::string& text) {
    PGresult* r = PQexec(c_, text.c_str());
    // When PQexec gives no result at all, as on a lost connection, libpq reports a null result as
    // a fatal error, so the function returns false.
    const ExecStatusType s = PQresultStatus(r);
    PQclear(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

Server::Server() {
    // A writable array, because mkdtemp puts the real name in place of the X's.
    char vorlage[] = "/tmp/kw36pg.XXXXXX";
    if (!::mkdtemp(vorlage)) throw std::runtime_error("no temporary folder");
    ordner = vorlage;
    skript("start", ordner);
}

Server& Server::der() {
    static Server* s = [] {
        Server* neu = new Server;
        laufend = neu;
        eigner = ::getpid();
        // Registered only once the server runs: if the constructor throws, laufend stays null and
        // the next call of der() tries again.
        std::atexit(aufhoeren);
        return neu;
    }();
    return *s;
}

std::string Server::uri(const std::string& datenbank, const std::string& rolle) const {
    return "postgresql:///" + datenbank + "?host=" + ordner.string() + "&user=" + rolle;
}

std::vector<std::vector<std::string>> Server::sql(const std::string& datenbank,
                                                  const std::string& text) {
    PGconn* c = PQconnectdb(uri(datenbank).c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        // Copied first, because the text belongs to the connection that PQfinish frees.
        const std::string fehler = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error(fehler);
    }
    PGresult* r = PQexec(c, text.c_str());
    const ExecStatusType s = PQresultStatus(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
        const std::string fehler = PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(c);
        throw std::runtime_error(text + ": " + fehler);
    }
    std::vector<std::vector<std::string>> zeilen;
    for (int i = 0; i < PQntuples(r); ++i) {
        zeilen.emplace_back();
        for (int j = 0; j < PQnfields(r); ++j) zeilen.back().push_back(PQgetvalue(r, i, j));
    }
    PQclear(r);
    PQfinish(c);
    return zeilen;
}

std::string Server::neuedatenbank(bool ohnetabellen) {
    const std::string name = "test" + std::to_string(++datenbanken_);
    sql("postgres", "CREATE DATABASE " + name);
    if (ohnetabellen) return name;
    Ergebnis e;
    const auto v = gemeinsam::verbinden(uri(name), e, true);
    if (!v || !gemeinsam::anlegen(*v)) throw std::runtime_error("no tables in " + name);
    return name;
}

void Server::stoppen() {
    skript("stop", ordner);
}

void Server::starten() {
    skript("start", ordner);
}

}  // namespace pg
