#pragma once
// A connection to the PostgreSQL server of shared plans, through libpq. Every
// statement goes to the server as its text with parameters $1, $2, ..., and
// the values apart from it (the extended query protocol); no value is ever
// put into the text of a statement. Results come in binary form: numbers as
// their text (the statements cast them), byte columns as the bytes.
#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gemeinsam {

// A statement of the program: its name in the program and its text.
struct Anweisung {
    const char* name;
    const char* sql;
};

// A parameter: a text (numbers as their digits) or bytes.
class Wert {
public:
    Wert(std::string_view text) : text_(text) {}
    Wert(const char* text) : text_(text) {}
    Wert(const std::string& text) : text_(text) {}
    Wert(long long zahl) : text_(std::to_string(zahl)) {}
    Wert(int zahl) : text_(std::to_string(zahl)) {}
    Wert(std::span<const std::uint8_t> bytes) : bytes_(bytes), binaer_(true) {}

    const char* daten() const {
        return binaer_ ? reinterpret_cast<const char*>(bytes_.data()) : text_.c_str();
    }
    int laenge() const { return binaer_ ? int(bytes_.size()) : int(text_.size()); }
    bool binaer() const { return binaer_; }

private:
    std::string text_;
    std::span<const std::uint8_t> bytes_;
    bool binaer_ = false;
};

// The outcome of a statement.
class Antwort {
public:
    Antwort() = default;
    Antwort(PGresult* r, bool verloren, std::string fehler)
        : r_(r, PQclear), verloren_(verloren), fehler_(std::move(fehler)) {}

    // The statement was carried out.
    bool gut() const;
    // The connection was lost on the way: nothing is known of the statement.
    bool verloren() const { return verloren_; }
    // The server's code of the error ("23505": the key exists already), or "".
    std::string zustand() const;
    // The server's or libpq's text of what went wrong (UTF-8).
    const std::string& fehler() const { return fehler_; }

    int zeilen() const { return r_ ? PQntuples(r_.get()) : 0; }
    bool leer(int zeile, int spalte) const { return PQgetisnull(r_.get(), zeile, spalte); }
    std::string text(int zeile, int spalte) const;
    long long zahl(int zeile, int spalte) const;
    std::span<const std::uint8_t> bytes(int zeile, int spalte) const;

private:
    std::shared_ptr<PGresult> r_;
    bool verloren_ = false;
    std::string fehler_;
};

class Verbindung {
public:
    // Connects to the server of the URI and waits until it answers or
    // refuses; nullptr and libpq's text in fehler when it cannot.
    static std::unique_ptr<Verbindung> oeffnen(const std::string& uri, std::string& fehler);
    // Begins to connect without waiting: weiter goes on whenever the socket
    // is ready or a while has passed.
    static std::unique_ptr<Verbindung> beginnen(const std::string& uri, std::string& fehler);
    enum class Aufbau { unterwegs, fertig, gescheitert };
    Aufbau weiter();

    ~Verbindung();
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // The statement with its parameters. A server from which nothing has
    // come for frist counts as lost, and the connection is closed.
    Antwort ausfuehren(const Anweisung& a, std::initializer_list<Wert> werte = {});
    // Reads what the server sent; the payloads of the notifications that
    // came on the channel "kw36". false when the connection is lost.
    bool lesen(std::vector<std::string>& nachrichten);

    bool verbunden() const;
    int socket() const;
    std::string fehlertext() const;

    std::chrono::milliseconds frist{15000};

private:
    explicit Verbindung(PGconn* c) : c_(c) {}
    // Waits until the answer is there; false when the connection is lost or
    // the time is over.
    bool warten();
    Antwort antwort();
    // The connection is closed as lost; the answer says why.
    Antwort verlieren();
    void schliessen();

    PGconn* c_;
};

}  // namespace gemeinsam
