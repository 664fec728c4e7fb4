#pragma once
// The private PostgreSQL server of the tests of shared plans: started by
// scripts/pgserver.sh in a temporary folder at its first use in a test
// program, listening only on a Unix socket there, and stopped when the
// program ends. Each test makes databases of its own on it.
#include <filesystem>
#include <string>
#include <vector>

struct pg_conn;

namespace pg {

// A session of the test itself, as the superuser, for what holds locks.
class Sitzung {
public:
    explicit Sitzung(const std::string& uri);
    ~Sitzung();
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;
    // The statement; false when it failed (the server may be gone).
    bool sql(const std::string& text);

private:
    pg_conn* c_;
};

class Server {
public:
    // The server of this test program.
    static Server& der();

    // The name of a new database, with the tables of shared plans (made as
    // "kw36-tool shared init" makes them) unless ohnetabellen, and its URI
    // for the superuser kw36 or another role.
    std::string neuedatenbank(bool ohnetabellen = false);
    std::string uri(const std::string& datenbank, const std::string& rolle = "kw36") const;
    // Statements of the test as the superuser in the database; the rows of
    // the last one, each field as text.
    std::vector<std::vector<std::string>> sql(const std::string& datenbank,
                                              const std::string& text);

    // The server stops at once (connections break) and starts again.
    void stoppen();
    void starten();

    std::filesystem::path ordner;

private:
    Server();
    int datenbanken_ = 0;
};

}  // namespace pg
